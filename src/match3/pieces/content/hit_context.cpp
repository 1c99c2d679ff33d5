/*
 * A group is stored before it is announced, so listeners can already read it.
 */
#include "match3/pieces/content/hit_context.h"

#include "app/project.h"

namespace lark {

HitContext::HitContext(std::vector<Handle<Slot>> group, HitReason reason)
    : reason(reason), group_(std::make_shared<const std::vector<Handle<Slot>>>(std::move(group))) {
    Project::onHitSolution.Invoke(*this);
}

std::span<const Handle<Slot>> HitContext::group() const {
    // A context made from a reason alone has no group.
    if (!group_) return {};
    return *group_;
}

}  // namespace lark
