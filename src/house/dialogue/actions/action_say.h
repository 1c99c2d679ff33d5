#pragma once

#include "house/dialogue/action_info.h"
#include "house/dialogue/actions/action_character.h"

namespace lark::dialogue {

class SpeechBubble;

/// Shows a line of the character in a corner, until the player taps.
class ActionSay final : public ActionInfo {
public:
    static constexpr const char* kClassName = "ActionSay";

    ActionSay() : ActionInfo(kClassName) {}

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Sequence Logic() override;
    void OnDialogueStart() override;
    void OnDialogueComplete() override;
    State GetState() const override;
    std::string GetDetails() const override;

    static inline Handle<SpeechBubble> bubble;

    ActionCharacter::Corner corner = ActionCharacter::Corner::Left;
    /// Whether the line is the phrase that `key` names, or `text` as it stands.
    bool localized = false;
    std::string key;
    std::string text;

private:
    std::string Line() const;
};

}  // namespace lark::dialogue
