#pragma once

#include <vector>

#include "app/item_color.h"
#include "engine/scene/handle.h"

namespace lark {

class Slot;

/// A rule under which the player draws a chain. It raises `Project::onStackCountChanged` when that changes.
class IChainHolder {
public:
    virtual const std::vector<Handle<Slot>>& chain() const = 0;
    virtual ItemColor GetStackColor() const = 0;

protected:
    ~IChainHolder() = default;
};

}  // namespace lark
