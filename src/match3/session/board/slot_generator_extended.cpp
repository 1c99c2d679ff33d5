/*
 * Makes pieces by drawing whole records from a weighted list. `Deserialize` turns each saved case
 * into XML text in `info`, `OnSetupByContentInfo` parses those texts into `cases`, and each
 * `Generate` draws one, emits the piece it names and sets it up. `Serialize` writes the cases back
 * in the form that `Deserialize` reads.
 */
#include "match3/session/board/slot_generator_extended.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/content.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "platform/random.h"

namespace lark {
namespace {

ItemColor ShownColor(ItemColor levelColor) {
    const ColorMask& mask = SessionInfo::current->colorMask;
    const auto shown = mask.find(levelColor);
    // A level colour outside the mask gets a random shown one, or `Unknown` if the mask is empty.
    return shown != mask.end() ? shown->second : RunningLevel::RandomColor();
}

/// Walks the cases, taking each weight off a draw up to their total: the first that brings it to 0 or less is chosen,
/// one of weight 0 too. None when the draw stays above 0.
const SlotGeneratorExtended::Case* DrawCase(const std::vector<SlotGeneratorExtended::Case>& cases) {
    float total = 0;
    for (const SlotGeneratorExtended::Case& each : cases) total += each.weight;
    // With weights 1 and 3, a draw of 2.5 drops to 1.5 and then to -1.5, so the second case is
    // chosen.
    float left = Random().Range(0.f, total);
    for (const SlotGeneratorExtended::Case& each : cases) {
        left -= each.weight;
        if (left <= 0) return &each;
    }
    return nullptr;
}

}  // namespace

void SlotGeneratorExtended::OnSetupByContentInfo(Slot&, SlotContent& info) {
    for (const LevelParameter& parameter : info.parameters) {
        const SlotContent content = SlotContent::Parse(parameter.Text);
        cases.push_back({content, content[weight_parameter].Float});
    }
    if (!cases.empty()) StartGenerating();
}

void SlotGeneratorExtended::Generate() {
    const Case* drawn = DrawCase(cases);
    if (!drawn) return;
    // A copy, because the shown colour is written into it below: kept in the case itself, it would
    // be taken for a level colour at the next draw.
    SlotContent record = drawn->content;
    ISlotContent& content = *Content::Emit<ISlotContent>(record.name);
    if (content.colored()) record["color"].ItemColor = ShownColor(record["color"].ItemColor);
    content.Setup(*slot);
    if (auto* needy = content.As<INeedToBeSetup>()) needy->OnSetupByContentInfo(*slot, record);
}

void SlotGeneratorExtended::Serialize(pugi::xml_node& element) const {
    for (Case each : cases) {
        each.content[weight_parameter].Float = each.weight;
        each.content.Serialize(element.append_child("case"));
    }
}

void SlotGeneratorExtended::Deserialize(const pugi::xml_node& element, SlotContent& info) {
    int number = 0;
    for (const pugi::xml_node child : element.children("case")) {
        std::ostringstream text;
        child.print(text, "", pugi::format_raw);
        // Two saved cases become `case1` and `case2`; `cases` itself is filled only at setup.
        info[fmt::format("case{}", ++number)].Text = text.str();
    }
}

}  // namespace lark
