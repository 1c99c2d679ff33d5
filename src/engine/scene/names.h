#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace lark {
namespace detail {

/// "Slot" from "... [T = lark::Slot]"; nothing from "... [V = (lark::Side)9]", a value without a name.
constexpr std::string_view NameInSignature(std::string_view signature) {
    signature.remove_suffix(1);
    const size_t start = signature.find_last_of(": )") + 1;
    return signature[start - 1] == ')' ? std::string_view{} : signature.substr(start);
}

template <auto V>
constexpr std::string_view ValueName() {
    return NameInSignature(__PRETTY_FUNCTION__);
}

inline constexpr int kLowestEnumValue = -1;
inline constexpr int kEnumValueCount = 129;

template <class E>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{ValueName<static_cast<E>(I + kLowestEnumValue)>()...};
}(std::make_integer_sequence<int, kEnumValueCount>{});

}  // namespace detail

/// A class's name without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    return detail::NameInSignature(__PRETTY_FUNCTION__);
}

/// The name of a member of a scoped enumeration whose values lie in -1..127; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<long long>(value) - detail::kLowestEnumValue;  // A file may give any number.
    return index >= 0 && index < detail::kEnumValueCount ? detail::kEnumNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int index = 0; index < detail::kEnumValueCount && !name.empty(); ++index) {
        if (detail::kEnumNames<E>[index] != name) continue;
        // Only a member has a name, so the cast never makes a value that the enumeration lacks.
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange)
        return static_cast<E>(index + detail::kLowestEnumValue);
    }
    return std::nullopt;
}

/// Every member, in ascending order.
template <class E>
std::span<const E> EnumValues() {
    static constexpr auto kMembers = [] {
        std::pair<std::array<E, detail::kEnumValueCount>, size_t> members{};
        for (const std::string_view name : detail::kEnumNames<E>) {
            if (!name.empty()) members.first[members.second++] = *ParseEnum<E>(name);
        }
        return members;
    }();
    return {kMembers.first.data(), kMembers.second};
}

}  // namespace lark
