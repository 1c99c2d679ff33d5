#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/float_range.h"
#include "engine/render/sprite.h"

namespace lark {

/// Values at even steps over a life, joined by straight lines. Written "0 1 1 0".
struct LifeCurve {
    /// `age` is in [0, 1]. A curve without values is 1 throughout.
    float At(float age) const;

    std::vector<float> values;
};

bool ParseValue(std::string_view text, LifeCurve& curve);

/// What particles look like and how they move. Lengths are art units, times seconds and angles degrees.
struct ParticleRecipe {
    enum class Shape { Box, Disc, Ring };

    /// One particle at one moment, in its emitter's axes.
    struct Pose {
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1, 1};
        Sprite sprite;
        Color color;
    };

    /// A particle is only a seed and an age: its whole path follows from them, so that nothing is simulated.
    Pose PoseOf(uint64_t seed, float seconds, float lifeSeconds) const;

    std::vector<Sprite> sprites;  ///< Each particle takes one of these, and one of the colours.
    std::vector<Color> colors;
    Shape shape = Shape::Box;
    Vec2 area{0, 0};  ///< The width and height of the shape.
    FloatRange life{1, 1};
    FloatRange speed;
    FloatRange angle{0, 360};
    bool outward = false;   ///< Flies away from the centre of the shape, whatever `angle` says.
    FloatRange size{1, 1};  ///< Times the sprite's own.
    FloatRange rotation;
    FloatRange spin;
    FloatRange flutter;  ///< Turns a second about its own x axis, as confetti does.
    bool alignToMotion = false;
    Vec2 gravity{0, 0};
    float drag = 0;  ///< The speed falls to 37% in `1 / drag` seconds.
    LifeCurve sizeOverLife;
    LifeCurve alphaOverLife{{1, 1, 0}};
};

}  // namespace lark
