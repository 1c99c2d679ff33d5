#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/handle.h"

namespace lark {

class Slot;

enum class HitReason { Unknown, Matching, BombExplosion, Reaction };

/// Why a cell is hit, and which cells are hit with it. Copies share their group.
class HitContext {
public:
    explicit HitContext(HitReason reason) : reason(reason) {}
    /// Announces the group by `Project::onHitSolution`.
    HitContext(std::vector<Handle<Slot>> group, HitReason reason);

    std::span<const Handle<Slot>> group() const;

    HitReason reason;

private:
    std::shared_ptr<const std::vector<Handle<Slot>>> group_;
};

/// A hit without a context is a direct blow: a tap, a booster, a piece that answers its neighbour.
using OptionalHitContext = std::optional<HitContext>;

}  // namespace lark
