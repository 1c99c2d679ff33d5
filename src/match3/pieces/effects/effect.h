#pragma once

#include "core/content.h"
#include "match3/pieces/visuals/animated_content.h"

namespace lark {

/// Something short-lived to look at. It starts by itself in its first frame, if nobody has played it by then.
class IEffect : public AnimatedContent {
public:
    static void Describe(Description<IEffect>& type);

    /// Only the first call counts.
    void Play();
    void Repaint(ItemColor color) { PaintSprites(color); }

    virtual bool IsComplete() const = 0;

    void OnStart() override { Play(); }

    bool killAfterLifetime = true;

protected:
    virtual void Launch() = 0;

private:
    Sequence KillWhenComplete();

    bool isStarted = false;
};

/// A copy of a template at a point of the world, painted if the colour is physical, and ready to be played.
template <std::derived_from<IEffect> Effect>
Effect& EmitEffect(const Effect& prefab, Vec2 position, ItemColor color = ItemColor::Unknown) {
    Effect& effect = *Content::Emit(prefab);
    effect.transform().position = position;
    if (ItemColorUtils::IsPhysicalColor(color)) effect.Repaint(color);
    return effect;
}

}  // namespace lark
