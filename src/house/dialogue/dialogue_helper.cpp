#include "house/dialogue/dialogue_helper.h"

#include "engine/render/sprite_renderer.h"
#include "house/dialogue/cells.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"

namespace lark::dialogue {
namespace {

constexpr float kDelaySeconds = 0.1f;
constexpr float kFadeSeconds = 0.12f;
/// In world units a second.
constexpr float kSpeed = 2;

Vec2 PlaceOf(int2 cell) {
    return Slot::all.Find(cell)->Center();
}

}  // namespace

void DialogueHelper::Initialize() {
    renderer = object().GetInChildren<SpriteRenderer>();
    renderer->color.a = 0;
}

void DialogueHelper::Show(std::vector<int2> path) {
    StopSequences();
    slots = CellsOnBoard(std::move(path));
    if (slots.empty()) return;
    animation_ = StartSequence(Animation());
    if (autohide) StartSequence(Autohide());
}

Sequence DialogueHelper::Hide() {
    isVisible_ = false;
    animation_.Stop();
    slots.clear();
    co_await Until([&] { return renderer->color.a == 0; });
}

void DialogueHelper::OnFrame() {
    renderer->color.a = MoveTowards(renderer->color.a, isVisible_ ? 1.f : 0.f, Time::Delta() / kFadeSeconds);
}

Sequence DialogueHelper::Animation() {
    isVisible_ = false;
    co_await Seconds(kDelaySeconds);
    isVisible_ = true;

    for (const std::vector<int2> round = Round();; co_await NextFrame()) {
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
