/*
 * Draws one of the wheel's rewards by weight and grants it at once, before the wheel has shown
 * anything. SpinWheel uses the returned reward only to know where to stop.
 */
#include "economy/rewards/wheel/spin_wheel_assistant.h"

#include "core/locator.h"
#include "core/weighted_draw.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/grant.h"
#include "engine/scene/description.h"

namespace lark {

void SpinWheelAssistant::Reward::Describe(Description<Reward>& type) {
    type.Field("item", &Reward::item)
        .Field("type", &Reward::type)
        .Field("count", &Reward::count)
        .Field("weight", &Reward::weight)
        .Field("icon", &Reward::icon);
}

void SpinWheelAssistant::Describe(Description<SpinWheelAssistant>& type) {
    type.Field("rewards", &SpinWheelAssistant::rewards);
}

const SpinWheelAssistant::Reward* SpinWheelAssistant::EmitReward() const {
    // Null means that nothing was drawn or granted, and SpendSpin then gives the spin back.
    // Otherwise the pointer goes into `rewards`.
    const Reward* reward = DrawByWeight(rewards);
    if (!reward) return nullptr;

    if (reward->item == ItemID::lifeslot) {
        if (auto* lives = Locator::Get<LivesManager>()) lives->AddLifeSlots(1, true);
    } else {
        // A life is granted as 1 whatever its `count` says; other items use their `count`.
        const ItemAmount prize{reward->item, reward->item == ItemID::life ? 1 : reward->count};
        GrantUnseen({&prize, 1});
    }
    return reward;
}

std::vector<std::string> SpinWheelAssistant::RequriedLocalizationKeys() const {
    std::vector<std::string> keys;
    // One key for each ItemID, so a new item asks for its text without a change here.
    for (const ItemID item : EnumValues<ItemID>()) keys.push_back(fmt::format(localizationItemFormat, EnumName(item)));
    keys.insert(keys.end(), {"notifications/daily-title", "notifications/daily-message"});
    return keys;
}

}  // namespace lark
