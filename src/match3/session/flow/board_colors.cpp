/*
 * Settles the colours of a level in two stages. `OpenColors` first fills the visible pieces of
 * unknown colour, asking the rule about each with its neighbours' colours. `ChooseBoardColors`
 * then goes through all the contents, fills what is still unknown at random, and translates
 * through the mask. The translation has to come last, because the rule's advice and the palette
 * are both in the level's own colours.
 */
#include "match3/session/flow/board_colors.h"

#include "core/collections.h"
#include "match3/session/flow/level_rule.h"

namespace lark {
namespace {

using Colors = LevelRule::Colors;
using GenerationType = LevelRule::GenerationType;

ItemColor& ColorOf(SlotContent& content) {
    return content["color"].ItemColor;
}

bool IsOdd(int2 position) {
    return (position.x + position.y) % 2 != 0;
}

/// Colours the open cells like a chessboard, odd cells and even cells in turn, so that each is chosen against
/// neighbours that hold still.
class OpenColors {
public:
    // The map must be complete before the second loop, where `Advise` looks up neighbours in it.
    // No open colour is chosen yet, so the first candidates depend only on colours that the level
    // fixes. The map points into `level`, whose contents must stay in place meanwhile.
    OpenColors(LevelDesign& level, LevelRule& rule, const Colors& palette) : rule_(rule), palette_(palette) {
        for (SlotSettings& slot : level.slots) {
            if (SlotContent* visible = slot.current()) visible_[slot.position] = visible;
        }
        for (const SlotSettings& slot : level.slots) {
            const auto found = visible_.find(slot.position);
            if (found == visible_.end() || !ItemColorUtils::IsUnknown(ColorOf(*found->second))) continue;
            open_.push_back({slot.position, Advise(palette_, slot.position, GenerationType::AllUnkonwn)});
        }
    }

    // Odd cells choose first, then even cells against them, and then odd cells again from the
    // whole palette, now that the even ones are set. Cell (1, 2) is odd, and its four straight
    // neighbours are even.
    void Choose() {
        for (const Cell& cell : open_) {
            if (IsOdd(cell.position)) Choose(cell.position, cell.candidates);
        }
        for (const Cell& cell : open_) {
            if (!IsOdd(cell.position)) Choose(cell.position, cell.candidates);
        }
        for (const Cell& cell : open_) {
            if (IsOdd(cell.position)) Choose(cell.position, Advise(palette_, cell.position, GenerationType::EvenFinal));
        }
    }

private:
    struct Cell {
        int2 position;
        Colors candidates;
    };

    void Choose(int2 position, const Colors& candidates) {
        const GenerationType type = IsOdd(position) ? GenerationType::OddSlots : GenerationType::EvenSlots;
        const Colors best = candidates.empty() ? Colors{} : Advise(candidates, position, type);
        // With no candidates, or none that the rule accepts, the cell still gets a colour,
        // whatever its neighbours are.
        ColorOf(*visible_.at(position)) = best.empty() ? Utils::GetRandom(palette_) : best.front();
    }

    Colors Advise(const Colors& colors, int2 position, GenerationType type) {
        LevelRule::NearColors nears;
        for (const Side side : Utils::allSides) {
            const auto near = visible_.find(position + side);
            if (near == visible_.end()) continue;
            // A neighbour without a matchable colour is left out, just like a missing cell.
            if (const ItemColor color = ColorOf(*near->second); ItemColorUtils::IsMatchableColor(color)) {
                nears[side] = color;
            }
        }
        return rule_.ColorGeneration(colors, nears, type);
    }

    LevelRule& rule_;
    const Colors& palette_;
    std::map<int2, SlotContent*> visible_;
    std::vector<Cell> open_;
};

}  // namespace

void ChooseBoardColors(LevelDesign& level, LevelRule& rule, const ColorMask& mask) {
    Colors palette;
    // The keys are the level's colours; the shown ones enter only in the last step below.
    for (const auto& [color, shown] : mask) palette.push_back(color);
    OpenColors(level, rule, palette).Choose();

    for (SlotSettings& slot : level.slots) {
        for (SlotContent& content : slot.content) {
            if (!content.HasParameter("color")) continue;
            ItemColor& color = ColorOf(content);
            // Catches contents that lie under the visible one, which `OpenColors` never touches.
            if (ItemColorUtils::IsUnknown(color)) color = Utils::GetRandom(palette);
            // Each colour goes through the mask once, so a mask that swaps two colours works.
            // Modifiers keep the level's colour.
            if (content.type != SlotContent::Type::Modifier && mask.contains(color)) color = mask.at(color);
        }
    }
}

}  // namespace lark
