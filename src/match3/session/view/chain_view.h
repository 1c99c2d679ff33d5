#pragma once

#include "app/item_color.h"
#include "engine/scene/component.h"

namespace lark {

class Line;
class Slot;

/// Shows the path that the player draws: a line with a bead on each cell, and a glow under every pressed cell.
class ChainView final : public Component {
public:
    static void Describe(Description<ChainView>& type);

    void Show(const std::vector<Handle<Slot>>& path, ItemColor color);
    /// Sounds the note of a path of that many cells.
    void Chime(size_t length) const;

    /// Its points and those of the lines under it follow the path.
    Handle<Line> line;
    Handle<Object> bead;  ///< A template.
    /// For a path of one cell, of two and so on; the last repeats.
    std::vector<std::string> notes;

private:
    void ShowBeads(const std::vector<Handle<Slot>>& path);
    void LightPressedCells();

    std::vector<Handle<Object>> beads_;
    std::vector<Handle<Slot>> lit_;
};

}  // namespace lark
