/*
 * Turns a tap into a cleared area or a bomb set off. Control finds the cell and starts Match,
 * which works only while the board waits and hands over to ClearArea or SetOffBomb. SessionModes
 * runs beside it: in Matching it holds the board until `matching` is down and no GravityLock is
 * held, and then lets it fall. For an area or a mix, `matching` therefore goes up before the mode
 * changes. The helpers shown during Wait use the same search and the same table as the tap.
 */
#include "match3/session/rules/match_click_rule.h"

#include "core/collections.h"
#include "core/wait_with_delay.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/score_effect.h"
#include "match3/pieces/visuals/sprite_helper.h"
#include "match3/session/flow/feedback.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/mix_chips.h"
#include "match3/session/view/control_assistant.h"
#include "platform/random.h"

namespace lark {
namespace {

using Slots = AreaRules::Slots;

constexpr size_t kSmallestArea = 2;
constexpr float kPullRadius = 3;
constexpr float kPullForEachChip = -20;
constexpr float kCollapseSeconds = 1.f / 7;
constexpr float kMergeSeconds = 0.2f;
/// For how long nothing may go before the board falls.
constexpr float kQuietSeconds = 0.1f;

struct Partner {
    Handle<Slot> slot;
    const IChipMix* mix;
};

/// The row comes first in the table; of the neighbours that pair with the bomb so, the first.
std::optional<Partner> FindPartner(const Slot& tapped, const std::vector<BombMix>& table) {
    const Object* bomb = tapped.chip()->original();
    for (const BombMix& row : table) {
        for (const Side side : Utils::straightSides) {
            Slot* near = tapped[side];
            // The neighbour is not asked whether it is a bomb: whatever the table pairs with the
            // tapped one will do.
            if (!near || !near->FreeChip()) continue;
            if (row.refPair() == Pair<const Object*>{bomb, near->chip()->original()}) return {{near, row.mix.get()}};
        }
    }
    return std::nullopt;
}

/// The chips of an area that are neither bombs nor under a block.
std::vector<Handle<IChip>> OrdinaryChips(const Slots& area) {
    std::vector<Handle<IChip>> chips;
    for (const Slot& slot : Alive(area)) {
        if (IChip* chip = slot.FreeChip(); chip && !chip->bomb()) chips.emplace_back(chip);
    }
    return chips;
}

/// At that share of the way from each chip's own cell to the point.
void PlaceBetween(const std::vector<Handle<IChip>>& chips, Vec2 point, float share) {
    for (IChip& chip : Alive(chips)) {
        // A chip's position is its offset from its own cell. For a cell at (0, 0) and a point at
        // (2, 0), a share of 0.5 puts the chip at (1, 0), and a share of 1 on the point itself. A
        // chip that has lost its cell is left where it is.
        if (chip.slot) chip.transform().position = (point - chip.slot->Center()) * share;
    }
}

void HitArea(const Slots& area, const Slot& tapped) {
    // Read before the hits, so that the score appears in the colour that was tapped, whatever the
    // hits do to the cell.
    const ItemColor color = tapped.color();
    const HitContext context(area, HitReason::Matching);
    int score = 0;
    for (Slot& slot : Alive(area)) score += slot.Hit(context);
    ScoreEffect::ShowScore(tapped.Center(), score, color);
}

/// The chip of `from` slides onto the cell `to`.
Sequence SlideOnto(Slot& from, const Slot& to) {
    const Handle<IChip> chip = from.chip();
    const Vec2 way = to.Center() - from.Center();
    co_await Tween({kMergeSeconds, EasingFunctions::easeInOutQuad}, [&](float t) {
        // The chip may be gone before the slide is over, so it is asked for at each step.
        if (chip) chip->transform().position = way * t;
    });
}

/// Draws the chips together onto the cell.
Sequence Collapse(const std::vector<Handle<IChip>>& chips, Vec2 center) {
    // The pull grows with the area: five chips give a force of -100, and an area of blocks alone
    // gives none.
    IChip::Explode(center, kPullRadius, kPullForEachChip * static_cast<float>(chips.size()));
    co_await Tween({kCollapseSeconds}, [&](float t) { PlaceBetween(chips, center, t); });
}

}  // namespace

void MatchClickRule::Combination::Describe(Description<Combination>& type) {
    AreaCombination::Describe(type);
    type.Field("helper", &Combination::helper);
}

void MatchClickRule::Describe(Description<MatchClickRule>& type) {
    type.Base<LevelRule>()
        .Field("combinations", &MatchClickRule::combinations)
        .Field("bombMixes", &MatchClickRule::bombMixes);
}

Sequence MatchClickRule::SessionModes(PlayingMode mode) {
    if (mode == PlayingMode::Wait) {
        ShowHelpers();
    } else if (mode == PlayingMode::Matching) {
        HideHelpers();
        // Asked again and again during the wait, so a lock taken after the mode began still holds
        // the fall back.
        const auto isQuiet = [&] { return !matching && !GravityLock::IsHeld(); };
        // Skipped while an area or a mix is being played out. A bomb set off alone does not raise
        // `matching`, so it can come through here.
        if (isQuiet()) co_yield PlayingMode::Reaction;
        co_await WaitWithDelay(kQuietSeconds, isQuiet);
        co_yield PlayingMode::Gravity;
    } else if (mode == PlayingMode::Gravity) {
        co_await NextFrame();
        // The mark is taken down as it is read, so one mix is heard once, in the first fall after
        // it.
        if (std::exchange(mixTrick, false)) Feedback::Play("Mix");
    }
}

void MatchClickRule::Control(bool isBegan, bool, bool, bool isOverUI, Vec2 point) {
    if (!isBegan || isOverUI) return;
    const std::vector<Handle<Collider>> found = Collider::OverlapPoint(point);
    hit = found.empty() ? nullptr : found.front();
    if (Slot* slot = hit ? hit->Get<Slot>() : nullptr) StartSequence(Match(slot));
}

bool MatchClickRule::IsThereAnyMoves() {
    // Only a bomb that a tap reaches: one in a row not yet in play would leave the board waiting for ever.
    return AreaRules::IsThereAnyMoves() || !AreaRules::FindBombs().empty();
}

Sequence MatchClickRule::Match(Handle<Slot> slot) {
    // A tap that comes too early leaves here and not by the end, where it would lower `matching`
    // under the tap still being played.
    if (GetMode() != PlayingMode::Wait || !slot->IsInteractive()) co_return;

    IChip* chip = slot->FreeChip();
    if (chip && chip->bomb()) {
        co_await SetOffBomb(slot);
    } else if (Slots area = Matcher({}, *slot); area.size() >= kSmallestArea) {
        // Raised before the mode changes: the Matching mode would otherwise find the board quiet
        // and could let it fall under the gathering chips.
        matching = true;
        SetMode(PlayingMode::Matching);
        co_await ClearArea(slot, std::move(area));
        // An area costs its move once its chips have gathered and its bomb is placed.
        SessionInfo::current->BurnMove();
    }
    matching = false;
}

Sequence MatchClickRule::ClearArea(Handle<Slot> tapped, Slots area) {
    // The date moves on before the hits, and the bomb placed further down is born at this same
    // date. That is why SetOffBomb moves it on once more.
    ++matchDate;
    HitArea(area, *tapped);

    const std::vector<Handle<IChip>> chips = OrdinaryChips(area);
    // An area of coloured blocks alone has no chip to give the bomb its colour.
    const ItemColor color = chips.empty() ? ItemColor::Unknown : chips.front()->ColorOrUnknown();
    Handle<Slot> target = tapped;
    // The chips gather on the tapped cell if it holds one of them. A tap on a coloured block finds
    // no such chip, and the cell of a random one takes over; with no chips at all the tapped cell
    // remains the target.
    if (!chips.empty() && std::ranges::count(chips, Handle<IChip>(tapped->GetCurrentContent()->As<IChip>())) == 0) {
        target = Utils::GetRandom(chips)->slot;
    }
    const Vec2 center = target->Center();
    co_await Collapse(chips, center);
    if (const Combination* row = AreaRules::FirstSuitable(combinations, area))
        co_await AreaRules::PlaceBomb(row->bomb, target, color);
    PlaceBetween(chips, center, 1);
}

Sequence MatchClickRule::SetOffBomb(Handle<Slot> tapped) {
    SessionInfo& session = *SessionInfo::current;
    if (const std::optional<Partner> partner = FindPartner(*tapped, bombMixes)) {
        matching = true;
        SetMode(PlayingMode::Matching);
        session.BurnMove();
        // Only a mark: the feedback is played by SessionModes when the board falls.
        mixTrick = true;
        co_await SlideOnto(*partner->slot, *tapped);
        co_await MixChips(*partner->mix, *partner->slot, *tapped);
    } else {
        // `matching` is not raised on this way, so the fall waits for GravityLock alone.
        session.BurnMove();
        // A bomb that the last area left was born at the present date, and would take no hit.
        ++matchDate;
        tapped->HitAndScore(HitContext(HitReason::Matching));
        SetMode(PlayingMode::Matching);
    }
}

Slots MatchClickRule::Matcher(Slots list, Slot& slot) {
    if (!slot.GetCurrentContent() || !slot.GetCurrentContent()->colored()) return list;

    // The cell is listed before its neighbours are asked. Two neighbours would otherwise call each
    // other without end. From the left of three red chips the list grows to one, two and three
    // cells, and the tapped cell comes first.
    list.emplace_back(slot);
    for (const Side side : Utils::straightSides) {
        const Handle<Slot> near = AreaRules::MatchingNeighbour(slot, side);
        if (near && std::ranges::count(list, near) == 0) list = Matcher(std::move(list), *near);
    }
    return list;
}

std::vector<Slots> MatchClickRule::FindMoves() {
    Slots list = Slot::allActive.Where(
        [](const Slot& slot) { return slot.GetCurrentContent() && slot.GetCurrentContent()->colored(); });
    std::vector<Slots> areas;
    while (!list.empty()) {
        Slots area = Matcher({}, *list.front());
        // Each round takes at least this cell off the list, so the loop is sure to end. The rest
        // of its area goes with it, and no area is reported twice.
        list.erase(list.begin());
        std::erase_if(list, [&](const Handle<Slot>& slot) { return std::ranges::count(area, slot) > 0; });
        if (area.size() >= kSmallestArea) areas.push_back(std::move(area));
    }
    return areas;
}

void MatchClickRule::ShowHelpers() const {
    for (const Slots& area : FindMoves()) {
        // The same question that ClearArea asks, so the mark stands for the bomb that a tap on
        // this area would give.
        const Combination* row = AreaRules::FirstSuitable(combinations, area);
        if (!row) continue;
        for (const Slot& slot : Alive(area)) ShowHelper(*slot.GetCurrentContent(), row->helper);
    }
}

void MatchClickRule::HideHelpers() const {
    // No record is kept of what was marked, so the sprite is emptied on all slot content alive and
    // not just on the last areas.
    ILiveContent::ForEach<ISlotContent>([&](ISlotContent& content) { ShowHelper(content, {}); });
}

void MatchClickRule::ShowHelper(ISlotContent& content, Sprite texture) const {
    content.object().ForEachInChildren<SpriteHelper>([&](SpriteHelper& helper) { helper.SetTeture(texture); });
}

}  // namespace lark
