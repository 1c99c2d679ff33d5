#include "match3/session/board/slot_generator.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/collections.h"
#include "engine/scene/description.h"
#include "engine/scene/markup.h"
#include "match3/pieces/chips/simple_chip.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/level/level_design.h"
#include "platform/random.h"

namespace lark {

void SlotGenerator::Describe(Description<SlotGenerator>& type) {
    type.Base<ChipGenerator>().Field("charge", &SlotGenerator::charge);
}

bool SlotGenerator::GeneratedChipController::CanItBeGenerated() const {
    if (value == 0) return false;
    return byCondition ? chip->As<IGeneratedWithCondition>()->GenerationCondition() : Random().Value() < value;
}

std::vector<SlotGenerator::GeneratedChipController> SlotGenerator::GeneratedChips() {
    std::vector<GeneratedChipController> kinds;
    for (const auto& chip : Content::GetPrefabList<IChip>()) {
        const std::string& name = chip->object().name;
        if (chip->Is<IGeneratedWithProbability>()) {
            kinds.push_back({chip, "probability_" + name, false});
        } else if (chip->Is<IGeneratedWithCondition>()) {
            kinds.push_back({chip, "condition_" + name, true});
        }
    }
    std::ranges::stable_partition(kinds,
                                  [](const auto& kind) { return kind.chip->template Is<IGeneratedWithCondition>(); });
    return kinds;
}

void SlotGenerator::OnSetupByContentInfo(Slot&, const SlotContent& info) {
    plainChip_ = Content::GetPrefab<SimpleChip>();
    generatedChips_ = GeneratedChips();
    for (GeneratedChipController& kind : generatedChips_) {
        kind.value = kind.byCondition ? static_cast<float>(info[kind.key].Bool()) : Clamp01(info[kind.key].Float);
    }
    for (const std::string_view item : SplitList(info["charge"].Text, ';')) {
        if (int number = 0; ParseValue(item, number)) charge.push_back(static_cast<ItemColor>(number));
    }
    StartGenerating();
}

bool SlotGenerator::CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& settings) const {
    return settings.position.y == design.area().up();
}

void SlotGenerator::Generate() {
    FieldAssistant& field = *FieldAssistant::main;
    if (!charge.empty()) {
        field.CreateNewContent(*plainChip_, *slot, {}, charge.front());
        charge.erase(charge.begin());
        return;
    }
    const auto special = std::ranges::find_if(generatedChips_, &GeneratedChipController::CanItBeGenerated);
    field.CreateNewContent(special != generatedChips_.end() ? *special->chip : *plainChip_, *slot);
}

void SlotGenerator::Serialize(pugi::xml_node& element) const {
    for (const GeneratedChipController& kind : generatedChips_) {
        const std::string value = fmt::format("{:.{}f}", kind.value, kind.byCondition ? 0 : 2);
        element.append_child(kind.key.c_str()).append_attribute("value") = value.c_str();
    }
    if (charge.empty()) return;

    std::vector<int> numbers;
    for (const ItemColor color : charge) numbers.push_back(static_cast<int>(color));
    element.append_child("charge").text() = Utils::Join(numbers, ";").c_str();
}

void SlotGenerator::Deserialize(const pugi::xml_node& element, SlotContent& info) const {
    for (const pugi::xml_node child : element.children()) {
        info[child.name()].Float = child.attribute("value").as_float();
        info[child.name()].Text = child.text().get();
    }
}

}  // namespace lark
