#pragma once

#include "engine/render/sprite.h"
#include "match3/pieces/mixes/chip_mix.h"
#include "match3/session/rules/area_rules.h"

namespace lark {

class Collider;

class SpriteHelper;

/// The player taps an area of two or more chips of one colour to clear it, or a bomb to set it off.
class MatchClickRule final : public LevelRule {
public:
    using Slots = AreaRules::Slots;

    struct Combination : AreaCombination {
        static void Describe(Description<Combination>& type);

        /// Spans are counted in steps from cell to cell: a single row is 0 tall.
        bool IsSuitable(const Slots& slots) const { return Fits(slots, 0); }

        Sprite helper;  ///< Marks the chips of a fitting area while the board waits.
    };

    static void Describe(Description<MatchClickRule>& type);

    Sequence SessionModes(PlayingMode mode) override;
    void Control(bool isBegan, bool isPress, bool stoppedPressing, bool isOverUI, Vec2 point) override;
    /// Any bomb that a tap reaches is a move.
    bool IsThereAnyMoves() override;
    bool IsThereAnySolutions() override { return false; }
    Colors ColorGeneration(const Colors& colors, const NearColors& nears, GenerationType type) override {
        return AreaRules::ColorGeneration(colors, nears, type);
    }

    /// A tap. Where it would clear nothing, it costs nothing.
    Sequence Match(Handle<Slot> slot);

    /// Adds the area around a cell to the list. A chip of every colour joins the areas on its sides into one.
    static Slots Matcher(Slots list, Slot& slot);
    /// The areas that can be cleared.
    static std::vector<Slots> FindMoves();

    /// The first row that fits an area gives its bomb.
    std::vector<Combination> combinations;
    /// A tapped bomb mixes with the neighbour whose row comes first.
    std::vector<BombMix> bombMixes;
    /// A tap is being played out. The board does not fall until it is over.
    bool matching = false;

private:
    Sequence ClearArea(Handle<Slot> tapped, Slots area);
    Sequence SetOffBomb(Handle<Slot> tapped);

    void ShowHelpers() const;
    void HideHelpers() const;
    void ShowHelper(ISlotContent& content, Sprite texture) const;

    /// Since the board last fell.
    bool mixTrick = false;
    /// What was found under the pointer when the last press began.
    Handle<Collider> hit;
};

}  // namespace lark
