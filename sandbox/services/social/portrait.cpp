/*
 * Paints a bird as a stack of ovals and returns it as a PNG. The account number picks feathers and
 * sky; each pixel then starts as sky and takes on the colour of each oval in turn, by as much as
 * the oval covers it.
 */
#include "sandbox/services/social/portrait.h"

#include <array>

#include <glm/glm.hpp>

#include "platform/bitmap.h"

namespace lark::sandbox {
namespace {

using Rgb = glm::vec3;

// The ovals' coordinates are fixed for this size; another one would crop the bird or leave space
// around it, not scale it.
constexpr int kSide = 128;
constexpr std::array kFeathers{Rgb{242, 103, 79}, Rgb{47, 166, 160}, Rgb{154, 92, 232}, Rgb{232, 160, 48},
                               Rgb{72, 140, 226}};
constexpr std::array kSkies{Rgb{255, 232, 170}, Rgb{190, 230, 250}, Rgb{205, 238, 176}, Rgb{255, 214, 222}};
constexpr Rgb kInk{74, 42, 24};
constexpr Rgb kCream{255, 246, 229};

/// In pixels from the top left.
struct Oval {
    glm::vec2 centre;
    glm::vec2 radii;
    Rgb color;

    float Coverage(glm::vec2 point) const {
        // Distance to the edge in pixels, negative inside: exact along the shorter radius, a
        // little small along the longer. With radii 11 and 12, a point on the edge has coverage
        // 0.5 and one a pixel further out sideways has 0.
        const float outside = (glm::length((point - centre) / radii) - 1) * glm::min(radii.x, radii.y);
        return glm::clamp(0.5f - outside, 0.f, 1.f);
    }
};

}  // namespace

std::string PaintPortrait(int64_t account) {
    const auto number = static_cast<size_t>(account);
    // Account 100001 gets entry 1 of both lists. With 5 and 4 entries, the pairs repeat after 20
    // accounts.
    const Rgb feathers = kFeathers[number % kFeathers.size()];
    const Rgb outline = feathers * 0.55f;
    const Rgb blush = glm::mix(feathers, Rgb{255, 190, 190}, 0.7f);
    // Order matters, as later ovals cover earlier ones. The outlines come first, each 3 pixels
    // larger than its feathers, so a rim stays and no outline crosses the body.
    const Oval bird[] = {
        {{58, 28}, {8, 17}, outline},  {{72, 31}, {8, 13}, outline},        {{64, 88}, {50, 58}, outline},
        {{58, 28}, {5, 14}, feathers}, {{72, 31}, {5, 10}, feathers},       {{64, 88}, {47, 55}, feathers},
        {{64, 122}, {32, 30}, kCream}, {{35, 80}, {8, 6}, blush},           {{93, 80}, {8, 6}, blush},
        {{46, 64}, {11, 12}, kCream},  {{82, 64}, {11, 12}, kCream},        {{48, 65}, {7, 8}, kInk},
        {{80, 65}, {7, 8}, kInk},      {{46, 62}, {2.5, 2.5}, kCream},      {{78, 62}, {2.5, 2.5}, kCream},
        {{64, 80}, {12, 9}, kInk},     {{64, 80}, {10, 7}, {255, 201, 60}},
    };

    platform::Bitmap picture({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Rgb color = kSkies[number % kSkies.size()];
            for (const Oval& oval : bird) color = glm::mix(color, oval.color, oval.Coverage(glm::vec2(x, y) + 0.5f));
            const glm::u8vec4 pixel(color, 255);
            std::copy_n(&pixel.x, 4, picture.At(x, y));
        }
    }
    return platform::EncodePng(picture);
}

}  // namespace lark::sandbox
