/*
 * Looks for the lines and, where they are allowed, the squares of four that run through one cell,
 * if need be with two cells exchanged in thought. Steps from cell to cell follow the real board,
 * while content is read through Seen, so a swap is tried without moving a chip. MatchAnaliz
 * settles the colour, and GroupOfColor measures the four arms of the cell and gathers the pieces.
 */
#include "match3/session/rules/match_finder.h"

#include "core/collections.h"
#include "match3/session/rules/match_three_swap_rule.h"

namespace lark {

MatchFinder MatchFinder::AfterSwap(const Slot& a, const Slot& b) const {
    // A copy, so the finder it came from still sees the board as it is. The two cells are set
    // together, since Seen reads one when it meets the other. They are kept by address and must
    // outlive the copy.
    MatchFinder finder = *this;
    finder.a_ = &a;
    finder.b_ = &b;
    return finder;
}

bool MatchThreeSwapRule::IsInteractableContent(const ISlotContent* content) {
    const IChip* chip = content ? content->As<IChip>() : nullptr;
    // Content that is no chip may join a group, but a falling chip may not.
    return content && !content->destroying() && !(chip && chip->falling);
}

bool MatchThreeSwapRule::IsInteractableChip(const ISlotContent* content) {
    return content && content->Is<IChip>() && !content->destroying();
}

std::optional<Solution> MatchFinder::MatchAnaliz(const Slot& slot) const {
    const ISlotContent* current = Seen(slot).GetCurrentContent();
    // The group has to start from a chip, whereas a coloured block can only be joined to one.
    if (!MatchThreeSwapRule::IsInteractableChip(current) || !current->colored()) return std::nullopt;
    const ItemColor color = current->colored()->color();
    return ItemColorUtils::IsUniversalColor(color) ? BestGroupOfAnyColor(slot) : GroupOfColor(slot, color);
}

std::optional<Solution> MatchFinder::BestGroupOfAnyColor(const Slot& origin) const {
    std::optional<Solution> best;
    for (const Side side : Utils::straightSides) {
        // The colours worth trying are those of the neighbours, as seen after the swap.
        const ItemColor color = origin[side] ? Seen(*origin[side]).color() : ItemColor::Unknown;
        if (!ItemColorUtils::IsPhysicalColor(color)) continue;
        std::optional<Solution> group = GroupOfColor(origin, color);
        // Of equal groups the first one found stays.
        if (group && (!best || group->potential > best->potential)) best = std::move(group);
    }
    return best;
}

std::optional<Solution> MatchFinder::GroupOfColor(const Slot& origin, ItemColor color) const {
    // Each cell is asked once: the arms answer for the straight neighbours, so a square asks only its corner.
    std::array<int, Utils::straightSides.size()> arms{};
    for (size_t i = 0; i < arms.size(); ++i) arms[i] = ArmLength(origin, Utils::straightSides[i], color);
    std::array<bool, Utils::straightSides.size()> squares{};
    for (size_t i = 0; squares_ && i < squares.size(); ++i) {
        // The side, the corner beyond it and the next side, counter-clockwise.
        squares[i] = arms[i] > 0 && arms[(i + 1) % arms.size()] > 0 &&
                     Joins(origin[Utils::RotateSide(Utils::straightSides[i], 1)], color);
    }

    Solution group{.x = origin.position.x, .y = origin.position.y, .color = color};
    // The cell itself is not in its arms, so two more make a line of three. Arms of 1, 0, 1, 0 are
    // a horizontal line; arms of 1, 1, 0, 0 are none, but with the corner between them they make a
    // square.
    group.horizontal = arms[0] + arms[2] >= 2;
    group.vertical = arms[1] + arms[3] >= 2;
    group.square = std::ranges::count(squares, true) > 0;
    if (!group.horizontal && !group.vertical && !group.square) return std::nullopt;

    const auto take = [&](const Slot& slot) {
        const Handle piece(Seen(slot).GetCurrentContent());
        // Lines and squares share cells, and each piece counts once. Arms of 2, 1, 0, 0 with the
        // first corner: the line gives 3, the square adds the corner and the second side, and the
        // count is 5.
        if (std::ranges::count(group.contents, piece) == 0) group.contents.push_back(piece);
    };
    const auto takeLine = [&](size_t oneWay) {
        for (const size_t i : {oneWay, oneWay + 2}) {
            const Side side = Utils::straightSides[i];
            const Slot* slot = origin[side];
            // ArmLength has already passed these cells, so none of them is null.
            for (int step = 0; step < arms[i]; ++step, slot = (*slot)[side]) take(*slot);
        }
    };

    take(origin);
    if (group.horizontal) takeLine(0);
    if (group.vertical) takeLine(1);
    for (size_t i = 0; i < squares.size(); ++i) {
        if (!squares[i]) continue;
        for (const int turn : {0, 1, 2}) take(*origin[Utils::RotateSide(Utils::straightSides[i], turn)]);
    }
    group.count = static_cast<int>(group.contents.size());
    group.potential = group.count;
    return group;
}

bool MatchFinder::Joins(const Slot* slot, ItemColor color) const {
    // Null is the edge of the board. Being active is asked of the cell itself and not of the one
    // seen in its place, for a swap moves content and not cells.
    if (!slot || !slot->isActiveSlot) return false;
    const ISlotContent* content = Seen(*slot).GetCurrentContent();
    return content && ItemColorUtils::IsMatchWith(content->ColorOrUnknown(), color) &&
           MatchThreeSwapRule::IsInteractableContent(content);
}

int MatchFinder::ArmLength(const Slot& origin, Side side, ItemColor color) const {
    int length = 0;
    // The arm ends at the first cell that does not join: red, red, blue, red gives 2 for red.
    for (const Slot* slot = origin[side]; Joins(slot, color); slot = (*slot)[side]) ++length;
    return length;
}

}  // namespace lark
