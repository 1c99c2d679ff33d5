#pragma once

#include "core/int2.h"
#include "core/live_content.h"

namespace lark {
class SpriteRenderer;
}

namespace lark::dialogue {

/// The hand that travels over a path of cells to show a move.
class DialogueHelper final : public ILiveContent {
public:
    /// How it gets from the last cell to the first again.
    enum class LoopingMode {
        Loop,      ///< It jumps.
        PingPong,  ///< Back along the path.
        Circle,    ///< In a straight line.
    };

    void Initialize() override;

    /// Holes in the path are left out. An empty path hides it.
    void Show(std::vector<int2> path);
    Sequence Hide();

    /// Empty while it is hidden.
    std::vector<int2> slots;
    LoopingMode loopingMode = LoopingMode::Loop;
    /// Hides at the player's next move.
    bool autohide = true;
    Handle<SpriteRenderer> renderer;

private:
    Sequence Animation();
    Sequence Autohide();
    /// The cells of one round, from the first.
    std::vector<int2> Round() const;

    Running animation_;
};

}  // namespace lark::dialogue
