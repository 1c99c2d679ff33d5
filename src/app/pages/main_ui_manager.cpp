/*
 * Runs a row of tabs and the panels that belong to them. MainUIManager opens a panel by closing
 * them all and then activating one panel and its button, while MainUIButton changes its own scale
 * and text colour. Separately, the ordering actions of a button swap sprites across all the tabs
 * under its parent.
 */
#include "app/pages/main_ui_manager.h"

#include "app/pages/tutorial_offer.h"
#include "app/ports.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {
namespace {

// Places in `Panels`, counted from 0, whose opening also offers a tutorial.
constexpr int kFriendsTab = 2;
constexpr int kNewsTab = 3;
constexpr float kInactiveScale = 0.8f;

}  // namespace

void MainUIButton::Describe(Description<MainUIButton>& type) {
    type.Field("active_sprite", &MainUIButton::active_sprite)
        .Field("inactive_sprite", &MainUIButton::inactive_sprite)
        .Action("ResetOrder", &MainUIButton::ResetOrder)
        .Action("OrderByInt", &MainUIButton::OrderByInt)
        .Action("NewActiveButtons", &MainUIButton::NewActiveButtons);
}

void MainUIButton::BecomeActive() {
    transform().SetScale(1);
    if (text) text->color = Color::White();
}

void MainUIButton::BecomeInactive() {
    transform().SetScale(kInactiveScale);
    if (text) text->color = mainColor;
}

void MainUIButton::OrderByInt(int place) {
    // Goes through the siblings, this button included, by their place under the parent: with three
    // tabs, place 1 gives the middle one the active sprite.
    for (const Object& tab : object().parent()->children()) {
        if (Image* image = tab.Get<Image>())
            image->sprite = tab.SiblingIndex() == place ? active_sprite : inactive_sprite;
    }
}

void MainUIButton::NewActiveButtons() {
    // No sibling has the index -1, so every tab turns inactive before this one gets the active
    // sprite.
    OrderByInt(-1);
    if (buttonState) buttonState->sprite = active_sprite;
}

// The colour has to be read before BecomeActive paints the text white, since BecomeInactive puts
// it back.
void MainUIButton::OnPlace() {
    if (Image* image = Get<Image>()) buttonState = *image;
    if (Text* label = object().GetInChildren<Text>()) {
        text = *label;
        mainColor = label->color;
    }
}

void MainUIManager::Describe(Description<MainUIManager>& type) {
    type.Field("Panels", &MainUIManager::Panels)
        .Field("Buttons", &MainUIManager::Buttons)
        .Field("prompt", &MainUIManager::prompt)
        .Action("OpenPanel", &MainUIManager::OpenPanel)
        .Action("CloseAllPanels", &MainUIManager::CloseAllPanels)
        .Action("open", &MainUIManager::open)
        .Action("close", &MainUIManager::close);
}

void MainUIManager::OpenPanel(int number) {
    // A negative number becomes a huge index here, so at() throws instead of reading outside the
    // list.
    const auto index = static_cast<size_t>(number);
    // A tab that is already open returns here and does not offer its tutorial again.
    if (Panels.at(index)->IsActive()) return;
    if (number == kNewsTab) StartSequence(OfferTutorialSoon("NewKey"));
    if (number == kFriendsTab) StartSequence(OfferTutorialSoon("FriendsKey"));
    ShowOnly(index);
}

void MainUIManager::CloseAllPanels() {
    for (Object& panel : Alive(Panels)) panel.SetActive(false);
    for (MainUIButton& button : Alive(Buttons)) button.BecomeInactive();
}

void MainUIManager::OnStart() {
    // Needs at least one child. The window is active while tab 0 is chosen and is then closed, so
    // it first opens on that tab.
    mainCanvas = object().children()[0];
    mainCanvas->SetActive(true);
    ShowOnly(0);
    mainCanvas->SetActive(false);
    if (prompt) prompt->SetActive(false);
    analyticsManager = app_ports::analyticsReporter();
}

// Both lists need an entry at `number`, or at() throws after everything has been closed.
void MainUIManager::ShowOnly(size_t number) {
    CloseAllPanels();
    Panels.at(number)->SetActive(true);
    Buttons.at(number)->BecomeActive();
}

}  // namespace lark
