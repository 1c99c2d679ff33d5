/*
 * Turns a level's text drawing into slots, chips, big objects and generators. `ReadBoardDrawing`
 * checks the drawing against the board's size, lays the level's own legend over the shared one,
 * and hands each cell that is no hole to `AddCell`. That splits the cell into marks, looks up each
 * symbol in the legend and fills in its colour and number. The level's size must be known
 * beforehand, and a drawing that does not fit it or uses an unknown symbol ends in a `LevelError`.
 */
#include "match3/session/level/board_drawing.h"

#include <fmt/core.h>

#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"
#include "match3/session/level/level_xml.h"
#include "platform/resources.h"

namespace lark {
namespace {

constexpr std::string_view kHole = "#";
constexpr std::string_view kNoChip = "_";
constexpr std::string_view kPlainChip = ".";
constexpr const char* kDefaultGenerator = "GEN";
constexpr std::string_view kNoGenerators = "none";

/// A piece as it is drawn: a symbol, then a colour letter, then a number. Each may be left out.
struct Mark {
    // The symbol runs up to the first lowercase letter or digit, so `GEN` is one symbol and `T2`
    // is the symbol `T` with the number 2. A bare `3` has no symbol and becomes a plain chip with
    // the number 3.
    static Mark Parse(std::string_view text) {
        Mark mark{.symbol = text.substr(0, text.find_first_of("abcdefghijklmnopqrstuvwxyz0123456789"))};
        std::string_view rest = text.substr(mark.symbol.size());
        if (mark.symbol.empty()) mark.symbol = kPlainChip;

        if (!rest.empty() && kColorLetters.find(rest[0]) != std::string_view::npos) {
            mark.color = ItemColorUtils::physiscalColors[kColorLetters.find(rest[0])];
            rest.remove_prefix(1);
        }
        // Whatever follows the colour must be a number. A letter that names no colour also lands
        // here and is refused.
        if (!rest.empty() && !ParseValue(rest, mark.number.emplace())) {
            throw LevelError(fmt::format("'{}' is not a symbol, a colour letter and a number", text));
        }
        return mark;
    }

    std::string_view symbol;
    std::optional<ItemColor> color;
    std::optional<int> number;
};

// Several pieces may share a cell, joined by `+`. The cell gets a plain chip by default, unless it
// holds `_`, a solid piece or a chip of its own.
void AddCell(std::string_view cell, int2 position, const Legend& legend, LevelDesign& level) {
    SlotSettings slot{.position = position};
    bool wantsChip = true;
    for (const std::string_view text : SplitList(cell, '+')) {
        if (text == kNoChip) {
            wantsChip = false;
            continue;
        }
        const Mark mark = Mark::Parse(text);
        const Legend::Entry& entry = legend.Get(mark.symbol);
        SlotContent content = entry.content;
        if (mark.color) content["color"].ItemColor = *mark.color;
        // The legend entry names the parameter that the number fills, which is `layer` unless it
        // says otherwise.
        if (mark.number) content[entry.numberSets].SetInt(*mark.number);

        if (entry.isSolid) wantsChip = false;
        if (entry.isBig) {
            // A big object is listed on the level, not in the slot, so the cell beneath still gets
            // its chip unless the entry is solid.
            level.bigObjects.push_back({position, std::move(content)});
        } else {
            slot.content.push_back(std::move(content));
        }
    }
    if (wantsChip && !slot.chip()) slot.SetChip(legend.Get(kPlainChip).content);
    level.slots.push_back(std::move(slot));
}

}  // namespace

const Legend& Legend::Shared() {
    // Built on the first call and kept for the whole run.
    static const Legend kShared = [] {
        pugi::xml_document document;
        level_xml::Load(document, platform::Resources::Get().Read("level-legend.xml").value_or(""));
        Legend legend;
        legend.Read(document.document_element());
        return legend;
    }();
    return kShared;
}

void Legend::Read(pugi::xml_node element) {
    for (const pugi::xml_node child : element.children("c")) {
        // New entries go to the front and lookups take the first match, so a level's own `X` hides
        // a shared `X` read before it.
        entries_.insert(entries_.begin(), {.symbol = std::string(level_xml::Text(child, "symbol")),
                                           .content = SlotContent::Deserialize(child),
                                           .numberSets = child.attribute("number").as_string("layer"),
                                           .isSolid = child.attribute("solid").as_bool(),
                                           .isBig = child.attribute("big").as_bool()});
    }
}

const Legend::Entry& Legend::Get(std::string_view symbol) const {
    const auto found = std::ranges::find(entries_, symbol, &Entry::symbol);
    if (found == entries_.end()) throw LevelError(fmt::format("the legend has no symbol '{}'", symbol));
    return *found;
}

// A name with no symbol is returned as it came. The view points into the legend or into the
// caller's string, and must not outlive it.
std::string_view Legend::SymbolOf(std::string_view name) const {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.content.name == name; });
    return found != entries_.end() ? std::string_view(found->symbol) : name;
}

void ReadBoardDrawing(pugi::xml_node root, LevelDesign& level) {
    const pugi::xml_node slots = root.child("slots");
    const std::vector<std::string_view> rows = SplitList(slots.text().get(), '\n');
    if (rows.empty()) return;

    const int2 size = level.area().size;
    if (std::ssize(rows) != size.y) throw LevelError(fmt::format("{} rows are drawn, not {}", rows.size(), size.y));

    // A copy, so that one level's symbols do not reach the next level.
    Legend legend = Legend::Shared();
    legend.Read(root.child("legend"));
    const std::string_view generator = slots.attribute("generators").as_string(kDefaultGenerator);

    std::vector<bool> hasTopCell;
    for (int row = 0; row < size.y; ++row) {
        const std::vector<std::string_view> cells = SplitList(rows[row], ' ');
        if (std::ssize(cells) != size.x) {
            throw LevelError(fmt::format("row {} has {} cells, not {}", row + 1, cells.size(), size.x));
        }
        hasTopCell.resize(cells.size());
        for (int x = 0; x < size.x; ++x) {
            if (cells[x] == kHole) continue;
            // Rows are drawn from the top, but y counts from the bottom: with 9 rows, row 0
            // becomes y 8 and row 8 becomes y 0.
            AddCell(cells[x], {x, size.y - 1 - row}, legend, level);
            // The first cell met in a column is its highest, and gets the generator. With a hole
            // in row 0 and a cell in row 1, row 1 gets it. `back()` is the slot that `AddCell` has
            // just pushed.
            if (!hasTopCell[x] && generator != kNoGenerators) {
                level.slots.back().content.push_back(legend.Get(generator).content);
            }
            hasTopCell[x] = true;
        }
    }
}

}  // namespace lark
