/*
 * Builds an item from a designer's text: the first word gives its id, phrase and sprite paths, and
 * an optional second word its kind.
 */
#include "house/tasks/item.h"

#include <array>

#include <fmt/core.h>

#include "app/utils/objects.h"
#include "core/localization_assistant.h"
#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"

namespace lark {
namespace {

// The order becomes that of the item's looks: worn must stay first, since a task's picture is
// taken from index 1.
constexpr std::array kFamilies{"worn", "cottage", "modern", "grand"};

}  // namespace

void ReadName(Item& item) {
    if (!item.id.empty()) item.itemName = Phrase("Items/" + item.id);
}

bool ParseValue(std::string_view text, Item& item) {
    item = {};
    const auto words = SplitList(text, ' ');
    if (words.empty()) return true;
    // The item is already cleared here, and a failure further down leaves it partly filled: if the
    // modern sprite is missing, it keeps its id, name and two looks.
    if (words.size() > 2 || (words.size() == 2 && !ParseValue(words[1], item.objectType))) return false;

    const auto roomAndPiece = SplitList(words[0], '/');
    if (roomAndPiece.size() != 2) return false;

    item.id = words[0];
    ReadName(item);
    for (const char* family : kFamilies) {
        const Sprite sprite = CUtils::GetSprite(fmt::format("rooms/{}/{}", roomAndPiece[0], family), roomAndPiece[1]);
        if (!sprite) return false;
        item.items.push_back({fmt::format("Designs/{}", family), sprite, sprite});
    }
    return true;
}

}  // namespace lark
