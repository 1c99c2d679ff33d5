#include "match3/session/level/level_xml.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"
#include "match3/session/level/level_design.h"

namespace lark::level_xml {
namespace {

// Head of this thread's chain of living sources, linked through outer_. A node read on another
// thread finds no line here.
thread_local Source* innermost = nullptr;

int LineAt(std::string_view text, ptrdiff_t offset) {
    if (offset < 0 || static_cast<size_t>(offset) > text.size()) return 0;
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, static_cast<size_t>(offset)), '\n'));
}

// Takes the line of the value itself, which differs from the element's when a tag runs over
// several lines. The attribute must exist, since its value's address is what gives the line.
[[noreturn]] void ThrowBadValue(pugi::xml_node element, const char* attribute, std::string_view wanted) {
    const char* const value = element.attribute(attribute).value();
    throw LevelError(fmt::format("{}=\"{}\" of <{}> is not {}", attribute, value, element.name(), wanted),
                     Source::LineOf(element, value));
}

template <class Number>
Number ReadNumber(std::string_view text, pugi::xml_node element, const char* attribute, std::string_view wanted) {
    Number value{};
    if (!ParseValue(Trim(text), value)) ThrowBadValue(element, attribute, wanted);
    return value;
}

}  // namespace

void Load(pugi::xml_document& document, std::string_view text) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    // No Source is in the chain for this document yet, so the line is counted straight from the
    // text.
    if (!result) throw LevelError(result.description(), LineAt(text, result.offset));
}

// Keeps a view of the text, which must outlive this object.
Source::Source(pugi::xml_document& document, std::string_view text)
    : document_(document), text_(text), outer_(innermost) {
    Load(document, text);
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        lineEnds_.push_back(at);
    }
    // Comes last: if Load throws, the destructor does not run, and a link made earlier would leave
    // innermost pointing at a dead object.
    innermost = this;
}

int Source::LineAt(ptrdiff_t offset) const {
    if (offset < 0 || static_cast<size_t>(offset) > text_.size()) return 0;
    const auto ends = std::ranges::lower_bound(lineEnds_, static_cast<size_t>(offset));
    return 1 + static_cast<int>(ends - lineEnds_.begin());
}

// Sources must die in the reverse order of their making and on the same thread, as nested scopes
// do, or the chain would lead to a dead one.
Source::~Source() {
    innermost = outer_;
}

int Source::LineOf(pugi::xml_node node) {
    for (const Source* source = innermost; source; source = source->outer_) {
        if (node.root() == source->document_) return source->LineAt(node.offset_debug());
    }
    return 0;
}

int Source::LineOf(pugi::xml_node node, const char* character) {
    const ptrdiff_t offset = node.offset_debug();
    if (offset < 0) return 0;
    // An element's offset is that of its name, a text's that of its value, and both lie in the text as it was read.
    const char* const buffer = (node.type() == pugi::node_element ? node.name() : node.value()) - offset;
    for (const Source* source = innermost; source; source = source->outer_) {
        if (node.root() == source->document_) return source->LineAt(character - buffer);
    }
    return 0;
}

std::string Print(pugi::xml_node element) {
    // Straight into the text: the board is printed at every move, to be saved.
    struct Appender final : pugi::xml_writer {
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    } appender;
    element.print(appender, "  ");
    // A member is not moved by a plain return, so without the move the whole text would be copied.
    return std::move(appender.text);
}

pugi::xml_node Child(pugi::xml_node element, const char* name) {
    const pugi::xml_node child = element.child(name);
    if (!child) throw LevelError(fmt::format("<{}> needs <{}>", element.name(), name), Source::LineOf(element));
    return child;
}

// The view points into the document and is good while that lives and the attribute is unchanged.
// An attribute that is present but empty passes here.
std::string_view Text(pugi::xml_node element, const char* attribute) {
    const pugi::xml_attribute found = element.attribute(attribute);
    if (!found) throw LevelError(fmt::format("<{}> needs '{}'", element.name(), attribute), Source::LineOf(element));
    return found.value();
}

int Int(pugi::xml_node element, const char* attribute) {
    return ReadNumber<int>(Text(element, attribute), element, attribute, "an integer");
}

float Float(pugi::xml_node element, const char* attribute) {
    return ReadNumber<float>(Text(element, attribute), element, attribute, "a number");
}

int2 Coordinate(pugi::xml_node element, const char* attribute) {
    int2 value;
    if (!ParseValue(Text(element, attribute), value)) ThrowBadValue(element, attribute, "of the form (x, y)");
    return value;
}

std::vector<int> Ints(pugi::xml_node element, const char* attribute) {
    std::vector<int> values;
    for (const std::string_view item : SplitList(element.attribute(attribute).value())) {
        // The error quotes the whole attribute, not the item that failed.
        values.push_back(ReadNumber<int>(item, element, attribute, "a list of integers"));
    }
    return values;
}

std::vector<int> Mask(pugi::xml_node root) {
    const std::string_view text = root.attribute("mask").value();
    std::vector<int> values;
    // Splits by hand to keep empty items, so that they reach ReadNumber. The loop runs while start
    // equals the size for the sake of a last comma: "1," gives "1" and then an empty item at 2.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        values.push_back(ReadNumber<int>(text.substr(start, end - start), root, "mask", "a list of integers"));
        start = end + 1;
    }
    return values;
}

// Appends without looking for an attribute of that name, so a second call for the same name would
// write it twice. Meant for elements freshly made.
void Set(pugi::xml_node element, const char* attribute, const std::string& value) {
    element.append_attribute(attribute) = value.c_str();
}

void Set(pugi::xml_node element, const char* attribute, int value) {
    element.append_attribute(attribute) = value;
}

}  // namespace lark::level_xml
