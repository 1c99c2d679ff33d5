#pragma once

#include <string>

namespace lark {

/// Two values in no order: (a, b) equals (b, a).
template <class T = std::string>
struct Pair {
    bool operator==(const Pair& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }

    T a{};
    T b{};
};

}  // namespace lark

template <class T>
struct std::hash<lark::Pair<T>> {
    size_t operator()(const lark::Pair<T>& pair) const { return std::hash<T>{}(pair.a) + std::hash<T>{}(pair.b); }
};
