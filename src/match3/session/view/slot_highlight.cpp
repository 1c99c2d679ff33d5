/*
 * Builds the lit cells, plays them in, and clears them once they have played out, either on
 * request or when the move count changes.
 */
#include "match3/session/view/slot_highlight.h"

#include "engine/scene/description.h"
#include "match3/session/board/slot_renderer.h"
#include "match3/session/flow/session_info.h"

namespace lark {

void SlotHighlight::Describe(Description<SlotHighlight>& type) {
    type.Field("autohide", &SlotHighlight::autohide);
}

void SlotHighlight::Initialize() {
    renderer = Require<SlotRenderer>();
    animator = Require<ContentAnimator>();
}

Sequence SlotHighlight::Show(std::vector<int2> slots) {
    renderer->Rebuild(std::move(slots));
    // Set before the clip, so that a `Hide` during it still takes effect.
    hidden = false;
    co_await animator->PlayAndWait("Show");
    if (autohide) StartSequence(Autohide());
}

Sequence SlotHighlight::Hide(bool kill) {
    if (!hidden) {
        co_await animator->PlayAndWait("Hide");
        renderer->Rebuild({});
        hidden = true;
    }
    if (kill) Kill();
}

Sequence SlotHighlight::Autohide() {
    // Counted after the clip has ended: a move made while it plays does not hide the cells.
    const int moves = SessionInfo::current->GetMovesCount();
    co_await While([&] { return SessionInfo::current->GetMovesCount() == moves; });
    co_await Hide(/*kill=*/false);
}

}  // namespace lark
