/*
 * Decides whether a condition of a script holds and says what was seen. `Judge` picks the form by
 * the first word and the number of words, and the forms read the scene through `FindVisible` and
 * `ShownTexts` or the state through `StateField`. A condition that does not hold comes back as a
 * `Verdict`, so it can be asked again, while one that makes no sense throws `Failure`.
 */
#include "tool/condition.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "tool/sight.h"
#include "tool/state.h"

namespace lark::tool {
namespace {

using Json = nlohmann::json;

Verdict Negated(Verdict verdict) {
    return {!verdict.holds, std::move(verdict.seen)};
}

Verdict Visible(std::string_view path) {
    const auto found = FindVisible(path);
    return {!found.empty(), found.empty() ? "no such object is visible" : found.front()->Path() + " is visible"};
}

Verdict Tappable(std::string_view path) {
    // Stands when nothing is found; otherwise the loop replaces it. One object that can be tapped
    // is enough, and if there is none the last obstacle is told.
    Verdict verdict = Visible(path);
    for (const Object* object : FindVisible(path)) {
        verdict = {false, Obstacle(*object)};
        if (verdict.seen.empty()) return {true, object->Path() + " can be tapped"};
    }
    return verdict;
}

/// `[OBJECT] WORDS`. Within an object, the whole of a text must match; without one, any part of any.
Verdict Shown(Words words) {
    const bool anywhere = words.size() == 1;
    std::vector<std::string> texts;
    for (const Object* holder : anywhere ? std::vector<Object*>{nullptr} : FindVisible(words.front())) {
        std::ranges::move(ShownTexts(holder), std::back_inserter(texts));
    }
    const auto matches = [&](const std::string& text) {
        return anywhere ? text.find(words.back()) != std::string::npos : text == words.back();
    };
    return {std::ranges::any_of(texts, matches), fmt::format("the texts are {}", texts)};
}

bool Compare(const Json& value, std::string_view relation, const std::string& word) {
    const auto equals = [&](const Json& each) {
        // Strings are compared as they are, other values as JSON, so `5` matches the number and
        // `true` the boolean. A word that is no JSON equals neither and does not throw.
        return each.is_string() ? each == word : each == Json::parse(word, nullptr, false);
    };
    if (relation == "=" || relation == "==") return equals(value);
    if (relation == "!=") return !equals(value);
    if (relation == "has") return value.is_object() ? value.contains(word) : std::ranges::any_of(value, equals);

    if (!value.is_number()) throw Failure("{} is no number", value.dump());
    const auto order = value.get<float>() <=> ReadNumber(word);
    if (relation == "<") return order < 0;
    if (relation == "<=") return order <= 0;
    if (relation == ">") return order > 0;
    if (relation == ">=") return order >= 0;
    throw Failure("'{}' is none of = != < <= > >= has", relation);
}

/// `FIELD [RELATION] VALUE`
Verdict FieldIs(Words words) {
    const Json value = StateField(words.front());
    if (value.is_null()) return {false, fmt::format("the state has no '{}'", words.front())};
    // `moves 10` is short for `moves = 10`.
    return {Compare(value, words.size() == 3 ? words[1] : "=", words.back()), "it is " + value.dump()};
}

Verdict IsShowing(const std::string& name) {
    const Json page = StateField("page");
    // A bare name may mean a page, a scene or a visible object, tried in that order.
    if (page == name || Scenes::ActiveName() == name) return {true, "it is showing"};
    const Verdict object = Visible(name);
    return {object.holds, fmt::format("{} in the scene {}, page {}", object.seen, Scenes::ActiveName(), page.dump())};
}

}  // namespace

Verdict Judge(Words condition) {
    if (condition.empty()) throw Failure("a condition is missing");
    const std::string& first = condition.front();
    if (first == "not") return Negated(Judge(condition.subspan(1)));
    // Comes before the keywords, so `visible` by itself is taken for a name, and `text` reaches
    // `Shown` with at least one word to look for.
    if (condition.size() == 1) return IsShowing(first);
    if (condition.size() > 3) throw Failure("too many words for a condition; put quotes around a name with blanks");

    if (first == "text") return Shown(condition.subspan(1));
    // The number of words is tested too, so a field named `visible` can still be compared with
    // three words, as in `visible = true`.
    if (condition.size() == 2 && first == "visible") return Visible(condition[1]);
    if (condition.size() == 2 && first == "hidden") return Negated(Visible(condition[1]));
    if (condition.size() == 2 && first == "tappable") return Tappable(condition[1]);
    return FieldIs(condition);
}

}  // namespace lark::tool
