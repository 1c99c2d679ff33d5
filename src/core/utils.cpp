/*
 * A mixed set of helpers for vectors, texts and the object tree. `FormatTexts` walks a format and
 * hands each placeholder to `Fill`, and a format that does not fit its values ends in an
 * exception. The tree helpers collect, find or destroy an object's descendants.
 */
#include "core/utils.h"

#include <stdexcept>

#include "engine/render/canvas.h"
#include "engine/scene/value_text.h"
#include "platform/regex.h"

namespace lark::Utils {
namespace {

[[noreturn]] void ThrowBadFormat(std::string_view format, size_t count) {
    throw std::invalid_argument(fmt::format("\"{}\" is no format for {} values", format, count));
}

/// `placeholder` is what stands between the braces: "1", "1,4" or "1:00". Nothing when it is no placeholder of
/// one of the values.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const std::string> values) {
    const size_t colon = placeholder.find(':');
    // Split at the colon first, so a comma after it is not taken for an alignment.
    const std::string_view head = placeholder.substr(0, colon);
    const size_t comma = head.find(',');
    size_t index = 0;
    int alignment = 0;
    if (!ParseValue(head.substr(0, comma), index) || index >= values.size()) return std::nullopt;
    if (comma != std::string_view::npos && !ParseValue(head.substr(comma + 1), alignment)) return std::nullopt;

    std::string value = values[index];
    // The zeros after the colon give the least number of digits; other characters there are
    // ignored.
    const size_t width = colon == std::string_view::npos ? 0 : std::ranges::count(placeholder.substr(colon), '0');
    const size_t sign = value.starts_with('-') ? 1 : 0;
    // The zeros go behind a minus sign, which does not count as a digit: "-5" with "0:00" becomes
    // "-05".
    if (value.size() - sign < width) value.insert(sign, width - (value.size() - sign), '0');
    const size_t padded = static_cast<size_t>(std::abs(alignment));
    // A positive alignment pads on the left and a negative one on the right: "ab" becomes "  ab"
    // with 4 and "ab  " with -4. Longer values are not cut.
    if (value.size() < padded) value.insert(alignment < 0 ? value.size() : 0, padded - value.size(), ' ');
    return value;
}

void CollectChildren(const Object& parent, bool all, std::vector<Handle<Object>>& found) {
    for (Object& child : parent.children()) {
        // A parent comes before its own children, and they come before its next sibling.
        found.emplace_back(child);
        if (all) CollectChildren(child, all, found);
    }
}

}  // namespace

Vec2 To2D(Vec3 vector, Asix2 plane, bool inverted) {
    Vec2 pair;
    switch (plane) {
        case Asix2::XY: pair = {vector.x, vector.y}; break;
        case Asix2::XZ: pair = {vector.x, vector.z}; break;
        case Asix2::YZ: pair = {vector.y, vector.z}; break;
        default: return {};
    }
    // The swap comes after the plane is chosen. `To3D` swaps before it spreads the pair, so the
    // same plane and flag, with the dropped coordinate as depth, restore the vector.
    return inverted ? Vec2{pair.y, pair.x} : pair;
}

Vec3 To3D(Vec2 vector, float depth, Asix2 plane, bool inverted) {
    const Vec2 pair = inverted ? Vec2{vector.y, vector.x} : vector;
    switch (plane) {
        case Asix2::XY: return {pair.x, pair.y, depth};
        case Asix2::XZ: return {pair.x, depth, pair.y};
        case Asix2::YZ: return {depth, pair.x, pair.y};
        default: return {};
    }
}

Vec2 Rotate(Vec2 vector, float degrees) {
    const Vec2 turn = Direction(degrees);
    // Multiplies the two as complex numbers, so (1, 0) becomes `turn` itself.
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

float Angle(Vec2 vector) {
    // A vector this short has no usable direction.
    if (Length(vector) < 1e-15f) return 0;
    const float angle = std::abs(AngleOf(vector));
    // Maps the lower half plane to angles above 180: (0, -1) has an absolute angle of 90 and gives
    // 360 - 90 = 270.
    return vector.y < 0 ? 360 - angle : angle;
}

std::string FormatTexts(std::string_view format, std::initializer_list<std::string> values) {
    const std::span<const std::string> given(values.begin(), values.size());
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        // Doubled braces are tested first, so "{{" yields one brace instead of opening a
        // placeholder.
        if ((letter == '{' || letter == '}') && at + 1 < format.size() && format[at + 1] == letter) {
            text += letter;
            ++at;
        } else if (letter == '}') {
            ThrowBadFormat(format, values.size());
        } else if (letter == '{') {
            const size_t close = format.find('}', at);
            const auto value =
                close == std::string_view::npos ? std::nullopt : Fill(format.substr(at + 1, close - at - 1), given);
            if (!value) ThrowBadFormat(format, values.size());
            text += *value;
            // Continues behind the closing brace, so braces inside an inserted value are not read
            // as placeholders. "{0}/{1:00}" with "3" and "7" gives "3/07".
            at = close;
        } else {
            text += letter;
        }
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so `to` may contain `from`: replacing "a" by
    // "aa" ends. `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

const Regex& addSpacesRegex() {
    // Matches the empty place before a capital that has something in front of it, so nothing is
    // lost in the replacement: "BigBomb" becomes "Big Bomb", and each capital in a row is parted
    // too.
    static const Regex pattern("(?<=.)(?=[A-Z])");
    return pattern;
}

std::string NameFormat(std::string_view text, std::string_view prefix, std::string_view suffix, bool addSpaces) {
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    // Looks at what the prefix left over, so the two cannot remove the same letters.
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
    return addSpaces ? NameFormat(text) : std::string(text);
}

std::string NameFormat(std::string_view text) {
    return addSpacesRegex().Replace(text, " ");
}

std::string GenerateKey(int length) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string key;
    // Letters may repeat, and nothing checks that a key is new. A length of zero or less gives an
    // empty key.
    std::generate_n(std::back_inserter(key), length, [&] { return CosmeticRandom().Pick(kAlphabet); });
    return key;
}

Object* GetChildByPath(Object& root, std::string_view path) {
    std::string forward(path);
    std::ranges::replace(forward, '\\', '/');
    Object* object = &root;
    // The last part ends at the size of the text, which moves `start` past it and ends the loop.
    for (size_t start = 0; start <= forward.size();) {
        const size_t end = std::min(forward.find('/', start), forward.size());
        const std::string_view name = std::string_view(forward).substr(start, end - start);
        // Empty parts, as from a doubled or trailing slash, are skipped. Once a name is not found,
        // `object` stays null through the rest.
        if (object && !name.empty()) object = object->FindDescendant(name);
        start = end + 1;
    }
    // A path without any name never leaves the root, which counts as nothing found.
    return object == &root ? nullptr : object;
}

std::vector<Handle<Object>> AllChild(const Object& parent, bool all) {
    std::vector<Handle<Object>> found;
    CollectChildren(parent, all, found);
    return found;
}

std::vector<Handle<Object>> AndAllChild(Object& parent, bool all) {
    // The parent itself comes first, whatever `all` says.
    std::vector found{Handle<Object>(parent)};
    CollectChildren(parent, all, found);
    return found;
}

void DestroyChilds(Object& parent, [[maybe_unused]] bool immediate) {
    parent.DestroyChildren();
}

Transform* rect(const Component& component) {
    // Null tells the caller that the component does not stand under a canvas.
    return component.object().GetInParents<Canvas>() ? &component.transform() : nullptr;
}

void Reset(Transform& transform) {
    // These are local values, so the object moves to its parent's origin, not the world's.
    transform.position = {0, 0};
    transform.z = 0;
    transform.rotation = 0;
    transform.SetScale(1);
    transform.scaleZ = 1;
}

}  // namespace lark::Utils
