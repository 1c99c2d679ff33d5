#pragma once

#include "app/item_color.h"
#include "engine/scene/component.h"

namespace lark {

class Line;
class Slot;

/// Shows the path that the player draws as a line in its colour.
class ChainView final : public Component {
public:
    static void Describe(Description<ChainView>& type);

    void Show(const std::vector<Handle<Slot>>& path, ItemColor color);

    /// Its points and those of the lines under it follow the path.
    Handle<Line> line;
};

}  // namespace lark
