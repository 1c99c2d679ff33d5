#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class Image;
class SpriteRenderer;

/// The stars of a level's best score, as one picture of one, two or three.
class ScoreStarFromMemory final : public Component {
public:
    static void Describe(Description<ScoreStarFromMemory>& type);

    /// 0 when there is no such level.
    static int HowManyStars(int level);

    void OnCreate() override;
    void OnEnable() override { Resresh(); }
    void Resresh() const;

    int level = 0;
    Handle<Image> image;               ///< Its own, if it has one.
    Handle<SpriteRenderer> srenderer;  ///< Its own, if it has one.
    Sprite oneStar;
    Sprite twoStar;
    Sprite threeStar;
};

}  // namespace lark
