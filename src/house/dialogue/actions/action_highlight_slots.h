#pragma once

#include "core/int2.h"
#include "house/dialogue/action_info.h"

namespace lark {
class SlotHighlight;
}

namespace lark::dialogue {

/// Lights up some cells in place of those lit before.
class ActionHighlightSlots final : public ActionInfo {
public:
    static constexpr const char* kClassName = "ActionHighlightSlots";

    ActionHighlightSlots() : ActionInfo(kClassName) {}

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Sequence Logic() override;
    void OnDialogueStart() override;
    void OnDialogueComplete() override;

    static inline Handle<SlotHighlight> highlight;

    std::vector<int2> slots;
    /// The light goes out at the player's next move.
    bool autohide = true;
};

}  // namespace lark::dialogue
