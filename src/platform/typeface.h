#pragma once

#include <memory>
#include <string_view>

#include "platform/bitmap.h"

namespace lark::platform {

/// A font file at one size. Lengths are pixels.
class Typeface {
public:
    struct Glyph {
        Bitmap coverage;       ///< Cut to the ink, so empty for a space.
        glm::ivec2 topLeft{};  ///< From the pen on the baseline, with y up.
    };

    /// Throws `std::runtime_error` when the resource is not a font.
    Typeface(std::string_view resource, int pixelsPerEm);
    ~Typeface();

    bool Has(char32_t character) const;
    /// How far the pen moves from `character` to `next`, kerning included.
    int Advance(char32_t character, char32_t next) const;
    Glyph Rasterise(char32_t character) const;

private:
    struct File;
    std::unique_ptr<File> file_;
};

}  // namespace lark::platform
