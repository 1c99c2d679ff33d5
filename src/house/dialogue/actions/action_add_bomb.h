#pragma once

#include "core/int2.h"
#include "house/dialogue/action_info.h"

namespace lark {
class IChip;
}

namespace lark::dialogue {

/// Puts a bomb in place of the chips of some cells, one after another.
class ActionAddBomb final : public ActionInfo {
public:
    static constexpr const char* kClassName = "ActionAddBomb";

    ActionAddBomb() : ActionInfo(kClassName) {}

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Sequence Logic() override;
    std::string GetDetails() const override;

    Handle<IChip> prefab;
    std::vector<int2> slots;
};

}  // namespace lark::dialogue
