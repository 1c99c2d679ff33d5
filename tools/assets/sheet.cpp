/*
 * Cuts SVG files of symbols into standalone sprite documents. A Sheet parses one file and sorts
 * its nodes into symbols, styles and helpers found by id. CutSprite takes one symbol, and
 * Definitions follows its references through the sheets in scope to gather what it needs. The
 * nodes passed around are handles into a Sheet's document, so the sheets must outlive their use.
 * What cannot be drawn faithfully is thrown as an exception.
 */
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace lark::assets {
namespace {

using namespace std::string_view_literals;

/// Pixels a side, before trimming. A typing slip must not ask for gigabytes.
constexpr double kMaxCanvas = 8192;

/// rsvg drops whatever has the first; the others would look different from one machine to the next.
constexpr std::array kRefusedElements{"feDropShadow"sv, "text"sv, "image"sv};

template <typename Visit>
void Walk(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) Walk(child, visit);
}

// Raw format adds no indentation or line breaks, so the text depends on the nodes alone.
std::string ToText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// "url(#a) url('#b')" adds a and b. An unclosed or empty url( leaves the position at npos, which
// ends the search.
void AddUrlTargets(std::string_view text, std::vector<std::string>& ids) {
    for (size_t at = 0; (at = text.find("url(", at)) != text.npos;) {
        const size_t start = text.find_first_not_of("'\" #", at + 4);
        at = text.find_first_of("'\" )", start);
        if (start != text.npos) ids.emplace_back(text.substr(start, at - start));
    }
}

/// The ids that a node and its descendants point at.
std::vector<std::string> References(pugi::xml_node top) {
    std::vector<std::string> ids;
    Walk(top, [&](pugi::xml_node node) {
        // A text node's value holds the contents of a <style>, so references made in CSS are found
        // too.
        AddUrlTargets(node.value(), ids);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view value = attribute.value();
            // Matches both href and xlink:href. A value without a leading # is kept whole, so a
            // link to another file fails in Find as an unknown id.
            if (std::string_view(attribute.name()).ends_with("href")) {
                ids.emplace_back(value.substr(value.starts_with('#') ? 1 : 0));
            } else {
                AddUrlTargets(value, ids);
            }
        }
    });
    return ids;
}

/// Gathers the helpers that one symbol needs, and those that they need.
class Definitions {
public:
    // The symbol's inner ids must be gathered first, as Include and Inspect lead to Find, which
    // counts them. Styles go in without being referred to, because their rules apply by selector.
    Definitions(pugi::xml_node symbol, const std::vector<const Sheet*>& scope) : symbol_(symbol), scope_(scope) {
        Walk(symbol, [&](pugi::xml_node node) {
            if (node != symbol && node.attribute("id")) ownIds_.insert(node.attribute("id").value());
        });
        for (const Sheet* sheet : scope) {
            for (const pugi::xml_node style : sheet->styles()) Include(style);
        }
        Inspect(symbol);
    }

    const std::string& text() const { return text_; }

private:
    void Include(pugi::xml_node helper) {
        // Marking a helper before inspecting it stops cycles: if a uses b and b uses a, the second
        // visit to a returns here. The symbol itself is skipped since Drawing writes it out.
        if (helper == symbol_ || !included_.insert(helper).second) return;
        text_ += ToText(helper);
        Inspect(helper);
    }

    void Inspect(pugi::xml_node top) {
        Walk(top, [](pugi::xml_node node) {
            if (std::ranges::count(kRefusedElements, node.name()) > 0) {
                throw std::runtime_error(fmt::format("<{}> cannot be used in a sprite", node.name()));
            }
        });
        for (const std::string& id : References(top)) Include(Find(id));
    }

    // Collects one holder per definition, so an id held both by the symbol and by a library counts
    // twice and is refused instead of one being picked silently.
    pugi::xml_node Find(const std::string& id) const {
        std::vector<pugi::xml_node> holders(ownIds_.count(id), symbol_);
        for (const Sheet* sheet : scope_) {
            for (auto [it, end] = sheet->helpers().equal_range(id); it != end; ++it) holders.push_back(it->second);
        }
        if (holders.empty()) throw std::runtime_error(fmt::format("refers to #{}, which does not exist", id));
        if (holders.size() > 1) throw std::runtime_error(fmt::format("refers to #{}, which is defined twice", id));
        return holders.front();
    }

    pugi::xml_node symbol_;
    // A reference, so the vector must outlive this object.
    const std::vector<const Sheet*>& scope_;
    std::multiset<std::string> ownIds_;
    std::set<pugi::xml_node> included_;
    std::string text_;
};

// Takes "0,0,24,24" as well as "0 0 24 24". One failed read leaves the stream failed, so a single
// check after the loop is enough.
std::array<double, 4> FourNumbers(pugi::xml_node symbol, const char* name) {
    std::string text = symbol.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::array<double, 4> numbers{};
    for (double& number : numbers) words >> number;
    if (!words) throw std::runtime_error(fmt::format("{} needs four numbers", name));
    return numbers;
}

std::array<double, 4> ReadBorder(pugi::xml_node symbol, const Sprite::ViewBox& box) {
    if (!symbol.attribute("data-border")) return {};
    const auto border = FourNumbers(symbol, "data-border");
    // Opposite borders may meet but not overlap: left 8 and right 8 fit a width of 16.
    if (std::ranges::min(border) < 0 || border[0] + border[2] > box.width || border[1] + border[3] > box.height) {
        throw std::runtime_error("data-border does not fit in the viewBox");
    }
    return border;
}

int PixelsFor(double units, double scale) {
    // The small subtraction absorbs floating-point error: 100 units at scale 1.1 come to
    // 110.00000000000001, which would otherwise round up to 111.
    const double pixels = std::ceil(units * scale - 1e-6);
    // Phrased as a negation so that NaN is refused as well. Testing units apart from pixels
    // catches a negative size with a negative scale.
    if (!(units > 0 && pixels >= 1)) throw std::runtime_error("viewBox and data-scale give it no size");
    if (pixels > kMaxCanvas) throw std::runtime_error(fmt::format("too large: {} pixels a side", pixels));
    return static_cast<int>(pixels);
}

/// The symbol as a group, which keeps its classes and paints.
std::string Drawing(pugi::xml_node symbol) {
    // Works on a copy, so the sheet's own symbol keeps its name and attributes.
    pugi::xml_document holder;
    pugi::xml_node group = holder.append_copy(symbol);
    group.set_name("g");
    // Leaving out the id means that renaming a symbol does not change its drawing.
    for (const char* name : {"id", "viewBox", "data-border", "data-scale"}) group.remove_attribute(name);
    return ToText(group);
}

}  // namespace

Sheet::Sheet(fs::path path) : path_(std::move(path)) {
    const std::string text = ReadFile(path_);
    if (const auto result = document_.load_buffer(text.data(), text.size()); !result) {
        // load_buffer parses a copy, so the text is still intact for counting the lines before the
        // fault.
        const auto before = std::string_view(text).substr(0, result.offset);
        throw std::runtime_error(
            fmt::format("line {}: bad XML: {}", 1 + std::ranges::count(before, '\n'), result.description()));
    }
    if (!document_.child("svg")) throw std::runtime_error("the root is not <svg>");

    for (const pugi::xml_node node : document_.child("svg").children()) {
        // In a library a symbol is a helper, open to references from elsewhere. In other sheets it
        // is not indexed, so one symbol cannot refer to another.
        if (node.name() == "symbol"sv && !IsLibrary()) {
            symbols_.push_back(node);
        } else {
            AddHelper(node);
        }
    }
}

void Sheet::AddHelper(pugi::xml_node helper) {
    if (helper.name() == "defs"sv) {
        for (const pugi::xml_node child : helper.children()) AddHelper(child);
    } else if (helper.name() == "style"sv) {
        styles_.push_back(helper);
    } else {
        // Ids at any depth lead to the outermost helper, so a reference to a nested element brings
        // in all that surrounds it. Duplicates are kept for Find to report.
        Walk(helper, [&](pugi::xml_node node) {
            if (node.attribute("id")) helpers_.emplace(node.attribute("id").value(), helper);
        });
    }
}

bool Sheet::Serves(const Sheet& other) const {
    // The empty part adds a trailing separator: art/ui/_lib.svg serves art/ui/icons/a.svg but not
    // art/ui2/a.svg.
    return IsLibrary() && other.path_.string().starts_with((path_.parent_path() / "").string());
}

Sprite CutSprite(pugi::xml_node symbol, const std::vector<const Sheet*>& scope) {
    Sprite sprite{.id = symbol.attribute("id").value()};
    if (sprite.id.empty() || sprite.id.find_first_of(" \t\n/") != std::string::npos) {
        throw std::runtime_error("a symbol's id must be one word");
    }
    const auto [x, y, width, height] = FourNumbers(symbol, "viewBox");
    sprite.box = {x, y, width, height};
    sprite.border = ReadBorder(symbol, sprite.box);

    // The symbol's own scale comes first, then that of the <svg> around it, then 1.
    const double scale = symbol.attribute("data-scale").as_double(symbol.parent().attribute("data-scale").as_double(1));
    // Sizes round up to whole pixels, so the drawing is stretched to fill them: 10 units at scale
    // 1.55 become 16 pixels, not 15.5 and a margin.
    sprite.document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}" )"
        R"(width="{}" height="{}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
        x, y, width, height, PixelsFor(width, scale), PixelsFor(height, scale), Definitions(symbol, scope).text(),
        Drawing(symbol));
    return sprite;
}

}  // namespace lark::assets
