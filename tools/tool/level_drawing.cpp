/*
 * Turns a level whose board is drawn as rows of symbols into the XML of a finished level. The
 * given XML is first read as an ordinary level; then the drawn cells add slots, chips, blocks and
 * generators, and the drawings inside the extensions add their slot entries. Symbols are looked up
 * in a Legend, the shared one plus whatever the level defines itself. The level is then written
 * out, and the type names are copied over from the input. Errors carry the line of the drawing
 * they arose on.
 */
#include "tool/level_drawing.h"

#include <set>

#include <fmt/core.h>

#include "core/collections.h"
#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"
#include "match3/session/level/level_xml.h"

namespace lark::tool {
namespace {

// No slot is made for such a cell, but it still has to be drawn, as it counts towards the width of
// its row.
constexpr std::string_view kHole = "#";
// Leaves a slot without the plain chip that it would get by default.
constexpr std::string_view kNoChip = "_";
// On the board this is an ordinary chip; in the drawing of an extension it marks a cell without an
// entry.
constexpr std::string_view kPlainChip = ".";
constexpr char kLabel = '@';
constexpr const char* kDefaultGenerator = "GEN";
constexpr std::string_view kNoGenerators = "none";

// Piece symbols hold no small letters or digits, because Mark::Parse ends a symbol at the first of
// these. A number sets "layer" unless the entry names another parameter, and a solid piece keeps
// the default chip out of its cell.
constexpr std::string_view kSharedLegend = R"xml(
<legend>
  <c symbol="." name="SimpleChip" type="0"/>

  <c symbol="H" name="HorizontalBomb" type="0"/>
  <c symbol="V" name="VerticalBomb" type="0"/>
  <c symbol="B" name="SimpleBomb" type="0"/>
  <c symbol="R" name="RocketChip" type="0"/>
  <c symbol="C" name="Cake" type="0"/>
  <c symbol="K" name="ColoredCake" type="0"/>
  <!-- The bombs of tap levels. -->
  <c symbol="TH" name="GrayHorizontalBomb" type="0"/>
  <c symbol="TV" name="GrayVerticalBomb" type="0"/>
  <c symbol="TB" name="GrayBomb" type="0"/>
  <c symbol="TK" name="GrayCake" type="0"/>

  <c symbol="DY" name="Dynamite" type="0"/>
  <c symbol="ST" name="StoneChip" type="0"><p name="color" color="101"/></c>
  <c symbol="LV" name="LavaChip" type="0"><p name="color" color="101"/></c>
  <c symbol="PB" name="PaintBucket" type="0"><p name="color" color="101"/></c>
  <c symbol="LB" name="LifeBuoyChip" type="0"/>
  <c symbol="IN" name="Ingredient" type="0"><p name="color" color="101"/></c>
  <c symbol="PE" name="Pearl" type="0"><p name="color" color="102"/></c>

  <c symbol="MB" name="MetalBox" type="1" solid="true"><p name="layer" value="1"/><p name="color" color="101"/></c>
  <c symbol="BU" name="BubbleBlock" type="1"><p name="layer" value="1"/></c>
  <c symbol="LK" name="LockBlock" type="1"><p name="layer" value="1"/></c>
  <c symbol="GB" name="GiftBoxBlocker" type="1" solid="true"><p name="layer" value="1"/></c>
  <c symbol="SW" name="Sandwich" type="1" solid="true"><p name="layer" value="1"/></c>
  <c symbol="JL" name="GellyBlocker" type="1" solid="true"><p name="layer" value="1"/></c>
  <c symbol="LP" name="LampBlock" type="1" solid="true"><p name="layer" value="1"/></c>
  <c symbol="IC" name="Ice" type="1"/>
  <c symbol="X" name="UndeadBlocker" type="1" solid="true"/>

  <!-- A big piece is drawn at its bottom left cell. Draw the other cells of a big block empty, as _. -->
  <c symbol="SAFE" name="SafeBoxBlocker" type="1" solid="true" big="true"/>
  <c symbol="PAL" name="ColorPaletteBlocker" type="1" solid="true" big="true"><p name="layer" value="1"/></c>
  <c symbol="SHELL" name="Shell" type="1" solid="true" big="true"/>
  <c symbol="BEAR" name="GummyBear" type="2" big="true"/>

  <c symbol="G" name="Glass" type="2"><p name="layer" value="1"/></c>
  <c symbol="CP" name="Carpet" type="2"><p name="layer" value="1"/></c>
  <c symbol="DT" name="Dirt" type="2"><p name="layer" value="1"/></c>
  <c symbol="WT" name="Water" type="2"/>
  <c symbol="HD" name="IngredientHolder" type="2"/>

  <c symbol="GEN" name="Generator" type="2"/>
  <c symbol="GIN" name="Generator" type="2"><p name="condition_Ingredient" value="1"/></c>
  <!-- TP1 leads to the cell that is labelled @1. -->
  <c symbol="TP" name="Teleport" type="2" number="target" link="true"/>

  <sign symbol="|" exten="Wall" sets="v"/>
  <sign symbol="_" exten="Wall" sets="h"/>
  <sign symbol="→" exten="AntiGravitation" sets="Right"/>
  <sign symbol="↑" exten="AntiGravitation" sets="Top"/>
  <sign symbol="←" exten="AntiGravitation" sets="Left"/>
  <sign symbol="↓" exten="AntiGravitation" sets="Bottom"/>
</legend>
)xml";

/// A piece as it is drawn: a symbol, then a colour letter, then a number. Each may be left out.
struct Mark {
    // "G2" is the symbol G with the number 2, "H" has no number, and "2" alone is a plain chip
    // with the number 2.
    static Mark Parse(std::string_view text) {
        Mark mark{.symbol = text.substr(0, text.find_first_of("abcdefghijklmnopqrstuvwxyz0123456789"))};
        // Cut off before the default symbol is filled in, or the length of "." would take a
        // character from the rest.
        std::string_view rest = text.substr(mark.symbol.size());
        if (mark.symbol.empty()) mark.symbol = kPlainChip;

        if (!rest.empty() && kColorLetters.find(rest[0]) != std::string_view::npos) {
            // The letters and the colours are matched by position, so both lists have to keep the
            // same order.
            mark.color = ItemColorUtils::physiscalColors[kColorLetters.find(rest[0])];
            rest.remove_prefix(1);
        }
        if (!rest.empty() && !ParseValue(rest, mark.number.emplace())) {
            throw LevelError(fmt::format("'{}' is not a symbol, a colour letter and a number", text));
        }
        return mark;
    }

    // A view into the drawing or a constant, so the text must outlive the mark.
    std::string_view symbol;
    std::optional<ItemColor> color;
    std::optional<int> number;
};

// The text points into the loaded document, which has to stay in place while cells are in use.
struct DrawnCell {
    int2 position;
    std::string_view text;
    int line = 0;
};

/// Whatever the function throws is found on that line, unless it knows its own.
template <class Function>
void OnLine(int line, Function&& function) {
    try {
        function();
    } catch (const LevelError& error) {
        throw error.At(line);
    }
}

/// From the top left, without the holes. None for an element that has no text.
std::vector<DrawnCell> CellsDrawnIn(pugi::xml_node element, int2 size) {
    // The text node itself is needed to work out the line of each row, since the drawing may begin
    // further down than its element.
    const pugi::xml_node_type type = element.first_child().type();
    const pugi::xml_node text =
        type == pugi::node_pcdata || type == pugi::node_cdata ? element.first_child() : pugi::xml_node();
    const std::vector<std::string_view> rows = SplitList(element.text().get(), '\n');
    if (rows.empty()) return {};
    if (std::ssize(rows) != size.y) {
        throw LevelError(fmt::format("{} rows are drawn in <{}>, not {}", rows.size(), element.name(), size.y),
                         level_xml::Source::LineOf(element));
    }

    std::vector<DrawnCell> drawn;
    for (int row = 0; row < size.y; ++row) {
        const int line = level_xml::Source::LineOf(text, rows[row].data());
        const std::vector<std::string_view> cells = SplitList(rows[row], ' ');
        if (std::ssize(cells) != size.x) {
            throw LevelError(fmt::format("row {} ({}) has {} cells, not {}", row + 1, rows[row], cells.size(), size.x),
                             line);
        }
        for (int x = 0; x < size.x; ++x) {
            // Rows are drawn from the top while y counts from the bottom: on a board 9 high the
            // first row is y 8 and the last y 0.
            if (cells[x] != kHole) drawn.push_back({{x, size.y - 1 - row}, cells[x], line});
        }
    }
    return drawn;
}

// Exactly one cell must carry the label; none or several is an error. Whole parts are compared, so
// @1 is not found in @10.
int2 CellLabelled(std::string_view link, int number, const std::vector<DrawnCell>& cells) {
    const std::string label = fmt::format("{}{}", kLabel, number);
    const auto isLabelled = [&](const DrawnCell& cell) {
        return std::ranges::count(SplitList(cell.text, '+'), label) > 0;
    };
    if (Utils::Count(cells, isLabelled) != 1) {
        throw LevelError(fmt::format("one cell must be {}, for '{}'", label, link));
    }
    return std::ranges::find_if(cells, isLabelled)->position;
}

void AddCell(const DrawnCell& cell, const std::vector<DrawnCell>& all, const Legend& legend, LevelDesign& level) {
    SlotSettings slot{.position = cell.position, .line = cell.line};
    // Stays true until an empty mark or a solid piece in the cell clears it.
    bool wantsChip = true;
    for (const std::string_view text : SplitList(cell.text, '+')) {
        // Labels add nothing to the slot. They are there for CellLabelled to find.
        if (text.starts_with(kLabel)) continue;
        if (text == kNoChip) {
            wantsChip = false;
            continue;
        }
        const Mark mark = Mark::Parse(text);
        const Legend::Entry& entry = legend.Get(mark.symbol);
        // A copy, so that the colour, number and line set below do not change the legend for later
        // cells.
        SlotContent content = entry.content;
        content.line = cell.line;
        if (mark.color) content["color"].ItemColor = *mark.color;
        if (entry.isLink) {
            // The number of a link names a label: TP1 gets the coordinate of the cell with @1,
            // wherever it is drawn, which is why all the cells are passed in. A link without a
            // number leads to @0.
            content[entry.numberSets].Coordinate = CellLabelled(text, mark.number.value_or(0), all);
        } else if (mark.number) {
            content[entry.numberSets].SetInt(*mark.number);
        }

        if (entry.isSolid) wantsChip = false;
        if (entry.isBig) {
            // Big pieces belong to the level and not to a slot. The slot below them is still made,
            // and a solid one leaves it without a default chip.
            level.bigObjects->push_back({cell.position, std::move(content)});
        } else {
            slot.content.push_back(std::move(content));
        }
    }
    // A drawn chip takes precedence, so "H" gives just the bomb, while "G2" gives glass of layer 2
    // with a plain chip on it.
    if (wantsChip && !slot.chip()) slot.SetChip(legend.Get(kPlainChip).content);
    level.slots.push_back(std::move(slot));
}

}  // namespace

// Built on the first call and shared from then on. A level that brings its own symbols extends a
// copy.
const Legend& Legend::Shared() {
    static const Legend kShared = [] {
        pugi::xml_document document;
        level_xml::Load(document, SharedText());
        Legend legend;
        legend.Read(document.document_element());
        return legend;
    }();
    return kShared;
}

std::string_view Legend::SharedText() {
    return kSharedLegend;
}

void Legend::Read(pugi::xml_node element) {
    for (const pugi::xml_node child : element.children("c")) {
        // New entries go to the front, and lookups take the first match. A level's legend, read
        // after the shared one, can therefore redefine a symbol.
        entries_.insert(entries_.begin(), {.symbol = std::string(level_xml::Text(child, "symbol")),
                                           .content = SlotContent::Deserialize(child),
                                           .numberSets = child.attribute("number").as_string("layer"),
                                           .isSolid = child.attribute("solid").as_bool(),
                                           .isBig = child.attribute("big").as_bool(),
                                           .isLink = child.attribute("link").as_bool()});
    }
    for (const pugi::xml_node child : element.children("sign")) {
        signs_.push_back(
            {child.attribute("symbol").value(), child.attribute("exten").value(), child.attribute("sets").value()});
    }
}

// Matches the start of the text, as a cell may hold several signs in a row. Signs without a symbol
// are passed over: they would match anything and remove nothing, and the loop in
// ReadExtensionDrawing would not end. If one sign begins with another, the one listed first wins.
const Legend::Sign& Legend::FirstSign(std::string_view text, std::string_view extension) const {
    const auto found = std::ranges::find_if(signs_, [&](const Sign& sign) {
        return sign.extension == extension && !sign.symbol.empty() && text.starts_with(sign.symbol);
    });
    if (found == signs_.end()) throw LevelError(fmt::format("{} has no sign '{}'", extension, text));
    return *found;
}

const Legend::Entry& Legend::Get(std::string_view symbol) const {
    const auto found = std::ranges::find(entries_, symbol, &Entry::symbol);
    if (found == entries_.end()) throw LevelError(fmt::format("the legend has no symbol '{}'", symbol));
    return *found;
}

// A name without an entry stands for itself. The result points into the legend or into the
// argument, so it lasts no longer than they do. Where several entries share a name, the one read
// last is given.
std::string_view Legend::SymbolOf(std::string_view name) const {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.content.name == name; });
    return found != entries_.end() ? std::string_view(found->symbol) : name;
}

namespace {

void ReadBoardDrawing(pugi::xml_node root, LevelDesign& level) {
    const pugi::xml_node slots = root.child("slots");
    const std::vector<DrawnCell> cells = CellsDrawnIn(slots, level.area().size);
    // Without a drawing the level keeps the slots that it was read with.
    if (cells.empty()) return;

    Legend legend = Legend::Shared();
    legend.Read(root.child("legend"));
    const std::string_view generator = slots.attribute("generators").as_string(kDefaultGenerator);

    std::set<int> begunColumns;
    for (const DrawnCell& cell : cells) {
        OnLine(cell.line, [&] {
            AddCell(cell, cells, legend, level);
            // Cells come row by row from the top, so the first one met in a column is its highest
            // that is not a hole. If the top row has a hole at x 3, the generator of that column
            // goes into the first cell below it.
            const bool isTop = begunColumns.insert(cell.position.x).second;
            // A labelled cell is where a link leads, so its chips come from there and it gets no
            // generator.
            const bool isFedByLink = cell.text.find(kLabel) != std::string_view::npos;
            if (isTop && !isFedByLink && generator != kNoGenerators) {
                level.slots.back().content.push_back(legend.Get(generator).content);
                level.slots.back().content.back().line = cell.line;
            }
        });
    }
}

void ReadExtensionDrawing(pugi::xml_node element, int2 boardSize, ILevelExtension::LevelExtensionInfo& info) {
    for (auto [position, text, line] : CellsDrawnIn(element, boardSize)) {
        // An entry already given in the XML takes precedence over the drawing.
        if (text == kPlainChip || info.GetSlot(position)) continue;
        SlotExtension& entry = info.slotParameters.emplace_back();
        entry.coord = position;
        OnLine(line, [&] {
            // Each turn takes one sign off the text, so "|_" in a drawing of walls sets both v and
            // h. Text that matches no sign throws, so the loop ends either way.
            while (!text.empty()) {
                const Legend::Sign& sign = Legend::Shared().FirstSign(text, element.attribute("type").value());
                entry[sign.sets].SetBool(true);
                text.remove_prefix(sign.symbol.size());
            }
        });
    }
}

}  // namespace

std::string LevelFromDrawing(std::string_view text) {
    pugi::xml_document document;
    const level_xml::Source source(document, text);
    const pugi::xml_node root = document.document_element();
    LevelDesign level = LevelDesign::Deserialize(root);
    ReadBoardDrawing(root, level);
    // Advances once for each element that has a type. This relies on the level holding one
    // extension for each of them, in the same order.
    auto info = level.extensions.begin();
    for (const pugi::xml_node element : root.child("extensions").children()) {
        if (element.type() != pugi::node_element || !element.attribute("type")) continue;
        ReadExtensionDrawing(element, level.area().size, *info++);
    }

    // The writer names templates that the registry holds; a drawing may be written before they are loaded.
    pugi::xml_document written;
    level_xml::Load(written, level.Serialize("level"));
    const pugi::xml_node out = written.document_element();
    // An attribute that the input lacks comes out empty.
    for (const char* name : {"type", "bonus"}) out.attribute(name).set_value(root.attribute(name).value());
    for (const char* list : {"goals", "extensions"}) {
        std::vector<pugi::xml_node> given;
        for (const pugi::xml_node entry : root.child(list).children()) {
            if (entry.type() == pugi::node_element && entry.attribute("type")) given.push_back(entry);
        }
        // The written entries are paired with the given ones by position, so both lists must have
        // the same length and order. The filter above leaves out comments and entries without a
        // type, which would shift the pairs.
        auto next = given.begin();
        for (pugi::xml_node entry : out.child(list).children()) {
            pugi::xml_attribute type =
                entry.attribute("type") ? entry.attribute("type") : entry.append_attribute("type");
            type.set_value((next++)->attribute("type").value());
        }
    }
    return level_xml::Print(out);
}

}  // namespace lark::tool
