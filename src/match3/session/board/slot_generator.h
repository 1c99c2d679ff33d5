#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/int2.h"
#include "match3/session/board/chip_generator.h"

namespace lark {

/// Makes plain chips, and the special ones that its record asks for by "probability_NAME" or "condition_NAME".
class SlotGenerator final : public ChipGenerator, public IDefaultSlotContent {
public:
    /// Whether a special chip is made by the generator at a cell.
    class GeneratedChipController {
    public:
        virtual ~GeneratedChipController() = default;
        virtual bool CanItBeGenerated(int2 position) const = 0;

        /// Its entry in a generator's record, which every save of the board writes for every generator.
        std::string key;
    };

    /// As likely as the generator's record asks, in each attempt.
    class GeneratedWithProbability final : public GeneratedChipController {
    public:
        static constexpr std::string_view keyFormat = "probability_{0}";

        bool CanItBeGenerated(int2 position) const override;
        void SetProbabilityMask(int2 position, float value);
        float GetMask(int2 position) const;

        std::map<int2, float> mask;  ///< By the cell of the generator.
    };

    /// Whenever the record allows it and the chip's own condition holds.
    class GeneratedWithCondition final : public GeneratedChipController {
    public:
        static constexpr std::string_view keyFormat = "condition_{0}";

        explicit GeneratedWithCondition(Handle<IChip> chip) : chip(chip) {}
        bool CanItBeGenerated(int2 position) const override;
        void SetConditionMask(int2 position, bool value);
        bool GetMask(int2 position) const;

        Handle<IChip> chip;
        std::map<int2, bool> mask;  ///< By the cell of the generator.
    };

    /// A map of chip templates that keeps the order in which they were added.
    template <class Controller>
    using PrefabMap = std::vector<std::pair<Handle<IChip>, Controller>>;

    static void Describe(Description<SlotGenerator>& type);

    /// Finds the special chips among the templates, once.
    static void InitializeContent();

    void Initialize() override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& settings) const override;

    void Serialize(pugi::xml_node& element) const override;
    void Deserialize(const pugi::xml_node& element, SlotContent& info) override;

    static inline bool initialized = false;
    static inline PrefabMap<std::unique_ptr<GeneratedWithProbability>> probabilityPrefabs;
    static inline PrefabMap<std::unique_ptr<GeneratedWithCondition>> conditionPrefabs;
    /// Both, conditions first: the order in which they get their chance.
    static inline PrefabMap<const GeneratedChipController*> generatedChips;

    /// Colours to make first, from the front. Only a saved session gives them back.
    std::vector<ItemColor> charge;
    Handle<IChip> chip;  ///< A template, which the generation does not use.

private:
    void Generate() override;

    Handle<IChip> plainChip_;
};

}  // namespace lark
