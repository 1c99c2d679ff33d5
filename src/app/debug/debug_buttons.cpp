/*
 * Each button's action edits the main profile or the platform store, or flips the debug page
 * itself, and is reached by the name that `Describe` registers for it. How far a change goes
 * differs from one action to the next. Coins are saved and shown on the counters and the house
 * header, spins are saved and shown on the counters, and stars reach only the header. Restocked
 * items and the chosen level stay in memory here, without a save or a redraw.
 */
#include "app/debug/debug_buttons.h"

#include "app/labels/item_counter.h"
#include "app/ports.h"
#include "engine/scene/description.h"
#include "engine/ui/input_field.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/ports.h"

namespace lark {
namespace {

constexpr int kRestockCount = 50;

// Saves first, then redraws the item counters and the house header, which are separate displays
// and need separate calls.
void SaveAndShow() {
    CurrentUser::main().Save();
    ItemCounter::RefreshAll();
    app_ports::refreshHouseHeader();
}

}  // namespace

void AddCoins::Describe(Description<AddCoins>& type) {
    type.Field("coinsToAdd", &AddCoins::coinsToAdd).Action("AddcoinsAndUpdateUI", &AddCoins::AddcoinsAndUpdateUI);
}

void AddCoins::AddcoinsAndUpdateUI() {
    CurrentUser::main().Add(ItemID::coin, coinsToAdd);
    SaveAndShow();
}

void AddSpins::Describe(Description<AddSpins>& type) {
    type.Field("spinsToAdd", &AddSpins::spinsToAdd).Action("AddSpinsInfo", &AddSpins::AddSpinsInfo);
}

void AddSpins::AddSpinsInfo() {
    CurrentUser::main().Add(ItemID::spin, spinsToAdd);
    CurrentUser::main().Save();
    ItemCounter::RefreshAll();
}

void AddStars::Describe(Description<AddStars>& type) {
    type.Field("starsToAdd", &AddStars::starsToAdd).Action("AddStarsAndUpdateUI", &AddStars::AddStarsAndUpdateUI);
}

void AddStars::AddStarsAndUpdateUI() {
    // Written by the next save.
    CurrentUser::main().stars += starsToAdd;
    app_ports::refreshHouseHeader();
}

void RestockAllPowerups::Describe(Description<RestockAllPowerups>& type) {
    type.Field("listToRestock", &RestockAllPowerups::listToRestock).Action("Restock", &RestockAllPowerups::Restock);
}

void RestockAllPowerups::Restock() {
    // Written by the next save.
    for (const ItemID item : listToRestock) CurrentUser::main().Add(item, kRestockCount);
}

void RemoveLives::Describe(Description<RemoveLives>& type) {
    type.Action("RemoveAllLives", &RemoveLives::RemoveAllLives).Action("RemoveOneLive", &RemoveLives::RemoveOneLive);
}

// The count is read once, before the loop, so with 3 lives `consumeLife` runs three times and the
// loop ends whatever each call does to the count. With no lives it is skipped.
void RemoveLives::RemoveAllLives() {
    Log::Info("<b>Removed all lives</b>");
    // Through the lives component, or its next save would bring them back.
    for (int left = CurrentUser::main()[ItemID::life]; left > 0; --left)
        profile_ports::consumeLife(profile_ports::findLives());
    // Settles the count at zero before the save, even if the calls above left something over.
    CurrentUser::main().Set(ItemID::life, 0);
    CurrentUser::main().Save();
    app_ports::refreshHouseHeader();
}

void RemoveLives::RemoveOneLive() {
    profile_ports::consumeLife(profile_ports::findLives());
}

void AddInfiniteLives::Describe(Description<AddInfiniteLives>& type) {
    type.Action("AddInfiniteLivesHours", &AddInfiniteLives::AddInfiniteLivesHours);
}

void AddInfiniteLives::AddInfiniteLivesHours(int hours) {
    Log::Info("<b>Adding Infinite lives for {0} hour</b>", hours);
    CurrentUser::main().lifeSystem.SetUnlimitedLives(hours);
}

void LevelSetter::Describe(Description<LevelSetter>& type) {
    type.Field("input", &LevelSetter::input)
        .Field("levelToLoad", &LevelSetter::levelToLoad)
        .Action("SetLevelByInput", &LevelSetter::SetLevelByInput);
}

// Trimming lets " 12 " read as 12. When parsing fails the method returns before `levelToLoad` or
// the profile is touched, so the earlier level stays in both.
void LevelSetter::SetLevelByInput() {
    int read = 0;
    if (!ParseValue(Trim(input->text), read)) return;
    levelToLoad = read;
    Log::Info("<b>Setting level to {0}</b>", levelToLoad);
    CurrentUser::main().currentLevel = levelToLoad;
}

void UserTasksTesting::Describe(Description<UserTasksTesting>& type) {
    type.Action("Test", &UserTasksTesting::Test);
}

// The pointer is taken afresh at each press. The check for an empty list has to come first, since
// `front()` on an empty container is undefined.
void UserTasksTesting::Test() {
    user = &CurrentUser::main();
    if (!user->tasks.empty()) Log::Info("{}", user->tasks.front().currentSelectedDesign);
}

void DeletePrefsButton::Describe(Description<DeletePrefsButton>& type) {
    type.Action("DeletePrefs", &DeletePrefsButton::DeletePrefs);
}

// Acts on the store alone; this method does not reset the profile held in memory.
void DeletePrefsButton::DeletePrefs() {
    platform::Store::Get().DeleteAll();
}

void DebugPanelManager::Describe(Description<DebugPanelManager>& type) {
    type.Field("DevPanelStuff", &DebugPanelManager::DevPanelStuff)
        .Action("ShowHidePanel", &DebugPanelManager::ShowHidePanel);
}

void DebugPanelManager::ShowHidePanel() {
    DevPanelStuff->SetActive(!DevPanelStuff->IsActiveSelf());
}

}  // namespace lark
