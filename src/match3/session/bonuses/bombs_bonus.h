#pragma once

#include "match3/session/bonuses/complete_bonus.h"

namespace lark {

class CollectionEffect;
class IChip;
class ISlotContent;

/// Each move turns a plain chip into a bomb; then the bombs go off one by one.
class BombsBonus final : public CompleteBonus {
public:
    static void Describe(Description<BombsBonus>& type);

    Sequence Logic() override;
    bool IsComplete() const override;

    /// The bombs in play on the board.
    static std::vector<Handle<ISlotContent>> FindPowerups();

    int bombsCount = 8;  ///< The most in one round.
    std::vector<Handle<IChip>> bombTypes;
    /// Carries a bomb from the moves counter to its cell. Without it they appear at once.
    Handle<CollectionEffect> nodeEffect;

private:
    static Sequence CollapseAllPowerups();

    void SendBomb(Slot& slot);
    void PlaceBomb(const IChip& bomb, Slot& slot);

    int inFlight_ = 0;
};

}  // namespace lark
