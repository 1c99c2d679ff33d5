#pragma once

#include "house/dialogue/action_info.h"

namespace lark::dialogue {

class Character;

/// Brings a character into a bottom corner of the screen, changes their pose, or sends them off.
class ActionCharacter final : public ActionInfo {
public:
    enum class Corner { Left, Right };
    enum class ActionType { Show, Hide };

    static constexpr const char* kClassName = "ActionCharacter";

    ActionCharacter() : ActionInfo(kClassName) {}

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Sequence Logic() override;
    void OnDialogueStart() override;
    void OnDialogueComplete() override;
    State GetState() const override;
    std::string GetDetails() const override;

    /// Null while the corner is empty.
    static Character* In(Corner corner);

    /// The running dialogue's portraits, by corner and by the name of their template.
    static inline std::map<Corner, std::map<std::string, Handle<Character>>> characters;
    static inline std::map<Corner, Handle<Character>> current;

    Handle<Character> prefab;
    Corner corner = Corner::Left;
    ActionType type = ActionType::Show;
    std::string pose;

private:
    Sequence EmptyCorner() const;
};

}  // namespace lark::dialogue
