/*
 * Rewrites the text of an object's Text component at short intervals, filling its placeholders
 * from a table of words shared by all labels. SetUp builds that table once, subscribes the label
 * to ItemCounter::refresh and finds the Text; until it has run, Refresh returns at once. From then
 * on OnEnable, OnFrame and ItemCounter::refresh lead to Refresh, which picks the source text,
 * applies the masks in order and writes the result if it differs. A word with nothing to tell
 * stops the whole refresh, so the previous text stays on screen.
 */
#include "app/labels/quorv_label.h"

#include <fmt/format.h>

#include "app/labels/item_counter.h"
#include "app/labels/reference.h"
#include "app/ports.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/sequence/waits.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "profile/current_user.h"

namespace lark {
namespace {

/// Puts `word` in place of every "{key}" of `text`, in place.
void ReplacePlaceholder(std::string& text, std::string_view key, std::string_view word) {
    // With key "coins" and word "250", "Buy {coins}!" matches at 4 with end 10; seven characters
    // are replaced and the search goes on from 7.
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
        const size_t end = at + 1 + key.size();
        // The size test comes first, as it keeps both text[end] and the substr inside the string
        // when a brace stands near the end.
        if (end < text.size() && text[end] == '}' && std::string_view(text).substr(at + 1, key.size()) == key) {
            text.replace(at, key.size() + 2, word);
            // Stepping over the inserted word keeps a word that itself contains "{key}" from being
            // replaced again without end.
            at += word.size();
        } else {
            ++at;
        }
    }
}

using app_ports::LevelFacts;
using Word = QuorvLabel::Word;

constexpr float kLateSetUpSeconds = 0.2f;

std::optional<std::string> Decimal(std::optional<int> value) {
    return value ? std::optional(std::to_string(*value)) : std::nullopt;
}

// Makes a word from a member pointer or a captureless lambda, which std::invoke calls alike. The
// profile is read each time the word is asked for, not when the table is built, and HasMain is
// tested before main() is touched.
template <auto Read>
Word OfProfile() {
    return [] {
        return CurrentUser::HasMain() ? std::optional(fmt::format("{}", std::invoke(Read, CurrentUser::main())))
                                      : std::nullopt;
    };
}

template <ItemID Item>
Word CountOf() {
    return OfProfile<[](CurrentUser& user) { return user[Item]; }>();
}

template <int LevelFacts::* Fact>
Word OfLevel() {
    // The level is looked up on each call, so a word follows a change of level. `*level.*Fact`
    // reads as `(*level).*Fact`.
    return [] {
        const auto level = app_ports::selectedLevel();
        return Decimal(level ? std::optional(*level.*Fact) : std::nullopt);
    };
}

std::optional<std::string> CurrentScore() {
    const auto session = app_ports::runningSession();
    return Decimal(session ? std::optional(session->score) : std::nullopt);
}

// Unlike CurrentScore, this has a word even without a running session: it then takes the count of
// a default SessionFacts, so it does not hold a label back.
std::optional<std::string> CurrentMoves() {
    return std::to_string(app_ports::runningSession().value_or(app_ports::SessionFacts{}).movesCount);
}

std::optional<std::string> BestScore() {
    const auto level = app_ports::selectedLevel();
    if (!level || !CurrentUser::HasMain()) return std::nullopt;
    return std::to_string(CurrentUser::main().GetScore(level->number));
}

}  // namespace

// For "item:glove" the group "key" is "item" and "value" is "glove"; ItemWord reads both groups by
// these names.
const Regex QuorvLabel::itemWordFormat{"^(?<key>[A-Za-z]+):(?<value>[A-Za-z]+)"};

void QuorvLabel::Mask::Describe(Description<Mask>& type) {
    type.Field("key", &Mask::key).Field("value", &Mask::value).Field("item", &Mask::item);
}

void QuorvLabel::Describe(Description<QuorvLabel>& type) {
    type.Field("localized", &QuorvLabel::localized, &QuorvLabel::Refresh)
        .Field("key", &QuorvLabel::key, &QuorvLabel::Refresh)
        .Field("text", &QuorvLabel::text, &QuorvLabel::Refresh)
        .Field("delay", &QuorvLabel::delay)
        .Field("masks", &QuorvLabel::masks);
}

void QuorvLabel::FillWords() {
    // The table and the flag are static, so the first label to be set up fills the table for all
    // of them. ExtraLifesCount ignores the user it is given but still goes through OfProfile,
    // because the "ExtraLifes" entry of Reference reads CurrentUser::main() without a check.
    if (std::exchange(initialized, true)) return;
    words = {
        {"CurrentLevel", OfLevel<&LevelFacts::number>()},
        {"CurrentScore", CurrentScore},
        {"FirstStarScore", OfLevel<&LevelFacts::firstStarScore>()},
        {"SecondStarScore", OfLevel<&LevelFacts::secondStarScore>()},
        {"ThirdStarScore", OfLevel<&LevelFacts::thirdStarScore>()},
        {"BestScore", BestScore},
        {"CurrentMoves", CurrentMoves},
        {"LifesCount", CountOf<ItemID::life>()},
        {"ExtraLifesCount", OfProfile<[](CurrentUser&) { return std::max(Reference::Get("ExtraLifes"), 0); }>()},
        {"LifeTimer", OfProfile<[](CurrentUser& user) { return user.lifeSystem.GetTimer(); }>()},
        {"DailySpinTimer", OfProfile<[](CurrentUser& user) { return user.dailySpin.GetTimer(); }>()},
        {"RewardedSpinTimer", OfProfile<[](CurrentUser& user) { return user.rewardedSpin.GetTimer(); }>()},
        {"Curent User Level bySession", OfProfile<&CurrentUser::level>()},
        {"Curent User Level individual", OfProfile<&CurrentUser::currentLevel>()},
        {"ProductName", [] { return std::optional<std::string>(platform::Device::kProductName); }},
        {"ProductVersion", [] { return std::optional<std::string>(platform::Device::Version()); }},
        {"ProductCompany", [] { return std::optional<std::string>(platform::Device::kCompanyName); }},
        {"LifesSlots", CountOf<ItemID::lifeslot>()},
        {"hammer", CountOf<ItemID::glove>()},
        {"extramoves", CountOf<ItemID::extramoves>()},
        {"firework", CountOf<ItemID::firework>()},
        {"tornado", CountOf<ItemID::tornado>()},
        {"coins", CountOf<ItemID::coin>()},
    };
}

// Failures come back as visible text, not as a missing word, so an item mask does not stop
// Refresh.
std::string QuorvLabel::ItemWord(std::string_view itemKey) {
    const auto match = itemWordFormat.Search(itemKey);
    if (!match || (*match)["key"] != "item") return "{N/A}";
    const auto item = ParseEnum<ItemID>((*match)["value"]);
    if (!item || !CurrentUser::HasMain()) return "{WrongKey}";
    return std::to_string(CurrentUser::main()[*item]);
}

void QuorvLabel::Refresh() {
    if (!initialized || !(label || tmpLabelUI || tmpLabel || textMesh)) return;
    // A localized label shows its bare key while there is no phrase table. Each choice is an
    // existing string, so the reference binds without a copy.
    const std::string& source = !localized ? text : LocalizationAssistant::main ? PhraseOfKey() : key;
    // A label is refreshed many times a second: it builds in a buffer of its own and writes only a change, so that one
    // at rest allocates nothing.
    filled_.assign(source);
    // Masks work one after another on the same buffer, so a later mask can also fill a placeholder
    // that an earlier word brought in. A mask's word is looked up even when the text does not
    // contain its placeholder.
    for (const Mask& mask : masks) {
        std::optional<std::string> word;
        if (mask.item) {
            word = ItemWord(mask.key);
        } else if (const auto found = words.find(mask.value); found != words.end()) {
            word = found->second();
        }
        // Reached both for a name that is not in the table and for a word without a value. The
        // target has not been written yet, so no half-filled text is shown.
        if (!word) return;
        ReplacePlaceholder(filled_, mask.key, *word);
    }
    // The text lays itself out again whenever it changes.
    for (const Handle<Text>& target : {label, tmpLabelUI, tmpLabel, textMesh}) {
        // After SetUp the four handles hold the same component, so once the first has written, the
        // comparison skips the others.
        if (target && target->text != filled_) target->text = filled_;
    }
}

const std::string& QuorvLabel::PhraseOfKey() {
    LocalizationAssistant& phrases = *LocalizationAssistant::main;
    // The phrase is looked up again on first use, when the table's edition changes or when `key`
    // was changed. The returned reference lasts until the next lookup; Refresh copies it at once.
    if (!looked_ || looked_->edition != phrases.Edition() || looked_->key != key) {
        looked_ = Looked{.key = key, .edition = phrases.Edition(), .phrase = phrases[key]};
    }
    return looked_->phrase;
}

std::vector<std::string> QuorvLabel::RequriedLocalizationKeys() const {
    if (!localized || key.empty()) return {};
    return {key};
}

// Decided by the object's exact name, so renaming one of these objects in a scene changes when its
// label is set up.
bool QuorvLabel::IsSetUpLate() const {
    return object().name == "MovesCounter" || object().name == "Level (1)";
}

void QuorvLabel::OnCreate() {
    if (IsSetUpLate()) {
        StartSequence(SetUpLater());
    } else {
        SetUp();
    }
}

Sequence QuorvLabel::SetUpLater() {
    co_await Seconds(kLateSetUpSeconds);
    SetUp();
}

// Does not refresh by itself. A label set up late gets its first text from a later OnFrame or from
// ItemCounter::refresh.
void QuorvLabel::SetUp() {
    FillWords();
    ItemCounter::refresh.Add(*this, &QuorvLabel::Refresh);
    label = tmpLabelUI = tmpLabel = textMesh = Get<Text>();
}

// Fills the text at once instead of after the first delay.
void QuorvLabel::OnEnable() {
    if (!IsSetUpLate()) Refresh();
}

// `lastTime` is the time gathered since the last refresh, not a moment. With a delay of 0.03 and
// frames of 0.016 it grows to 0.016, then 0.032, and the third frame refreshes and starts again
// from 0.
void QuorvLabel::OnFrame() {
    if (lastTime < delay) {
        lastTime += Time::Delta();
        return;
    }
    lastTime = 0;
    Refresh();
}

}  // namespace lark
