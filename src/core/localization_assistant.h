#pragma once

#include <map>

#include "core/main_instance.h"
#include "core/system_language.h"
#include "engine/scene/event.h"

namespace lark {

/// A component that says which phrases it uses, so that `larkhollow-tool check` can look for them.
class ILocalized {
public:
    virtual std::vector<std::string> RequriedLocalizationKeys() const = 0;

protected:
    ~ILocalized() = default;
};

/// The phrases of the player's language, from Languages/NAME.xml. They are ready before anything in the scene is
/// created.
class LocalizationAssistant final : public MainInstance<LocalizationAssistant> {
public:
    using Phrases = std::map<std::string, std::string, std::less<>>;

    static void Describe(Description<LocalizationAssistant>& type);

    /// Empty for a language without a file or with an empty one. A faulty file throws `DataError`.
    static Phrases Load(SystemLanguage language);
    /// Switches to the language and stores the choice. When its file is faulty, it throws and keeps the phrases.
    void LearnLanguage(SystemLanguage language);

    /// A key without a phrase answers itself.
    std::string& operator[](std::string_view key);
    /// Changes whenever the phrases do, and differs between any two assistants: what was looked up under the same
    /// edition still holds.
    unsigned Edition() const { return edition_; }

    void OnCreate() override;

    std::vector<SystemLanguage> languages{SystemLanguage::English, SystemLanguage::Spanish};
    SystemLanguage default_language = SystemLanguage::English;
    bool use_system_language_by_default = true;
    SystemLanguage current_language = SystemLanguage::English;

private:
    SystemLanguage ChooseLanguage() const;

    Phrases phrases;
    static inline unsigned editions_ = 0;
    unsigned edition_ = ++editions_;
};

/// The phrase in the player's language; the key itself when there is none, or no `LocalizationAssistant`.
std::string Phrase(std::string_view key);

}  // namespace lark
