/*
 * Finds groups and moves on the board, and clears groups. The move search tries each pair of
 * neighbours, exchanging their chips for a moment to see what would match, while a real swap asks
 * a finder that looks at the board as if swapped. Clearing first drops groups that overlap a
 * greater one, then chooses bombs, hits the cells, starts the placing of bombs and draws the chips
 * together. `bombSlot`, set while choosing, is what the later steps rely on.
 */
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/score_effect.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "platform/log.h"

namespace lark {
namespace {

constexpr int kMixPotential = 1000;
constexpr float kCollapseSeconds = 1.f / 7;

bool IsOrdinaryChip(const ISlotContent& piece) {
    return piece.Is<IChip>() && !piece.bomb();
}

// Two chips without a colour do not count as the same, nor does a missing chip.
bool HaveSameColor(const IChip* a, const IChip* b) {
    return a && b && a->colored() && b->colored() && a->colored()->color() == b->colored()->color();
}

// Takes groups greedily from the highest potential down; the stable sort lets the one found first
// win a tie. With potentials 5, 4 and 3, where the 4 shares a cell with the 5, the 5 and the 3
// remain. This also removes the repeats of a group found from several of its chips.
std::vector<Solution> GreatestDisjoint(std::vector<Solution> groups) {
    std::ranges::stable_sort(groups, std::greater{}, &Solution::potential);

    std::vector<Solution> accepted;
    std::vector<Handle<Slot>> claimed;
    // One piece that no longer exists rules out its whole group.
    const auto isFree = [&](Handle<ISlotContent> piece) {
        return piece && std::ranges::count(claimed, piece->slot) == 0;
    };
    for (Solution& group : groups) {
        if (!std::ranges::all_of(group.contents, isFree)) continue;
        for (const ISlotContent& piece : Alive(group.contents)) claimed.push_back(piece.slot);
        accepted.push_back(std::move(group));
    }
    return accepted;
}

/// Draws each group's chips together onto its bomb's cell.
Sequence Collapse(std::vector<Solution> groups) {
    // `t` grows by seven times the frame time: at 60 frames a second it rises by about 0.117,
    // giving nine frames, the last at about 0.93.
    for (float t = 0; t <= 1; t += Time::Delta() / kCollapseSeconds) {
        for (const Solution& group : groups) {
            for (ISlotContent& piece : Alive(group.contents)) {
                if (!piece.slot || !IsOrdinaryChip(piece)) continue;
                // The position is an offset from the piece's own cell, so it starts at zero. A
                // chip two units left of the bomb's cell stands at 2 * t.
                piece.transform().position = (group.bombSlot->Center() - piece.slot->Center()) * t;
            }
        }
        co_await NextFrame();
    }
}

}  // namespace

std::vector<Solution> MatchThreeSwapRule::FindSolutionsUpTo(size_t most) const {
    std::vector<Solution> groups;
    for (const Slot& slot : Slot::allActive) {
        if (groups.size() >= most) break;
        if (std::optional<Solution> group = MatchAnaliz(slot)) groups.push_back(std::move(*group));
    }
    return groups;
}

std::vector<MatchThreeSwapRule::Move> MatchThreeSwapRule::FindMovesUpTo(size_t most) const {
    std::vector<Move> moves;
    // Two sides are enough: a swap to the left or downwards is the same pair seen from the other
    // cell.
    for (const Side side : {Side::Right, Side::Top}) {
        for (const Slot& slot : Slot::allActive) {
            if (moves.size() >= most) return moves;
            if (!slot[side] || !AreSwappable(slot, *slot[side])) continue;
            if (std::optional<Move> move = ValueOfSwap(slot, *slot[side])) moves.push_back(std::move(*move));
        }
    }
    return moves;
}

std::optional<MatchThreeSwapRule::Move> MatchThreeSwapRule::ValueOfSwap(const Slot& a, const Slot& b) const {
    // Asked before the colour test, so two special chips of one colour can still mix.
    if (MixOf(a, b)) return Move{a.position, b.position, {.contents = {a.chip(), b.chip()}}, kMixPotential};
    // Exchanging equal colours leaves the colours on the board as they were.
    if (HaveSameColor(a.chip(), b.chip())) return std::nullopt;

    Move move{a.position, b.position};
    // From here to the second call the board is really changed, so nothing in between may return
    // early.
    AnalizSwap(move);
    for (const Slot* slot : {&a, &b}) {
        std::optional<Solution> group = MatchAnaliz(*slot);
        if (!group) continue;
        // Both groups add to the move's worth, but only the greater is kept as its solution.
        // Potentials 3 and 5 give 8 and the group of 5; on a tie the group at `b` stays.
        move.potencial += group->potential;
        if (group->potential >= move.solution.potential) move.solution = std::move(*group);
    }
    AnalizSwap(move);
    if (move.potencial == 0) return std::nullopt;
    return move;
}

void MatchThreeSwapRule::AnalizSwap(const Move& move) const {
    Slot* from = Slot::all.Find(move.from);
    Slot* to = Slot::all.Find(move.to);
    if (!from || !to || (!oneChipsSwaps && (!from->chip() || !to->chip()))) return;
    // The exchange is undone by a second one before anything else runs, so the chips' objects need not move.
    try {
        Slot::ExchangeChipsToLookAt(*from, *to);
    } catch (const std::exception& error) {
        Log::Error("A swap to look at failed: {}", error.what());
    }
}

bool MatchThreeSwapRule::AreSwappable(const Slot& a, const Slot& b) const {
    if (!a.isActiveSlot || !b.isActiveSlot || a.block || b.block) return false;
    // Two empty cells are refused under either setting.
    return oneChipsSwaps ? a.chip() || b.chip() : a.chip() && b.chip();
}

const IChipMix* MatchThreeSwapRule::MixOf(const Slot& a, const Slot& b) const {
    if (!a.chip() || !b.chip()) return nullptr;
    // The move search asks this of every pair of neighbours, and most of them are two plain chips.
    if (a.chip()->IsPlain() && b.chip()->IsPlain() && !MixesPlainChips()) return nullptr;
    return BombMix::Find(bombMixes, *a.chip(), *b.chip());
}

bool MatchThreeSwapRule::MixesPlainChips() const {
    // The row count starts at SIZE_MAX, so the first call fills the cache; after that, only a
    // change in the number of rows works it out again.
    if (plainMixes.rows != bombMixes.size()) plainMixes = {bombMixes.size(), BombMix::PairsPlainChips(bombMixes)};
    return plainMixes.found;
}

// Gives at most one group for each cell. They may overlap, which MatchSolutions sorts out.
std::vector<Solution> MatchThreeSwapRule::GroupsMadeBy(const Slot& a, const Slot& b) const {
    const MatchFinder finder = MatchFinder(squares).AfterSwap(a, b);
    std::vector<Solution> groups;
    for (const Slot* slot : {&a, &b}) {
        if (std::optional<Solution> group = finder.MatchAnaliz(*slot)) groups.push_back(std::move(*group));
    }
    return groups;
}

Sequence MatchThreeSwapRule::MatchSolutions(std::vector<Solution> solutions) {
    if (!SessionInfo::current->isPlaying) co_return;
    std::vector<Solution> groups = GreatestDisjoint(std::move(solutions));
    const int date = ++matchDate;
    if (groups.empty()) co_return;

    // The order of these loops matters. Every bomb is chosen while the pieces are still untouched
    // by hits, and PlaceBomb starts after the hits because it waits only while the cell's chip is
    // being destroyed.
    for (Solution& group : groups) ChooseBomb(group);
    for (const Solution& group : groups) HitGroup(group);
    for (const Solution& group : groups) {
        if (group.bomb) StartSequence(PlaceBomb(group.bomb, group.bombSlot, group.color, date));
    }
    co_await Collapse(std::move(groups));
}

Sequence MatchThreeSwapRule::PlaceBomb(Handle<IChip> bomb, Handle<Slot> slot, ItemColor color, int date) {
    // Nothing may fall into the cell meanwhile.
    const GravityLock lock(*this);
    co_await While([&] { return slot && slot->chip() && slot->chip()->destroying(); });
    if (slot) FieldAssistant::main->Add(*bomb, slot.get(), color)->birthDate = date;
}

void MatchThreeSwapRule::ChooseBomb(Solution& group) {
    // Only a plain chip can make way for a bomb: a square of bombs still has a cell to fly to, but leaves none.
    if (std::ranges::none_of(group.contents,
                             [](Handle<ISlotContent> piece) { return piece && IsOrdinaryChip(*piece); })) {
        // Set even without a bomb, because the score and the gathering chips need a cell to aim
        // at.
        group.bombSlot = group.GetCenteredSlot();
        return;
    }
    group.bombSlot = group.GetCenteredSlot(IsOrdinaryChip);
    if (!group.bombSlot) return;
    // Rows are tried in table order. If a horizontal row with `minCount` 4 stands before one with
    // 5, a line of five gets the bomb of the first.
    const auto row = std::ranges::find_if(combinations, [&](const Combination& each) { return each.Fits(group); });
    if (row == combinations.end()) return;
    group.bomb = row->bomb;
    // The cell has served for this bomb, so a later group is not drawn to it as a moved one.
    std::erase(lastSwaped, group.bombSlot);
}

void MatchThreeSwapRule::HitGroup(const Solution& group) {
    // Cells are gathered before any is hit, since a hit may remove pieces that the loop would
    // still have to visit.
    std::vector<Handle<Slot>> slots;
    for (ISlotContent& piece : Alive(group.contents)) {
        piece.birthDate = -1;
        slots.push_back(piece.slot);
    }

    const HitContext context(slots, HitReason::Matching);
    int score = 0;
    for (Slot& slot : Alive(slots)) score += slot.Hit(context);
    // One for the group, whatever its size.
    ++matchTrick;
    ScoreEffect::ShowScore(group.bombSlot->Center(), score, group.color);
}

}  // namespace lark
