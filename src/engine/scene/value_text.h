#pragma once

#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/names.h"

namespace lark {

class Sprite;

// How scene files write values. Each function answers false for a text that is no such value. To let a type of
// your own be a field, declare a `ParseValue` for it in its own namespace.

bool ParseValue(std::string_view text, std::string& value);
/// "true" or "false".
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, float& value);
/// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
/// "x y z", or one number for all three.
bool ParseValue(std::string_view text, Vec3& value);
/// "#RRGGBB" or "#RRGGBBAA".
bool ParseValue(std::string_view text, Color& value);
/// "atlas/id", or nothing for no sprite.
bool ParseValue(std::string_view text, Sprite& value);

template <std::integral Integer>
bool ParseValue(std::string_view text, Integer& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

/// The member's name.
template <class E>
    requires std::is_enum_v<E>
bool ParseValue(std::string_view text, E& value) {
    const std::optional<E> member = ParseEnum<E>(text);
    if (member) value = *member;
    return member.has_value();
}

/// Reads numbers separated by blanks: as many as `values` holds, or one for all of them.
bool ParseNumbers(std::string_view text, std::span<float> values);

template <class V>
concept TextValue = requires(std::string_view text, V& value) { ParseValue(text, value); };

}  // namespace lark
