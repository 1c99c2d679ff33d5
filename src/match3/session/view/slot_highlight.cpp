#include "match3/session/view/slot_highlight.h"

#include "engine/scene/description.h"
#include "match3/pieces/visuals/content_animator.h"
#include "match3/session/board/slot_renderer.h"
#include "match3/session/flow/session_info.h"

namespace lark {

void SlotHighlight::Describe(Description<SlotHighlight>& type) {
    type.Field("autohide", &SlotHighlight::autohide);
}

Sequence SlotHighlight::Show(std::vector<int2> positions) {
    Require<SlotRenderer>().Rebuild(std::move(positions));
    hidden_ = false;
    autohide_.Stop();
    if (autohide) autohide_ = StartSequence(Autohide());
    co_await Require<ContentAnimator>().PlayAndWait("Show");
}

Sequence SlotHighlight::Hide(bool kill) {
    if (!hidden_) {
        co_await Require<ContentAnimator>().PlayAndWait("Hide");
        Require<SlotRenderer>().Rebuild({});
        hidden_ = true;
    }
    if (kill) Kill();
}

Sequence SlotHighlight::Autohide() {
    const int moves = SessionInfo::current->GetMovesCount();
    co_await While([&] { return SessionInfo::current->GetMovesCount() == moves; });
    co_await Hide(/*kill=*/false);
}

}  // namespace lark
