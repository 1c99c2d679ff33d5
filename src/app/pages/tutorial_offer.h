#pragma once

#include "app/ports.h"
#include "engine/sequence/waits.h"

namespace lark {

/// Gives a window time to open before a first-time tutorial points into it. `name` is a literal.
inline Sequence OfferTutorialSoon(std::string_view name) {
    return After(0.2f, [name] { app_ports::offerTutorial(name); });
}

}  // namespace lark
