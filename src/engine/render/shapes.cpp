/*
 * Turns sprites and meshes into polygons for a draw list. Each shape gets its colour, texture and
 * shading from FillOf, and a clear fill means that there is nothing to draw. Rectangles end in
 * AddQuad, mostly by way of Cropped, while the triangles of Sector and Triangles pass through
 * AddRepeating, which cuts them where the sprite repeats or was trimmed. Positions are in the
 * object's own axes and points of a sprite in art units, and UvAt makes the last step into the
 * texture.
 */
#include "engine/render/shapes.h"

#include <utility>

#include "engine/render/texture.h"

namespace lark {
namespace {

using Corner = DrawList::Corner;
using platform::Shading;

/// Bounds the work that a tiny tile or a wild texture coordinate can cause.
constexpr float kMostRepeats = 256;
/// Smoothing reads four texels a pixel, which a software driver cannot afford over much of the screen.
constexpr float kMostSmoothedPixels = 160 * 160;

// Gives (0, 0) at min and (1, 1) at max, and goes beyond them for points outside. The rectangle
// needs a length on both axes, as it is the divisor.
Vec2 FractionOf(const Rect& rect, Vec2 point) {
    return (point - rect.min) / rect.Size();
}

/// The texture coordinates of a point of the sprite, which is given in art units.
Vec2 UvAt(const SpriteData& sprite, Vec2 point) {
    // Art units have y up but texels count from the top, so y is turned over: the top edge of
    // trim, at fraction 1, lands on the first row of texels.
    const Vec2 fraction = FractionOf(sprite.trim, point);
    return sprite.texels.At({fraction.x, 1 - fraction.y}) / sprite.texture->size();
}

/// A triangle, and what is left of it after cuts along the four sides of a rectangle in texture space.
class Polygon {
public:
    explicit Polygon(const std::array<Corner, 3>& triangle) { std::ranges::copy(triangle, corners_.begin()); }

    // The sign tells Cut which side of the line to keep: above the minimum, below the maximum.
    void KeepInside(const Rect& uv) {
        for (const int axis : {0, 1}) {
            Cut(axis, uv.min[axis], 1);
            Cut(axis, uv.max[axis], -1);
        }
    }

    std::span<Corner> corners() { return {corners_.data(), count_}; }

private:
    // One step of Sutherland-Hodgman clipping. Depth is positive on the kept side and zero on the
    // line itself.
    void Cut(int axis, float limit, float keptSide) {
        const auto depth = [=](const Corner& corner) { return (corner.uv[axis] - limit) * keptSide; };
        if (std::ranges::all_of(corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

        // Push overwrites the corners while the loop still needs the old ones, so it reads from a
        // copy.
        const auto before = corners_;
        const size_t count = std::exchange(count_, 0);
        for (size_t i = 0; i < count; ++i) {
            const Corner& a = before[i];
            const Corner& b = before[(i + 1) % count];
            if (depth(a) >= 0) Push(a);
            // Only an edge whose ends lie strictly on opposite sides gains a new corner. A corner
            // on the line is kept by the test above, and the divisor below cannot be zero.
            if (depth(a) * depth(b) >= 0) continue;
            // Depths of 0.25 and -0.75 give t = 0.25, so the new corner lies a quarter of the way
            // from a to b.
            const float t = depth(a) / (depth(a) - depth(b));
            Push({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.tint, b.tint, t)});
        }
    }

    void Push(const Corner& corner) {
        if (count_ < corners_.size()) corners_[count_++] = corner;
    }

    // Each of the four cuts adds at most one corner to a convex polygon, so a triangle ends with
    // seven at most.
    std::array<Corner, 8> corners_;
    size_t count_ = 3;
};

}  // namespace

DrawList::Fill Shapes::FillOf(Sprite sprite) const {
    DrawList::Fill fill{.color = paint_.color, .additive = paint_.additive};
    if (!sprite) return fill;

    Texture* texture = sprite.data().texture;
    // A fully transparent paint does not ask for the texture. The pointer is null once the pixels
    // of an OwnedSprite are gone.
    if (texture && paint_.color.a > 0) fill.texture = texture->Use();
    if (fill.texture == 0) return {.color = Color::Clear()};

    if (paint_.shift != HsvShift{}) {
        // Hue and saturation travel as one vector, whose angle is the hue and whose length is the
        // saturation. Sprites shifted this way are not smoothed, because SmoothIfShrunk only takes
        // textured fills.
        const Vec2 turn = Direction(paint_.shift.hue) * paint_.shift.saturation;
        fill.shading = Shading::HueShifted;
        fill.effect = {turn.x, turn.y, paint_.shift.value};
    } else {
        // Drawing without blending needs texels that are solid and a paint that neither tints,
        // fades nor adds.
        const bool plain = paint_.color == Color::White() && !paint_.additive;
        fill.shading = plain && texture->IsOpaque(sprite.data().texels) ? Shading::Opaque : Shading::Textured;
    }
    return fill;
}

/// Atlases have no mipmaps, so an icon shown far below its size would skip texels and look ragged.
void Shapes::SmoothIfShrunk(DrawList::Fill& fill, const SpriteData& sprite, const Rect& trim) const {
    const Vec2 pixels = trim.Size() * list_.PixelsPerUnit(transform_);
    // 256 texels over 64 pixels are 4 texels a pixel. The smaller of the two axes is tested, so a
    // sprite squeezed along one axis only is left alone.
    const Vec2 texelsPerPixel = sprite.texels.Size() / pixels;
    if (fill.shading != Shading::Textured || std::min(texelsPerPixel.x, texelsPerPixel.y) < kRaggedTexelsPerPixel ||
        pixels.x * pixels.y > kMostSmoothedPixels) {
        return;
    }
    // A quarter of a pixel, measured in texels and capped at one: 3 texels a pixel give 0.75 of a
    // texel. Dividing by the texture's size makes it a texture coordinate.
    const Vec2 offset = glm::min(texelsPerPixel / 4.f, 1.f) / sprite.texture->size();
    fill.shading = Shading::Shrunk;
    fill.effect = {offset.x, offset.y};
}

// The uv rectangle only pairs corners with those of rect. Its min.y may exceed its max.y, since
// UvAt turns y over.
void Shapes::AddQuad(const Rect& rect, const Rect& uv, const DrawList::Fill& fill) {
    const std::array<Corner, 4> corners{{{rect.min, uv.min},
                                         {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                                         {rect.max, uv.max},
                                         {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
    list_.Add(corners, transform_, fill);
}

void Shapes::Cropped(Sprite sprite, const Rect& rect, const Rect& window) {
    // Tested before FillOf, so that a sprite out of view does not ask for its texture.
    if (rect.IsEmpty() || !list_.Shows(window, transform_)) return;
    DrawList::Fill fill = FillOf(sprite);
    if (fill.color.a <= 0) return;
    if (!sprite) return AddQuad(rect.Intersection(window), {}, fill);

    const SpriteData& data = sprite.data();
    // Maps art units to places in rect, and the next lambda goes the other way. With a box from
    // -50 to 50 over a rect from 0 to 200, a trim that starts at -25 is placed at 50.
    const auto placed = [&](Vec2 art) { return rect.At(FractionOf(data.box, art)); };
    const auto uv = [&](Vec2 point) { return UvAt(data, data.box.At(FractionOf(rect, point))); };
    const Rect trim{placed(data.trim.min), placed(data.trim.max)};
    const Rect shown = trim.Intersection(window);
    // Judged by the whole trim and not by the shown part, so cropping a sprite does not change how
    // it is smoothed.
    if (paint_.smooth) SmoothIfShrunk(fill, data, trim);
    if (!shown.IsEmpty()) AddQuad(shown, {uv(shown.min), uv(shown.max)}, fill);
}

void Shapes::Sliced(Sprite sprite, const Rect& rect, float borderScale) {
    if (!sprite.HasBorders()) return Stretched(sprite, rect);
    if (rect.IsEmpty() || !list_.Shows(rect, transform_)) return;
    const DrawList::Fill fill = FillOf(sprite);
    if (fill.color.a <= 0) return;

    // Both axes shrink alike, so that round corners stay round.
    const SpriteData& data = sprite.data();
    // The lower bound avoids a division by zero on an axis without borders, whose room then comes
    // out too large to limit the scale.
    const Vec2 room = rect.Size() / glm::max(data.borderMin + data.borderMax, 1e-3f);
    // Borders of 20 and 20 in a width of 30 leave room for 0.75, so each is drawn 15 wide and the
    // middle column is empty.
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array stops{rect.min, rect.min + data.borderMin * scale, rect.max - data.borderMax * scale, rect.max};
    // These lines use the borders at full size, so a shrunken border still shows all of its art.
    const std::array uvs{UvAt(data, data.box.min), UvAt(data, data.box.min + data.borderMin),
                         UvAt(data, data.box.max - data.borderMax), UvAt(data, data.box.max)};
    const auto cell = [](const std::array<Vec2, 4>& lines, size_t x, size_t y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            if (!cell(stops, x, y).IsEmpty()) AddQuad(cell(stops, x, y), cell(uvs, x, y), fill);
        }
    }
}

void Shapes::Tiled(Sprite sprite, const Rect& rect, Vec2 tileSize) {
    // A flat colour needs no grid, and a tile without a size would divide by zero below.
    if (!sprite || tileSize.x <= 0 || tileSize.y <= 0) return Stretched(sprite, rect);
    // A width of 250 with tiles of 100 takes three columns.
    const glm::ivec2 count(glm::min(glm::ceil(rect.Size() / tileSize), kMostRepeats));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect tile{rect.min + tileSize * Vec2(x, y), rect.min + tileSize * Vec2(x + 1, y + 1)};
            // The whole tile sets the scale and the intersection is only the window, so the last
            // tile is cut off and not squeezed.
            Cropped(sprite, tile, tile.Intersection(rect));
        }
    }
}

void Shapes::Sector(Sprite sprite, const Rect& rect, float fromDegrees, float toDegrees) {
    if (!list_.Shows(rect, transform_)) return;
    const DrawList::Fill fill = FillOf(sprite);
    const auto at = [&](Vec2 fraction) { return Corner{rect.At(fraction), fraction}; };
    const auto onEdge = [&](float degrees) {
        const Vec2 hand = Direction(degrees);
        // Dividing by the longer component pushes the hand out to the edge of the square: (0.6,
        // 0.8) becomes (0.75, 1), which is the fraction (0.875, 1).
        return at(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };

    // One triangle for each eighth of the turn, so that none cuts off a corner.
    const float end = std::max(fromDegrees, toDegrees);
    for (float angle = std::min(fromDegrees, toDegrees); angle < end;) {
        // From 30 to 100 degrees the steps end at 45, 90 and 100. The small addition keeps an
        // angle that rounding left just under a multiple of 45 from making a sliver.
        const float next = std::min(end, (std::floor(angle / 45 + 1e-3f) + 1) * 45);
        AddRepeating({at({0.5f, 0.5f}), onEdge(angle), onEdge(next)}, sprite, fill);
        angle = next;
    }
}

void Shapes::Triangles(const Mesh& mesh, Sprite sprite, Sprite secondSprite, Vec2 uvScale) {
    // Leaves before FillOf, so an empty mesh does not ask for its textures.
    if (mesh.triangles.empty()) return;
    std::array fills{FillOf(sprite), FillOf(secondSprite)};
    for (DrawList::Fill& fill : fills) {
        if (fill.shading == Shading::Opaque) fill.shading = Shading::Textured;  // Vertices have colours of their own.
    }

    for (size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
        const auto vertex = [&](size_t i) -> const MeshVertex& { return mesh.vertices[mesh.triangles[first + i]]; };
        // One corner with a negative uv2.x is enough to keep the first sprite for the whole
        // triangle.
        const bool second = secondSprite && std::min({vertex(0).uv2.x, vertex(1).uv2.x, vertex(2).uv2.x}) >= 0;
        const auto corner = [&](size_t i) {
            return Corner{vertex(i).position, second ? vertex(i).uv2 : vertex(i).uv * uvScale, vertex(i).color};
        };
        AddRepeating({corner(0), corner(1), corner(2)}, second ? secondSprite : sprite, fills[second]);
    }
}

/// A sprite in an atlas cannot wrap, and has neighbours where it was trimmed, so the triangle is cut along the edges of
/// each repeat.
void Shapes::AddRepeating(const Triangle& triangle, Sprite sprite, const DrawList::Fill& fill) {
    if (fill.color.a <= 0) return;
    if (!sprite) return list_.Add(triangle, transform_, fill);

    const SpriteData& data = sprite.data();
    // The trimmed part as fractions of the box, which is the unit of a repeat. A trim from 10 to
    // 90 in a box from 0 to 100 keeps 2.1 to 2.9 of repeat 2.
    const Rect inked{FractionOf(data.box, data.trim.min), FractionOf(data.box, data.trim.max)};
    const Rect span = Rect{triangle[0].uv, triangle[0].uv}.Including(triangle[1].uv).Including(triangle[2].uv);
    const Vec2 firstRepeat = glm::floor(span.min);
    // Coordinates from -0.5 to 1.2 start at repeat -1 and cover three. The minimum of one serves
    // triangles whose coordinates all lie on one whole number.
    const glm::ivec2 repeats(glm::clamp(glm::ceil(span.max) - firstRepeat, 1.f, kMostRepeats));
    for (int y = 0; y < repeats.y; ++y) {
        for (int x = 0; x < repeats.x; ++x) {
            const Vec2 repeat = firstRepeat + Vec2(x, y);
            // Starts from the whole triangle each time, since the cuts leave only this repeat's
            // share.
            Polygon part(triangle);
            part.KeepInside({repeat + inked.min, repeat + inked.max});
            // Taking off the repeat brings the coordinate back into the box, from where it goes to
            // art units and then into the texture.
            for (Corner& corner : part.corners()) corner.uv = UvAt(data, data.box.At(corner.uv - repeat));
            list_.Add(part.corners(), transform_, fill);
        }
    }
}

}  // namespace lark
