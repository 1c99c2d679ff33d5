// The snapshot of a running level that is kept in the settings store. The game never reads it back.

#include <fmt/format.h>

#include "core/collections.h"
#include "match3/pieces/content/big_object.h"
#include "match3/pieces/content/slot_content.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/level/level_xml.h"
#include "platform/store.h"
#include "profile/check_sum.h"

namespace lark {
namespace {

using level_xml::Set;

pugi::xml_node AppendNamedAfter(pugi::xml_node list, const Component& content) {
    return list.append_child(content.object().name.c_str());
}

// Each entry becomes the colour's number, a colon and its value as a number, so colour 2 with
// value 1 reads 2:1.
std::string MaskText(const ColorMask& mask) {
    std::vector<std::string> pairs;
    for (const auto& [color, shown] : mask) {
        pairs.push_back(fmt::format("{}:{}", static_cast<int>(color), static_cast<int>(shown)));
    }
    return Utils::Join(pairs, ",");
}

// Walks the slots of the design, not those of the board, so the order is the design's. A position
// that has no slot on the board now is left out.
void WriteBoard(const LevelDesign& design, pugi::xml_node root) {
    pugi::xml_node slots = root.append_child("slots");
    const pugi::xml_node bigObjects = root.append_child("bigObjects");
    for (const SlotSettings& settings : design.slots) {
        Slot* slot = Slot::all.Find(settings.position);
        if (!slot) continue;

        slot->Serialize(slots.append_child("slot"));
        for (ISlotContent& content : Alive(slot->Content())) {
            // The content of a slot may name another slot as its own. A big object is written only
            // from the slot it names, so it appears once however many slots list it.
            if (!content.Is<IBigObject>() || content.slot.get() != slot) continue;
            pugi::xml_node element = AppendNamedAfter(bigObjects, content);
            // These elements stand outside the slot list, so each must carry its own position.
            Set(element, "position", slot->position.ToString());
            content.Serialize(element);
        }
    }
}

}  // namespace

// Writes the session's own values, then lets the rule, slots, goals, reactions and extensions each
// fill an element of their own. The rule must already be set, as it is used without a check.
std::string SessionInfo::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("session");
    Set(root, "level_number", level());
    Set(root, "score", score);
    Set(root, "moves_count", GetMovesCount());
    Set(root, "color_mask", MaskText(colorMask));
    Set(root, "boosterSelected", boosterSelected ? "True" : "False");
    Set(root, "deepIndex", deepIndex);

    rule->Serialize(root.append_child("rule"));
    WriteBoard(_design, root);

    const pugi::xml_node goalList = root.append_child("goals");
    for (const ILevelGoal& goal : Alive(goals)) goal.Serialize(AppendNamedAfter(goalList, goal));

    pugi::xml_node reactionList = root.append_child("reactions");
    for (const auto& provider : reactions) {
        // Name gives a view, which need not end in a null character, while the XML call needs a C
        // string. The temporary string lives until the call is done.
        provider->Serialize(reactionList.append_child(std::string(provider->Name()).c_str()));
    }

    const pugi::xml_node extensionList = root.append_child("extensions");
    // Extensions are found among the live content, since the session's own lists do not supply
    // them here.
    ILiveContent::ForEach<ILevelExtension>(
        [&](const ILevelExtension& extension) { extension.Serialize(AppendNamedAfter(extensionList, extension)); });
    return level_xml::Print(root);
}

// The force flag overrides only the level's own allowsToSave. With save_sessions off nothing is
// written, even when forced.
void SessionInfo::Save(bool force) const {
    if (!SessionAssistant::main->save_sessions || !(force || settings.allowsToSave)) return;

    const std::string text = ToXml();
    platform::Store& store = platform::Store::Get();
    store.SetString(sessionSaveKey, text);
    // The sum is taken over the very text stored above, so the two entries must change together.
    store.SetString(sessionCheckSumKey, Utils::CheckSumText(text));
    store.Flush();
}

void SessionInfo::RemoveSavedSession() {
    platform::Store& store = platform::Store::Get();
    store.DeleteKey(sessionSaveKey);
    store.DeleteKey(sessionCheckSumKey);
    store.Flush();
}

}  // namespace lark
