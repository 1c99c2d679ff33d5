#pragma once

#include "house/dialogue/action_info.h"
#include "house/dialogue/dialogue_helper.h"

namespace lark::dialogue {

/// Sets the hand moving over some cells or, given none, takes it away.
class ActionHelper final : public ActionInfo {
public:
    static constexpr const char* kClassName = "ActionHelper";

    ActionHelper() : ActionInfo(kClassName) {}

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Sequence Logic() override;

    std::vector<int2> slots;
    DialogueHelper::LoopingMode looping = DialogueHelper::LoopingMode::Loop;
    bool autohide = true;
};

}  // namespace lark::dialogue
