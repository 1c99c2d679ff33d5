#pragma once

#include "app/item_color.h"
#include "app/sound/content_sound.h"
#include "core/live_content.h"
#include "match3/pieces/visuals/content_animator.h"

namespace lark {

/// Live content that answers named events with a clip and a sound, as far as its template has them.
class AnimatedContent : public ILiveContent, public IAnimated, public ISounded {
public:
    std::vector<std::string> GetAnimationNames() const override { return {}; }
    std::vector<std::string> GetSoundNames() const override { return GetAnimationNames(); }

    /// Plays the event's clip and its sound.
    void Perform(std::string_view event);
    void Animate(std::string_view event);

    bool IsAnimating() const { return animator && animator->IsPlaying(); }
    bool IsAnimating(std::string_view event) const { return animator && animator->IsPlaying(event); }

    Handle<ContentAnimator> animator;
    Handle<ContentSound> sound;

protected:
    void OnPlace() override;

    /// Waits for the end of an event's clip, if that is playing.
    auto ClipEnd(std::string_view event) const {
        return While([this, event] { return IsAnimating(event); });
    }
    auto AnyClipEnd() const {
        return While([this] { return IsAnimating(); });
    }

    /// Gives the colour to every `SetSpriteColor` in this object's tree.
    void PaintSprites(ItemColor color) const;
};

}  // namespace lark
