#pragma once

#include "core/int2.h"
#include "house/dialogue/action_info.h"

namespace lark::dialogue {

/// Lets the player touch only some cells. A dialogue that holds one starts with the whole board closed.
class ActionLimitInteraction final : public ActionInfo {
public:
    static constexpr const char* kClassName = "ActionLimitInteraction";

    ActionLimitInteraction() : ActionInfo(kClassName) {}

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Sequence Logic() override;
    void OnDialogueStart() override;
    void OnDialogueComplete() override;

    /// For the whole of such a dialogue, a tap sets off no bomb.
    static inline bool limitClickBomb = false;

    std::vector<int2> slots;
    /// Opens the whole board.
    bool disable = false;
};

}  // namespace lark::dialogue
