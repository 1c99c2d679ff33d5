/*
 * Compares the phrases of the languages with one another and with what scenes and templates ask
 * for. `CheckPhrases` builds one checker, which loads the languages once, and then shows it one
 * object tree after another. Findings about a missing phrase name the file that asks for it and
 * the language that lacks it.
 */
#include "tool/check_phrases.h"

#include <fmt/core.h>

#include "app/labels/placeholders.h"
#include "app/labels/quorv_label.h"
#include "core/localization_assistant.h"
#include "engine/scene/names.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "platform/resources.h"

namespace lark::tool {
namespace {

class PhraseChecker {
public:
    // Reads each language file into memory. A file name that is no `SystemLanguage` throws, which
    // leaves `CheckPhrases` before anything is compared.
    explicit PhraseChecker(Findings& findings) : findings_(findings) {
        for (const std::string& name : platform::Resources::Get().List("Languages", ".xml")) {
            const auto language = ParseEnum<SystemLanguage>(name);
            if (!language) throw DataError(fmt::format("Languages/{}.xml: there is no such language", name));
            languages_[name] = LocalizationAssistant::Load(*language);
        }
    }

    void CompareLanguages() {
        // Each key of each language is required of all, so a key that a single language has is
        // reported for the others.
        for (const auto& [name, phrases] : languages_) {
            for (const auto& [key, text] : phrases) RequireKey(key, fmt::format("Languages/{}.xml", name));
        }
    }

    // Takes the keys from whatever implements `ILocalized`, while placeholders are looked up in
    // labels alone, both in the label's own text and in the phrase of each language under its key.
    void CheckTree(const Object& root, const std::string& file) {
        root.ForEachInChildren<ILocalized>([&](const ILocalized& user) {
            for (const std::string& key : user.RequriedLocalizationKeys()) RequireKey(key, file);
        });
        root.ForEachInChildren<QuorvLabel>([&](const QuorvLabel& label) {
            CheckPlaceholders(label.text, file);
            for (const auto& [name, phrases] : languages_) {
                if (phrases.contains(label.key)) CheckPlaceholders(phrases.at(label.key), file);
            }
        });
    }

private:
    void RequireKey(const std::string& key, std::string_view file) {
        for (const auto& [name, phrases] : languages_) {
            if (!phrases.contains(key)) findings_.Add(fmt::format("{}: {} has no phrase '{}'", file, name, key));
        }
    }

    void CheckPlaceholders(std::string_view text, std::string_view file) {
        for (const std::string& word : UnknownPlaceholders(text)) {
            // The outer braces are escaped for `fmt`: the word `coins` is printed as {coins}.
            findings_.Add(fmt::format("{}: a label cannot fill {{{}}} in \"{}\"", file, word, text));
        }
    }

    Findings& findings_;
    std::map<std::string, LocalizationAssistant::Phrases> languages_;
};

}  // namespace

void CheckPhrases(Findings& findings) {
    PhraseChecker checker(findings);
    checker.CompareLanguages();

    for (const std::string& name : platform::Resources::Get().List("scenes", ".xml")) {
        findings.Try([&] {
            Object& scene = Scenes::Inspect(name);
            checker.CheckTree(scene, fmt::format("scenes/{}.xml", name));
            scene.Destroy();
        });
    }
    for (const std::string& name : Templates::List()) {
        try {
            checker.CheckTree(Templates::Get(name), fmt::format("templates/{}.xml", name));
        } catch (const DataError&) {
            // One that refers to objects around it cannot be built alone. It was checked where it is used.
        }
    }
}

}  // namespace lark::tool
