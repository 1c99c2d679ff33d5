/*
 * Works out a particle's place and look directly from its seed and age. PoseOf restarts the random
 * source from the seed on each call and repeats the same draws, so a particle keeps its traits
 * without storing them; Fly supplies the motion and LifeCurve the change over its life.
 */
#include "engine/effects/particle_recipe.h"

#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"
#include "platform/random.h"

namespace lark {
namespace {

/// Below this the closed form for drag divides by nearly nothing.
constexpr float kLeastDrag = 0.01f;

struct Motion {
    Vec2 offset;
    Vec2 velocity;
};

// Solves motion under gravity and drag exactly for any time. With launch 100, no gravity, drag 2
// and 0.5 seconds, `left` is about 0.37, the offset 31.6 and the velocity 37.
Motion Fly(Vec2 launch, Vec2 gravity, float drag, float seconds) {
    if (drag < kLeastDrag) return {(launch + gravity * seconds / 2.f) * seconds, launch + gravity * seconds};
    const Vec2 terminal = gravity / drag;
    const float left = std::exp(-drag * seconds);
    return {terminal * seconds + (launch - terminal) * (1 - left) / drag, terminal + (launch - terminal) * left};
}

/// In a shape one unit across.
Vec2 PointIn(ParticleRecipe::Shape shape, RandomSource& random) {
    const float a = random.Value();
    const float b = random.Value();
    if (shape == ParticleRecipe::Shape::Box) return Vec2(a, b) - 0.5f;
    // The square root spreads points evenly over a disc's area; without it they would crowd the
    // centre.
    return Direction(360 * a) * (shape == ParticleRecipe::Shape::Disc ? std::sqrt(b) : 1.f) / 2.f;
}

}  // namespace

float LifeCurve::At(float age) const {
    if (values.size() < 2) return values.empty() ? 1 : values[0];
    const float step = Clamp01(age) * static_cast<float>(values.size() - 1);
    // The cap keeps `index + 1` valid at age 1: four values give step 3, index 2 and a fraction of
    // 1, hence the last value.
    const size_t index = std::min(static_cast<size_t>(step), values.size() - 2);
    return Lerp(values[index], values[index + 1], step - static_cast<float>(index));
}

bool ParseValue(std::string_view text, LifeCurve& curve) {
    curve.values.resize(SplitList(text, ' ').size());
    return !curve.values.empty() && ParseNumbers(text, curve.values);
}

ParticleRecipe::Pose ParticleRecipe::PoseOf(uint64_t seed, float seconds, float lifeSeconds) const {
    RandomSource random(seed);
    // Draws follow one another, so adding or moving a roll changes the later traits for every
    // seed.
    const auto roll = [&](FloatRange range) { return random.Range(range.min, range.max); };
    const Vec2 start = PointIn(shape, random) * area;
    const Vec2 heading = outward && !IsZero(start) ? Normalized(start) : Direction(roll(angle));
    const Motion motion = Fly(heading * roll(speed), gravity, drag, seconds);
    const float age = seconds / lifeSeconds;

    Pose pose{.position = start + motion.offset, .rotation = roll(rotation)};
    pose.rotation += alignToMotion ? AngleOf(motion.velocity) : roll(spin) * seconds;
    pose.scale = Vec2(roll(size) * sizeOverLife.At(age));
    pose.scale.y *= std::cos(2 * kPi * roll(flutter) * seconds);
    if (!sprites.empty()) pose.sprite = sprites[static_cast<size_t>(random.Next() % sprites.size())];
    if (!colors.empty()) pose.color = colors[static_cast<size_t>(random.Next() % colors.size())];
    pose.color.a *= alphaOverLife.At(age);
    return pose;
}

}  // namespace lark
