/*
 * Defines the item colours and the rules for grouping and matching them. The predicates build on
 * one another, from the range test in `IsPhysicalColor` up to `IsMatchWith`.
 */
#pragma once

#include <array>

namespace lark {

enum class ItemColor {
    Red,
    Green,
    Blue,
    Yellow,
    Purple,
    Orange,
    Unknown = 100,  ///< Still to be chosen.
    Uncolored,
    Universal,  ///< Matches every physical colour.
};

namespace ItemColorUtils {

// Both arrays are written out by hand, so a new colour has to be added to the enum and to each of
// them.
inline constexpr std::array physiscalColors{ItemColor::Red,    ItemColor::Green,  ItemColor::Blue,
                                            ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};
inline constexpr std::array allColors{ItemColor::Red,     ItemColor::Green,     ItemColor::Blue,
                                      ItemColor::Yellow,  ItemColor::Purple,    ItemColor::Orange,
                                      ItemColor::Unknown, ItemColor::Uncolored, ItemColor::Universal};

// Physical colours must stay below `Unknown`: Orange is 5 and passes, 100 does not. The unsigned
// cast makes a negative value huge, so it fails too.
constexpr bool IsPhysicalColor(ItemColor color) {
    return static_cast<unsigned>(color) < static_cast<unsigned>(ItemColor::Unknown);
}

constexpr bool IsUnknown(ItemColor color) {
    return color == ItemColor::Unknown;
}

constexpr bool IsUniversalColor(ItemColor color) {
    return color == ItemColor::Universal;
}

constexpr bool IsMatchableColor(ItemColor color) {
    return IsPhysicalColor(color) || IsUniversalColor(color);
}

constexpr bool IsColored(ItemColor color) {
    return IsPhysicalColor(color) || IsUnknown(color);
}

// Red matches Red or Universal, but two Unknown items do not match although they are equal.
constexpr bool IsMatchWith(ItemColor a, ItemColor b) {
    return IsMatchableColor(a) && IsMatchableColor(b) && (a == b || IsUniversalColor(a) || IsUniversalColor(b));
}

}  // namespace ItemColorUtils
}  // namespace lark
