/*
 * Finds where the outline crosses between coverage pixels, spreads those points over the grid so
 * that each pixel knows a near one, and turns the signed distances into bytes. The work is done at
 * the coverage's resolution, and each texel averages a block of two by two pixels at the end.
 */
#include "engine/text/distance_field.h"

#include "engine/math/vector.h"

namespace lark {
namespace {

using platform::Bitmap;

/// Knows for each pixel the nearest point of an outline.
class NearestPoints {
public:
    // The starting point lies so far off that the first real one offered replaces it. Without an
    // outline it stays, and the field comes out as 0 everywhere.
    explicit NearestPoints(glm::ivec2 size) : size_(size), points_(static_cast<size_t>(size.x) * size.y, Vec2(1e6f)) {}

    Vec2& At(int x, int y) { return points_[static_cast<size_t>(y) * size_.x + x]; }

    /// Hands the points that were set from neighbour to neighbour, down the grid and back up.
    void Spread() {
        for (int y = 1; y < size_.y; ++y) SweepRow(y, y - 1);
        for (int y = size_.y - 2; y >= 0; --y) SweepRow(y, y + 1);
    }

private:
    // Takes from the finished row first, then passes points along to the right and back to the
    // left, so a point can cross the whole row in one sweep.
    void SweepRow(int y, int doneRow) {
        for (int x = 0; x < size_.x; ++x) {
            Offer(x, y, At(x, doneRow));
            if (x > 0) Offer(x, y, At(x - 1, y));
        }
        for (int x = size_.x - 2; x >= 0; --x) Offer(x, y, At(x + 1, y));
    }

    void Offer(int x, int y, Vec2 point) {
        const Vec2 here(x, y);
        if (SquaredLength(point - here) < SquaredLength(At(x, y) - here)) At(x, y) = point;
    }

    glm::ivec2 size_;
    std::vector<Vec2> points_;
};

}  // namespace

Bitmap HalfSizeDistanceField(const Bitmap& coverage, int reach) {
    Bitmap field((coverage.size + 1) / 2 + 2 * reach, Bitmap::Format::Alpha);
    // In coverage pixels, two to a texel. It must be at least 1, as the search below starts one
    // pixel before the bitmap and the result is divided by it.
    const int margin = 2 * reach;
    // Positive inside the shape.
    const auto level = [&](int x, int y) {
        x -= margin;
        y -= margin;
        const bool onBitmap = x >= 0 && y >= 0 && x < coverage.size.x && y < coverage.size.y;
        // Coverage is a whole number, so the level is never 0 and always has a sign. Off the
        // bitmap counts as outside, which closes shapes that touch its edge.
        return (onBitmap ? static_cast<float>(*coverage.At(x, y)) : 0.f) - 127.5f;
    };

    // The outline crosses between neighbours of which one is inside, at the place where the coverage is a half.
    NearestPoints nearest(field.size * 2);
    for (int y = margin - 1; y < margin + coverage.size.y; ++y) {
        for (int x = margin - 1; x < margin + coverage.size.x; ++x) {
            for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
                const float here = level(x, y);
                const float there = level(x + step.x, y + step.y);
                if (here * there > 0) continue;
                // Levels of 72.5 here and -77.5 there put the crossing 72.5 / 150, about 0.48, of
                // the way along. The signs differ, so the divisor is never 0.
                nearest.At(x, y) = nearest.At(x + step.x, y + step.y) = Vec2(x, y) + Vec2(step) * here / (here - there);
            }
        }
    }
    nearest.Spread();

    const auto depth = [&](int x, int y) { return std::copysign(Distance(nearest.At(x, y), Vec2(x, y)), level(x, y)); };
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const float mean = (depth(2 * x, 2 * y) + depth(2 * x + 1, 2 * y) + depth(2 * x, 2 * y + 1) +
                                depth(2 * x + 1, 2 * y + 1)) /
                               4;
            *field.At(x, y) = static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f + mean / (2.f * margin))));
        }
    }
    return field;
}

}  // namespace lark
