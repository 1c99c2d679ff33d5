#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/name_table.h"
#include "engine/animation/clip_player.h"

namespace lark {

/// A component that plays clips on the `ContentAnimator` of its object.
class IAnimated {
public:
    virtual std::vector<std::string> GetAnimationNames() const = 0;

protected:
    ~IAnimated() = default;
};

/// Gives the events of a piece their clips, on the `ClipPlayer` of the same object. An event that has no clip is
/// ignored by everything here.
class ContentAnimator final : public Component {
public:
    struct Clip {
        static void Describe(Description<Clip>& type);

        std::string name;  ///< Of the event.
        lark::Clip clip;

        /// One event has one clip.
        bool operator==(const Clip& other) const { return name == other.name; }
    };

    static void Describe(Description<ContentAnimator>& type);

    void Play(std::string_view name);
    Sequence PlayAndWait(std::string name);
    /// Plays it as soon as nothing else is playing.
    void CompleteAndPlay(std::string_view name);
    void Stop(std::string_view name);
    /// Lets a looping clip come round to its start, and stops it there.
    void Complete(std::string_view name);

    bool IsPlaying() const { return anim && anim->IsPlaying(); }
    bool IsPlaying(std::string_view name) const { return anim && anim->IsPlaying(ClipFor(name)); }

    /// The first record of `clips` with that event, or null.
    const Clip* operator[](std::string_view name) const;
    /// The events that the object's components may play: sorted, each once.
    std::vector<std::string> GetClipNames() const;

    std::vector<Clip> clips;
    /// Clips go on while the game's time stands still.
    bool ignoreTimeScale = false;
    /// The event of the clip that it was last asked to play, until it is stopped or completed.
    std::optional<std::string> current_clip;

private:
    void OnPlace() override;
    /// Files the clips by their events.
    void PutAnimations();
    /// The clip filed for the event, or none.
    lark::Clip ClipFor(std::string_view name) const;

    Sequence PlayWhenIdle(std::string name);
    Sequence FinishCycle(lark::Clip clip);
    Sequence AdvanceWhilePaused(lark::Clip clip);

    Handle<ClipPlayer> anim;
    NameTable<lark::Clip> _clips;
    Running pausedPlay_;
};

}  // namespace lark
