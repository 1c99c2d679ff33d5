#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

/// A place in a resource file.
struct Where {
    std::string_view file;  ///< Its text lasts for the whole run.
    int line = 0;
};

/// A fault in a scene, template or clip. Each line of `what()` reads "file:line: problem".
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    DataError(Where where, std::string_view problem);
};

/// An XML element that remembers where it was written.
struct Markup {
    struct Attribute {
        std::string name;
        std::string value;
        Where where;
    };

    /// The root element of a resource. Throws `DataError` when it is missing or malformed.
    static Markup Load(const std::string& path);

    const Attribute* Find(std::string_view attribute) const;
    /// Empty when the attribute is absent.
    std::string_view Get(std::string_view attribute) const;
    /// Throws `DataError` when the attribute is absent.
    const Attribute& Require(std::string_view attribute) const;

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    Where where;
};

std::string_view Trim(std::string_view text);

/// The trimmed parts of a text between separators, without the empty ones.
std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');

}  // namespace lark
