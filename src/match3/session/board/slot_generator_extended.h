#pragma once

#include "match3/session/board/chip_generator.h"
#include "match3/session/level/slot_settings.h"

namespace lark {

/// Draws each piece from a weighted list. Every parameter of its record holds the XML text of one piece.
class SlotGeneratorExtended final : public ChipGenerator {
public:
    struct Case {
        SlotContent content;
        float weight = 1;
    };

    static constexpr std::string_view weight_parameter = "_weight";

    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;

    void Serialize(pugi::xml_node& element) const override;
    void Deserialize(const pugi::xml_node& element, SlotContent& info) override;

    std::vector<Case> cases;

private:
    void Generate() override;
};

}  // namespace lark
