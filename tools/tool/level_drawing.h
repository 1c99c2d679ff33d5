#pragma once

#include "match3/session/level/level_design.h"

namespace lark::tool {

// Small boards are quicker to write, and to read in a test, as rows of symbols than as one `slot` element a cell.
// The tool and the tests draw them so and hand the game the level in its own form.

/// The letters by which a drawing names the physical colours, in their order.
inline constexpr std::string_view kColorLetters = "rgbypo";

/// The symbols by which a drawing names pieces.
class Legend {
public:
    struct Entry {
        std::string symbol;
        SlotContent content;
        std::string numberSets;  ///< The parameter that takes a number written after the symbol.
        bool isSolid = false;    ///< Its cell starts without a chip.
        bool isBig = false;
        /// The number names a cell that is labelled with it, and the parameter takes that cell's position.
        bool isLink = false;
    };

    /// A sign in the drawing of an extension, which turns on a parameter of its cell.
    struct Sign {
        std::string symbol;
        std::string extension;
        std::string sets;
    };

    /// The symbols that every drawing knows.
    static const Legend& Shared();
    /// Its text, a `legend` element.
    static std::string_view SharedText();

    /// Takes in the `c` and `sign` children of a `legend` element, which hide earlier ones of the same symbol.
    void Read(pugi::xml_node element);
    /// Throws `LevelError`.
    const Entry& Get(std::string_view symbol) const;
    /// The sign of that extension with which `text` begins. Throws `LevelError`.
    const Sign& FirstSign(std::string_view text, std::string_view extension) const;
    /// The symbol of a piece's template, or its name when it has none.
    std::string_view SymbolOf(std::string_view name) const;

private:
    std::vector<Entry> entries_;
    std::vector<Sign> signs_;
};

/// A level whose `slots`, and perhaps `exten` elements, hold rows of symbols (docs/campaign.md), and perhaps a
/// `legend` element of symbols of its own, in the form the game reads. Throws `LevelError`.
std::string LevelFromDrawing(std::string_view text);

}  // namespace lark::tool
