/*
 * Ties the current user's profile to the scene: it is read from the device on creation, saved as
 * pages are shown, and changed by a set of debug actions. Whatever lies above the profile, such as
 * the level map, the item counters, notifications and the online save, is reached through
 * profile_ports. The actions on levels and lives work on CurrentUser::main(), which OnCreate sets,
 * so they belong after it.
 */
#include "profile/profile_assistant.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/description.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/time/true_time.h"
#include "profile/user_utils.h"

namespace lark {
namespace {

constexpr int kComeBackCount = 3;
constexpr std::chrono::days kFirstComeBack{3};
constexpr std::chrono::seconds kComeBackSpacing{12};
constexpr const char* kComeBackTitle = "notifications/i-miss-you-title";

// Number 2 gives "notifications/i-miss-you-message2".
std::string ComeBackMessage(int number) {
    return fmt::format("notifications/i-miss-you-message{0}", number);
}

void AddCoins() {
    CurrentUser::main().Add(ItemID::coin, 100);
}

void AddSomeStuff() {
    for (const ItemID item : EnumValues<ItemID>()) {
        if (item == ItemID::life || item == ItemID::lifeslot) continue;
        CurrentUser::main().Add(item, 10);
        profile_ports::refreshItemCounters();
    }
}

}  // namespace

void InitialItem::Describe(Description<InitialItem>& type) {
    type.Field("type", &InitialItem::type).Field("initialCount", &InitialItem::initialCount);
}

void ProfileAssistant::Describe(Description<ProfileAssistant>& type) {
    type.Field("firstStartInventory", &ProfileAssistant::firstStartInventory)
        .Action("ClearData", &ProfileAssistant::ClearData)
        .Action("UnlockAllLevels", &ProfileAssistant::UnlockAllLevels)
        .Action("SetUnlimitedLivesHour", &ProfileAssistant::SetUnlimitedLivesHour)
        .Action("SetUnlimitedLivesDay", &ProfileAssistant::SetUnlimitedLivesDay)
        .Action("RefuelLives", &ProfileAssistant::RefuelLives)
        .Action("IMissYouNotification", &ProfileAssistant::IMissYouNotification);
}

// Gives 0 without a keeper or without an entry for the item; of several entries for one item, the
// first counts.
int ProfileAssistant::FirstStartCount(ItemID item) {
    if (!main) return 0;
    const auto entry = std::ranges::find(main->firstStartInventory, item, &InitialItem::type);
    return entry == main->firstStartInventory.end() ? 0 : entry->initialCount;
}

void ProfileAssistant::OnCreate() {
    // Reading anew must not undo what the last scene granted or charged after its last save.
    if (CurrentUser::HasMain() && CurrentUser::main().HasUnsavedProgress()) CurrentUser::main().Save();
    // The profile is in place before the keeper starts to listen, so a page shown from then on
    // saves what was just read.
    CurrentUser::SetMain(UserUtils::ReadProfileFromDevice());
    AddDebugActions();
    profile_ports::listenToShownPages(*this);
}

void ProfileAssistant::AddDebugActions() {
    // Captures the method and not this keeper, since an action may run after its scene is gone: it
    // then works on the keeper of the moment, or does nothing without one.
    const auto onMain = [](void (ProfileAssistant::*action)()) {
        return [action] {
            if (main) std::invoke(action, *main);
        };
    };
    profile_ports::addDebugAction("Clear Data", onMain(&ProfileAssistant::ClearData));
    profile_ports::addDebugAction("Unlock all levels", onMain(&ProfileAssistant::UnlockAllLevels));
    profile_ports::addDebugAction("Add Lifes", onMain(&ProfileAssistant::RefuelLives));
    profile_ports::addDebugAction("Add Coins", AddCoins);
    profile_ports::addDebugAction("Add Some Stuff", AddSomeStuff);
}

// Tagged or not, a page saves to the device first; isConnecting holds back both that and the
// online save.
void ProfileAssistant::TryToSave(bool pageIsTaggedSave) {
    if (isConnecting) return;
    if (CurrentUser::HasMain()) CurrentUser::main().Save();
    // The access is asked for last, so an untagged page or an unknown time ends the test before
    // the limit on uploads is touched.
    if (pageIsTaggedSave && TrueTime::IsKnown() && saveAccess.GetAccess()) profile_ports::saveOnline();
}

void ProfileAssistant::ClearData() {
    profile_ports::removeSavedSession();
    UserUtils::RemoveProfileFromDevice();
    // Nothing is written: the new profile reaches the device at the next save.
    CurrentUser::SetMain(std::make_shared<CurrentUser>());
    // Refreshed only after the swap; any earlier, the old profile would still be the current one.
    profile_ports::refreshLevelMap();
    profile_ports::refreshItemCounters();
}

void ProfileAssistant::UnlockAllLevels() {
    CurrentUser& user = CurrentUser::main();
    for (const int number : profile_ports::levelNumbers()) {
        // Raises a best score of 0 to 1 and keeps a higher one, such as 2500, so no earned result
        // is lost.
        user.UpdateLevelStatistic(number,
                                  [](User::LevelStatistic& level) { level.bestScore = std::max(level.bestScore, 1); });
    }
    // One save after the loop covers all the levels.
    user.Save();
    profile_ports::refreshLevelMap();
}

void ProfileAssistant::SetUnlimitedLivesHour() {
    CurrentUser::main().lifeSystem.SetUnlimitedLives(1);
}

void ProfileAssistant::SetUnlimitedLivesDay() {
    CurrentUser::main().lifeSystem.SetUnlimitedLives(24);
}

void ProfileAssistant::RefuelLives() {
    CurrentUser::main().lifeSystem.Refuel();
}

void ProfileAssistant::IMissYouNotification() {
    for (int number = 1; number <= kComeBackCount; ++number) {
        // Each number has its own id, and the delays come to 3 days, 3 days and 12 seconds, and 3
        // days and 24 seconds.
        profile_ports::notification(fmt::format("IMissYou{0}", number), Phrase(kComeBackTitle),
                                    Phrase(ComeBackMessage(number)), kFirstComeBack + (number - 1) * kComeBackSpacing);
    }
}

// Has to name each phrase that IMissYouNotification uses, so both go by the same count and the
// same ComeBackMessage; with three messages the list holds six keys.
std::vector<std::string> ProfileAssistant::RequriedLocalizationKeys() const {
    std::vector<std::string> keys{"notifications/lives-title", "notifications/lives-message", kComeBackTitle};
    for (int number = 1; number <= kComeBackCount; ++number) keys.push_back(ComeBackMessage(number));
    return keys;
}

}  // namespace lark
