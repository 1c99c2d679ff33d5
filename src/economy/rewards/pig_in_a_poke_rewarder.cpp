/*
 * Draws one reward by weight, grants it, and then shows it on the surprise page. The prize belongs
 * to the player before the page opens, so the text, picture, sound and page are only its
 * presentation. The same key format serves the shown name and the list of phrases that must exist.
 */
#include "economy/rewards/pig_in_a_poke_rewarder.h"

#include "app/pages/c_panel.h"
#include "app/pages/ui_assistant.h"
#include "app/sound/audio_assistant.h"
#include "core/localization_assistant.h"
#include "core/weighted_draw.h"
#include "economy/rewards/grant.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {
namespace {

std::string NameKey(ItemID item) {
    return fmt::format(PigInAPokeRewarder::localizationItemFormat, EnumName(item));
}

Sequence ShowSurprisePage() {
    // The page waits until the panels have settled; the grant does not wait for this.
    co_await CPanel::Settled();
    UIAssistant::main->ShowPage("PigInAPoke");
}

}  // namespace

void PigInAPokeRewarder::Reward::Describe(Description<Reward>& type) {
    type.Field("item", &Reward::item)
        .Field("count", &Reward::count)
        .Field("weight", &Reward::weight)
        .Field("icon", &Reward::icon);
}

void PigInAPokeRewarder::Describe(Description<PigInAPokeRewarder>& type) {
    type.Field("rewards", &PigInAPokeRewarder::rewards)
        .Field("icon", &PigInAPokeRewarder::icon)
        .Field("description", &PigInAPokeRewarder::description)
        .Action("GetReward", &PigInAPokeRewarder::GetReward);
}

void PigInAPokeRewarder::GetReward() {
    const Reward* reward = DrawByWeight(rewards);
    // When nothing is drawn there is no grant, no sound and no page.
    if (!reward) return;

    Grant(reward->item, reward->count);
    // A draw of 3 ends in "(x3)"; the count is shown for a single item too, as "(x1)".
    description->text = fmt::format("{} (x{})", Phrase(NameKey(reward->item)), reward->count);
    icon->sprite = reward->icon;
    AudioAssistant::Shot("RewardedAd");
    StartSequence(ShowSurprisePage());
}

std::vector<std::string> PigInAPokeRewarder::RequriedLocalizationKeys() const {
    std::vector<std::string> keys;
    // Asks for the name of every item, not just those in `rewards`, so changing the list needs no
    // new phrase.
    for (const ItemID item : EnumValues<ItemID>()) keys.push_back(NameKey(item));
    return keys;
}

}  // namespace lark
