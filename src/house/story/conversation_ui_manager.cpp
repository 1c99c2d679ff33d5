#include "house/story/conversation_ui_manager.h"

#include <utility>

#include "app/labels/item_counter.h"
#include "app/labels/quorv_label.h"
#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/header/ui_manager.h"
#include "house/story/conversation_player.h"
#include "platform/log.h"

namespace lark {
namespace {

constexpr float kTriangleDegrees = 66;

void ChangeElementRectPosition(Transform& rect, Vec2 anchorMin, Vec2 anchorMax) {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.position = {0, 0};
}

}  // namespace

void ConversationUIManager::Describe(Description<ConversationUIManager>& type) {
    using Self = ConversationUIManager;
    type.Field("charactersAssets", &Self::charactersAssets)
        .Field("dialogueCanvas", &Self::dialogueCanvas)
        .Field("nextButton", &Self::nextButton)
        .Field("closeButton", &Self::closeButton)
        .Field("conversationText", &Self::conversationText)
        .Field("characterName", &Self::characterName)
        .Field("characterNameBackground", &Self::characterNameBackground)
        .Field("leftCharacterPosition", &Self::leftCharacterPosition)
        .Field("rightCharacterPosition", &Self::rightCharacterPosition)
        .Field("LeftTrianglePosition", &Self::LeftTrianglePosition)
        .Field("RightTrianglePosition", &Self::RightTrianglePosition)
        .Field("arrowCanvas", &Self::arrowCanvas)
        .Field("arrow", &Self::arrow)
        .Action("ShowDialogueCanvas", &Self::ShowDialogueCanvas)
        .Action("HideDialogueCanvas", &Self::HideDialogueCanvas)
        .Action("ShowArrowCanvas", &Self::ShowArrowCanvas)
        .Action("HideArrowCanvas", &Self::HideArrowCanvas);
}

void ConversationUIManager::OnCreate() {
    Locator::Add(*this);
    if (UIManager* header = Locator::Get<UIManager>()) uiMan = *header;
    charMan.Config(charactersAssets);
    nextButton->Require<Button>().onClick.Add(*this, [](auto& self) { self.OnTap(&ConversationPlayer::NextDialogue); });
    closeButton->Require<Button>().onClick.Add(*this,
                                               [](auto& self) { self.OnTap(&ConversationPlayer::CloseConversation); });
}

void ConversationUIManager::SetUpCharacters(ConversationPlayer& player, std::span<const DialogueElement> lines) {
    player_ = player;
    charMan.SetUpCharacters(lines, *leftCharacterPosition);
}

void ConversationUIManager::SetQuorvLabelKey(std::string_view key) {
    conversationText->localized = true;
    conversationText->key = key;
    ItemCounter::RefreshAll();  // shows the new phrase at once, even where the game is paused
}

void ConversationUIManager::SetDialogueUI(CharacterPosition charPos, int characterIndex) {
    const bool isRight = charPos == CharacterPosition::Right;
    charMan.TurnOffAllCharacters();
    charMan.SetCharacterPosition(characterIndex, isRight ? *rightCharacterPosition : *leftCharacterPosition, 1);
    if (isRight) charMan.FlipCharacter(characterIndex);
    charMan.ActivateCharacter(characterIndex);

    PlaceHeader(isRight);
    if (characterIndex >= 0) SetCharacterName(charMan.GetCharacterName(characterIndex));
}

void ConversationUIManager::SetCharacterName(std::string_view memberName) {
    characterName->localized = false;
    characterName->text = memberName;
    ItemCounter::RefreshAll();
}

void ConversationUIManager::PlaceHeader(bool isRight) {
    ChangeElementRectPosition(characterNameBackground->transform(),
                              isRight ? rightMinHeaderPosition : leftMinHeaderPosition,
                              isRight ? rightMaxHeaderPosition : leftMaxHeaderPosition);
    // Both places are children of the header, so this holds at any scale of it.
    Transform& triangle = characterNameBackground->children()[0].transform();
    triangle.position = (isRight ? RightTrianglePosition : LeftTrianglePosition)->transform().position;
    triangle.rotation = isRight ? -kTriangleDegrees : kTriangleDegrees;
}

void ConversationUIManager::SetUIDialogueOpen(bool status) {
    UIManager::dialogueOpen = status;
    UIManager* header = uiMan.get();
    if (!header) return;
    status ? header->DeactivatePlayButton() : header->ActivatePlayButton();
}

void ConversationUIManager::ShowButton(bool isLastLine) {
    nextButton->SetActive(!isLastLine);
    closeButton->SetActive(isLastLine);
}

void ConversationUIManager::OnTap(void (ConversationPlayer::*command)()) {
    if (player_) std::invoke(command, *player_);
}

void ConversationUIManager::SetDialogueCanvas(bool status) {
    dialogueCanvas->SetActive(status);
}

void ConversationUIManager::HideDialogueCanvas() {
    Log::Info("<color=yellow><b>Generic Play Button clicked</b></color>");
    SetDialogueCanvas(false);
}

void ConversationUIManager::ShowArrowCanvas() {
    if (arrowCanvas) arrowCanvas->SetActive(true);
}

void ConversationUIManager::HideArrowCanvas() {
    if (arrowCanvas) arrowCanvas->SetActive(false);
}

void ConversationUIManager::SetArrowPosition(Vec2 anchorMin, Vec2 anchorMax, float degrees) {
    Transform& rect = arrow->transform();
    ChangeElementRectPosition(rect, anchorMin, anchorMax);
    rect.size = {0, 0};
    rect.rotation = degrees;
}

}  // namespace lark
