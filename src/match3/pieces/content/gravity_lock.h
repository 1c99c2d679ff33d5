#pragma once

#include "match3/pieces/content/slot_content.h"

namespace lark {

/// Keeps the chips from falling for as long as it lives. As a local of a sequence it lets go however that ends.
class GravityLock {
public:
    explicit GravityLock(ILiveContent& holder) : holder_(holder) { ISlotContent::gravityLockers.push_back(holder_); }
    GravityLock(const GravityLock&) = delete;
    GravityLock& operator=(const GravityLock&) = delete;
    /// Lets go of its own hold alone: a holder may hold several at once.
    ~GravityLock() {
        const auto own = std::ranges::find(ISlotContent::gravityLockers, holder_);
        if (own != ISlotContent::gravityLockers.end()) ISlotContent::gravityLockers.erase(own);
    }

    static bool IsHeld() { return !ISlotContent::gravityLockers.empty(); }

private:
    Handle<ILiveContent> holder_;
};

}  // namespace lark
