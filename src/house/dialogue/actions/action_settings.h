#pragma once

#include "house/dialogue/action_info.h"

namespace lark::dialogue {

/// Switches the session's boosters and hints, and says where the following lines find their phrases.
class ActionSettings final : public ActionInfo {
public:
    static constexpr const char* kClassName = "ActionSettings";

    ActionSettings() : ActionInfo(kClassName) {}

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Sequence Logic() override;
    void OnDialogueCreated() override {}
    void OnDialogueComplete() override;
    State GetState() const override;

    /// The running dialogue's phrases are "dialogue/KeyPath/KEY".
    static inline std::string KeyPath;

    bool mBooster = true;
    bool sBooster = true;
    bool hints = true;
    /// Switches all three on again when the dialogue ends.
    bool rollback = true;
    std::string keyPath = "untitled";

private:
    /// The session's boosters and hints as this action says, and its key path for the lines that follow.
    void Apply();
};

}  // namespace lark::dialogue
