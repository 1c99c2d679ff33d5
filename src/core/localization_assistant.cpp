/*
 * Chooses the player's language, loads its phrases and answers lookups by key. On creation
 * `ChooseLanguage` weighs the stored choice, the device's language and the languages on offer, and
 * `LearnLanguage` then stores the result and loads the file through `Load`. The free function
 * `Phrase` asks the main assistant, if there is one.
 */
#include "core/localization_assistant.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/collections.h"
#include "engine/scene/description.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/store.h"

namespace lark {
namespace {

constexpr std::string_view kLanguageKey = "Language";

}  // namespace

void LocalizationAssistant::Describe(Description<LocalizationAssistant>& type) {
    type.Field("languages", &LocalizationAssistant::languages)
        .Field("default_language", &LocalizationAssistant::default_language)
        .Field("use_system_language_by_default", &LocalizationAssistant::use_system_language_by_default)
        .Action("LearnLanguage", &LocalizationAssistant::LearnLanguage);
}

// A stored language or a phrase file that does not read ends the choice with its error, as a failed hook does;
// the scene goes on with the phrases it had.
void LocalizationAssistant::OnCreate() {
    try {
        LearnLanguage(ChooseLanguage());
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
}

SystemLanguage LocalizationAssistant::ChooseLanguage() const {
    platform::Store& store = platform::Store::Get();
    std::optional<SystemLanguage> wanted;
    if (!store.HasKey(kLanguageKey)) {
        // A system language that `ParseEnum` does not know leaves `wanted` empty, and the fallback
        // at the end decides.
        wanted = use_system_language_by_default ? ParseEnum<SystemLanguage>(platform::Device::Get().SystemLanguage())
                                                : default_language;
        // Stored even when it is not on offer; `LearnLanguage` then writes the language really
        // chosen over it.
        if (wanted) store.SetString(kLanguageKey, std::string(EnumName(*wanted)));
    } else {
        const std::string stored = store.GetString(kLanguageKey);
        wanted = ParseEnum<SystemLanguage>(stored);
        if (!wanted) throw DataError(fmt::format("{}: '{}' is not a language", kLanguageKey, stored));
    }
    const auto isOffered = [this](SystemLanguage language) { return std::ranges::count(languages, language) > 0; };
    if (wanted && isOffered(*wanted)) return *wanted;
    // English is the fallback if it is offered or the list is empty, otherwise the first language
    // listed. With only Spanish on offer, a wish for English gives Spanish.
    return languages.empty() || isOffered(SystemLanguage::English) ? SystemLanguage::English : languages.front();
}

void LocalizationAssistant::LearnLanguage(SystemLanguage language) {
    current_language = language;
    platform::Store::Get().SetString(kLanguageKey, std::string(EnumName(language)));
    // `Load` builds the whole map before the assignment, so when it throws, the phrases and the
    // edition stay as they were. The current language and the stored name have changed by then.
    phrases = Load(language);
    edition_ = ++editions_;
}

LocalizationAssistant::Phrases LocalizationAssistant::Load(SystemLanguage language) {
    const std::string path = fmt::format("Languages/{}.xml", EnumName(language));
    const std::optional<std::string> text = platform::Resources::Get().Read(path);
    // The text is read only for this test; `Markup::Load` opens the path itself. So a missing or
    // empty file means no phrases rather than an error.
    if (!text || text->empty()) return {};
    Phrases loaded;
    for (Markup& element : Markup::Load(path).children) {
        if (element.name != "phrase") continue;
        // Attributes count by position, not by name: the first is the key, the second the text.
        if (element.attributes.size() < 2) throw DataError(element.where, "a phrase needs a key and a text");
        Utils::Set(loaded, std::move(element.attributes[0].value), std::move(element.attributes[1].value));
    }
    return loaded;
}

std::string& LocalizationAssistant::operator[](std::string_view key) {
    const auto found = phrases.find(key);
    // A missing key is added with itself as its text, so that there is a string to refer to. The
    // reference holds until `LearnLanguage` replaces the map.
    return found != phrases.end() ? found->second : phrases.emplace(key, key).first->second;
}

std::string Phrase(std::string_view key) {
    // Returns a copy, which a later change of language does not touch.
    return LocalizationAssistant::main ? (*LocalizationAssistant::main)[key] : std::string(key);
}

}  // namespace lark
