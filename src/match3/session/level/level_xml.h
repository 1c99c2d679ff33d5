#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "core/int2.h"

/// Strict readers for the values of a level text. Each throws `LevelError` when its value is missing or malformed.
namespace lark::level_xml {

void Load(pugi::xml_document& document, std::string_view text);

/// Loads a document and, while it lives, tells the line of each of its nodes. A reader of a document loaded so names
/// the line of whatever it finds wrong.
class Source {
public:
    Source(pugi::xml_document& document, std::string_view text);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    /// Counts from 1; 0 for a node of no living source.
    static int LineOf(pugi::xml_node node);
    /// The line of a character that the document holds as it was read: in the node's text or an attribute's value.
    static int LineOf(pugi::xml_node node, const char* character);

private:
    int LineAt(ptrdiff_t offset) const;

    pugi::xml_document& document_;
    std::string_view text_;
    /// Where each line but the last ends, so that the reader asks for lines of a long level in no time.
    std::vector<size_t> lineEnds_;
    Source* outer_;
};
/// Indented, and without a declaration.
std::string Print(pugi::xml_node element);

pugi::xml_node Child(pugi::xml_node element, const char* name);
std::string_view Text(pugi::xml_node element, const char* attribute);
int Int(pugi::xml_node element, const char* attribute);
float Float(pugi::xml_node element, const char* attribute);
int2 Coordinate(pugi::xml_node element, const char* attribute);
/// Integers separated by commas; none when the attribute is missing.
std::vector<int> Ints(pugi::xml_node element, const char* attribute);
/// The colours of a level's "mask": none when it is missing or empty, and each item between its commas an integer.
std::vector<int> Mask(pugi::xml_node root);

void Set(pugi::xml_node element, const char* attribute, const std::string& value);
void Set(pugi::xml_node element, const char* attribute, int value);

}  // namespace lark::level_xml
