/*
 * Bakes a glyph the first time it is asked for: rasterises it, makes its distance field, packs
 * that into a page and keeps the quad and texture corners. Advances are cached in the same way,
 * and lengths are divided by the raster or texel size to give ems.
 */
#include "engine/text/font.h"

#include "engine/text/distance_field.h"

namespace lark {
namespace {

constexpr int kTexelsPerEm = 64;
// Twice the texel density, because the distance field halves the resolution.
constexpr int kRasterPixelsPerEm = 2 * kTexelsPerEm;
// 0.1875 * 64 is exactly 12. A product with a fraction would be cut here, and the quads, which are
// widened by kReach itself, would no longer match their fields.
constexpr int kReachTexels = static_cast<int>(Font::kReach * kTexelsPerEm);
constexpr int kPageSide = 1024;

}  // namespace

Font& Font::Main() {
    static Font font;
    return font;
}

Font::Font() : typeface_("fonts/main.ttf", kRasterPixelsPerEm) {}

char32_t Font::Printable(char32_t character) const {
    return typeface_.Has(character) ? character : '?';
}

float Font::Advance(char32_t character, char32_t next) {
    // The pair is the key, with the character in the upper 32 bits and its follower in the lower.
    const auto [entry, isNew] = advances_.try_emplace(uint64_t{character} << 32 | next);
    if (isNew) entry->second = static_cast<float>(typeface_.Advance(character, next)) / kRasterPixelsPerEm;
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) entry->second = Bake(character);
    // The reference outlasts later insertions, since an unordered_map does not move its elements
    // when it grows.
    return entry->second;
}

Font::Glyph Font::Bake(char32_t character) {
    const platform::Typeface::Glyph raster = typeface_.Rasterise(character);
    if (raster.coverage.bytes.empty()) return {};

    const platform::Bitmap field = HalfSizeDistanceField(raster.coverage, kReachTexels);
    const glm::ivec2 place = Reserve(field.size);
    // Only after Reserve is the last page the right one, as that may have added it. Glyphs keep
    // its address, which holds because a deque leaves its elements in place when it grows at the
    // end.
    pages_.back().Paste(field, place);

    const Vec2 topLeft = Vec2(raster.topLeft) / float{kRasterPixelsPerEm} + Vec2(-kReach, kReach);
    const Vec2 size = Vec2(field.size) / float{kTexelsPerEm};
    // Rows of the page run downwards and ems upwards, so the lower corner of the quad takes the
    // larger row.
    const Rect texels{place + glm::ivec2(0, field.size.y), place + glm::ivec2(field.size.x, 0)};
    return {&pages_.back(),
            {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)},
            {texels.min / float{kPageSide}, texels.max / float{kPageSide}}};
}

glm::ivec2 Font::Reserve(glm::ivec2 size) {
    // The row is wrapped before the height is tested, because wrapping moves the cursor down. At x
    // = 1000 a field 40 wide would end at 1040, past 1024, and starts a new row below the tallest
    // field of this one. A field must itself fit a page.
    if (cursor_.x + size.x > kPageSide) {
        cursor_ = {0, cursor_.y + rowHeight_};
        rowHeight_ = 0;
    }
    if (pages_.empty() || cursor_.y + size.y > kPageSide) {
        pages_.emplace_back(platform::Bitmap(glm::ivec2(kPageSide), platform::Bitmap::Format::Alpha));
        cursor_ = {};
        rowHeight_ = 0;
    }
    const glm::ivec2 place = cursor_;
    cursor_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return place;
}

}  // namespace lark
