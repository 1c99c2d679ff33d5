#pragma once

#include "core/live_content.h"

namespace lark {

class Slot;

/// Turns the moves that a winner has left into a show. The rule runs `Logic`, lets the board settle, and runs it
/// again until the bonus is complete.
class CompleteBonus : public ILiveContent {
public:
    virtual Sequence Logic() = 0;
    virtual bool IsComplete() const = 0;

protected:
    static bool IsSkipped();
    static bool PaysCoins();
    void ShowCoinBonus() const;
    /// Flies two coins from a cell to the coin display. They are only shown: the rule has paid them already.
    void StartRewarding(Slot& from);

private:
    Sequence Rewarding(Handle<Slot> from);
    void ChangeText() const;

    int totalCoins_ = 0;
};

}  // namespace lark
