#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class ClipPlayer;
class Image;

/// A small present for a finished task: one random booster or a life, held up for a moment.
class TaskRewardElements final : public Component {
public:
    static void Describe(Description<TaskRewardElements>& type);

    void RandomTaskPrice();

    Handle<Object> reward;
    Handle<Image> icon;
    Handle<ClipPlayer> anim;
    Sprite firework;
    Sprite hammer;
    Sprite tornado;
    Sprite life;
    Sprite extramoves;
    Sprite surprise;

private:
    Sequence ShowReward();

    Running showing_;
};

}  // namespace lark
