/*
 * Mirrors the player's lives onto labels, hearts and groups of objects without changing them.
 * LivesBalance looks once a second, Heart and LifeDebugger every frame, while NoMoreLivesScreen
 * follows the item counters' refresh event and LivesHideButton acts at start and when its action
 * is called. The figures come from the current user, except where a display asks the scene's lives
 * component.
 */
#include "economy/lives/life_displays.h"

#include "app/labels/item_counter.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "profile/current_user.h"

namespace lark {

void LivesBalance::Describe(Description<LivesBalance>& type) {
    type.Field("lifesText", &LivesBalance::lifesText).Field("remainingText", &LivesBalance::remainingText);
}

void LivesBalance::OnEnable() {
    // Ends the loop of an earlier enabling, so that one loop runs however often the object is
    // switched off and on.
    StopSequences();
    StartSequence(ShowEverySecond());
}

Sequence LivesBalance::ShowEverySecond() {
    for (;; co_await RealSeconds(1)) {
        CurrentUser& user = CurrentUser::main();
        if (lifesText) lifesText->text = std::to_string(user[ItemID::life]);
        if (remainingText) remainingText->text = user.lifeSystem.IsFull() ? "Full" : user.lifeSystem.GetTimer();
    }
}

void LivesHideButton::Describe(Description<LivesHideButton>& type) {
    type.Field("LM", &LivesHideButton::LM).Action("LiveChange", &LivesHideButton::LiveChange);
}

void LivesHideButton::OnStart() {
    LiveChange();
}

void LivesHideButton::LiveChange() {
    // This hides and does not show again: calling it with lives missing leaves the object as it
    // is.
    if (LM && LM->HasMaxLives()) HudElement::SetShown(object(), false);
}

void Heart::Describe(Description<Heart>& type) {
    type.Field("number", &Heart::number);
}

void Heart::OnCreate() {
    image = Require<Image>();
    color = image->color;
    color.a = 1;
    image->color = color;
}

void Heart::OnFrame() {
    CurrentUser& user = CurrentUser::main();
    const int lives = user[ItemID::life];
    // With 3 lives and room for 5, hearts 0 to 2 are opaque, heart 3 takes the progress of the
    // life under way as its alpha, and heart 4 is clear. Full lives make every heart opaque,
    // whatever its number.
    if (user.lifeSystem.IsFull() || number < lives) {
        color.a = 1;
    } else {
        color.a = number == lives ? user.lifeSystem.GetLifeProgression() : 0;
    }
    image->color = color;
}

void NoMoreLivesScreen::Describe(Description<NoMoreLivesScreen>& type) {
    type.Field("noLivesElements", &NoMoreLivesScreen::noLivesElements)
        .Field("livesElements", &NoMoreLivesScreen::livesElements);
}

void NoMoreLivesScreen::OnCreate() {
    ItemCounter::refresh.Add(*this, &NoMoreLivesScreen::Follow);
}

void NoMoreLivesScreen::OnEnable() {
    // Sets both groups at once on opening, without waiting for the next refresh to call Follow.
    const bool hasLife = CurrentUser::main()[ItemID::life] > 0;
    for (Object& element : Alive(noLivesElements)) element.SetActive(!hasLife);
    for (Object& element : Alive(livesElements)) element.SetActive(hasLife);
}

void NoMoreLivesScreen::Follow() {
    const bool hasLife = CurrentUser::main()[ItemID::life] > 0;
    for (const Handle<Object> element : noLivesElements) HudElement::SetShown(element, !hasLife);
    for (const Handle<Object> element : livesElements) HudElement::SetShown(element, hasLife);
}

void LifeDebugger::Describe(Description<LifeDebugger>& type) {
    type.Field("userLives", &LifeDebugger::userLives).Field("assetLives", &LifeDebugger::assetLives);
}

void LifeDebugger::OnCreate() {
    // Returns before the copy is kept across scenes or takes over `instance`, so the first one
    // stays in charge.
    if (instance) return object().Destroy();
    instance = this;
    object().KeepAcrossScenes();
    livesM = Locator::Get<LivesManager>();
}

void LifeDebugger::OnFrame() {
    CurrentUser& user = CurrentUser::main();
    userLives->text = fmt::format("CurrentUser : {} / {}", user[ItemID::life], user[ItemID::lifeslot]);
    if (livesM) {
        assetLives->text = fmt::format("AssetLives : {} / {}", livesM->Lives(), livesM->MaxLives());
    } else {
        // This object outlives scenes and may have no lives component at hand, so it looks again
        // each frame until there is one.
        livesM = Locator::Get<LivesManager>();
    }
}

}  // namespace lark
