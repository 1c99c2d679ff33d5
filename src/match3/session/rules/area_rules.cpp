/*
 * Holds the shared logic of rules about touching areas: matching neighbours, the search for moves,
 * the colours of a new board, and the size test and placing of earned bombs. Most of it only reads
 * the board; PlaceBomb changes it, after a wait.
 */
#include "match3/session/rules/area_rules.h"

#include "core/collections.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

LevelRule::Colors WithoutStraightMatches(LevelRule::Colors colors, const LevelRule::NearColors& nears) {
    for (const auto& [side, near] : nears) {
        if (!Utils::IsStraight(side)) continue;
        const ItemColor neighbour = near;
        // Diagonal neighbours are ignored: from red, blue and green, with red on the right and
        // blue on a diagonal, blue and green remain.
        std::erase_if(colors, [neighbour](ItemColor color) { return ItemColorUtils::IsMatchWith(color, neighbour); });
    }
    return colors;
}

LevelRule::Colors DistinctColors(const LevelRule::NearColors& nears) {
    LevelRule::Colors colors;
    for (const auto& [side, near] : nears) {
        // Each colour enters once, so two red neighbours and one blue give red and blue equal
        // chances in a random pick.
        if (std::ranges::count(colors, near) == 0) colors.push_back(near);
    }
    return colors;
}

}  // namespace

bool AreaCombination::Fits(std::span<const Handle<Slot>> slots, int oneCell) const {
    // The empty set is refused whatever `minCount` says, because minmax needs at least one
    // element.
    if (slots.empty() || std::ssize(slots) < minCount) return false;

    const auto span = [&](int (Slot::*coordinate)() const) {
        const auto [low, high] = std::ranges::minmax(slots, {}, coordinate);
        return std::invoke(coordinate, high) - std::invoke(coordinate, low) + oneCell;
    };
    const int height = span(&Slot::y);
    const int width = span(&Slot::x);
    // With `oneCell` 1, four cells in a row have width 4 and height 1. With minimums of 4 across
    // and 1 up they fit when `vert` is false, and fail when it is true. Equal minimums skip the
    // direction test.
    return height >= minVCount && width >= minHCount && (minVCount == minHCount || (height < width) != vert);
}

Slot* AreaRules::MatchingNeighbour(const Slot& slot, Side side) {
    Slot* near = slot[side];
    return near && near->isActiveSlot && ItemColorUtils::IsMatchWith(slot.color(), near->color()) ? near : nullptr;
}

AreaRules::Slots AreaRules::FindBombs() {
    return Slot::allActive.Where([](const Slot& slot) { return slot.FreeChip() && slot.chip()->bomb(); });
}

bool AreaRules::IsThereAnyMoves() {
    for (const Slot& slot : Slot::allActive) {
        // Right and top are enough, since a touching pair is met from its left or lower cell.
        if (MatchingNeighbour(slot, Side::Right) || MatchingNeighbour(slot, Side::Top)) return true;
    }
    return false;
}

LevelRule::Colors AreaRules::ColorGeneration(const LevelRule::Colors& colors, const LevelRule::NearColors& nears,
                                             LevelRule::GenerationType type) {
    using GenerationType = LevelRule::GenerationType;
    switch (type) {
        case GenerationType::AllUnkonwn: return WithoutStraightMatches(colors, nears);
        case GenerationType::EvenSlots:
        case GenerationType::OddSlots: return {Utils::GetRandom(colors.empty() ? DistinctColors(nears) : colors)};
        case GenerationType::EvenFinal: break;
    }
    return {};
}

Sequence AreaRules::PlaceBomb(Handle<IChip> bomb, Handle<Slot> slot, ItemColor color) {
    // A chip that is going has been counted by the goals, and would be counted again if it were replaced.
    co_await While([&] { return slot->chip() && slot->chip()->destroying(); });
    // `matchDate` is read after the wait, not when the sequence was made.
    FieldAssistant::main->Add(*bomb, slot.get(), color)->birthDate = RunningLevel::Rule().matchDate;
}

}  // namespace lark
