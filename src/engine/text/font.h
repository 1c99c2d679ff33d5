#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/texture.h"
#include "platform/typeface.h"

namespace lark {

/// The game's font. Lengths are ems. Glyphs are distance fields, made when first drawn, so one serves every size,
/// weight and outline.
class Font {
public:
    /// How far outside its ink a glyph's field reaches.
    static constexpr float kReach = 0.1875f;
    static constexpr float kCapHeight = 0.7f;

    struct Glyph {
        Texture* page = nullptr;  ///< None for a glyph without ink.
        Rect field;               ///< From the pen on the baseline.
        Rect uv;                  ///< Of the same two corners.
    };

    static Font& Main();

    /// The character itself, or a question mark when the font lacks it.
    char32_t Printable(char32_t character) const;
    float Advance(char32_t character, char32_t next);
    const Glyph& GlyphOf(char32_t character);

private:
    Font();
    Glyph Bake(char32_t character);
    /// Finds room on the last page, or on a new one.
    glm::ivec2 Reserve(glm::ivec2 size);

    platform::Typeface typeface_;
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::deque<Texture> pages_;
    glm::ivec2 cursor_{};
    int rowHeight_ = 0;
};

}  // namespace lark
