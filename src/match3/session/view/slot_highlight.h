#pragma once

#include "core/int2.h"
#include "core/live_content.h"

namespace lark {

/// Lights up a set of cells. Its object has a `SlotRenderer`, and a `ContentAnimator` with "Show" and "Hide".
class SlotHighlight final : public ILiveContent {
public:
    static void Describe(Description<SlotHighlight>& type);

    Sequence Show(std::vector<int2> positions);
    Sequence Hide(bool kill);
    void HideAndKill() { StartSequence(Hide(/*kill=*/true)); }
    bool IsShown() const { return !hidden_; }

    /// Goes out at the player's next move.
    bool autohide = true;

private:
    Sequence Autohide();

    Running autohide_;
    bool hidden_ = true;
};

}  // namespace lark
