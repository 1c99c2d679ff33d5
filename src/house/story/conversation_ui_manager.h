#pragma once

#include "house/story/conversation_character_manager.h"

namespace lark {

class QuorvLabel;
class UIManager;

/// The screen on which the chain's conversations show their lines, and the arrow that points into the house.
class ConversationUIManager final : public Component {
public:
    static void Describe(Description<ConversationUIManager>& type);

    /// Builds the portraits, hidden, in place of any others.
    void SetUpCharacters(std::span<const DialogueElement> lines);
    /// Puts the portrait of that index on its side, with the name header, and shows it.
    void SetDialogueUI(CharacterPosition charPos, int characterIndex);
    /// Names the speaker in the header: a member of `Characters`.
    void SetCharacterName(std::string_view memberName);
    /// Shows the text of that phrase.
    void SetQuorvLabelKey(std::string_view key);
    /// Takes the house from the player, or gives it back.
    void SetUIDialogueOpen(bool status);
    void EnableNextButton() { ShowButton(false); }
    void EnableCloseButton() { ShowButton(true); }
    ConversationCharacterManager& CharMan() { return charMan; }
    Handle<Object> Arrow() const { return arrow; }

    void SetDialogueCanvas(bool status);
    void ShowDialogueCanvas() { SetDialogueCanvas(true); }
    void HideDialogueCanvas();

    void ShowArrowCanvas();
    void HideArrowCanvas();
    void SetArrowPosition(Vec2 anchorMin, Vec2 anchorMax, Vec3 rotation);
    /// Sets the rect's anchors and puts it at them.
    static void ChangeElementRectPosition(Transform& rect, Vec2 anchorMin, Vec2 anchorMax);

    void OnCreate() override;

    Handle<CharacterAssetsList> charactersAssets;
    /// The house header, found when the screen is created.
    Handle<UIManager> uiMan;
    Handle<Object> dialogueCanvas;
    Handle<Object> nextButton;
    Handle<Object> closeButton;
    Handle<QuorvLabel> conversationText;
    Handle<QuorvLabel> characterName;
    /// Its first child is the triangle that points at the speaker.
    Handle<Object> characterNameBackground;

    Handle<Object> leftCharacterPosition;
    Handle<Object> rightCharacterPosition;
    Handle<Object> LeftTrianglePosition;
    Handle<Object> RightTrianglePosition;
    Vec2 leftMinHeaderPosition{0.02f, 0.7509179f};
    Vec2 leftMaxHeaderPosition{0.25f, 1.13528f};
    Vec2 rightMinHeaderPosition{0.75f, 0.7509179f};
    Vec2 rightMaxHeaderPosition{0.98f, 1.13528f};

    Handle<Object> arrowCanvas;
    Handle<Object> arrow;

private:
    void ShowButton(bool isLastLine);
    void PlaceHeader(bool isRight);

    ConversationCharacterManager charMan;
};

}  // namespace lark
