/*
 * Turns presses on a booster's medallion into a run, a tick in the menu, a description or a visit
 * to the store. A press starts a timer, and once it has lasted long enough `wasLongPress_` makes
 * the tap handlers ignore it. A tap in the tray goes through `NewSelectBooster`, which starts the
 * run, and then `OnClick`, which reads the flags left by the first to tell an item just used from
 * an empty stock.
 */
#include "match3/pieces/boosters/ui/booster_button.h"

#include "app/labels/item_counter.h"
#include "app/pages/store_ui_manager.h"
#include "app/pages/ui_assistant.h"
#include "core/analytics_ports.h"
#include "core/utils.h"
#include "engine/render/camera.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/boosters/ui/booster_menu.h"
#include "match3/ports.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/view/game_camera.h"
#include "platform/log.h"
#include "platform/random.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr float kLongPressSeconds = 0.25f;
constexpr int kSurpriseIndex = 1;
constexpr float kRewardSeconds = 1.5f;
/// The prize flies this many world units a second further for each second that it has flown.
constexpr float kRewardPull = 5;
constexpr float kRewardScale = 2;

/// What the surprise can turn into: the item it adds, and the sibling whose booster it runs.
struct SurpriseOutcome {
    ItemID item;
    int sibling;
    const char* message;
};
// Outcomes count from 1 in this order, which `SurpriseSprites` has to share. No entry names
// sibling 1, where the surprise itself stands.
constexpr std::array kSurpriseOutcomes{
    SurpriseOutcome{ItemID::extramoves, 0, " giving extra moves"},
    SurpriseOutcome{ItemID::firework, 2, " giving firework"},
    SurpriseOutcome{ItemID::glove, 3, " giving hammer"},
    SurpriseOutcome{ItemID::tornado, 4, " giving tornado"},
};

// Single-use boosters and the rest have a switch each in the level's settings. It needs a current
// session.
bool IsAllowed(const IBooster& prefab) {
    const SessionInfo::Settings& settings = SessionInfo::current->settings;
    return prefab.Is<ISingleUseBooster>() ? settings.sBoostersEnable : settings.mBoostersEnable;
}

}  // namespace

void BoosterButton::Describe(Description<BoosterButton>& type) {
    type.Field("prefab", &BoosterButton::prefab)
        .Field("icon", &BoosterButton::icon)
        .Field("title", &BoosterButton::title)
        .Field("description", &BoosterButton::description)
        .Field("DescriptionPanel", &BoosterButton::DescriptionPanel)
        .Field("counter", &BoosterButton::counter)
        .Field("nullCounter", &BoosterButton::nullCounter)
        .Field("storeUIManager", &BoosterButton::storeUIManager)
        .Field("storeUIpanel", &BoosterButton::storeUIpanel)
        .Field("IsLevelSelect", &BoosterButton::IsLevelSelect)
        .Field("SurpriseSprites", &BoosterButton::SurpriseSprites)
        .Field("RewardPrefab", &BoosterButton::RewardPrefab)
        .Field("Referece", &BoosterButton::Referece)
        .Field("boosterMenu", &BoosterButton::boosterMenu)
        .Field("boosterMenuID", &BoosterButton::boosterMenuID)
        .Action("NewSelectBooster", &BoosterButton::NewSelectBooster)
        .Action<std::string>("SetActiveInGame", [](BoosterButton& self, const std::string& checkMark) {
            self.SetActiveInGame(self.object().FindChild(checkMark));
        });
}

void BoosterButton::OnCreate() {
    button = Require<Button>();
    // `IsLevelSelect` is read just once, here, so a later change does not add or remove this
    // handler.
    if (!IsLevelSelect) button->onClick.Add(*this, [](BoosterButton& self) { self.OnClick(); });
    ItemCounter::refresh.Add(*this, &BoosterButton::Refresh);
    analytics = match3_ports::analyticsManager();
}

void BoosterButton::OnStart() {
    // A button that returns here keeps an `indexnumber` of -1, so `IsSurprise` answers false for
    // it.
    if (!prefab || !prefab->Is<ISingleUseBooster>()) return;
    indexnumber = object().SiblingIndex();
    Log::Info("Number of children: {}", indexnumber);
    button->SetInteractable(true);
}

void BoosterButton::SetPrefab(IBooster& booster) {
    prefab = booster;
    Refresh();
}

bool BoosterButton::IsSurprise() const {
    // A panel's own buttons count their places too, and the second of them is no surprise.
    return indexnumber == kSurpriseIndex && prefab->itemID == ItemID::surprise;
}

int BoosterButton::Count() const {
    return CurrentUser::main()[IsSurprise() ? ItemID::surprise : prefab->itemID];
}

void BoosterButton::Refresh() {
    if (prefab && CurrentUser::HasMain()) {
        const int count = Count();
        counter->text = std::to_string(count);
        // The badge gives way at zero only when `nullCounter` can take its place; without one it
        // stays and shows 0.
        counter->object().parent()->SetActive(!nullCounter || count > 0);
        if (nullCounter) nullCounter->SetActive(count <= 0);
    }
    if (prefab) {
        title->text = prefab->Title();
        description->text = prefab->Explanation();
    }
    // Wakes the button that `OnClick` put to rest. `button` is empty until `OnCreate`, and a
    // refresh may come earlier.
    if (button) button->SetInteractable(true);
}

void BoosterButton::OnClick() {
    if (wasLongPress_ || !SessionInfo::current || !IsAllowed(*prefab)) return;
    if (analytics) analytics::StartedPowerUP(EnumName(prefab->itemID));
    // The scene's action for the same tap comes first, and may have spent the last one.
    const bool isUsed = std::exchange(isUsed_, false);
    // The trade has left an item and no run, so the tap ends here: the button stays live, and a
    // last surprise just spent does not lead to the store.
    if (std::exchange(isTraded_, false)) return;
    if (!isUsed && Count() <= 0) return OpenStore();
    // A tap that the runner turns away starts nothing, and no run would come to refresh the button it put to rest.
    if (!isUsed && !BoosterAssistant::main->CanRun()) return;
    SessionInfo::current->mBooster = prefab;
    button->SetInteractable(false);
    SessionInfo::current->boosterSelected = true;
}

void BoosterButton::NewSelectBooster() {
    const Handle<BoosterAssistant> runner = BoosterAssistant::main;
    // These checks stand before `OpenSurprise`, which takes a surprise from the player at once: a
    // tap refused later would have cost one for nothing.
    if (wasLongPress_ || prefab->Count() <= 0 || !IsAllowed(*prefab) || !runner->CanRun()) return;
    if (IsSurprise() && CurrentUser::main()[ItemID::surprise] <= 0) return;

    // The surprise keeps its own booster, so that it goes on showing and counting surprises.
    const Handle<IBooster> booster = IsSurprise() ? OpenSurprise() : prefab;
    if (!booster) return KeepPrize();
    SessionInfo::current->mBooster = booster;
    SessionInfo::current->boosterSelected = true;
    runner->StartSequence(runner->Run(booster));
    isUsed_ = true;
    CurrentUser::main().Save();
    ItemCounter::RefreshAll();
}

Handle<IBooster> BoosterButton::OpenSurprise() {
    CurrentUser& user = CurrentUser::main();
    user.Add(ItemID::surprise, -1);
    // The upper bound is left out, so four entries give 1 to 4. An outcome of 3 takes the entry at
    // index 2, the glove, and looks for the sibling at place 3.
    const int outcome = Random().Range(1, static_cast<int>(kSurpriseOutcomes.size()) + 1);
    Log::Info("number is {}", outcome);
    const SurpriseOutcome& prize = kSurpriseOutcomes[static_cast<size_t>(outcome - 1)];
    // The prize is in the account before a sibling is looked for, so if none can run it
    // `KeepPrize` has only to save it.
    user.Add(prize.item, 1);
    Log::Info("{}", prize.message);

    StartSequence(RewardCoroutine(outcome));
    for (const Object& sibling : object().parent()->children()) {
        if (sibling.SiblingIndex() != prize.sibling) continue;
        if (const auto* other = sibling.Get<BoosterButton>()) return other->prefab;
    }
    return nullptr;
}

void BoosterButton::KeepPrize() {
    isTraded_ = true;
    CurrentUser::main().Save();
    ItemCounter::RefreshAll();
}

Sequence BoosterButton::RewardCoroutine(int outcome) {
    Image& picture = Instantiate(*RewardPrefab, &object());
    // One sprite is needed for each outcome; `at` throws on a shorter list.
    picture.sprite = SurpriseSprites.at(static_cast<size_t>(outcome - 1));
    const Handle<Object> reward = picture.object();
    // Forgets the prizes that have already landed, or the list would grow with each surprise
    // opened.
    std::erase_if(rewards_, [](Handle<Object> earlier) { return !earlier; });
    rewards_.push_back(reward);
    // The interface is laid out in screen units; the pull is in the board's world units.
    const Camera& camera = *GameCamera::camera;
    // The difference of two projected points cancels the camera's position and leaves its scale.
    // It is measured once, so a zoom during the flight is not followed.
    const float screenPerWorld = Length(camera.WorldToScreen(Vec2{1, 0}) - camera.WorldToScreen(Vec2{0, 0}));
    // The handle is tested again after each step, since the prize may be destroyed while this
    // waits.
    for (float seconds = 0; seconds < kRewardSeconds && reward; co_await NextFixedStep()) {
        Transform& place = reward->transform();
        place.SetWorldPosition(MoveTowards(place.WorldPosition(), Referece->transform().WorldPosition(),
                                           seconds / kRewardPull * screenPerWorld));
        // Shrinks from 2 to 0 over the flight: at 0.75 seconds the scale is 1. The cap at 1 keeps
        // a late step from turning it negative.
        place.SetScale(kRewardScale * (1 - std::min(1.f, seconds / kRewardSeconds)));
        seconds += Time::Delta();
    }
    if (reward) reward->Destroy();
}

void BoosterButton::OpenStore() {
    UIAssistant::main->ShowPage(level_pages::kStore);
    if (!storeUIManager) return;
    storeUIManager->Refresh();
    storeUIManager->OpenPanel(storeUIpanel);
}

void BoosterButton::OnDisable() {
    // Its flight stops with the button, and would leave the prize standing where it was when the button shows again.
    const std::vector<Handle<Object>> rewards = std::exchange(rewards_, {});
    for (Object& reward : Alive(rewards)) reward.Destroy();
}

void BoosterButton::SetActiveInGame(Object* checkMark) {
    if (wasLongPress_) return;
    if (prefab->Count() <= 0) return UIAssistant::main->ShowPage(level_pages::kStore);
    // The mark and the menu's flag are each flipped from their own state, with neither read from
    // the other. They have to start alike, or they stay opposite.
    if (checkMark) checkMark->SetActive(!checkMark->IsActiveSelf());
    boosterMenu->SetBoostBools(boosterMenuID);
}

void BoosterButton::OnPointerDown(const PointerEvent&) {
    isPressed = true;
    // Cleared at the next press and not at the release, so that the tap ending a long press still
    // finds it set.
    wasLongPress_ = false;
    // A timer left from a quick tap would find the next press down: with presses at 0 and 0.2
    // seconds, it would open the description at 0.25, only 0.05 seconds into the second.
    clickTimer_.Stop();
    clickTimer_ = StartSequence(ClickTimer());
}

void BoosterButton::OnPointerUp(const PointerEvent&) {
    isPressed = false;
}

Sequence BoosterButton::ClickTimer() {
    co_await Seconds(kLongPressSeconds);
    // A press released in time ends here and stays an ordinary tap.
    if (!isPressed) co_return;
    wasLongPress_ = true;
    DescriptionPanel->SetActive(true);
}

}  // namespace lark
