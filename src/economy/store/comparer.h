#pragma once

#include "app/labels/item_mask.h"

namespace lark {

/// A condition on numbers, item counts and named values.
struct Comparer {
    using Value = ItemMask::Value;

    static void Describe(Description<Comparer>& type);

    bool GetResult() const { return Compare(valueA.Read(), comparionOperator, valueB.Read()); }

    ComparisonOperator comparionOperator = ComparisonOperator::Less;
    Value valueA;
    Value valueB;
};

}  // namespace lark
