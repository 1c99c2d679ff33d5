/*
 * Replaces placeholders in braces with live facts of the profile, the level, the session and the
 * device. `CutAtPlaceholder` splits off one placeholder at a time, and its key is then looked up
 * in `kWords` or, if it contains a colon, read as an item name. `FillPlaceholders` writes the
 * text, while `UnknownPlaceholders` only checks the keys and needs no profile.
 */
#include "app/labels/placeholders.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "app/labels/reference.h"
#include "app/ports.h"
#include "app/tables.h"
#include "platform/device.h"
#include "profile/current_user.h"

namespace lark {
namespace {

using app_ports::LevelFacts;
using app_ports::SessionFacts;
using platform::Device;

struct Word {
    std::string_view name;
    /// False when what it tells of is not there.
    bool (*append)(std::string& out);
};

// Always returns true, so it can close a chain of `&&` whose earlier parts test that the source
// exists.
bool Append(std::string& out, const auto& value) {
    fmt::format_to(std::back_inserter(out), "{}", value);
    return true;
}

// `Read` is a template argument, a member pointer or a lambda without captures, so each use
// becomes a plain function whose address fits in the constant table.
template <auto Read>
bool OfProfile(std::string& out) {
    return CurrentUser::HasMain() && Append(out, std::invoke(Read, CurrentUser::main()));
}

template <ItemID Item>
bool CountOf(std::string& out) {
    return OfProfile<[](CurrentUser& user) { return user[Item]; }>(out);
}

template <int LevelFacts::* Fact>
bool OfLevel(std::string& out) {
    const auto level = app_ports::selectedLevel();
    return level && Append(out, *level.*Fact);
}

bool CurrentScore(std::string& out) {
    const auto session = app_ports::runningSession();
    return session && Append(out, session->score);
}

// Without a session this writes the count of a default `SessionFacts` and succeeds, whereas
// `CurrentScore` fails.
bool CurrentMoves(std::string& out) {
    return Append(out, app_ports::runningSession().value_or(SessionFacts{}).movesCount);
}

bool BestScore(std::string& out) {
    const auto level = app_ports::selectedLevel();
    return level && CurrentUser::HasMain() && Append(out, CurrentUser::main().GetScore(level->number));
}

// Names are matched as they stand here, odd spellings and spaces included, so changing one breaks
// the texts that use it.
constexpr Word kWords[]{
    {"CurrentLevel", OfLevel<&LevelFacts::number>},
    {"CurrentScore", CurrentScore},
    {"FirstStarScore", OfLevel<&LevelFacts::firstStarScore>},
    {"SecondStarScore", OfLevel<&LevelFacts::secondStarScore>},
    {"ThirdStarScore", OfLevel<&LevelFacts::thirdStarScore>},
    {"BestScore", BestScore},
    {"CurrentMoves", CurrentMoves},
    {"LifesCount", CountOf<ItemID::life>},
    {"ExtraLifesCount", OfProfile<[](CurrentUser&) { return Reference::Get("ExtraLifes"); }>},
    {"LifeTimer", OfProfile<[](CurrentUser& user) { return user.lifeSystem.GetTimer(); }>},
    {"DailySpinTimer", OfProfile<[](CurrentUser& user) { return user.dailySpin.GetTimer(); }>},
    {"RewardedSpinTimer", OfProfile<[](CurrentUser& user) { return user.rewardedSpin.GetTimer(); }>},
    {"Curent User Level bySession", OfProfile<&CurrentUser::level>},
    {"Curent User Level individual", OfProfile<&CurrentUser::currentLevel>},
    {"ProductName", [](std::string& out) { return Append(out, Device::kProductName); }},
    {"ProductVersion", [](std::string& out) { return Append(out, Device::Version()); }},
    {"ProductCompany", [](std::string& out) { return Append(out, Device::kCompanyName); }},
    {"LifesSlots", CountOf<ItemID::lifeslot>},
    {"hammer", CountOf<ItemID::glove>},
    {"extramoves", CountOf<ItemID::extramoves>},
    {"firework", CountOf<ItemID::firework>},
    {"tornado", CountOf<ItemID::tornado>},
    {"coins", CountOf<ItemID::coin>},
};

constexpr std::string_view kItemPrefix = "item:";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// The run of letters after "item:", which names the item; what follows the run is not read.
std::optional<std::string_view> ItemNameOf(std::string_view key) {
    if (!key.starts_with(kItemPrefix)) return std::nullopt;
    key.remove_prefix(kItemPrefix.size());
    // "item:coin2" gives "coin". When letters run to the end the search returns `npos`, which
    // `min` cuts to the size; "item:" alone gives nothing.
    const size_t length = std::min(key.find_first_not_of(kLetters), key.size());
    return length == 0 ? std::nullopt : std::optional(key.substr(0, length));
}

std::optional<ItemID> ItemOf(std::string_view key) {
    const auto name = ItemNameOf(key);
    return name ? ParseEnum<ItemID>(*name) : std::nullopt;
}

// A key that names no item after the prefix becomes "{N/A}"; an unknown item, or a missing
// profile, becomes "{WrongKey}". Either way something is written, so an item key never makes the
// filling fail.
bool AppendItemWord(std::string_view key, std::string& out) {
    if (!ItemNameOf(key)) return Append(out, "{N/A}");
    const auto item = ItemOf(key);
    if (!item || !CurrentUser::HasMain()) return Append(out, "{WrongKey}");
    return Append(out, CurrentUser::main()[*item]);
}

/// A text cut at its first placeholder.
struct Cut {
    std::string_view before;
    std::string_view key;
    std::string_view after;
};

std::optional<Cut> CutAtPlaceholder(std::string_view text) {
    // Without an opening brace the inner search gives `npos`, and searching from there finds
    // nothing, so a lone closing brace stays plain text.
    const size_t close = text.find('}', text.find('{'));
    if (close == std::string_view::npos) return std::nullopt;
    // Takes the last opening brace before the closing one: "a {b {coins} c" is cut into "a {b ",
    // "coins" and " c".
    const size_t open = text.rfind('{', close);
    return Cut{text.substr(0, open), text.substr(open + 1, close - open - 1), text.substr(close + 1)};
}

}  // namespace

// On false, `filled` holds only the part before the placeholder that failed, so the caller should
// not show it. `source` must not be a view of `filled`, which is cleared first. Inserted values
// are not searched for placeholders again.
bool FillPlaceholders(std::string_view source, std::string& filled) {
    filled.clear();
    for (; const auto cut = CutAtPlaceholder(source); source = cut->after) {
        filled += cut->before;
        // The colon decides the path before the table is searched, so a name containing one would
        // never be found in `kWords` here.
        if (cut->key.find(':') != std::string_view::npos) {
            AppendItemWord(cut->key, filled);
        } else if (const Word* word = FindNamed(kWords, cut->key); !word || !word->append(filled)) {
            return false;
        }
    }
    filled += source;
    return true;
}

std::vector<std::string> UnknownPlaceholders(std::string_view source) {
    std::vector<std::string> unknown;
    for (; const auto cut = CutAtPlaceholder(source); source = cut->after) {
        // Tests names, not whether their values are available now. Unknown keys are listed in the
        // order of the text, repeats included, and "other:coin" is among them although filling
        // would write "{N/A}" for it.
        if (!FindNamed(kWords, cut->key) && !ItemOf(cut->key)) unknown.emplace_back(cut->key);
    }
    return unknown;
}

}  // namespace lark
