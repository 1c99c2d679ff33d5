#pragma once

#include <string>
#include <vector>

#include "engine/scene/description.h"

namespace lark {

/// Marks a text field that names a template of `Content`, one that has a component of `targetType`:
///
///     type.Field("bomb", &BombGift::bomb).With(ContentSelector::Of<IChip>());
///
/// The game never reads the mark: `larkhollow-tool check` lists each marked name that no such template answers to.
struct ContentSelector {
    template <class T>
    static ContentSelector Of() {
        return {&TypeOf<T>()};
    }

    /// One line for each marked name under `root` that the `Content` of the same tree does not hold with a
    /// `targetType`. Without a `Content` there, nothing is checked.
    static std::vector<std::string> Unresolved(Object& root);

    const TypeInfo* targetType = nullptr;
};

}  // namespace lark
