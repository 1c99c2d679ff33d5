#pragma once

#include "core/live_content.h"
#include "match3/pieces/visuals/content_animator.h"

namespace lark::dialogue {

/// Something that a dialogue brings on and takes off, with the clips "Show" and "Hide" of its own animator.
class DialogueFigure : public ILiveContent, public IAnimated {
public:
    std::vector<std::string> GetAnimationNames() const override { return {"Show", "Hide"}; }

    Sequence Show() {
        object().SetActive(true);
        co_await animator->PlayAndWait("Show");
    }

    Sequence Hide() {
        co_await animator->PlayAndWait("Hide");
        object().SetActive(false);
    }

    Handle<ContentAnimator> animator;

protected:
    void OnPlace() override { animator = Require<ContentAnimator>(); }
};

}  // namespace lark::dialogue
