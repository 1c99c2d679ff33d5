/*
 * Grants packs of items for nothing, for coins or for a watched video. The paid ways check or wait
 * first and then end in the plain `Purchase`, which alone grants, saves, refreshes the counters
 * and plays the sound.
 */
#include "economy/store/item_pack.h"

#include <fmt/format.h>

#include "app/labels/item_counter.h"
#include "app/sound/audio_assistant.h"
#include "core/analytics_ports.h"
#include "economy/rewards/grant.h"
#include "platform/log.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/user_utils.h"

namespace lark {

void ItemPack::Purchase(std::span<const ItemPack> packs, SceneEvent<> onPurchase) {
    std::vector<ItemAmount> amounts;
    for (const auto [item, count] : packs) {
        amounts.push_back({item, count});
        Log::Info("ADDED ITEMS {}", EnumName(item));
    }
    GrantUnsaved(amounts);
    if (!onPurchase.IsEmpty()) onPurchase.Invoke();
    // Saved only after the callback has run, so that what it changed in the profile is stored in
    // the same write as the items.
    UserUtils::WriteProfileOnDevice(CurrentUser::main());
    ItemCounter::RefreshAll();
    AudioAssistant::Shot("Buy");
}

void ItemPack::Purchase(std::span<const ItemPack> packs, SceneEvent<> onPurchase, int cost) {
    CurrentUser& user = CurrentUser::main();
    // A negative cost is refused because taking it away would add coins: -50 would pay the player
    // 50.
    if (cost < 0 || user[ItemID::coin] < cost) return;
    user.Add(ItemID::coin, -cost);
    Purchase(packs, std::move(onPurchase));
}

void ItemPack::PurchaseForVideo(std::vector<ItemPack> packs, SceneEvent<> onPurchase,
                                std::optional<std::string> reportedId) {
    analytics::Event("Rewarded Ad Request");
    // The packs are captured by value, since the reward may come after the caller's own list is
    // gone.
    profile_ports::showRewardedAd([packs, onPurchase, reportedId] {
        if (reportedId) analytics::Event("Rewarded Ad Reward", {"PurchaseID:" + *reportedId});
        Purchase(packs, onPurchase);
    });
}

bool ParseValue(std::string_view text, ItemPack& pack) {
    const size_t blank = text.find(' ');
    // Splits at the first blank, "glove 2" into item and count. Text without a blank fails; when
    // only the count is bad, `itemID` may already have been changed.
    return blank != std::string_view::npos && ParseValue(text.substr(0, blank), pack.itemID) &&
           ParseValue(text.substr(blank + 1), pack.itemCount);
}

std::string FormatAmount(int amount) {
    return fmt::format("{}", fmt::group_digits(amount));
}

}  // namespace lark
