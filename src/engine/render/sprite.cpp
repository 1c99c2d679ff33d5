/*
 * Reads the text index of an art folder the first time one of its sprites is asked for, and finds
 * sprites in it by name. Later searches in that folder are map lookups. Records stay in place for
 * the rest of the run, which lets a Sprite be a bare pointer.
 */
#include "engine/render/sprite.h"

#include <map>
#include <sstream>

#include "engine/render/texture.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace lark {
namespace {

/// A smaller sprite gains less from being drawn without blending than it loses by leaving its batch.
constexpr float kBackgroundPixels = 256 * 256;

/// The sprites of one art folder.
struct Atlas {
    // A map does not move its elements as it grows, so pointers to these pages and sprites stay
    // good.
    std::map<int, Texture> pages;
    std::map<std::string, SpriteData, std::less<>> sprites;
};

std::istream& operator>>(std::istream& in, Vec2& vector) {
    return in >> vector.x >> vector.y;
}

void ReadIndex(Atlas& atlas, std::string_view folder) {
    const std::string path = fmt::format("atlases/{}.atlas", folder);
    // A missing file counts as an empty one: the folder then has no sprites and is not read again.
    std::istringstream index(platform::Resources::Get().Read(path).value_or(""));
    std::string line;
    for (int number = 1; std::getline(index, line); ++number) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string id;
        int page = 0;
        Vec2 size{};
        SpriteData sprite;
        // An id, a page and sixteen numbers are required, and bands may follow.
        fields >> id >> page >> sprite.texels.min >> size >> sprite.trim.min >> sprite.trim.max >> sprite.box.min >>
            sprite.box.max >> sprite.borderMin >> sprite.borderMax;
        if (!fields) {
            Log::Fault("{}:{}: not a sprite", path, number);
            continue;
        }
        // Takes four numbers at a time, and an incomplete group at the end is dropped.
        for (Rect band; fields >> band.min >> band.max;) sprite.bands.push_back(band);
        sprite.name = fmt::format("{}/{}", folder, id);
        sprite.texels.max = sprite.texels.min + size;
        // The first sprite of a page creates its texture and the others share it.
        sprite.texture = &atlas.pages.try_emplace(page, fmt::format("atlases/{}.{}.page", folder, page)).first->second;
        // The limit is on area, so 512 by 128 texels just qualify.
        if (size.x * size.y >= kBackgroundPixels) sprite.texture->WatchOpacity(sprite.texels);
        atlas.sprites.emplace(id, std::move(sprite));
    }
}

const Atlas& AtlasOf(std::string_view folder) {
    // Never freed: statics may hold sprites.
    static auto& atlases = *new std::map<std::string, Atlas, std::less<>>;
    auto found = atlases.find(folder);
    if (found == atlases.end()) {
        // The atlas goes into the map before it is filled, because its sprites point at its own
        // pages and it must not move afterwards.
        found = atlases.try_emplace(std::string(folder)).first;
        ReadIndex(found->second, folder);
    }
    return found->second;
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    // Only the last slash divides the name, so "a/b/c" is sprite "c" of folder "a/b".
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};
    const auto& sprites = AtlasOf(name.substr(0, slash)).sprites;
    const auto found = sprites.find(name.substr(slash + 1));
    return found == sprites.end() ? Sprite() : Sprite(found->second);
}

}  // namespace lark
