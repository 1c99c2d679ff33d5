/*
 * Carries out what the house's scripts and buttons ask of the screen: it writes the header's
 * numbers, shows and hides buttons and canvases, and opens and closes the design popup. Objects
 * that the scene leaves out are looked up at creation or, for the number labels, at the first
 * update. The static `dialogueOpen` decides in each frame whether the back key answers. Opening
 * the popup sets `GameManager::onSelection` and hides the play and tasks buttons, and putting it
 * away undoes both, after the hiding clip if there is one.
 */
#include "house/rooms/header/ui_manager.h"

#include "app/pages/back_buttons.h"
#include "app/pages/ui_assistant.h"
#include "app/scenes/game_manager.h"
#include "core/locator.h"
#include "engine/animation/clip_player.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "house/rooms/header/house_offers.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/items/item_click.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/items/item_pop_up.h"
#include "platform/random.h"
#include "profile/current_user.h"
#include "profile/prefs.h"

namespace lark {
namespace {

constexpr float kPlayButtonDelaySeconds = 1;

void Show(Handle<Text> label, int count) {
    if (label) label->text = std::to_string(count);
}

// Takes the handle by reference so that a label found by name stays bound, and the search is not
// repeated at the next update. The result may still be empty, which `Show` accepts.
Handle<Text> Bound(Handle<Text>& label, std::string_view objectName) {
    if (const Object* object = label ? nullptr : Scenes::FindObject(objectName)) label = object->Get<Text>();
    return label;
}

// Looks for the button in the children too, and does nothing when the object or its button is
// missing.
void SetInteractable(Handle<Object> object, bool interactable) {
    if (auto* button = object ? object->GetInChildren<Button>() : nullptr) button->interactable = interactable;
}

// A run may end while a window covers the house.
const RunReset kUncover{[] { UIManager::dialogueOpen = false; }};

}  // namespace

void UIManager::Describe(Description<UIManager>& type) {
    type.Field("itemSelectPopUp", &UIManager::itemSelectPopUp)
        .Field("itemSelectPopUpAnim", &UIManager::itemSelectPopUpAnim)
        .Field("gameplayCanvas", &UIManager::gameplayCanvas)
        .Field("spinTheWheelCanvas", &UIManager::spinTheWheelCanvas)
        .Field("tasksButton", &UIManager::tasksButton)
        .Field("playButton", &UIManager::playButton)
        .Field("notEnoughCoins", &UIManager::notEnoughCoins)
        .Field("starsText", &UIManager::starsText)
        .Field("lifesText", &UIManager::lifesText)
        .Field("coinsText", &UIManager::coinsText)
        .Field("fbElements", &UIManager::fbElements)
        .Field("uiAssistant", &UIManager::uiAssistant)
        .Field("friendsManager", &UIManager::friendsManager)
        .Field("StarAnimObject", &UIManager::StarAnimObject)
        .Action("ActivatePlayUI", &UIManager::ActivatePlayUI)
        .Action("DeactivatePlayUI", &UIManager::DeactivatePlayUI)
        .Action("DeactivateEnoughCoinsPopUp", &UIManager::DeactivateEnoughCoinsPopUp)
        .Action("ActivateGameplayCanvas", &UIManager::ActivateGameplayCanvas)
        .Action("DeactivateGameplayCanvas", &UIManager::DeactivateGameplayCanvas)
        .Action("ActivateSpinTheWheelCanvas", &UIManager::ActivateSpinTheWheelCanvas)
        .Action("DeactivateSpinTheWheelCanvas", &UIManager::DeactivateSpinTheWheelCanvas)
        .Action("SetDialogueOpen", &UIManager::SetDialogueOpen)
        .Action("PlayButtonSound", &UIManager::PlayButtonSound)
        .Action("ExtendRateUsLevel", &UIManager::ExtendRateUsLevel)
        .Action("ExtendFacebookLevel", &UIManager::ExtendFacebookLevel)
        .Action("RateUsNever", &UIManager::RateUsNever);
}

void UIManager::OnCreate() {
    Locator::Add(*this);
    // Both flags are static and outlive the scene, so a value left by the previous house must be
    // cleared before this one is used.
    dialogueOpen = false;
    GameManager::onSelection = false;
    if (notEnoughCoins) notEnoughCoins->SetActive(false);
    // Positions in this list are the indices that `GetInteractionObjectIndexByName` hands out. The
    // list is filled once, and entries that die keep their place, so an index stays valid for the
    // whole visit.
    interactonObjects = Scenes::FindAll<ItemClick>();
    if (!itemSelectPopUpAnim && itemSelectPopUp) itemSelectPopUpAnim = itemSelectPopUp->Get<ClipPlayer>();
    backKey_ = Scenes::Find<GameBackButton>();
    if (!uiAssistant) uiAssistant = Scenes::Find<UIAssistant>();
    house_offers::OfferOnBoarding(*this);
}

void UIManager::OnStart() {
    // The coins and the lives have labels of their own that show them from the start.
    UpdateStars();
    house_offers::Make(*this);
}

void UIManager::OnFrame() {
    // Runs before the back key is set, so the key answers again in the same frame in which the
    // last page closes. Without a `uiAssistant` the cover is not lifted here.
    if (isCoveredByPage_ && uiAssistant && !uiAssistant->ActivePages()) SetCoveredByPage(false);
    if (backKey_) backKey_->SetEnabled(!dialogueOpen);
}

// Adds to the stored level and not to the player's current one: a stored 12 becomes 17.
void UIManager::ExtendRateUsLevel() {
    Prefs::RateUsLevel.Set(Prefs::RateUsLevel.Get() + 5);
}

void UIManager::ExtendFacebookLevel() {
    Prefs::FacebookPopUpLevel.Set(Prefs::FacebookPopUpLevel.Get() + Random().Range(6, 10));
}

void UIManager::RateUsNever() {
    Prefs::SkipRateUs.Set(1);
}

void UIManager::OnDestroy() {
    Locator::Remove(*this);
}

void UIManager::UpdateStars() {
    Show(Bound(starsText, "Stars_Text"), CurrentUser::main().stars);
}

void UIManager::UpdateCoins() {
    Show(Bound(coinsText, "Coins_Text"), CurrentUser::main()[ItemID::coin]);
}

void UIManager::UpdateLifes() {
    Show(Bound(lifesText, "Lives_Text"), CurrentUser::main()[ItemID::life]);
}

void UIManager::UpdateAllHeaderCurrencies() {
    if (starsText) UpdateStars();
    if (coinsText) UpdateCoins();
    if (lifesText) UpdateLifes();
}

void UIManager::ActivatePlayUI() {
    HudElement::SetShownAtOnce(tasksButton, true);
    HudElement::SetShownAtOnce(playButton, true);
}

void UIManager::DeactivatePlayUI() {
    HudElement::SetShownAtOnce(tasksButton, false);
    HudElement::SetShownAtOnce(playButton, false);
}

void UIManager::DeactivateTaskButton() {
    HudElement::SetShownAtOnce(tasksButton, false);
}

void UIManager::ActivatePlayButton() {
    HudElement::SetShownAtOnce(playButton, true);
    // A timer left from an earlier call would end the new delay too soon.
    playButtonDelay_.Stop();
    // Only the end of the delay is handled here. The button refuses taps in the meantime because
    // `DeactivatePlayButton` made it non-interactable beforehand.
    playButtonDelay_ = StartSequence(After(kPlayButtonDelaySeconds, [this] { SetInteractable(playButton, true); }));
}

void UIManager::DeactivatePlayButton() {
    // A delay still running would make the button interactable again after it has been hidden.
    playButtonDelay_.Stop();
    HudElement::SetShownAtOnce(playButton, false);
    SetInteractable(playButton, false);
}

void UIManager::ActivateEnoughCoinsPopUp() {
    HudElement::SetShownAtOnce(notEnoughCoins, true);
    dialogueOpen = true;
}

void UIManager::DeactivateEnoughCoinsPopUp() {
    HudElement::SetShownAtOnce(notEnoughCoins, false);
}

void UIManager::ActivateGameplayCanvas() {
    HudElement::SetShownAtOnce(gameplayCanvas, true);
}

void UIManager::DeactivateGameplayCanvas() {
    HudElement::SetShownAtOnce(gameplayCanvas, false);
}

void UIManager::ActivateSpinTheWheelCanvas() {
    HudElement::SetShownAtOnce(spinTheWheelCanvas, true);
}

void UIManager::DeactivateSpinTheWheelCanvas() {
    HudElement::SetShownAtOnce(spinTheWheelCanvas, false);
}

// The profile is filled in before the element is shown, so the former name and picture do not
// appear first. `fbElements`, when given, must hold an `IProfilePicture`.
void UIManager::EnableProfilePic(std::string_view name, Sprite picture) {
    if (fbElements) fbElements->Require<IProfilePicture>().SetProfile(name, picture);
    HudElement::SetShownAtOnce(fbElements, true);
}

void UIManager::DisableProfilePic() {
    if (fbElements) fbElements->Require<IProfilePicture>().ResetProfile();
    HudElement::SetShownAtOnce(fbElements, false);
}

// Needs `itemSelectPopUp` to be bound. With `tryingPurchase` the item also becomes the target of
// the star animation; without it, the former target stays.
void UIManager::ActivateItemSelectPopUp(ItemHandler& item, bool tryingPurchase) {
    // A hiding sequence still under way would end in `PutPopUpAway`, which would empty and close
    // the popup just opened for this item.
    closing_.Stop();
    itemSelectPopUp->SetUpPopUp(item);
    itemSelectPopUp->object().SetActive(true);
    itemSelectPopUp->tryingToPurchase = tryingPurchase;
    GameManager::onSelection = true;
    if (itemSelectPopUpAnim) itemSelectPopUpAnim->Play("ItemPopUp_Show");

    if (tryingPurchase) {
        // Set before the star object is activated, because the star flies to this item.
        currentSelectedItem = item.object();
        // Switched off and on, since activating an object that is still active from the last
        // purchase would not start it afresh.
        if (StarAnimObject) StarAnimObject->SetActive(false);
        if (StarAnimObject) StarAnimObject->SetActive(true);
    }
    DeactivatePlayUI();
}

// With an animation the popup is put away only when the clip has ended, and the star and its
// target are left alone. Without one, both are cleared and the popup goes at once.
void UIManager::DeactivateItemSelectPopUp() {
    closing_.Stop();
    if (itemSelectPopUpAnim) {
        closing_ = StartSequence(SlidePopUpAway());
        return;
    }
    currentSelectedItem = nullptr;
    if (StarAnimObject) StarAnimObject->SetActive(false);
    PutPopUpAway();
}

Sequence UIManager::SlidePopUpAway() {
    const Clip hide = itemSelectPopUpAnim->Find("ItemPopUp_Hide");
    itemSelectPopUpAnim->Play(hide);
    // Waits on the player's own timebase, so the pause keeps in step with the clip. Until it ends,
    // `onSelection` stays true and the popup's object stays active.
    co_await Seconds(hide.length(), itemSelectPopUpAnim->timebase);
    PutPopUpAway();
}

void UIManager::PutPopUpAway() {
    itemSelectPopUp->ClearPopUp();
    itemSelectPopUp->object().SetActive(false);
    GameManager::onSelection = false;
    ActivatePlayUI();
}

bool UIManager::IsChoosingDesign() const {
    return itemSelectPopUp && itemSelectPopUp->previewActive;
}

// Compares whole names. Dead entries are skipped but still counted: if the first has died and the
// second matches, the result is 1.
int UIManager::GetInteractionObjectIndexByName(std::string_view name) const {
    const auto found = std::ranges::find_if(
        interactonObjects, [name](Handle<ItemClick> item) { return item && item->object().name == name; });
    return found == interactonObjects.end() ? -1 : static_cast<int>(found - interactonObjects.begin());
}

// Leaves the item at `index` as it is and does not switch it on. With -1, the answer for an
// unknown name, every living item is turned off.
void UIManager::TurnOffAllButOneInteractionObjects(int index) {
    for (int i = 0; i < std::ssize(interactonObjects); ++i) {
        if (i != index && interactonObjects[i]) interactonObjects[i]->enableClick = false;
    }
}

// Restores `enableClick` only; objects deactivated by `TurnOffAllInteractionObjects` stay
// inactive.
void UIManager::TurnOnAllInteractionObjects() {
    for (ItemClick& item : Alive(interactonObjects)) item.enableClick = true;
}

void UIManager::TurnOffAllInteractionObjects() {
    for (ItemClick& item : Alive(interactonObjects)) item.object().SetActive(false);
}

}  // namespace lark
