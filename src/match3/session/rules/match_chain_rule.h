#pragma once

#include "match3/session/rules/area_rules.h"

namespace lark {

class Collider;
class CollectionEffect;
class Line;
class MeshRenderer;

/// The player draws a path through touching chips of one colour, and letting go clears it. A path of `maxStackSize`
/// is a long line, which clears that colour from the whole board.
class MatchChainRule final : public LevelRule {
public:
    using Slots = AreaRules::Slots;

    struct Combination : AreaCombination {
        static void Describe(Description<Combination>& type);

        /// Spans are counted in cells: a single row is 1 tall.
        bool IsSuitable(const Slots& slots) const { return Fits(slots, 1); }
    };

    static void Describe(Description<MatchChainRule>& type);

    void Initialize() override;
    Sequence SessionModes(PlayingMode mode) override;
    void Control(bool isBegan, bool isPress, bool stoppedPressing, bool isOverUI, Vec2 point) override;
    bool IsThereAnyMoves() override { return AreaRules::IsThereAnyMoves(); }
    bool IsThereAnySolutions() override { return false; }
    Colors ColorGeneration(const Colors& colors, const NearColors& nears, GenerationType type) override {
        return AreaRules::ColorGeneration(colors, nears, type);
    }
    void Serialize(pugi::xml_node xml) const override;
    void Deserialize(pugi::xml_node xml) override;

    /// While the board waits in a level that is being played.
    bool CanIWait() const;
    void StartFillingStack();
    /// Makes the path one cell longer, or shorter if this is the cell before its end. Any other cell is ignored.
    void AddSlotToStack(Slot& slot);
    void ReleaseStack();

    /// Whether the cell could be the next of a path, which may be empty.
    static bool CanFollow(const Slots& path, Slot& slot);
    /// That of its first cell that has only one.
    static ItemColor ColorOf(const Slots& path);
    /// The cells that releasing a path would hit.
    Slots ClearedBy(const Slots& path) const;

    ItemColor GetStackColor() const { return stackColor; }
    bool IsFillingStack() const { return filling; }

    /// The first row that fits the cleared cells gives a bomb.
    std::vector<Combination> combinations;
    Handle<CollectionEffect> bombEmittionEffect;  ///< A template.
    /// The path's line, which takes the path's colour.
    Handle<Line> line;
    int maxStackSize = 7;

    /// The path, from its start.
    Slots slot_stack;
    /// Long lines in a row.
    int longLineTrick = 0;
    /// What the last look under the pointer found.
    Handle<Collider> hit;

private:
    void PraiseLongLine();
    /// The first thing in the world at that point, or null.
    Collider* CastAt(Vec2 point);
    Vec2 WithinReach(Vec2 point) const;
    void OnStackSizeChanged();
    void UpdateStackLine() const;
    /// Toward the path's colour, the stronger the longer the path.
    void TintBackground() const;
    void LetGo();

    Sequence ReleaseStackRoutine();
    Sequence ClearLinkByLink();
    void ClearLongLine(const Slots& slots);
    Sequence SendBomb(Handle<IChip> bomb);

    bool filling = false;
    ItemColor stackColor = ItemColor::Unknown;
    Handle<MeshRenderer> line_renderer;
    /// The board may come to wait several times between two moves, after a booster say; a long line is praised, and
    /// paid for, only the first time.
    bool isPraiseDue_ = false;
};

}  // namespace lark
