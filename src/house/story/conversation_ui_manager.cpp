/*
 * Puts a conversation's lines on the screen as its caller asks: portraits go through charMan,
 * while labels, header and triangle go through the conversation_stage functions that
 * NewConversationManager uses too. SetUpCharacters has to build the portraits before SetDialogueUI
 * can show one by its index. Text, buttons, canvas and the hold on the house are separate calls,
 * and no place in the conversation is kept here. UIManager::dialogueOpen is shared with
 * NewConversationManager, so each player looks at the other's canvas before it clears the flag.
 */
#include "house/story/conversation_ui_manager.h"

#include "app/labels/quorv_label.h"
#include "core/locator.h"
#include "engine/scene/description.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/header/ui_manager.h"
#include "house/story/new_conversation_manager.h"
#include "platform/log.h"

namespace lark {

namespace stage = conversation_stage;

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
    // Without a header uiMan stays empty, and SetUIDialogueOpen then changes only the flag.
    if (UIManager* header = Locator::Get<UIManager>()) uiMan = *header;
    charMan.Config(charactersAssets);
}

void ConversationUIManager::SetUpCharacters(std::span<const DialogueElement> lines) {
    // All portraits start under the left place; SetDialogueUI moves one to its side when it is to
    // speak.
    charMan.SetUpCharacters(lines, *leftCharacterPosition);
}

void ConversationUIManager::SetQuorvLabelKey(std::string_view key) {
    stage::SetLabel(*conversationText, key, true);
}

void ConversationUIManager::SetDialogueUI(CharacterPosition charPos, int characterIndex) {
    const bool isRight = charPos == CharacterPosition::Right;
    // The portrait is placed with facing 1 on either side, and FlipCharacter then mirrors the one
    // on the right. It is shown last, so that it does not appear where it stood before. Other
    // portraits are not hidden here.
    charMan.SetCharacterPosition(characterIndex, isRight ? *rightCharacterPosition : *leftCharacterPosition, 1);
    if (isRight) charMan.FlipCharacter(characterIndex);
    charMan.ActivateCharacter(characterIndex);

    PlaceHeader(isRight);
    // A speaker without a portrait has the index -1: the header still moves to its side, but the
    // label keeps the name it had.
    if (characterIndex >= 0) SetCharacterName(charMan.GetCharacterName(characterIndex));
}

void ConversationUIManager::SetCharacterName(std::string_view memberName) {
    stage::SetLabel(*characterName, memberName, false);
}

void ConversationUIManager::PlaceHeader(bool isRight) {
    // By default the two places mirror each other about the middle: 0.02 to 0.25 on the left
    // becomes 1 - 0.25 = 0.75 to 1 - 0.02 = 0.98 on the right.
    ChangeElementRectPosition(characterNameBackground->transform(),
                              isRight ? rightMinHeaderPosition : leftMinHeaderPosition,
                              isRight ? rightMaxHeaderPosition : leftMaxHeaderPosition);
    stage::PointTriangle(*characterNameBackground, isRight ? *RightTrianglePosition : *LeftTrianglePosition, isRight);
}

void ConversationUIManager::SetUIDialogueOpen(bool status) {
    // An opening may still be talking over this one; the house is given back when that one closes.
    const NewConversationManager* opening = Locator::Get<NewConversationManager>();
    if (!status && opening && stage::IsShowing(opening->dialogueCanvas)) return;
    UIManager::dialogueOpen = status;
    UIManager* header = uiMan.get();
    if (!header) return;
    status ? header->DeactivatePlayButton() : header->ActivatePlayButton();
}

void ConversationUIManager::ShowButton(bool isLastLine) {
    nextButton->SetActive(!isLastLine);
    closeButton->SetActive(isLastLine);
}

void ConversationUIManager::SetDialogueCanvas(bool status) {
    dialogueCanvas->SetActive(status);
}

void ConversationUIManager::HideDialogueCanvas() {
    Log::Info("<color=yellow><b>Generic Play Button clicked</b></color>");
    // Only the canvas goes. The house stays taken until SetUIDialogueOpen(false) is called.
    SetDialogueCanvas(false);
}

void ConversationUIManager::ShowArrowCanvas() {
    if (arrowCanvas) arrowCanvas->SetActive(true);
}

void ConversationUIManager::HideArrowCanvas() {
    if (arrowCanvas) arrowCanvas->SetActive(false);
}

void ConversationUIManager::SetArrowPosition(Vec2 anchorMin, Vec2 anchorMax, Vec3 rotation) {
    // The arrow itself must be assigned, whereas arrowCanvas may be empty.
    stage::SetArrowPosition(*arrow, anchorMin, anchorMax, rotation);
}

void ConversationUIManager::ChangeElementRectPosition(Transform& rect, Vec2 anchorMin, Vec2 anchorMax) {
    stage::ChangeElementRectPosition(rect, anchorMin, anchorMax);
}

}  // namespace lark
