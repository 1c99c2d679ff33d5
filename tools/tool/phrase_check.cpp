#include "tool/phrase_check.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "app/labels/placeholders.h"
#include "app/labels/quorv_label.h"
#include "core/localization_assistant.h"
#include "engine/scene/markup.h"
#include "engine/scene/names.h"
#include "platform/resources.h"
#include "tool/check.h"

namespace lark::tool {
namespace {

struct Entry {
    Where where;
    std::set<std::string> placeholders;
};

using Table = std::map<std::string, Entry>;

void Report(Findings& findings, Where where, const std::string& problem) {
    findings.Add(DataError(where, problem).what());
}

std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> placeholders;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        placeholders.insert(text.substr(open, text.find('}', open) - open));
    }
    return placeholders;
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
        const std::string& key = phrase.attributes[0].value;
        if (!table.emplace(key, Entry{phrase.where, PlaceholdersOf(phrase.attributes[1].value)}).second) {
            Report(findings, phrase.where, fmt::format("the phrase '{}' is given twice", key));
        }
    }
    return table;
}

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
        findings.Try([&] { tables[language] = ReadTable(language, findings); });
    }
    for (const auto& [language, table] : tables) {
        for (const auto& [otherLanguage, other] : tables) Compare(table, otherLanguage, other, findings);
    }
}

void CheckPhrasesUsed(const Object& tree, std::string_view file, Findings& findings) {
    if (!tree.GetInChildren<ILocalized>()) return;
    const auto phrases = LocalizationAssistant::Load(SystemLanguage::English);
    tree.ForEachInChildren<ILocalized>([&](const ILocalized& user) {
        for (const std::string& key : user.RequriedLocalizationKeys()) {
            if (phrases.contains(key)) continue;
            const Object& object = dynamic_cast<const Component&>(user).object();
            findings.Add(fmt::format("{}: {} needs the phrase '{}'", file, object.Path(), key));
        }
    });
    tree.ForEachInChildren<QuorvLabel>([&](const QuorvLabel& label) {
        const auto phrase = phrases.find(label.key);
        for (const std::string& word : UnknownPlaceholders(phrase == phrases.end() ? label.text : phrase->second)) {
            findings.Add(fmt::format("{}: {} cannot fill {{{}}}", file, label.object().Path(), word));
        }
    });
}

}  // namespace lark::tool
