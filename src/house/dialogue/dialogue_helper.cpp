/*
 * Moves the hand's sprite along a path of cells, round after round, until it is hidden. Show
 * stores the path and starts Animation, plus Autohide when asked; Hide stops the animation and
 * clears `slots`. Animation asks for a fresh Round each time, so `loopingMode` and `slots` are
 * read again once per round.
 */
#include "house/dialogue/dialogue_helper.h"

#include "engine/render/sprite_renderer.h"
#include "house/dialogue/cells.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"

namespace lark::dialogue {
namespace {

constexpr float kDelaySeconds = 0.1f;
/// In world units a second.
constexpr float kSpeed = 2;

Vec2 PlaceOf(int2 cell) {
    // Needs a cell that has a slot; Show sees to this by filtering the path.
    return Slot::all.Find(cell)->Center();
}

}  // namespace

void DialogueHelper::Initialize() {
    ILiveContent::Initialize();
    renderer = object().GetInChildren<SpriteRenderer>();
}

void DialogueHelper::Show(std::vector<int2> path) {
    slots = CellsOnBoard(std::move(path));
    animation_ = StartSequence(Animation());
    if (autohide) StartSequence(Autohide());
}

Sequence DialogueHelper::Hide() {
    renderer->SetEnabled(false);
    animation_.Stop();
    slots.clear();
    co_return;
}

Sequence DialogueHelper::Animation() {
    renderer->SetEnabled(false);
    co_await Seconds(kDelaySeconds);
    renderer->SetEnabled(true);

    // The wait between rounds matters for a path of one cell: the hand is already at its goal, the
    // inner loop doesn't wait, and without this one the loop would never yield.
    for (;; co_await NextFrame()) {
        if (slots.empty()) {
            // The same as Hide, which would stop this very sequence.
            renderer->SetEnabled(false);
            co_return;
        }
        const std::vector<int2> round = Round();
        Vec2 place = PlaceOf(round.front());
        transform().SetWorldPosition(place);
        for (const int2 cell : round) {
            for (const Vec2 goal = PlaceOf(cell); place != goal; co_await NextFrame()) {
                place = MoveTowards(place, goal, kSpeed * Time::Delta());
                transform().SetWorldPosition(place);
            }
        }
    }
}

std::vector<int2> DialogueHelper::Round() const {
    std::vector<int2> round = slots;
    // Cells A, B, C become A B C B A here, and A B C A for Circle. `slots` must not be empty,
    // which Animation checks beforehand.
    if (loopingMode == LoopingMode::PingPong) round.insert(round.end(), slots.rbegin() + 1, slots.rend());
    if (loopingMode == LoopingMode::Circle) round.push_back(slots.front());
    return round;
}

Sequence DialogueHelper::Autohide() {
    const int moves = SessionInfo::current->GetMovesCount();
    co_await While([&] { return SessionInfo::current->GetMovesCount() == moves; });
    co_await Hide();
}

}  // namespace lark::dialogue
