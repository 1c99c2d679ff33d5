#pragma once

#include "match3/pieces/mixes/chip_mix.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/rules/match_finder.h"

namespace lark {

class Collider;

class ChipSwap;

/// The player drags a chip onto a neighbour. The swap stands if it makes a group or mixes two special chips.
class MatchThreeSwapRule final : public LevelRule, public ISounded {
public:
    using Solution = lark::Solution;
    using Combination = lark::Combination;

    struct Move {
        int2 from;
        int2 to;
        /// The better of the groups that it makes, or the two chips that it mixes.
        Solution solution;
        int potencial = 0;
    };

    static void Describe(Description<MatchThreeSwapRule>& type);

    /// A chip that is not being destroyed; a falling one will do.
    static bool IsInteractableChip(const ISlotContent* content);
    /// A piece that is neither being destroyed nor a chip on its way.
    static bool IsInteractableContent(const ISlotContent* content);

    Sequence SessionModes(PlayingMode mode) override;
    void Control(bool isBegan, bool isPress, bool stoppedPressing, bool isOverUI, Vec2 point) override;
    // The first one answers: the rest of the board need not be looked at.
    bool IsThereAnyMoves() override { return !FindMovesUpTo(1).empty(); }
    bool IsThereAnySolutions() override { return !FindSolutionsUpTo(1).empty(); }
    Colors ColorGeneration(const Colors& colors, const NearColors& nears, GenerationType type) override;
    std::vector<std::string> GetSoundNames() const override { return {"SwapBegin", "SwapFailed"}; }

    /// Starts a swap if the playing mode allows one.
    void SwapByPlayer(Slot& slot, Side side);
    /// The swap itself, in any mode. It does nothing if these two can't be swapped now.
    Sequence SwapByPlayerRoutine(Handle<Slot> a, Handle<Slot> b);

    std::optional<Solution> MatchAnaliz(const Slot& slot) const { return MatchFinder(squares).MatchAnaliz(slot); }
    /// A group is found once from each of its chips, and not always whole.
    std::vector<Solution> FindSolutions() const { return FindSolutionsUpTo(SIZE_MAX); }
    std::vector<Move> FindMoves() const { return FindMovesUpTo(SIZE_MAX); }
    /// Clears the groups and leaves their bombs. Of those that share a piece, the greatest counts.
    Sequence MatchSolutions(std::vector<Solution> solutions);

    /// The first row that fits a group gives its bomb.
    std::vector<Combination> combinations;
    std::vector<BombMix> bombMixes;
    bool squares = true;
    /// A chip may be moved into an empty cell.
    bool oneChipsSwaps = false;
    bool swapOnlyInWaitMode = false;
    float swap_duration = 0.2f;
    float hint_delay = 10;  ///< 0 for no hints.

private:
    /// As `FindSolutions` and `FindMoves`, stopping once they have `most`.
    std::vector<Solution> FindSolutionsUpTo(size_t most) const;
    std::vector<Move> FindMovesUpTo(size_t most) const;

    /// Whether `bombMixes` has a row for two plain chips, as worked out for a table of that many rows.
    struct PlainMixes {
        size_t rows = SIZE_MAX;
        bool found = false;
    };

    void BeginWaiting();
    Sequence ShowHint();

    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Tap(Slot& slot);
    Sequence RestoreHitBomb();

    bool AreSwappable(const Slot& a, const Slot& b) const;
    const IChipMix* MixOf(const Slot& a, const Slot& b) const;
    bool MixesPlainChips() const;
    std::vector<Solution> GroupsMadeBy(const Slot& a, const Slot& b) const;
    /// The move that the swap of two neighbours would be, if it makes a group or a mix.
    std::optional<Move> ValueOfSwap(const Slot& a, const Slot& b) const;
    /// Exchanges the chips of the move's two cells; a second call puts them back.
    void AnalizSwap(const Move& move) const;

    /// The groups that it made, which for a mix are none; nothing if it failed.
    SequenceOf<std::optional<std::vector<Solution>>> Swap(Handle<Slot> a, Handle<Slot> b);

    void ChooseBomb(Solution& group);
    void HitGroup(const Solution& group);
    /// Once the chip that it replaces has gone, and has been scored as the pop-up says.
    Sequence PlaceBomb(Handle<IChip> bomb, Handle<Slot> slot, ItemColor color, int date);

    mutable PlainMixes plainMixes;
    /// What was found under the pointer when the last press began.
    Handle<Collider> hit;
    Vec2 startPoint{0, 0};
    Handle<Slot> pressedSlot;
    bool swaping = false;
    bool hittingBomb = false;
    /// Bombs are left where the player moved a chip, if they can be.
    static inline std::vector<Handle<Slot>> lastSwaped;
    friend Solution;

    // Since the board last waited for the player.
    int matchTrick = 0;
    /// Since the board last fell.
    bool mixTrick = false;
};

}  // namespace lark
