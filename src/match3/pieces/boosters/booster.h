#pragma once

#include "core/live_content.h"
#include "profile/item_id.h"

namespace lark {

/// An aid that the player spends from the profile to change the board.
class IBooster : public ILiveContent {
public:
    static void Describe(Description<IBooster>& type) { type.Field("itemID", &IBooster::itemID); }

    virtual Sequence Logic() = 0;

    ItemID itemID{};
};

}  // namespace lark
