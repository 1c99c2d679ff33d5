#include "platform/typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/resources.h"
#include "platform/sdl_pointer.h"

namespace lark::platform {
namespace {

/// Stands at both ends of a measured text, where it hides the bearings of the letters. It kerns with nothing.
constexpr Uint16 kFence = '|';

template <class... Characters>
int FencedWidth(TTF_Font* font, Characters... characters) {
    const std::array<Uint16, sizeof...(characters) + 3> text{kFence, static_cast<Uint16>(characters)..., kFence, 0};
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

uint8_t AlphaAt(const SDL_Surface& argb, int x, int y) {
    return static_cast<const Uint32*>(argb.pixels)[y * argb.pitch / 4 + x] >> 24;
}

SDL_Rect InkOf(const SDL_Surface& argb) {
    glm::ivec2 min{argb.w, argb.h};
    glm::ivec2 max{0, 0};
    for (int y = 0; y < argb.h; ++y) {
        for (int x = 0; x < argb.w; ++x) {
            if (AlphaAt(argb, x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    return max.x == 0 ? SDL_Rect{} : SDL_Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

struct Typeface::File {
    File() { TTF_Init(); }
    ~File() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font = nullptr;
};

Typeface::Typeface(std::string_view resource, int pixelsPerEm) : file_(std::make_unique<File>()) {
    file_->font = TTF_OpenFont(Resources::Get().Locate(resource).c_str(), pixelsPerEm);
    if (!file_->font) throw std::runtime_error(fmt::format("The font {} cannot be read.", resource));
    TTF_SetFontHinting(file_->font, TTF_HINTING_NONE);
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    return character <= 0xFFFF && TTF_GlyphIsProvided32(file_->font, character);
}

int Typeface::Advance(char32_t character, char32_t next) const {
    // SDL tells only the kerning of old-style tables, so the pair is shaped and measured. An f would be shaped into a
    // ligature, which we do not draw.
    if (character == 'f') next = kFence;
    return FencedWidth(file_->font, character, next) - FencedWidth(file_->font, next);
}

Typeface::Glyph Typeface::Rasterise(char32_t character) const {
    const SdlPointer<SDL_Surface, SDL_FreeSurface> cell(
        TTF_RenderGlyph32_Blended(file_->font, character, {255, 255, 255, 255}));
    if (!cell) return {};

    const SDL_Rect ink = InkOf(*cell);
    Glyph glyph{Bitmap({ink.w, ink.h}, Bitmap::Format::Alpha)};
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) *glyph.coverage.At(x, y) = AlphaAt(*cell, ink.x + x, ink.y + y);
    }

    // The cell grows to hold a glyph that reaches left of the pen or above the ascent.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(file_->font, character, &left, nullptr, nullptr, &top, nullptr);
    glyph.topLeft = {ink.x + std::min(left, 0), std::max(top, TTF_FontAscent(file_->font)) - ink.y};
    return glyph;
}

}  // namespace lark::platform
