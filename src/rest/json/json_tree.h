#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lark::Pelmo {

/// Its text never quotes the JSON, which may hold a token.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// JSON in which every scalar is text, whether it was sent as a string, a number or a flag.
struct JsonTree {
    enum class Kind { Null, Scalar, Array, Object };

    /// Skips a byte-order mark. Throws `JsonError`.
    static JsonTree Parse(std::string_view json);
    static JsonTree Of(std::string text) { return {.kind = Kind::Scalar, .text = std::move(text)}; }

    /// Without white space, and with every scalar as a string.
    std::string Write() const;

    bool Has(std::string_view member) const { return (*this)[member].kind != Kind::Null; }
    /// A member or an element that is missing is null.
    const JsonTree& operator[](std::string_view member) const;
    const JsonTree& operator[](size_t index) const;
    void Add(std::string_view member, JsonTree value);

    Kind kind = Kind::Null;
    std::string name;  ///< In the object that holds it.
    std::string text;
    std::vector<JsonTree> children;
};

}  // namespace lark::Pelmo
