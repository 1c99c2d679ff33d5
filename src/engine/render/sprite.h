#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace lark {

class Texture;

/// Lengths are art units, from the pivot, with y up.
struct SpriteData {
    std::string name;
    Texture* texture = nullptr;
    Rect texels;  ///< Where `trim` lies in the texture, in pixels from its top left.
    Rect trim;    ///< The part that has pixels.
    Rect box;
    Vec2 borderMin{};  ///< Widths of a nine-slice's left and bottom edges.
    Vec2 borderMax{};  ///< Widths of its right and top edges.
    /// Rectangles that cover its solid pixels, from the top down. Only the art of rooms has them.
    std::vector<Rect> bands;
};

/// Names a picture, or none. It stays valid for the whole run; the pixels are only loaded while they are drawn.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData& data) : data_(&data) {}

    /// By "folder/id". Empty when there is no such sprite.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view name() const { return data_ ? std::string_view(data_->name) : std::string_view(); }
    /// The whole picture about its pivot, in art units.
    Rect box() const { return data_ ? data_->box : Rect{}; }
    /// Whether it is a nine-slice.
    bool HasBorders() const { return data_ && !IsZero(data_->borderMin + data_->borderMax); }
    /// Not for an empty sprite.
    const SpriteData& data() const { return *data_; }

private:
    const SpriteData* data_ = nullptr;
};

}  // namespace lark
