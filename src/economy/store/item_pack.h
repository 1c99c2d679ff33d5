#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/binding.h"
#include "profile/item_id.h"

namespace lark {

/// Some of one item. Scenes write a list of them as "coin 500, glove 2".
struct ItemPack {
    /// Grants the packs and stores them, along with whatever was changed in the profile or the settings store before.
    static void Purchase(std::span<const ItemPack> packs, SceneEvent<> onPurchase = {});
    /// The same for coins. Nothing happens when the player has too few.
    static void Purchase(std::span<const ItemPack> packs, SceneEvent<> onPurchase, int cost);
    /// The same once a rewarded video of `Advertising` has been watched, which is reported under `reportedId` when
    /// there is one: a store card has one, if only an empty one, and a pack record none.
    static void PurchaseForVideo(std::vector<ItemPack> packs, SceneEvent<> onPurchase,
                                 std::optional<std::string> reportedId);

    ItemID itemID = ItemID::coin;
    int itemCount = 0;
};

bool ParseValue(std::string_view text, ItemPack& pack);

/// "12,500"
std::string FormatAmount(int amount);

}  // namespace lark
