/*
 * Reads an XML file into a tree of Markup in which elements and attributes carry their file and
 * line, and throws DataError where the text breaks a rule. Load notes the line ends, parses the
 * text in place and has Converter copy the result; the lookups and list helpers then serve whoever
 * reads the tree.
 */
#include "engine/scene/markup.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/resources.h"

namespace lark {
namespace {

// The root is at depth 0, so 65 levels pass. The limit also bounds the recursion of Convert.
constexpr int kMaxDepth = 64;

// Nodes of a set do not move, so the returned view outlives the caller's string and can be kept in
// a Where.
std::string_view Intern(const std::string& path) {
    static std::set<std::string> paths;
    return *paths.insert(path).first;
}

/// Turns pugixml's tree into ours. The text is parsed in place, so a name's address tells its line.
class Converter {
public:
    // Must run before the parse, which writes into the same text.
    Converter(std::string_view file, const std::string& text) : file_(file), text_(text.data()) {
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    Where At(ptrdiff_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
    }

    Markup Convert(pugi::xml_node node, int depth) const {
        Markup markup{.name = node.name(), .where = At(node.name() - text_)};
        if (depth > kMaxDepth) throw DataError(markup.where, "elements are nested too deeply");

        for (const pugi::xml_attribute attribute : node.attributes()) {
            const Where where = At(attribute.name() - text_);
            if (markup.Find(attribute.name())) {
                throw DataError(where, fmt::format("'{}' is given twice", attribute.name()));
            }
            markup.attributes.push_back({attribute.name(), attribute.value(), where});
        }
        for (const pugi::xml_node child : node.children()) {
            // The default parse options drop comments and blank text, so what is left here is real
            // text or CDATA. It has no name whose address could tell the line, hence the debug
            // offset.
            if (child.type() != pugi::node_element) {
                throw DataError(At(child.offset_debug()), fmt::format("stray text in <{}>", markup.name));
            }
            markup.children.push_back(Convert(child, depth + 1));
        }
        return markup;
    }

private:
    std::string_view file_;
    const char* text_;
    std::vector<ptrdiff_t> lineEnds_;
};

}  // namespace

DataError::DataError(Where where, std::string_view problem)
    : runtime_error(fmt::format("{}:{}: {}", where.file, where.line, problem)) {}

Markup Markup::Load(const std::string& path) {
    std::optional<std::string> text = platform::Resources::Get().Read(path);
    if (!text) throw DataError(fmt::format("{}: no such file", path));

    const Converter converter(Intern(path), *text);
    pugi::xml_document document;
    // Naming the encoding keeps pugixml from converting into another buffer, which would break the
    // address arithmetic in Converter.
    const auto result =
        document.load_buffer_inplace(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw DataError(converter.At(result.offset), result.description());
    return converter.Convert(document.document_element(), 0);
}

const Markup::Attribute* Markup::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// A missing attribute and an empty one look the same here; Find tells them apart.
std::string_view Markup::Get(std::string_view attribute) const {
    const Attribute* found = Find(attribute);
    return found ? std::string_view(found->value) : std::string_view{};
}

const Markup::Attribute& Markup::Require(std::string_view attribute) const {
    const Attribute* found = Find(attribute);
    if (!found) throw DataError(where, fmt::format("<{}> needs '{}'", name, attribute));
    return *found;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Blank parts are dropped: "a, ,b" split at commas gives "a" and "b". The parts are views into
    // the text, which must outlive them.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (const std::string_view part = Trim(text.substr(start, end - start)); !part.empty()) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

}  // namespace lark
