#pragma once

#include "engine/animation/clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

/// The marker on a chip of a tap level, which tells what bomb its area would leave.
class SpriteHelper final : public Component {
public:
    static void Describe(Description<SpriteHelper>& type);

    /// No sprite hides it.
    void SetTeture(Sprite texture);

    Clip show;
    Clip hide;

private:
    Sprite shown_;
};

}  // namespace lark
