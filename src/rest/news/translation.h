#pragma once

#include "engine/ui/text.h"

namespace lark::Pelmo {

/// Each kind has one cache file for each language, from English texts to their translations.
enum class TextKind { Title, Content };

/// Shows an English text from the back end, in the player's language as soon as the cache or the translation service
/// has it. It stays English when the service fails or does not know the language.
void ShowTranslated(Text& label, TextKind kind, const std::string& english);

}  // namespace lark::Pelmo
