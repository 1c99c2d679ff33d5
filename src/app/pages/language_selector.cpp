/*
 * Moves the current language one place along the phrase table's list when a button is clicked,
 * wrapping at both ends.
 */
#include "app/pages/language_selector.h"

#include "app/labels/item_counter.h"
#include "core/localization_assistant.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"

namespace lark {

void LanguageSelector::Describe(Description<LanguageSelector>& type) {
    type.Field("next", &LanguageSelector::next).Field("previous", &LanguageSelector::previous);
}

void LanguageSelector::Select(int direction) {
    LocalizationAssistant& phrases = *LocalizationAssistant::main;
    const auto& languages = phrases.languages;
    if (languages.empty()) return;

    // A current language that is not in the list gives end(): forwards then picks the first
    // language, backwards the last.
    auto place = std::ranges::find(languages, phrases.current_language);
    if (direction > 0) {
        if (place != languages.end()) ++place;
        if (place == languages.end()) place = languages.begin();
    } else {
        // There is nothing before begin(), so the step back from the first language starts at
        // end() and lands on the last.
        place = std::prev(place == languages.begin() ? languages.end() : place);
    }
    phrases.LearnLanguage(*place);
    // Comes after LearnLanguage, so that what is refreshed reads the new phrases.
    ItemCounter::RefreshAll();
}

void LanguageSelector::OnCreate() {
    next->onClick.Add(*this, [](LanguageSelector& self) { self.Select(1); });
    previous->onClick.Add(*this, [](LanguageSelector& self) { self.Select(-1); });
}

}  // namespace lark
