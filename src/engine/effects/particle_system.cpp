/*
 * Emits particles and draws them, keeping for each only its birth, life, seed and emitter
 * placement. Each late frame advances the clock, drops the expired, lets Run add to the number
 * owed, and then turns the whole part of that number into births. Draw asks the recipe for each
 * pose at the current clock, so nothing is moved from frame to frame. Play and Emit only set flags
 * or add to the debt; the births wait for OnLateFrame.
 */
#include "engine/effects/particle_system.h"

#include "engine/render/shapes.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

constexpr int kMostParticles = 1000;
/// The side, in art units, of a particle without a sprite.
constexpr float kPlainSide = 16;

}  // namespace

void ParticleSystem::Describe(Description<ParticleSystem>& type) {
    const auto recipe = [](auto member) {
        return [member](ParticleSystem& self) -> auto& { return self.recipe.*member; };
    };
    type.Base<Painted>()
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("duration", &ParticleSystem::duration)
        .Field("delay", &ParticleSystem::delay)
        .Field("loop", &ParticleSystem::loop)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Field("followEmitter", &ParticleSystem::followEmitter)
        .Field("timebase", &ParticleSystem::timebase)
        .Field("sprites", recipe(&ParticleRecipe::sprites))
        .Field("colors", recipe(&ParticleRecipe::colors))
        .Field("shape", recipe(&ParticleRecipe::shape))
        .Field("area", recipe(&ParticleRecipe::area))
        .Field("life", recipe(&ParticleRecipe::life))
        .Field("speed", recipe(&ParticleRecipe::speed))
        .Field("angle", recipe(&ParticleRecipe::angle))
        .Field("outward", recipe(&ParticleRecipe::outward))
        .Field("size", recipe(&ParticleRecipe::size))
        .Field("rotation", recipe(&ParticleRecipe::rotation))
        .Field("spin", recipe(&ParticleRecipe::spin))
        .Field("flutter", recipe(&ParticleRecipe::flutter))
        .Field("alignToMotion", recipe(&ParticleRecipe::alignToMotion))
        .Field("gravity", recipe(&ParticleRecipe::gravity))
        .Field("drag", recipe(&ParticleRecipe::drag))
        .Field("sizeOverLife", recipe(&ParticleRecipe::sizeOverLife))
        .Field("alphaOverLife", recipe(&ParticleRecipe::alphaOverLife))
        .Action("Play", &ParticleSystem::Play)
        .Action("Stop", &ParticleSystem::Stop)
        .Action("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    playing_ = burstDue_ = true;
    warmUpDue_ = prewarm;
    // Counting up from minus the delay makes Run wait until zero, with the burst and warm-up still
    // due.
    cycleTime_ = -delay;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    owed_ = 0;
    // Without this IsAlive would go on waiting for particles that are gone.
    quietAt_ = clock_;
}

void ParticleSystem::OnEnable() {
    random_ = RandomSource(CosmeticRandom().Next());
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Time::MotionDelta(timebase);
    clock_ += seconds;
    std::erase_if(particles_, [&](const Particle& particle) { return clock_ - particle.birth >= particle.life; });

    if (playing_) Run(seconds);
    const int due = static_cast<int>(owed_);
    // The fraction carries over, so slow rates still emit: 30 a second at 60 frames a second owes
    // 0.5 a frame, which gives one birth every second frame.
    owed_ -= static_cast<float>(due);
    Spawn(due, 0);

    // `quietAt_` is 0 until the first births, which keeps a system that hasn't been played yet
    // from destroying its object.
    const bool hasRun = quietAt_ > 0;
    if (destroyWhenDone && hasRun && !IsAlive()) object().Destroy();
}

void ParticleSystem::Run(float seconds) {
    cycleTime_ += seconds;
    if (cycleTime_ < 0) return;
    // Fills in a whole longest life of births: rate 10 and a maximum life of 2 give 20 particles
    // spread over the past 2 seconds.
    if (std::exchange(warmUpDue_, false)) Spawn(static_cast<int>(rate * recipe.life.max), recipe.life.max);
    // Emit adds to the debt that OnLateFrame settles right after Run, so the burst appears in this
    // same frame.
    if (std::exchange(burstDue_, false)) Emit(burst);
    owed_ += rate * seconds;

    if (!loop) {
        // Without a rate there is nothing to emit after the burst, so playing ends at once,
        // whatever the duration.
        playing_ = rate > 0 && cycleTime_ < duration;
    } else if (cycleTime_ >= duration) {
        // Subtracting instead of zeroing keeps the overshoot, so loops don't drift. The delay
        // isn't repeated.
        cycleTime_ -= duration;
        burstDue_ = true;
    }
}

void ParticleSystem::Spawn(int count, float seconds) {
    if (count <= 0) return;
    quietAt_ = clock_ + recipe.life.max;
    const Affine emitter = transform().ToWorld();
    // Births beyond the cap are dropped, not postponed, as the caller has already taken them off
    // the debt.
    for (int i = 0; i < count && ParticleCount() < kMostParticles; ++i) {
        // The oldest comes first: 4 births over 2 seconds have ages 2, 1.5, 1 and 0.5. With
        // `seconds` at 0 all are newborn.
        const float age = seconds * static_cast<float>(count - i) / static_cast<float>(count);
        particles_.push_back({emitter, random_.Next(), clock_ - age, random_.Range(recipe.life.min, recipe.life.max)});
    }
}

void ParticleSystem::Draw(DrawList& list, const DrawState& state) {
    for (const Particle& particle : particles_) {
        const auto seconds = static_cast<float>(clock_ - particle.birth);
        // Warm-up births are added after the expired are erased, and may already be older than the
        // life they rolled.
        if (seconds >= particle.life) continue;
        const ParticleRecipe::Pose pose = recipe.PoseOf(particle.seed, seconds, particle.life);
        const Affine local = Affine::From(pose.position * state.artUnit, pose.rotation, pose.scale * state.artUnit);
        Paint paint = PaintIn(state);
        paint.color = paint.color * pose.color;
        paint.smooth = false;  // Large and small ones would take turns, with a draw call each.
        Shapes(list, (followEmitter ? state.placement.toWorld : particle.emitter) * local, paint)
            .Stretched(pose.sprite, pose.sprite ? pose.sprite.box() : Rect::Around({}, Vec2(kPlainSide)));
    }
}

}  // namespace lark
