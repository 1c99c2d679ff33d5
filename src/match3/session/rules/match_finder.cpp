#include "match3/session/rules/match_finder.h"

#include "core/collections.h"
#include "match3/session/rules/match_three_swap_rule.h"

namespace lark {

MatchFinder MatchFinder::AfterSwap(const Slot& a, const Slot& b) const {
    MatchFinder finder = *this;
    finder.a_ = &a;
    finder.b_ = &b;
    return finder;
}

bool MatchThreeSwapRule::IsInteractableContent(const ISlotContent* content) {
    const IChip* chip = content ? content->As<IChip>() : nullptr;
    return content && !content->destroying() && !(chip && chip->falling);
}

bool MatchThreeSwapRule::IsInteractableChip(const ISlotContent* content) {
    return content && content->Is<IChip>() && !content->destroying();
}

std::optional<Solution> MatchFinder::MatchAnaliz(const Slot& slot) const {
    const ISlotContent* current = Seen(slot).GetCurrentContent();
    if (!MatchThreeSwapRule::IsInteractableChip(current) || !current->colored()) return std::nullopt;
    const ItemColor color = current->colored()->color();
    return ItemColorUtils::IsUniversalColor(color) ? BestGroupOfAnyColor(slot) : GroupOfColor(slot, color);
}

std::optional<Solution> MatchFinder::BestGroupOfAnyColor(const Slot& origin) const {
    std::optional<Solution> best;
    for (const Side side : Utils::straightSides) {
        const ItemColor color = origin[side] ? Seen(*origin[side]).color() : ItemColor::Unknown;
        if (!ItemColorUtils::IsPhysicalColor(color)) continue;
        std::optional<Solution> group = GroupOfColor(origin, color);
        if (group && (!best || group->potential > best->potential)) best = std::move(group);
    }
    return best;
}

std::optional<Solution> MatchFinder::GroupOfColor(const Slot& origin, ItemColor color) const {
    const auto arm = [&](Side side) { return ArmLength(origin, side, color); };
    const auto hasSquare = [&](Side side) { return HasSquare(origin, side, color); };

    Solution group{.x = origin.position.x, .y = origin.position.y, .color = color};
    group.horizontal = arm(Side::Right) + arm(Side::Left) >= 2;
    group.vertical = arm(Side::Top) + arm(Side::Bottom) >= 2;
    group.square = Utils::Contains(Utils::straightSides, hasSquare);
    if (!group.horizontal && !group.vertical && !group.square) return std::nullopt;

    const auto take = [&](const Slot& slot) {
        const Handle piece(Seen(slot).GetCurrentContent());
        if (std::ranges::count(group.contents, piece) == 0) group.contents.push_back(piece);
    };
    const auto takeLine = [&](Side oneWay) {
        for (const Side side : {oneWay, Utils::MirrorSide(oneWay)}) {
            for (const Slot* slot = origin[side]; Joins(slot, color); slot = (*slot)[side]) take(*slot);
        }
    };

    take(origin);
    if (group.horizontal) takeLine(Side::Right);
    if (group.vertical) takeLine(Side::Top);
    for (const Side side : Utils::straightSides) {
        if (!hasSquare(side)) continue;
        for (const int turn : {0, 1, 2}) take(*origin[Utils::RotateSide(side, turn)]);
    }
    group.count = static_cast<int>(group.contents.size());
    group.potential = group.count;
    return group;
}

bool MatchFinder::Joins(const Slot* slot, ItemColor color) const {
    if (!slot || !slot->isActiveSlot) return false;
    const Slot& seen = Seen(*slot);
    return ItemColorUtils::IsMatchWith(seen.color(), color) &&
           MatchThreeSwapRule::IsInteractableContent(seen.GetCurrentContent());
}

int MatchFinder::ArmLength(const Slot& origin, Side side, ItemColor color) const {
    int length = 0;
    for (const Slot* slot = origin[side]; Joins(slot, color); slot = (*slot)[side]) ++length;
    return length;
}

bool MatchFinder::HasSquare(const Slot& origin, Side side, ItemColor color) const {
    if (!squares_) return false;
    // The side, the corner beyond it and the next side, counter-clockwise.
    return std::ranges::all_of(std::array{0, 1, 2},
                               [&](int turn) { return Joins(origin[Utils::RotateSide(side, turn)], color); });
}

}  // namespace lark
