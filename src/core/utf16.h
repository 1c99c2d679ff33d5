#pragma once

#include <string_view>

namespace lark {

/// Visits the UTF-16 code units of a UTF-8 text. Seeds and checksums are defined on those.
template <class Visit>
void ForEachUtf16Unit(std::string_view text, Visit visit) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        if (lead < 0x80) {
            // Most texts are all of these: a saved board is checked whole at every move.
            visit(static_cast<char16_t>(lead));
            continue;
        }
        int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t point = following == 0 ? lead : lead & (0x3F >> following);
        for (; following > 0 && at < text.size(); --following) point = point << 6 | (text[at++] & 0x3F);

        if (point >= 0x10000) {
            visit(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
            point = 0xDC00 + (point & 0x3FF);
        }
        visit(static_cast<char16_t>(point));
    }
}

}  // namespace lark
