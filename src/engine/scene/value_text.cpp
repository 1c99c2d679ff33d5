/*
 * Turns the text of a field into a value, with one overload for each type, and answers false when
 * the text does not fit. The vector overloads go through ParseNumbers, which reads each number
 * with the float overload, so its strictness holds for them too.
 */
#include "engine/scene/value_text.h"

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/markup.h"

namespace lark {

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, float& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading stops at the first character that fits no number, so the end check turns away
    // "1.5x". "inf" and "nan" do parse, and isfinite turns them away.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

bool ParseValue(std::string_view text, Vec2& value) {
    std::array<float, 2> numbers{};
    if (!ParseNumbers(text, numbers)) return false;
    value = {numbers[0], numbers[1]};
    return true;
}

bool ParseValue(std::string_view text, Vec3& value) {
    std::array<float, 3> numbers{};
    if (!ParseNumbers(text, numbers)) return false;
    value = {numbers[0], numbers[1], numbers[2]};
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    // "#FF000080" splits into the colour 0xFF0000 and the alpha 0x80 / 255, about 0.5.
    value = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
    return true;
}

bool ParseValue(std::string_view text, Sprite& value) {
    value = text.empty() ? Sprite{} : Sprite::Find(text);
    return text.empty() || value;
}

bool ParseNumbers(std::string_view text, std::span<float> values) {
    size_t count = 0;
    for (text = Trim(text); !text.empty(); ++count) {
        const std::string_view number = text.substr(0, text.find(' '));
        // The count is tested first, so that a surplus number is refused before it is written past
        // the end.
        if (count == values.size() || !ParseValue(number, values[count])) return false;
        text = Trim(text.substr(number.size()));
    }
    // For three values "2" gives 2 2 2, while "1 2" is refused with both numbers already written.
    // The vector overloads therefore read into an array of their own.
    if (count == 1) std::ranges::fill(values, values[0]);
    return count == 1 || count == values.size();
}

}  // namespace lark
