#pragma once

#include "core/int2.h"
#include "core/live_content.h"
#include "match3/pieces/visuals/content_animator.h"

namespace lark {

class SlotRenderer;

/// Lights up a set of cells, drawn by the `SlotRenderer` of its object and brought in and out by the clips "Show"
/// and "Hide" of its `ContentAnimator`.
class SlotHighlight final : public ILiveContent, public IAnimated {
public:
    static void Describe(Description<SlotHighlight>& type);

    void Initialize() override;

    Sequence Show(std::vector<int2> slots);
    Sequence Hide(bool kill);
    void HideAndKill() { StartSequence(Hide(/*kill=*/true)); }
    bool IsShown() const { return !hidden; }
    std::vector<std::string> GetAnimationNames() const override { return {"Show", "Hide"}; }

    Handle<SlotRenderer> renderer;
    Handle<ContentAnimator> animator;
    /// Goes out at the player's next move.
    bool autohide = true;
    bool hidden = true;

private:
    Sequence Autohide();
};

}  // namespace lark
