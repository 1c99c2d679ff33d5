/*
 * Reads a step and an optional message count from one text.
 */
#include "house/tasks/user_progression.h"

#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"

namespace lark::Eventful {

bool ParseValue(std::string_view text, UserProgression& progression) {
    // The whole value is reset first, so a failed parse still overwrites it, and HouseID ends as
    // kDeliverNow.
    progression = {.Calls = 1};
    const auto words = SplitList(text, ' ');
    if (words.empty() || words.size() > 2) return false;
    return lark::ParseValue(words[0], progression.ID) &&
           (words.size() == 1 || lark::ParseValue(words[1], progression.Calls));
}

}  // namespace lark::Eventful
