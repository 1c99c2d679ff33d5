#pragma once

#include "engine/effects/particle_recipe.h"
#include "engine/render/painted.h"
#include "platform/random.h"

namespace lark {

/// Gives off particles. They are born at the end of a frame, so an effect may be placed after it was made.
class ParticleSystem : public Painted {
public:
    static void Describe(Description<ParticleSystem>& type);

    /// Starts from the beginning, with a burst.
    void Play();
    /// Gives off no more; those that fly live on.
    void Stop();
    void Clear();
    /// Draws its particles from this seed from now on, so that systems given one seed scatter alike.
    void Reseed(uint64_t seed) { random_ = RandomSource(seed); }
    void Emit(int count) { owed_ += static_cast<float>(count); }

    bool IsPlaying() const { return playing_; }
    /// Until the last particle could have died. It does not depend on chance, so a game may wait for it.
    bool IsAlive() const { return playing_ || owed_ >= 1 || clock_ < quietAt_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Draw(DrawList& list, const DrawState& state) override;

    ParticleRecipe recipe;
    int burst = 0;
    float rate = 0;      ///< Particles a second.
    float duration = 1;  ///< Seconds for which `rate` holds, and between the bursts of a loop.
    float delay = 0;
    bool loop = false;
    bool prewarm = false;  ///< Starts as if it had been running at its rate.
    bool playOnEnable = true;
    bool destroyWhenDone = false;  ///< Its whole object.
    bool followEmitter = false;    ///< Particles move with the object instead of staying where they were born.
    Timebase timebase = Timebase::Game;

private:
    struct Particle {
        Affine emitter;  ///< Where it was at the birth.
        uint64_t seed;
        double birth;
        float life;
    };

    void Run(float seconds);
    /// Spreads the births over the last `seconds`.
    void Spawn(int count, float seconds);

    std::vector<Particle> particles_;
    RandomSource random_;
    double clock_ = 0;
    double quietAt_ = 0;
    float cycleTime_ = 0;  ///< Negative during the delay.
    float owed_ = 0;
    bool playing_ = false;
    bool burstDue_ = false;
    bool warmUpDue_ = false;
};

}  // namespace lark
