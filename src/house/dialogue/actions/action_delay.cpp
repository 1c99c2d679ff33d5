/*
 * Pauses the script for a number of seconds, kept as the element's own text and not as an
 * attribute.
 */
#include "house/dialogue/actions/action_delay.h"

#include "house/dialogue/action_xml.h"

namespace lark::dialogue {

void ActionDelay::Serialize(pugi::xml_node element) const {
    element.text() = fmt::format("{}", duration).c_str();
}

void ActionDelay::Deserialize(pugi::xml_node element) {
    // An unreadable number throws, so it can't pass for the default of one second.
    if (!ParseValue(element.text().get(), duration)) throw std::invalid_argument("it needs a number of seconds");
}

Sequence ActionDelay::Logic() {
    co_await Seconds(duration);
}

std::string ActionDelay::GetDetails() const {
    return fmt::format("{:.2f} sec.", duration);
}

}  // namespace lark::dialogue
