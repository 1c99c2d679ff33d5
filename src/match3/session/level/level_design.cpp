/*
 * Turns a level's XML into a LevelDesign and back. Parse builds the document and hands its root to
 * Deserialize, which reads heading, settings and lists in turn; a template name that the registry
 * lacks is noted with its line and the read goes on. Preload reads the opening tag alone and keeps
 * the whole text in `raw`, from which Load later parses the full level. LevelError holds reason,
 * line and file apart, so that a caller further out can add what the thrower did not know.
 */
#include "match3/session/level/level_design.h"

#include <fmt/format.h>

#include "core/collections.h"
#include "core/content.h"
#include "engine/run_reset.h"
#include "match3/session/bonuses/complete_bonus.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/level/level_xml.h"
#include "platform/log.h"

namespace lark {
namespace {

using namespace level_xml;

template <class T>
std::string NameOf(Handle<T> prefab) {
    return prefab ? prefab->object().name : "";
}

/// The entries of a list element, whatever they are named.
std::vector<pugi::xml_node> Entries(pugi::xml_node list) {
    // Children that are not elements, such as text, are left out.
    std::vector<pugi::xml_node> entries;
    for (const pugi::xml_node child : list.children()) {
        if (child.type() == pugi::node_element) entries.push_back(child);
    }
    return entries;
}

template <class Entry>
void WriteList(pugi::xml_node list, const char* entryName, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) entry.Serialize(list.append_child(entryName));
}

void NoteIfUnknown(LevelDesign& level, pugi::xml_node element, const char* attribute, bool isKnown) {
    const std::string_view name = element.attribute(attribute).value();
    // An absent attribute reads as an empty value, so a level that names no bonus is not reported.
    // The line is looked up from the value's own characters in the document, not from the copy.
    if (!isKnown && !name.empty())
        level.unknownNames.push_back({std::string(name), Source::LineOf(element, name.data())});
}

/// The opening tag of a level: "<level", something, and the first ">" that stands outside quotes. A quoted value
/// may hold a ">" of its own.
struct PreloadParser {
    std::optional<std::string_view> Match(std::string_view text) const {
        constexpr std::string_view kStart = "<level";
        if (!text.starts_with(kStart)) return std::nullopt;
        // In <level path="a>b"> the scan meets the opening quote, jumps to the closing one and so
        // passes the inner ">"; the last ">" ends the match. An unclosed quote gives no match.
        for (size_t at = kStart.size(); at < text.size(); ++at) {
            if (text[at] == '"' || text[at] == '\'') {
                at = text.find(text[at], at + 1);
                if (at == std::string_view::npos) return std::nullopt;
            } else if (text[at] == '>') {
                // A bare "<level>" has no attributes to read a heading from.
                if (at == kStart.size()) return std::nullopt;
                return text.substr(0, at + 1);
            }
        }
        return std::nullopt;
    }
};

constexpr PreloadParser preloadParser;

/// What the list of levels needs.
void ReadHeading(LevelDesign& level, pugi::xml_node root) {
    level.number = Int(root, "number");
    level.firstStarScore = Int(root, "star1");
    level.secondStarScore = Int(root, "star2");
    level.thirdStarScore = Int(root, "star3");
}

void ReadSettings(LevelDesign& level, pugi::xml_node root) {
    level.line = Source::LineOf(root);
    for (const pugi::xml_attribute attribute : root.attributes()) {
        // Should a name be repeated, emplace keeps the line of its first use.
        level.attributeLines.emplace(attribute.name(), Source::LineOf(root, attribute.value()));
    }
    level.typeName = Text(root, "type");
    level.type = Content::GetPrefab<LevelRule>(level.typeName);
    level.bonus = Content::GetPrefab<CompleteBonus>(Text(root, "bonus"));
    NoteIfUnknown(level, root, "type", !!level.type);
    NoteIfUnknown(level, root, "bonus", !!level.bonus);

    level.deep = Text(root, "deep") == "1";
    level.deepHeight = Int(root, "deepHeight");
    level.colorCount = Int(root, "color");
    level.fieldSize = Coordinate(root, "size");
    level.movesCount = Int(root, "moves");
    level.path = Text(root, "path");
    level.chipPhysic = root.attribute("physic").value();
    for (const int color : Mask(root)) level.mask->push_back(ItemColor{color});
    // Assigned only when present, so a level without the attribute keeps the default of true.
    // `deep` differs: its absence means false.
    if (root.attribute("r_colors")) level.randomizeColors = Text(root, "r_colors") == "1";
}

void ReadLists(LevelDesign& level, pugi::xml_node root) {
    level.parameters->Read(Child(root, "parameters"), nullptr);
    for (const pugi::xml_node entry : Entries(Child(root, "goals"))) {
        level.goals.push_back(LevelGoalInfo::Deserialize(entry));
        NoteIfUnknown(level, entry, "type", !!level.goals.back().prefab);
    }
    for (const pugi::xml_node entry : Entries(Child(root, "extensions"))) {
        // An entry without a type attribute gives no info and is dropped, whereas a goal is kept
        // even when its type is unknown.
        if (auto info = ILevelExtension::LevelExtensionInfo::CteateAndDeserialize(entry)) {
            NoteIfUnknown(level, entry, "type", !!info->prefab);
            level.extensions.push_back(std::move(*info));
        }
    }
    for (const pugi::xml_node entry : Entries(Child(root, "slots"))) {
        level.slots.push_back(SlotSettings::Deserialize(entry));
    }
    // pugi's child() gives a null node for a missing element, and a null node has no children, so
    // a level without this list simply has no big objects.
    for (const pugi::xml_node entry : Entries(root.child("bigObjects"))) {
        level.bigObjects->push_back(BigObjectSettings::Deserialize(entry));
    }
}

// `selected` is static and owns its level, which would stay alive until something resets it.
const RunReset kForgetSelection{[] { LevelDesign::selected.reset(); }};

}  // namespace

LevelGoalInfo LevelGoalInfo::Deserialize(pugi::xml_node element) {
    LevelGoalInfo info;
    info.name = Text(element, "type");
    info.line = Source::LineOf(element);
    info.prefab = Content::GetPrefab<ILevelGoal>(info.name);
    info.parameters->Read(element, "param");
    return info;
}

void LevelGoalInfo::Serialize(pugi::xml_node element) const {
    Set(element, "type", NameOf(prefab));
    parameters->Write(element, "param");
}

LevelError::LevelError(const std::string& reason, int line, std::string file)
    : runtime_error(file.empty() ? line > 0 ? fmt::format("line {}: {}", line, reason) : reason
                    : line > 0   ? fmt::format("{}:{}: {}", file, line, reason)
                                 : fmt::format("{}: {}", file, reason)),
      reason_(reason),
      line_(line),
      file_(std::move(file)) {}

LevelError LevelError::At(int line, std::string_view file) const {
    return LevelError(reason_, line_ > 0 ? line_ : line, file_.empty() ? std::string(file) : file_);
}

std::string LevelError::AtLine() const {
    return line_ > 0 ? fmt::format("line {}: {}", line_, reason_) : reason_;
}

LevelDesign LevelDesign::Parse(std::string_view text) {
    pugi::xml_document document;
    const Source source(document, text);
    return Deserialize(document.document_element());
}

LevelDesign LevelDesign::Deserialize(pugi::xml_node root) {
    LevelDesign level;
    ReadHeading(level, root);
    ReadSettings(level, root);
    ReadLists(level, root);
    return level;
}

LevelDesign LevelDesign::Preload(std::string text) {
    const std::optional<std::string_view> tag = preloadParser.Match(text);
    if (!tag) {
        Log::Info("This level can't be preloaded!");
        return Parse(text);
    }

    // The tag alone would be an unclosed element, so a slash goes in before its ">": <level
    // number="7"> becomes <level number="7"/>, a whole document.
    std::string selfClosing(*tag);
    selfClosing.insert(selfClosing.size() - 1, "/");
    pugi::xml_document heading;
    const Source source(heading, selfClosing);
    LevelDesign level;
    ReadHeading(level, heading.document_element());
    // `tag` is a view into `text`, so the text may be moved away only now that the tag has been
    // copied and read.
    level.raw = std::move(text);
    return level;
}

// A loaded level returns a copy that shares its mask, big objects and parameters. Otherwise
// everything but number and file comes from the text again, including star scores changed since
// Preload. The result has no `raw`, so it counts as loaded.
LevelDesign LevelDesign::Load() const {
    if (!raw) return *this;
    LevelDesign loaded = Parse(*raw);
    loaded.number = number;  // The list may have renumbered it.
    loaded.file = file;
    return loaded;
}

// Needs a loaded level: after Preload, the fields outside the heading still hold their defaults.
// Rule and bonus are written by their template's name, not from `typeName`.
std::string LevelDesign::Serialize(const char* rootName) const {
    std::vector<int> maskNumbers;
    for (const ItemColor color : *mask) maskNumbers.push_back(static_cast<int>(color));

    pugi::xml_document document;
    pugi::xml_node root = document.append_child(rootName);
    Set(root, "type", NameOf(type));
    Set(root, "bonus", NameOf(bonus));
    Set(root, "number", number);
    Set(root, "deep", deep);
    Set(root, "deepHeight", deepHeight);
    Set(root, "color", colorCount);
    Set(root, "r_colors", randomizeColors);
    Set(root, "size", fieldSize.ToString());
    Set(root, "star1", firstStarScore);
    Set(root, "star2", secondStarScore);
    Set(root, "star3", thirdStarScore);
    Set(root, "moves", movesCount);
    Set(root, "path", path);
    Set(root, "physic", chipPhysic);
    Set(root, "mask", Utils::Join(maskNumbers, ","));

    parameters->Write(root.append_child("parameters"), "param");
    WriteList(root.append_child("goals"), "goal", goals);
    WriteList(root.append_child("extensions"), "exten", extensions);
    WriteList(root.append_child("slots"), "slot", slots);
    WriteList(root.append_child("bigObjects"), "bigObject", *bigObjects);
    return Print(root);
}

// Slots, extensions and goals are cloned one by one. The mask, big objects and level parameters
// sit behind shared pointers, so a change to them in the clone shows in the original too.
LevelDesign LevelDesign::Clone() const {
    LevelDesign copy = *this;
    for (SlotSettings& slot : copy.slots) slot = slot.Clone();
    for (ILevelExtension::LevelExtensionInfo& info : copy.extensions) info = info.Clone();
    for (LevelGoalInfo& goal : copy.goals) goal = goal.Clone();
    return copy;
}

int LevelDesign::LineOf(std::string_view attribute) const {
    const auto found = attributeLines.find(attribute);
    return found != attributeLines.end() ? found->second : line;
}

// Indexes by the order of StarType, with 0 for None; at() throws for a value outside the enum.
int LevelDesign::ScoreFor(StarType star) const {
    return std::array{0, firstStarScore, secondStarScore, thirdStarScore}.at(static_cast<size_t>(star));
}

// Tested from the top, so the highest score reached decides: with 100, 200 and 300, a score of 250
// gives 2 and exactly 300 gives 3.
int LevelDesign::StarsFor(int score) const {
    if (score >= thirdStarScore) return 3;
    if (score >= secondStarScore) return 2;
    return score >= firstStarScore ? 1 : 0;
}

}  // namespace lark
