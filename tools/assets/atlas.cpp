/*
 * Turns the SVG sheets under art/ into atlases, each made of packed pages and a text index.
 * Planning reads all sheets at once and cuts their symbols into sprites, grouped by folder, then
 * queues one job for each sprite and one for each atlas. A sprite's job only draws it into the
 * cache, and the atlas's job finds it there, crops it, packs it and publishes the result. Rasters
 * and finished atlases are both cached by their content, so unchanged art is neither drawn nor
 * packed again.
 */
#include "atlas.h"

#include <algorithm>
#include <list>
#include <stdexcept>

#include <fmt/format.h>

#include "packing.h"
#include "sheet.h"

namespace lark::assets {
namespace {

/// Change this whenever the same sprites would give different files.
constexpr std::string_view kAtlasVersion = "atlas 1";
/// Pixels of repeated edge around each sprite, so that filtering never reaches a neighbour.
constexpr int kExtrusion = 2;
/// The sprites under this folder are tapped by their shape, so the index gives it.
constexpr std::string_view kShapedFolder = "rooms/";
// Each band adds four numbers to the sprite's index line, up to 32 in all.
constexpr int kShapeBands = 8;

/// A sprite's pixels, and the part of them that goes on a page.
struct Cutout {
    // Points into the vector given to WriteAtlas, which must outlive the cutout.
    const Sprite* sprite;
    Image image;
    Area kept;
};

// The SVG text itself is the cache key, so equal documents share one raster. The SVG file is only
// there for the converter to read and is removed, which leaves just the PNG in the entry.
fs::path Rasterise(const Cache& cache, const std::string& document) {
    const auto draw = [&](const fs::path& folder) {
        WriteFile(folder / "sprite.svg", document);
        Run({"rsvg-convert", "--output", folder / "sprite.png", folder / "sprite.svg"});
        fs::remove(folder / "sprite.svg");
    };
    return cache.Get(document, draw) / "sprite.png";
}

Cutout CutOut(const Cache& cache, const Sprite& sprite) {
    Image image = Image::FromPng(Rasterise(cache, sprite.document));
    const bool sliced = std::ranges::max(sprite.border) > 0;
    // A sprite with a border on any side keeps its whole raster, empty margins included. The
    // others are cropped to save room on the page.
    const Area kept = sliced ? image.Whole() : image.Painted();
    // The extruded edge takes room on both sides, so the largest sprite is 2 * kExtrusion smaller
    // than a page.
    if (constexpr int kLimit = kMaxPageSide - 2 * kExtrusion; std::max(kept.width, kept.height) > kLimit) {
        throw std::runtime_error(fmt::format("{}: too large: {}x{} pixels, where a page takes {}; lower its data-scale",
                                             sprite.subject, kept.width, kept.height, kLimit));
    }
    return {&sprite, std::move(image), kept};
}

/// Left, bottom, right and top of a part of the raster, in units from the pivot with y up.
std::string Edges(const Cutout& cutout, Area part) {
    const Sprite::ViewBox& box = cutout.sprite->box;
    const Area whole = cutout.image.Whole();
    const auto x = [&](int column) { return box.x + box.width * column / whole.width; };
    // Rows count downwards and units upwards, hence the change of sign. With a box from -50 that
    // is 100 high and a raster of 200 rows, row 0 gives 50 and row 200 gives -50. Subtracting from
    // 0 instead of negating keeps a zero from being printed as "-0".
    const auto y = [&](int row) { return 0 - (box.y + box.height * row / whole.height); };
    return fmt::format("{:g} {:g} {:g} {:g}", x(part.x), y(part.y + part.height), x(part.x + part.width), y(part.y));
}

/// A stack of rectangles, from the top down, that covers the solid part of a sprite.
std::string Shape(const Cutout& cutout) {
    const Area solid = cutout.image.Solid(cutout.kept);
    std::string bands;
    for (int band = 0; band < kShapeBands; ++band) {
        // Multiplying before dividing spreads the remainder, and each band ends where the next
        // begins, so no row is lost. A height of 20 gives bands that start at 0, 2, 5, 7, 10, 12,
        // 15 and 17.
        const int top = solid.y + solid.height * band / kShapeBands;
        const int bottom = solid.y + solid.height * (band + 1) / kShapeBands;
        const Area part = cutout.image.Solid({solid.x, top, solid.width, bottom - top});
        if (part.width > 0) bands += "  " + Edges(cutout, part);
    }
    return bands;
}

// The position is that of the kept pixels, inside the extruded edge. The border is held as left,
// top, right, bottom but written as left, bottom, right, top, the order that Edges uses.
std::string IndexLine(const Cutout& cutout, size_t page, int x, int y) {
    const auto [left, top, right, bottom] = cutout.sprite->border;
    return fmt::format("{} {} {} {} {} {}  {}  {}  {:g} {:g} {:g} {:g}", cutout.sprite->id, page, x, y,
                       cutout.kept.width, cutout.kept.height, Edges(cutout, cutout.kept),
                       Edges(cutout, cutout.image.Whole()), left, bottom, right, top);
}

/// Writes "atlas", "0.page", "1.page" and so on.
void WriteAtlas(const Cache& cache, const std::vector<Sprite>& sprites, bool shaped, const fs::path& folder) {
    std::vector<Cutout> cutouts;
    std::vector<Area> sizes;
    for (const Sprite& sprite : sprites) {
        const Area kept = cutouts.emplace_back(CutOut(cache, sprite)).kept;
        sizes.push_back({.width = kept.width + 2 * kExtrusion, .height = kept.height + 2 * kExtrusion});
    }

    const std::vector<PageLayout> layouts = Pack(sizes);
    // The packer may place sprites in any order, so lines are stored by item and the index keeps
    // the order of the sprites.
    std::vector<std::string> lines(sprites.size());
    for (size_t number = 0; number < layouts.size(); ++number) {
        Image page(layouts[number].width, layouts[number].height);
        for (const auto [item, x, y] : layouts[number].places) {
            // Pack reserved the padded size, so the sprite moves in by kExtrusion and Paste has
            // room for the edge around it. A sprite of 10x6 takes up 14x10.
            page.Paste(cutouts[item].image, cutouts[item].kept, x + kExtrusion, y + kExtrusion, kExtrusion);
            lines[item] = IndexLine(cutouts[item], number, x + kExtrusion, y + kExtrusion);
            lines[item] += (shaped ? Shape(cutouts[item]) : "") + "\n";
        }
        WriteFile(folder / fmt::format("{}.page", number), page.EncodePage());
    }
    WriteFile(folder / "atlas", fmt::format("{}", fmt::join(lines, "")));
}

void MakeAtlas(Build& build, const std::string& name, const std::vector<Sprite>& sprites) {
    // The slash counts: sheets lying directly in art/rooms form the atlas "rooms", which gets no
    // shapes.
    const bool shaped = name.starts_with(kShapedFolder);
    std::string recipe = fmt::format("{}{}", kAtlasVersion, shaped ? " shaped" : "");
    for (const Sprite& sprite : sprites) {
        // The recipe has to name whatever affects the files: the order, ids and borders of the
        // sprites, and a digest in place of each long document.
        recipe += fmt::format("\n{} {} {}", sprite.id, fmt::join(sprite.border, " "), Digest(sprite.document));
    }
    const fs::path made =
        build.cache().Get(recipe, [&](const fs::path& folder) { WriteAtlas(build.cache(), sprites, shaped, folder); });
    for (const fs::path& file : FindFiles(made, "")) {
        build.Publish(file, fmt::format("atlases/{}.{}", name, file.filename().string()));
    }
}

void AddSprites(Build& build, const Sheet& sheet, const std::list<Sheet>& everySheet, std::vector<Sprite>& atlas) {
    std::vector<const Sheet*> scope;
    for (const Sheet& library : everySheet) {
        if (library.Serves(sheet)) scope.push_back(&library);
    }
    // Outer folders first, so that of two style rules the nearer one wins.
    std::ranges::sort(scope, {}, [](const Sheet* each) { return std::pair(each->path().parent_path(), each->path()); });
    scope.push_back(&sheet);

    for (const pugi::xml_node symbol : sheet.symbols()) {
        const std::string subject = fmt::format("{}: {}", sheet.path().string(), symbol.attribute("id").value());
        // A bad symbol becomes a fault of its own and the rest of the sheet is still read. Of two
        // sprites with one id in the same atlas, the first stays.
        build.Try(subject, [&] {
            Sprite sprite = CutSprite(symbol, scope);
            sprite.subject = subject;
            if (const auto twin = std::ranges::find(atlas, sprite.id, &Sprite::id); twin != atlas.end()) {
                throw std::runtime_error("duplicate id, first seen in " + twin->subject);
            }
            atlas.push_back(std::move(sprite));
        });
    }
}

/// The sprites of each atlas, by the atlas's name.
std::map<std::string, std::vector<Sprite>> ReadArt(Build& build, const fs::path& art) {
    std::list<Sheet> sheets;
    for (const fs::path& file : FindFiles(art, ".svg")) {
        build.Try(file, [&] {
            if (file.parent_path() == art) throw std::runtime_error("a sheet must lie in the folder of an atlas");
            sheets.emplace_back(file);
        });
    }

    std::map<std::string, std::vector<Sprite>> atlases;
    for (const Sheet& sheet : sheets) {
        // A sheet without symbols makes no atlas, but it stays in the list and can still serve
        // others as a library.
        if (sheet.symbols().empty()) continue;
        AddSprites(build, sheet, sheets, atlases[sheet.path().parent_path().lexically_relative(art)]);
    }
    return atlases;
}

}  // namespace

void PlanAtlases(Build& build) {
    const fs::path art = build.sources() / "art";
    auto atlases = ReadArt(build, art);
    // Each sprite is a job of its own, so that one large atlas keeps every core busy.
    for (const auto& [name, sprites] : atlases) {
        for (const Sprite& sprite : sprites) {
            // The document is copied because the sprites are moved into the atlas jobs below, and
            // the jobs run after this function has returned. These jobs are queued first, so an
            // atlas mostly finds its rasters ready, and otherwise waits for them or draws them
            // itself.
            build.Add(sprite.subject, [&build, document = sprite.document] { Rasterise(build.cache(), document); });
        }
    }
    for (auto& [name, sprites] : atlases) {
        build.Add(art / name, [&build, name, sprites = std::move(sprites)] { MakeAtlas(build, name, sprites); });
    }
}

void PlanIcon(Build& build) {
    const fs::path icon = build.sources() / "icon.svg";
    if (!fs::exists(icon)) return;
    // The key is the text of the file, so an unchanged icon is not drawn again.
    build.Add(icon, [&build, icon] { build.Publish(Rasterise(build.cache(), ReadFile(icon)), "icon.png"); });
}

}  // namespace lark::assets
