#pragma once

#include "core/main_instance.h"

namespace lark {

/// The unseen rectangle of the interface in which the board appears.
class FieldArea final : public MainInstance<FieldArea> {
public:
    /// On the screen.
    Rect rect() const { return transform().WorldRect(); }
};

}  // namespace lark
