/*
 * Collects polygons as pixel-space vertices, groups them into draw calls by material, and builds
 * the indices at the end. `Begin` starts a frame, `SetView` and the clip methods set the state
 * that later `Add` calls use, and `Submit` hands everything over. Vertices stay in the order of
 * adding; only the indices are grouped by call, so `polygons_` must list exactly the polygons
 * whose vertices were kept, in the same order.
 */
#include "engine/render/draw_list.h"

namespace lark {
namespace {

/// How many draw calls back a polygon looks for one that it can join.
constexpr size_t kLookBack = 12;

std::array<uint8_t, 4> Premultiplied(const Color& color, bool additive) {
    const float alpha = Clamp01(color.a) * 255;
    // Never negative, so adding a half and truncating rounds to the nearest.
    const auto channel = [alpha](float value) {
        return static_cast<uint8_t>(Clamp01(value) * alpha + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    // An alpha of 0.5 with red 1 and green 0.5 gives 128 and 64, and 128 for alpha. An additive
    // colour is scaled the same way but stores alpha 0, so a premultiplied blend takes nothing
    // away from what lies beneath.
    return {channel(color.r), channel(color.g), channel(color.b), channel(additive ? 0 : 1)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

}  // namespace

void DrawList::Begin(glm::ivec2 pixelSize, Color background) {
    pixelSize_ = pixelSize;
    background_ = background;
    // Clearing keeps the capacity, so later frames reuse the memory.
    vertices_.clear();
    polygons_.clear();
    callBounds_.clear();
    calls_.clear();
    SetView({}, {{}, pixelSize});
}

void DrawList::SetView(const Affine& toPixels, const Rect& viewport) {
    view_ = toPixels;
    viewport_ = viewport;
    ClearClip();
}

void DrawList::SetClip(const Rect& clip) {
    // An empty clip must be caught first: `Bounds` takes absolute sizes and would turn an
    // inside-out rectangle into a real area. A new clip replaces the last one; it is cut only by
    // the viewport.
    SetScissor(clip.IsEmpty() ? Rect{} : view_.Bounds(clip).Intersection(viewport_));
}

void DrawList::ClearClip() {
    SetScissor(viewport_);
}

void DrawList::SetScissor(const Rect& pixels) {
    // Rounded to whole pixels, so that culling and the scissor use the same rectangle.
    visible_ = pixels.IsEmpty() ? Rect{} : Rect{glm::round(pixels.min), glm::round(pixels.max)};
    scissor_ = {visible_.min, visible_.Size()};
}

bool DrawList::Shows(const Rect& rect, const Affine& transform) const {
    return Overlap((view_ * transform).Bounds(rect), visible_);
}

float DrawList::PixelsPerUnit(const Affine& transform) const {
    // A determinant is a change of area, so its root is a mean length: a scale of (2, 8) gives 4.
    // The absolute value allows for mirroring.
    return std::sqrt(std::abs(view_.Determinant() * transform.Determinant()));
}

void DrawList::Add(std::span<const Corner> corners, const Affine& transform, const Fill& fill) {
    if (corners.size() < 3 || fill.color.a <= 0) return;
    const Affine toPixels = view_ * transform;
    const size_t first = vertices_.size();
    const Vec2 start = toPixels.Point(corners[0].position);
    Rect bounds{start, start};
    // Worked out once, as corners with a white tint can share it.
    const auto plain = Premultiplied(fill.color, fill.additive);
    for (const Corner& corner : corners) {
        const Vec2 position = toPixels.Point(corner.position);
        const bool isTinted = corner.tint != Color::White();
        const auto color = isTinted ? Premultiplied(corner.tint * fill.color, fill.additive) : plain;
        bounds = bounds.Including(position);
        vertices_.push_back({position, corner.uv, color, fill.effect});
    }

    bounds = bounds.Intersection(visible_);
    // Drops the vertices just pushed. Left in, they would shift the first vertex of every later
    // polygon in `Submit`.
    if (bounds.IsEmpty()) return vertices_.resize(first);
    const auto count = static_cast<uint32_t>(corners.size());
    const uint32_t call = CallFor({fill.shading, fill.texture, scissor_}, bounds);
    // A fan of n corners has n - 2 triangles: a quad adds 6 indices.
    calls_[call].indexCount += (count - 2) * 3;
    polygons_.push_back({call, count});
}

/// A polygon may be drawn earlier than it was added, as long as it passes nothing that it overlaps.
uint32_t DrawList::CallFor(const platform::Material& material, const Rect& bounds) {
    // Taking the smaller count first keeps the unsigned subtraction from wrapping: 5 calls give 0,
    // 20 give 8.
    const size_t oldest = calls_.size() - std::min(calls_.size(), kLookBack);
    for (size_t call = calls_.size(); call-- > oldest;) {
        // Tested before the overlap, since joining a call that it overlaps is fine: the polygon
        // still comes after what that call holds. Only passing over an overlapping call would
        // change the picture.
        if (calls_[call].material == material) {
            callBounds_[call] = callBounds_[call].Including(bounds.min).Including(bounds.max);
            return static_cast<uint32_t>(call);
        }
        if (Overlap(callBounds_[call], bounds)) break;
    }
    calls_.push_back({material});
    callBounds_.push_back(bounds);
    return static_cast<uint32_t>(calls_.size() - 1);
}

void DrawList::Submit() {
    cursors_.clear();
    uint32_t indexCount = 0;
    for (const platform::DrawCall& call : calls_) {
        // Where each call's indices begin: counts of 6, 3 and 6 give 0, 6 and 9.
        cursors_.push_back(indexCount);
        indexCount += call.indexCount;
    }

    indices_.resize(indexCount);
    uint32_t first = 0;
    for (const auto [call, corners] : polygons_) {
        for (uint32_t corner = first + 2; corner < first + corners; ++corner) {
            // Each call's cursor moves through its own stretch, so its polygons keep their order.
            // Four corners from vertex 10 give 10, 11, 12 and 10, 12, 13.
            for (const uint32_t index : {first, corner - 1, corner}) indices_[cursors_[call]++] = index;
        }
        first += corners;
    }
    platform::Graphics::Get().Draw(
        {pixelSize_, {background_.r, background_.g, background_.b}, vertices_, indices_, calls_});
}

}  // namespace lark
