/*
 * Declares a script step that waits for `duration` seconds and shares no state with other actions.
 */
#pragma once

#include "house/dialogue/action_info.h"

namespace lark::dialogue {

/// Lets game time pass.
class ActionDelay final : public ActionInfo {
public:
    static constexpr const char* kClassName = "ActionDelay";

    ActionDelay() : ActionInfo(kClassName) {}

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Sequence Logic() override;
    std::string GetDetails() const override;

    // The default serves actions made in code; Deserialize insists on a number.
    float duration = 1;  ///< In seconds.
};

}  // namespace lark::dialogue
