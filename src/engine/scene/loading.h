#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/markup.h"

namespace lark {

class Entity;
class Object;

/// What a field may ask of the loader that is reading it.
class Loading {
public:
    /// The kind of entity that a reference must lead to.
    struct Wanted {
        std::string_view typeName;
        /// The object itself or one of its components; null when it has none of the kind.
        std::function<Entity*(Object&)> pick;
    };

    /// Notes a fault and lets the reading go on, so that one run lists them all.
    virtual void Report(const DataError& error) = 0;
    void Report(Where where, std::string_view problem) { Report(DataError(where, problem)); }

    /// Follows "Name", "Name/Descendant", "." (the object being read), ".." (its parent) or "@template". Of several
    /// objects that fit, the nearest in the tree is meant. Null for an empty text, and after reporting a bad one.
    virtual Entity* Resolve(std::string_view reference, const Wanted& wanted, Where where) = 0;

    /// The object whose component is being read. Its whole tree is built, but not all fields are read yet.
    virtual Object& CurrentObject() = 0;

protected:
    ~Loading() = default;
};

}  // namespace lark
