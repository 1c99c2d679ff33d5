#pragma once

#include <vector>

#include "core/int2.h"
#include "engine/math/color.h"
#include "engine/scene/handle.h"

namespace lark {

class Slot;

/// A block or a modifier that covers several cells, and is the content of each.
class IBigObject {
public:
    /// Places it with the origin of its shape on this cell.
    virtual void BigSetup(Slot& origin) = 0;
    virtual const std::vector<Handle<Slot>>& GetSlots() const = 0;
    /// Offsets from the origin, which is one of them.
    virtual std::vector<int2> Shape() const = 0;
    /// What the tools that make levels draw its cells in.
    virtual Color GetEditorColor() const = 0;

protected:
    ~IBigObject() = default;
};

}  // namespace lark
