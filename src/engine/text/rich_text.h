#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace lark {

/// A character or an inline picture, with what the tags around it ask for.
struct Letter {
    char32_t character = 0;  ///< 0 for a picture.
    Sprite picture;
    float scale = 1;  ///< Of the text's size.
    std::optional<Color> color;
    bool bold = false;
};

/// Decodes UTF-8 into `letters`, with every tag shown as it is written.
void ReadPlainText(std::string_view text, std::vector<Letter>& letters);

/// The same, but follows <b>, <size=60%>, <size=40>, <color=#RRGGBB>, <color=name>, <br> and <sprite name="...">.
/// Anything else in angle brackets is text. `size` is what a size without a percent sign is measured against.
void ReadRichText(std::string_view text, float size, std::vector<Letter>& letters);

/// Makes <sprite name="alias"> show a sprite. A name that is no alias is taken as "folder/id".
void SetInlineSprite(std::string_view alias, std::string_view spriteName);

/// `text` in a form that rich text shows as it stands: for a player's name inside a phrase.
std::string EscapeTags(std::string_view text);

}  // namespace lark
