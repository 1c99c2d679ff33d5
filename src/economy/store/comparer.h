#pragma once

#include "app/labels/item_mask.h"

namespace lark {

/// A condition on numbers, item counts and named values.
struct Comparer {
    using ComparisonOperator = lark::ComparisonOperator;

    struct Value {
        using ComparisonSource = lark::ComparisonSource;

        static void Describe(Description<Value>& type);

        /// The number, the profile's count of the item, or the named value.
        int GetValue() const { return ItemMask::Value{source, value, reference, compareItemID}.Read(); }

        ComparisonSource source = ComparisonSource::Number;
        int value = 1;
        std::string reference;
        ItemID compareItemID = ItemID::coin;
    };

    static void Describe(Description<Comparer>& type);

    bool GetResult() const { return Compare(valueA.GetValue(), comparionOperator, valueB.GetValue()); }

    ComparisonOperator comparionOperator = ComparisonOperator::Less;
    Value valueA;
    Value valueB;
};

}  // namespace lark
