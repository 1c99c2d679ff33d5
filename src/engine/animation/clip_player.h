#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace lark {

/// Plays one clip at a time on its object and the objects under it.
class ClipPlayer : public Component {
public:
    static void Describe(Description<ClipPlayer>& type);

    /// Starts a clip and takes its first pose at once. A clip that is playing already goes on. One that it cuts
    /// short is first put in its last pose, so that nothing stays half animated.
    void Play(Clip clip);
    /// By the name of one of `clips`, with or without its folders. Any other name does nothing.
    void Play(std::string_view name) { Play(Find(name)); }
    /// Starts a clip and blends from the present pose into it.
    void CrossFade(Clip clip, float seconds);
    /// Leaves the pose as it is.
    void Stop() { playing_ = false; }

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(Clip clip) const { return playing_ && current_ == clip; }
    Clip Find(std::string_view name) const;

    /// Seconds into the present clip; in a loop it keeps growing.
    float time() const { return time_; }
    /// Jumps there without making the calls on the way.
    void SetTime(float seconds);
    /// Moves the present clip on by hand.
    void Advance(float seconds);
    /// Stops whatever plays and takes a clip's pose at a time.
    void Sample(Clip clip, float seconds);

    /// Played whenever the player is enabled, if `playOnEnable`.
    Clip defaultClip;
    std::vector<Clip> clips;
    bool playOnEnable = true;
    /// How far into the default clip it begins, so that copies do not move in step.
    float startTime = 0;
    float speed = 1;
    Timebase timebase = Timebase::Game;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Select(Clip clip);
    void Pose(float weight);

    Clip current_;
    std::vector<Handle<Entity>> targets_;
    float time_ = 0;
    float fadeLeft_ = 0;
    bool playing_ = false;
};

}  // namespace lark
