#pragma once

#include <functional>
#include <string>

namespace lark {

/// Two values in no order: (a, b) equals (b, a).
template <class T = std::string>
struct Pair {
    bool Equals(const Pair& other) const { return (a == other.a && b == other.b) || (a == other.b && b == other.a); }
    bool operator==(const Pair& other) const { return Equals(other); }
    /// The same in either order.
    size_t GetHashCode() const { return std::hash<T>{}(a) + std::hash<T>{}(b); }

    T a{};
    T b{};
};

}  // namespace lark

template <class T>
struct std::hash<lark::Pair<T>> {
    size_t operator()(const lark::Pair<T>& pair) const { return pair.GetHashCode(); }
};
