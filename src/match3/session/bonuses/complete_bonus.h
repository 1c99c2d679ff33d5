#pragma once

#include <optional>

#include "core/live_content.h"

namespace lark {

class Slot;

/// Turns the moves that a winner has left into a show. The rule runs `Logic`, lets the board settle, and runs it
/// again until the bonus is complete.
class CompleteBonus : public ILiveContent {
public:
    virtual Sequence Logic() = 0;
    virtual bool IsComplete() const = 0;

    int TotalCoinsInt = 0;  ///< Shown so far by the coins that this bonus flew.

protected:
    static bool IsSkipped();
    void ShowCoinBonus() const;
    /// Flies two coins from a cell to the coin display. They are only shown: the rule has paid them already.
    void StartRewarding(Slot& from);

private:
    Sequence Rewarding(Handle<Object> start, Handle<Object> end);
    /// After `m_time` seconds shows the count `Int_txt` in the text of `txt`, with a punch.
    Sequence ChangeText(Handle<Object> txt, int Int_txt, float m_time);

    /// The scale of the text's parent before the first punch: punches that overlap end there all the same.
    std::optional<Vec2> restScale_;
};

}  // namespace lark
