#pragma once

#include "match3/session/board/chip_generator.h"

namespace lark {

/// Makes plain chips, and the special ones that its record asks for by "probability_NAME" or "condition_NAME".
class SlotGenerator final : public ChipGenerator, public IDefaultSlotContent {
public:
    static void Describe(Description<SlotGenerator>& type);

    void OnSetupByContentInfo(Slot& slot, const SlotContent& info) override;
    bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& settings) const override;

    void Serialize(pugi::xml_node& element) const override;
    void Deserialize(const pugi::xml_node& element, SlotContent& info) const override;

    /// Colours to make first, from the front.
    std::vector<ItemColor> charge;

private:
    /// How this generator treats one kind of special chip.
    struct GeneratedChipController {
        bool CanItBeGenerated() const;

        Handle<IChip> chip;
        std::string key;  ///< Of its parameter.
        bool byCondition;
        float value = 0;  ///< A probability, or 1 where a condition is allowed to decide.
    };

    /// Every kind there is, in the order they get their chance.
    static std::vector<GeneratedChipController> GeneratedChips();

    void Generate() override;

    Handle<IChip> plainChip_;
    std::vector<GeneratedChipController> generatedChips_;
};

}  // namespace lark
