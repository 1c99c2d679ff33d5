#pragma once

#include "house/dialogue/action_info.h"

namespace lark::dialogue {

/// Waits for the player to make a move, and for the board to come to rest after it.
class ActionWaitNextMove final : public ActionInfo {
public:
    static constexpr const char* kClassName = "ActionWaitNextMove";

    ActionWaitNextMove() : ActionInfo(kClassName) {}

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Sequence Logic() override;

    /// Goes on while the move is still being played out.
    bool skipMatching = false;
};

}  // namespace lark::dialogue
