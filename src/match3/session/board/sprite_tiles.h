#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace lark {

/// Many sprites that are laid out once and drawn as one.
class SpriteTiles : public Drawable {
public:
    struct Tile {
        Sprite sprite;
        Rect rect;  ///< In cells.
    };

    void Draw(DrawList& list, const DrawState& state) override;

    const std::vector<Tile>& laid() const { return laid_; }

protected:
    void ClearTiles() { laid_.clear(); }
    /// `center` and `size` are in cells. Lays nothing without a sprite or a size.
    void Lay(Sprite sprite, Vec2 center, Vec2 size);

private:
    std::vector<Tile> laid_;
};

}  // namespace lark
