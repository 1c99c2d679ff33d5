/*
 * Decides which cell a chip moves to next, by one of two rules that are looked up by name. The
 * straight rule picks at random among the open ways of a cell. The realistic one tries the way
 * down first and then the two diagonals, guided by a list of cells that generators refill, which
 * it rebuilds each time play enters the gravity mode. Both only answer with a cell or null, and
 * move nothing themselves.
 */
#include "match3/pieces/chips/chip_physic.h"

#include "app/project.h"
#include "match3/session/board/chip_generator.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "platform/random.h"

namespace lark {
namespace {

bool HoldsRestingChip(const Slot* slot) {
    return slot && slot->FreeChip() && !slot->chip()->falling;
}

}  // namespace

const std::map<std::string, IChipPhysic*, std::less<>>& IChipPhysic::physics() {
    static StraightChipPhysic straight;
    static RealisticChipPhysic realistic;
    static const std::map<std::string, IChipPhysic*, std::less<>> all = [] {
        std::map<std::string, IChipPhysic*, std::less<>> map;
        for (IChipPhysic* physic : std::initializer_list<IChipPhysic*>{&straight, &realistic}) {
            map.emplace(physic->GetName(), physic);
        }
        return map;
    }();
    return all;
}

// Finds the rule by its `IDefault` base, not by its name. If none had that base, the first by name
// would serve.
IChipPhysic& IChipPhysic::defaultPhysic() {
    for (const auto& [name, physic] : physics()) {
        if (dynamic_cast<IDefault*>(physic)) return *physic;
    }
    return *physics().begin()->second;
}

IChipPhysic& IChipPhysic::Named(std::string_view name) {
    const auto found = physics().find(name);
    return found != physics().end() ? *found->second : defaultPhysic();
}

bool IChipPhysic::IsAvailableForFalling(const Slot* slot) {
    return slot && slot->IsEmpty();
}

Slot* StraightChipPhysic::GetFallingSlot(const Slot& slot) const {
    // Each further open way takes over with the chance that makes all of them equally likely.
    Slot* chosen = nullptr;
    int open = 0;
    for (const Slot::Fall& fall : slot.falling) {
        if (!IsAvailableForFalling(fall.slot.get())) continue;
        ++open;
        // With three ways open, the second takes over with chance 1/2 and the third with 1/3, so
        // the first is kept with 1/2 * 2/3 = 1/3.
        if (open == 1 || Random().Range(0, open) == 0) chosen = fall.slot.get();
    }
    return chosen;
}

void RealisticChipPhysic::Initialize() {
    // The rule ends before its session, and so before the session's physics.
    Project::onPlayingModeChanged.Add(RunningLevel::Rule(), [](LevelRule&, PlayingMode mode) {
        if (mode != PlayingMode::Gravity) return;
        static_cast<RealisticChipPhysic&>(*SessionInfo::current->chipPhysic).OnStartFalling();
    });
}

void RealisticChipPhysic::OnStartFalling() {
    // The one instance outlives a level, so the lists may still hold cells of an earlier search.
    straightSlots.clear();
    opened.clear();
    closed.clear();
    for (Slot& slot : Slot::all) {
        if (!slot.block && slot.GetModifier<ChipGenerator>()) opened.emplace_back(slot);
    }
    straightSlots = opened;
    const auto isListed = [this](const Slot& slot) {
        return IsRefilledStraight(slot) || std::ranges::find(opened, &slot, &Handle<Slot>::get) != opened.end() ||
               std::ranges::find(closed, &slot, &Handle<Slot>::get) != closed.end();
    };
    // Spreads down from the generators, nearest cells first. A cell is listed as it is queued, so
    // none is queued twice and the search ends even where ways meet. A blocked cell stops it: in a
    // column of five with the third blocked, only the first two are listed, and the lower ones
    // stay open to slides.
    while (!opened.empty()) {
        const Handle<Slot> next = opened.front();
        opened.erase(opened.begin());
        closed.push_back(next);
        if (!next) continue;
        for (const Slot::Fall& fall : next->falling) {
            if (!fall.slot || fall.slot->block || isListed(*fall.slot)) continue;
            straightSlots.push_back(fall.slot);
            opened.push_back(fall.slot);
        }
    }
}

bool RealisticChipPhysic::IsRefilledStraight(const Slot& slot) const {
    return std::ranges::find(straightSlots, &slot, &Handle<Slot>::get) != straightSlots.end();
}

Slot* RealisticChipPhysic::GetFallingSlot(const Slot& slot) const {
    // Only the first way that leads to a cell counts; further ones are ignored by this rule.
    const auto fall = std::ranges::find_if(slot.falling, [](const Slot::Fall& way) { return bool(way.slot); });
    if (fall == slot.falling.end()) return nullptr;
    Slot& below = *fall->slot;
    if (below.IsEmpty()) return &below;
    // The chip below is still moving and may make room, so this one waits instead of sliding.
    if (below.chip() && below.chip()->falling) return nullptr;

    // A chip in the middle of a resting column leaves an open pocket to those above it.
    const bool wedged = HoldsRestingChip(&below) && HoldsRestingChip(slot[Utils::MirrorSide(fall->side)]);
    // For a fall to the bottom, one turn gives the lower diagonal and two turns the cell beside,
    // on the same hand.
    const auto slide = [&](int turn) -> Slot* {
        Slot* diagonal = slot[Utils::RotateSide(fall->side, turn)];
        if (!IsAvailableForFalling(diagonal)) return nullptr;
        const Slot* beside = slot[Utils::RotateSide(fall->side, 2 * turn)];
        if (!beside || beside->block) return diagonal;
        // A chip beside has the first claim on the diagonal, which lies straight below it. With no
        // cell beside, or a blocked one, nothing comes down that way, and the checks here are
        // skipped.
        return beside->chip() || wedged || IsRefilledStraight(*diagonal) ? nullptr : diagonal;
    };

    // The draw matters only when both diagonals are open, and keeps slides from favouring one
    // side.
    const int turn = Random().Value() > 0.5f ? 1 : -1;
    if (Slot* diagonal = slide(-turn)) return diagonal;
    return slide(turn);
}

}  // namespace lark
