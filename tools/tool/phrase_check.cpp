/*
 * Checks the phrase tables against one another, and the phrases that an object tree uses against
 * the English table. Each language file becomes a `Table` of positions and placeholder names, and
 * the tables are then compared in pairs. Problems go into `Findings`, so one bad phrase does not
 * hide the next.
 */
#include "tool/phrase_check.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "app/labels/quorv_label.h"
#include "core/localization_assistant.h"
#include "engine/render/sprite.h"
#include "engine/scene/markup.h"
#include "engine/scene/names.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "platform/resources.h"
#include "tool/check.h"

namespace lark::tool {
namespace {

struct Entry {
    Where where;
    std::set<std::string> placeholders;
};

using Table = std::map<std::string, Entry>;

// The error is built for its text and not thrown, so the caller carries on.
void Report(Findings& findings, Where where, const std::string& problem) {
    findings.Add(DataError(where, problem).what());
}

// The names keep their opening brace and lose the closing one: "{n} of {max}" gives "{n" and
// "{max". Being a set, it ignores order and repeats. Without a closing brace the name runs to the
// end of the text, as `substr` cuts the length down.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> placeholders;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        placeholders.insert(text.substr(open, text.find('}', open) - open));
    }
    return placeholders;
}

/// Names with a folder are pictures of the atlases; the others are aliases that the game sets as it runs.
void CheckSprites(const Markup& phrase, Findings& findings) {
    constexpr std::string_view kTag = "<sprite name=";
    // Attributes are taken by position, key first and text second, so the caller must have made
    // sure that there are two.
    const std::string& text = phrase.attributes[1].value;
    for (size_t tag = text.find(kTag); tag != std::string::npos; tag = text.find(kTag, tag + 1)) {
        // The quote is optional: `name="a/b"` and `name=a/b` both give a/b.
        const size_t start = tag + kTag.size() + (text[tag + kTag.size()] == '"' ? 1 : 0);
        const std::string name = text.substr(start, text.find_first_of("\">", start) - start);
        if (name.find('/') != std::string::npos && !Sprite::Find(name)) {
            Report(findings, phrase.where,
                   fmt::format("the phrase '{}' shows the unknown sprite '{}'", phrase.attributes[0].value, name));
        }
    }
}

Table ReadTable(const std::string& language, Findings& findings) {
    const Markup root = Markup::Load(fmt::format("Languages/{}.xml", language));
    if (!ParseEnum<SystemLanguage>(language)) Report(findings, root.where, "the file is not named after a language");

    Table table;
    for (const Markup& phrase : root.children) {
        if (phrase.name != "phrase" || phrase.attributes.size() != 2) {
            Report(findings, phrase.where, R"(expected <phrase key="..." text="..."/>)");
            continue;
        }
        CheckSprites(phrase, findings);
        const std::string& key = phrase.attributes[0].value;
        // `emplace` keeps the first phrase of a key, and the finding points at the later one.
        if (!table.emplace(key, Entry{phrase.where, PlaceholdersOf(phrase.attributes[1].value)}).second) {
            Report(findings, phrase.where, fmt::format("the phrase '{}' is given twice", key));
        }
    }
    return table;
}

// Looks one way only: phrases that `other` alone has go unnoticed here. The caller therefore
// passes each pair in both orders, and differing placeholders are reported once for each file.
void Compare(const Table& table, const std::string& otherLanguage, const Table& other, Findings& findings) {
    for (const auto& [key, entry] : table) {
        const auto twin = other.find(key);
        if (twin == other.end()) {
            Report(findings, entry.where, fmt::format("{} lacks the phrase '{}'", otherLanguage, key));
        } else if (twin->second.placeholders != entry.placeholders) {
            Report(findings, entry.where, fmt::format("'{}' has other placeholders in {}", key, otherLanguage));
        }
    }
}

}  // namespace

void CheckPhraseTables(Findings& findings) {
    std::map<std::string, Table> tables;
    for (const std::string& language : platform::Resources::Get().List("Languages", ".xml")) {
        // The right side is evaluated first, so a file whose reading throws leaves no entry and is
        // not compared.
        findings.Try([&] { tables[language] = ReadTable(language, findings); });
    }
    // The settings offer the languages that the phrase keeper lists, and only those.
    if (const auto* keeper = Templates::Get("shell/services").GetInChildren<LocalizationAssistant>()) {
        for (const SystemLanguage language : keeper->languages) {
            if (!tables.contains(std::string(EnumName(language)))) {
                findings.Add(
                    fmt::format("templates/shell/services.xml: {} is offered, but has no phrases", EnumName(language)));
            }
        }
        for (const auto& [language, table] : tables) {
            const auto parsed = ParseEnum<SystemLanguage>(language);
            // A name that is no language is passed over, since `ReadTable` has reported it.
            if (parsed && std::ranges::count(keeper->languages, *parsed) == 0) {
                findings.Add(fmt::format(
                    "Languages/{}.xml: the settings do not offer it (see templates/shell/services.xml)", language));
            }
        }
    }
    for (const auto& [language, table] : tables) {
        // A table also meets itself here, which finds nothing.
        for (const auto& [otherLanguage, other] : tables) Compare(table, otherLanguage, other, findings);
    }
}

void CheckPhrasesUsed(const Object& tree, std::string_view file, Findings& findings) {
    if (!tree.GetInChildren<ILocalized>()) return;
    // English alone is enough here, as `CheckPhraseTables` holds the languages to the same keys
    // and placeholders.
    const auto phrases = LocalizationAssistant::Load(SystemLanguage::English);
    tree.ForEachInChildren<ILocalized>([&](const ILocalized& user) {
        for (const std::string& key : user.RequriedLocalizationKeys()) {
            if (phrases.contains(key)) continue;
            // `ILocalized` gives no access to the object, hence the cast across to `Component`; it
            // throws `std::bad_cast` for a user that is not one.
            const Object& object = dynamic_cast<const Component&>(user).object();
            findings.Add(fmt::format("{}: {} needs the phrase '{}'", file, object.Path(), key));
        }
    });
    // Only what a mask names is filled; a placeholder without one would be shown as it is written.
    QuorvLabel::FillWords();
    tree.ForEachInChildren<QuorvLabel>([&](const QuorvLabel& label) {
        const std::string path = label.object().Path();
        if (!label.localized && !label.key.empty()) {
            findings.Add(fmt::format("{}: {} has a phrase key but is not localized", file, path));
        }
        const auto phrase = phrases.find(label.key);
        // A plain label is checked by its own text and a localized one by its English phrase. When
        // the phrase is missing, the key stands in for it.
        const std::string& source = !label.localized          ? label.text
                                    : phrase == phrases.end() ? label.key
                                                              : phrase->second;
        for (const std::string& placeholder : PlaceholdersOf(source)) {
            // Drops the brace that `PlaceholdersOf` keeps, so "{n" is compared with the masks as
            // "n".
            const std::string key = placeholder.substr(1);
            if (std::ranges::none_of(label.masks, [&](const auto& mask) { return mask.key == key; })) {
                findings.Add(fmt::format("{}: {} has no mask for {}}}", file, path, placeholder));
            }
        }
        for (const QuorvLabel::Mask& mask : label.masks) {
            // A mask without an item takes its word from `words`, which is why `FillWords` has to
            // run before this loop.
            if (!mask.item && !QuorvLabel::words.contains(mask.value)) {
                findings.Add(fmt::format("{}: {} cannot fill {{{}}}", file, path, mask.key));
            }
        }
    });
}

}  // namespace lark::tool
