#pragma once

#include <array>
#include <map>

#include <pugixml.hpp>

#include "files.h"

namespace lark::assets {

/// One symbol of a sheet, cut loose from it.
struct Sprite {
    struct ViewBox {
        double x = 0, y = 0, width = 0, height = 0;
    };

    std::string id;
    std::string subject;  ///< Its file and id, for faults.
    ViewBox box;
    std::array<double, 4> border{};  ///< Left, top, right, bottom, in units.
    /// An SVG document of the symbol and only the helpers it needs, so that editing others does not redraw it.
    std::string document;
};

/// An SVG file of symbols, or a library of helpers for such files.
class Sheet {
public:
    /// Throws if the file is not an SVG document.
    explicit Sheet(fs::path path);

    const fs::path& path() const { return path_; }
    bool IsLibrary() const { return path_.filename().string().starts_with('_'); }
    /// Whether `other` may use this file's helpers.
    bool Serves(const Sheet& other) const;

    const std::vector<pugi::xml_node>& symbols() const { return symbols_; }
    const std::vector<pugi::xml_node>& styles() const { return styles_; }
    /// Each id outside the symbols, with the top-level helper that holds it.
    const std::multimap<std::string, pugi::xml_node>& helpers() const { return helpers_; }

private:
    void AddHelper(pugi::xml_node node);

    fs::path path_;
    pugi::xml_document document_;
    std::vector<pugi::xml_node> symbols_;
    std::vector<pugi::xml_node> styles_;
    std::multimap<std::string, pugi::xml_node> helpers_;
};

/// Cuts a symbol loose, with what it uses of the sheets in `scope`. Throws if it would not draw as written.
Sprite CutSprite(pugi::xml_node symbol, const std::vector<const Sheet*>& scope);

}  // namespace lark::assets
