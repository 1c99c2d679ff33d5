/*
 * Turns XML elements into dialogue actions and back. Parse looks the element's name up in a fixed
 * table of makers, creates the action and lets it read its own attributes; ToXML writes an element
 * under the class name. A new action has to be added to the table in types(), or Parse returns
 * null for it.
 */
#include "house/dialogue/action_info.h"

#include <cctype>

#include <pugixml.hpp>

#include "house/dialogue/actions/action_add_bomb.h"
#include "house/dialogue/actions/action_character.h"
#include "house/dialogue/actions/action_delay.h"
#include "house/dialogue/actions/action_helper.h"
#include "house/dialogue/actions/action_highlight_slots.h"
#include "house/dialogue/actions/action_limit_interaction.h"
#include "house/dialogue/actions/action_say.h"
#include "house/dialogue/actions/action_settings.h"
#include "house/dialogue/actions/action_wait_next_move.h"
#include "platform/log.h"

namespace lark::dialogue {
namespace {

template <class Action>
std::unique_ptr<ActionInfo> Make() {
    return std::make_unique<Action>();
}

// Expands to one pair for each action, its class name and a pointer to its maker. The keys are
// views, so the text of kClassName must live as long as the table.
template <class... Actions>
ActionInfo::Types TableOf() {
    return {{Actions::kClassName, Make<Actions>}...};
}

}  // namespace

const ActionInfo::Types& ActionInfo::types() {
    static const Types kTypes = TableOf<ActionAddBomb, ActionCharacter, ActionDelay, ActionHelper, ActionHighlightSlots,
                                        ActionLimitInteraction, ActionSay, ActionSettings, ActionWaitNextMove>();
    return kTypes;
}

std::unique_ptr<ActionInfo> ActionInfo::Parse(pugi::xml_node element) {
    // A prefix of a namespace is not part of the action's name.
    const std::string_view name = element.name();
    // With no colon, find gives npos and adding 1 wraps to 0, so the whole name is kept. In
    // "a:ActionSay" the colon is at 1, and the name is read from 2.
    const auto type = types().find(name.substr(name.find(':') + 1));
    if (type == types().end()) return nullptr;
    // A throw while reading destroys the half-filled action, so a caller gets a complete one or
    // null.
    try {
        std::unique_ptr<ActionInfo> action = type->second();
        action->Deserialize(element);
        return action;
    } catch (const std::exception&) {
        return nullptr;  // A value that its field cannot hold.
    }
}

pugi::xml_node ActionInfo::ToXML(const ActionInfo& info, pugi::xml_node parent) {
    const pugi::xml_node element = parent.append_child(info.className_);
    info.Serialize(element);
    return element;
}

std::string ActionInfo::GetName(std::string_view raw) {
    constexpr std::string_view kPrefix = "Action";
    if (raw.starts_with(kPrefix)) raw.remove_prefix(kPrefix.size());

    std::string words;
    for (const char letter : raw) {
        // The test for an empty string prevents a space before the first word. Each later capital
        // starts a word, so "ActionABTest" would read "A B Test".
        if (!words.empty() && std::isupper(static_cast<unsigned char>(letter))) words += ' ';
        words += letter;
    }
    return words;
}

}  // namespace lark::dialogue
