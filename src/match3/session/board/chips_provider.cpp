/*
 * Counts down calls of its reaction and, when the count runs out, adds chips picked at random from
 * its prefabs. The countdown and its settings can be written to XML and read back.
 */
#include "match3/session/board/chips_provider.h"

#include <pugixml.hpp>

#include "core/collections.h"
#include "core/u_random.h"
#include "engine/scene/markup.h"
#include "match3/session/board/field_assistant.h"
#include "platform/random.h"

namespace lark {
namespace {

constexpr int kChipsInDrop = 2;
constexpr float kSecondsBetweenChips = 0.1f;

int Draw(IntRange range) {
    return URandom::main().Range(range);
}

}  // namespace

ChipsProvider::ChipsProvider(IntRange movesPeriod, IntRange chipsCount, std::vector<Handle<IChip>> prefabs)
    : movesPeriod(movesPeriod), chipsCount(chipsCount), prefabs(std::move(prefabs)), moves(Draw(movesPeriod)) {}

Sequence ChipsProvider::Reaction() {
    // A draw of 3 lets two calls pass and drops chips on the third.
    if (--moves > 0) co_return;
    moves = Draw(movesPeriod);
    co_await AddChips(kChipsInDrop);
}

Sequence ChipsProvider::AddChips(int count) {
    if (count < 0) count = Draw(chipsCount);
    // The list is tested on each round, since a random pick needs at least one entry. A count of
    // zero adds nothing.
    for (; count > 0 && !prefabs.empty(); --count) {
        FieldAssistant::main->Add(*Utils::GetRandom(prefabs));
        co_await Seconds(kSecondsBetweenChips);
    }
}

void ChipsProvider::Serialize(pugi::xml_node element) const {
    std::vector<std::string_view> names;
    // Prefabs are stored by object name, which `Deserialize` uses to find them again; dead handles
    // are left out.
    for (const IChip& prefab : Alive(prefabs)) names.emplace_back(prefab.object().name);
    element.append_attribute("moves") = moves;
    element.append_attribute("period") = movesPeriod.ToString().c_str();
    element.append_attribute("count") = chipsCount.ToString().c_str();
    element.append_attribute("prefabs") = Utils::Join(names, ",").c_str();
}

void ChipsProvider::Deserialize(pugi::xml_node element) {
    // A missing attribute reads as 0, which makes the next reaction drop chips.
    moves = element.attribute("moves").as_int();
    movesPeriod = IntRange::Parse(element.attribute("period").value());
    chipsCount = IntRange::Parse(element.attribute("count").value());
    prefabs.clear();
    for (const std::string_view name : SplitList(element.attribute("prefabs").value())) {
        // Names that no longer match a chip prefab are dropped from the list.
        if (IChip* prefab = Content::GetPrefab<IChip>(name)) prefabs.emplace_back(prefab);
    }
}

}  // namespace lark
