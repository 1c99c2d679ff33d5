/*
 * Fills a cell with new chips, choosing for each between saved colours, special chips and a plain
 * one. The tables of special chips are static: the first generator to initialize builds them, and
 * each generator then writes its own chances into their masks under its cell's position.
 * `Generate` walks the merged table. `Deserialize` puts the record into `info`, from which
 * `OnSetupByContentInfo` fills the masks, while the charge goes straight into the generator.
 */
#include "match3/session/board/slot_generator.h"

#include <fmt/compile.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/collections.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"
#include "match3/pieces/chips/simple_chip.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/level/level_design.h"
#include "platform/random.h"

namespace lark {

void SlotGenerator::Describe(Description<SlotGenerator>& type) {
    type.Base<ChipGenerator>().Field("charge", &SlotGenerator::charge).Field("chip", &SlotGenerator::chip);
}

namespace {

constexpr std::string_view kNameField = "{0}";

/// Whether `format` has the chip's name as its one field, and nothing else that formatting would change.
constexpr bool NamesTheChipOnce(std::string_view format) {
    // For `probability_{0}` the field is at 12, the first brace is there too and none follows, so
    // it passes. `{{0}` fails, as its first brace comes before the field.
    const size_t at = format.find(kNameField);
    return at != std::string_view::npos && format.find_first_of("{}") == at &&
           format.find_first_of("{}", at + kNameField.size()) == std::string_view::npos;
}
static_assert(NamesTheChipOnce(SlotGenerator::GeneratedWithProbability::keyFormat));
static_assert(NamesTheChipOnce(SlotGenerator::GeneratedWithCondition::keyFormat));

/// The name of a chip's entry in a generator's record.
std::string KeyOf(std::string_view format, const IChip& chip) {
    // The replacement needs no check, as the assertions above prove that both formats hold the
    // field.
    std::string key(format);
    return key.replace(key.find(kNameField), kNameField.size(), chip.object().name);
}

const RunReset kForgetGeneratedChips{[] {
    // Goes first, as its entries are bare pointers to controllers that the next two lists own.
    SlotGenerator::generatedChips.clear();
    SlotGenerator::probabilityPrefabs.clear();
    SlotGenerator::conditionPrefabs.clear();
    SlotGenerator::initialized = false;
}};

}  // namespace

bool SlotGenerator::GeneratedWithProbability::CanItBeGenerated(int2 position) const {
    // Drawn anew on each call. With a chance of 0.25, a draw of 0.2 passes and one of 0.25 does
    // not.
    return Random().Value() < GetMask(position);
}

void SlotGenerator::GeneratedWithProbability::SetProbabilityMask(int2 position, float value) {
    mask[position] = Clamp01(value);
}

float SlotGenerator::GeneratedWithProbability::GetMask(int2 position) const {
    const auto found = mask.find(position);
    return found != mask.end() ? found->second : 0;
}

bool SlotGenerator::GeneratedWithCondition::CanItBeGenerated(int2 position) const {
    // `As` finds the interface here, because `InitializeContent` makes these controllers only for
    // chips that have it.
    return GetMask(position) && chip && chip->As<IGeneratedWithCondition>()->GenerationCondition();
}

void SlotGenerator::GeneratedWithCondition::SetConditionMask(int2 position, bool value) {
    mask[position] = value;
}

bool SlotGenerator::GeneratedWithCondition::GetMask(int2 position) const {
    const auto found = mask.find(position);
    return found != mask.end() && found->second;
}

void SlotGenerator::InitializeContent() {
    for (const auto& chip : Content::GetPrefabList<IChip>()) {
        if (!chip->Is<IGenerated>()) continue;
        if (chip->Is<IGeneratedWithProbability>()) {
            probabilityPrefabs.emplace_back(chip, std::make_unique<GeneratedWithProbability>());
            probabilityPrefabs.back().second->key = KeyOf(GeneratedWithProbability::keyFormat, *chip);
        }
        if (chip->Is<IGeneratedWithCondition>()) {
            conditionPrefabs.emplace_back(chip, std::make_unique<GeneratedWithCondition>(chip));
            conditionPrefabs.back().second->key = KeyOf(GeneratedWithCondition::keyFormat, *chip);
        }
    }
    // As a map would: a chip of both kinds keeps the first place, and its chance by probability.
    for (const auto& [chip, controller] : conditionPrefabs) generatedChips.emplace_back(chip, controller.get());
    // With conditions for A and B and chances for B and C, the result is A by condition, then B
    // and C by chance. B's condition is still read and saved, but `Generate` no longer consults
    // it.
    for (const auto& [chip, controller] : probabilityPrefabs) {
        const auto same = std::ranges::find(generatedChips, chip, &decltype(generatedChips)::value_type::first);
        if (same != generatedChips.end()) {
            same->second = controller.get();
        } else {
            generatedChips.emplace_back(chip, controller.get());
        }
    }
    initialized = true;
}

void SlotGenerator::Initialize() {
    ChipGenerator::Initialize();
    // A second run would enter the special chips in the lists again.
    if (!initialized) InitializeContent();
}

void SlotGenerator::OnSetupByContentInfo(Slot& cell, SlotContent& info) {
    plainChip_ = Content::GetPrefab<SimpleChip>();
    for (const auto& [chip, controller] : probabilityPrefabs) {
        controller->SetProbabilityMask(cell.position, info[controller->key].Float);
    }
    for (const auto& [chip, controller] : conditionPrefabs) {
        controller->SetConditionMask(cell.position, info[controller->key].Bool());
    }
    // Comes last, so that the first piece already finds the plain template and this cell's masks.
    StartGenerating();
}

bool SlotGenerator::CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& settings) const {
    return settings.position.y == design.area().up();
}

void SlotGenerator::Generate() {
    FieldAssistant& field = *FieldAssistant::main;
    // Each call uses up one colour, and no special chip is made until the charge is empty.
    if (!charge.empty()) {
        field.CreateNewContent(*plainChip_, *slot, {}, charge.front());
        charge.erase(charge.begin());
        return;
    }
    const int2 position = slot->position;
    // The first success ends the search, so order matters: with even draws, two chances of 0.5
    // give the first chip half of the pieces, the second a quarter and plain chips the last
    // quarter.
    const auto special = std::ranges::find_if(
        generatedChips, [&](const auto& entry) { return entry.second->CanItBeGenerated(position); });
    field.CreateNewContent(special != generatedChips.end() ? *special->first : *plainChip_, *slot);
}

void SlotGenerator::Serialize(pugi::xml_node& element) const {
    const int2 position = slot->position;
    for (const auto& [chip, controller] : probabilityPrefabs) {
        // Two decimals are kept: 0.333 comes back as 0.33, and 0.004 as 0.
        const std::string value = fmt::format(FMT_COMPILE("{:.2f}"), controller->GetMask(position));
        element.append_child(controller->key.c_str()).append_attribute("value") = value.c_str();
    }
    for (const auto& [chip, controller] : conditionPrefabs) {
        element.append_child(controller->key.c_str()).append_attribute("value") =
            controller->GetMask(position) ? "1" : "0";
    }
    if (charge.empty()) return;

    std::vector<int> numbers;
    for (const ItemColor color : charge) numbers.push_back(static_cast<int>(color));
    element.append_child("charge").text() = Utils::Join(numbers, ";").c_str();
}

void SlotGenerator::Deserialize(const pugi::xml_node& element, SlotContent& info) {
    for (const pugi::xml_node child : element.children()) {
        // Conditions pass through `Float` too, as 1 or 0, and are read with `Bool()` during setup.
        if (std::string_view(child.name()) != "charge") info[child.name()].Float = child.attribute("value").as_float();
    }
    // Starts afresh, so a record without a charge leaves no old colours behind. Parts that do not
    // parse as a number are skipped.
    charge.clear();
    for (const std::string_view number : SplitList(element.child("charge").text().get(), ';')) {
        if (int color = 0; ParseValue(number, color)) charge.push_back(ItemColor{color});
    }
}

}  // namespace lark
