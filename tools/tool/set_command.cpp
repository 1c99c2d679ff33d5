/*
 * Carries out the `set` command in one of three ways: it writes a raw key to the store, changes
 * the moves of the level being played, or changes a field of the player's profile and saves that.
 * Each way checks its input and throws a Failure before it changes anything. Set then lets the
 * driver make one step.
 */
#include "tool/set_command.h"

#include "engine/scene/value_text.h"
#include "match3/session/flow/session_info.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "tool/driver.h"

namespace lark::tool {
namespace {

constexpr std::string_view kItemPrefix = "items.";
// Also bounds the work of ReachLevel, which touches a session for each level below the one asked
// for.
constexpr int kHighestLevel = 10'000;

/// `KEY VALUE [text]`
void SetStoredKey(Words words) {
    platform::Store& store = platform::Store::Get();
    const bool asText = words.size() == 3;
    if (asText && words[2] != "text") throw Failure("only 'text' may follow the value");

    // Whole numbers are tried first, because they would pass as floats as well. So 5 is stored as
    // an integer, 0.5 as a float, and `5 text` as a string.
    if (int integer = 0; !asText && ParseValue(words[1], integer)) {
        store.SetInt(words[0], integer);
    } else if (float number = 0; !asText && ParseValue(words[1], number)) {
        store.SetFloat(words[0], number);
    } else {
        store.SetString(words[0], words[1]);
    }
    store.Flush();
}

// Makes the profile look as if every level below had been won. For level 4, sessions from 4 on are
// erased, and levels 1 to 3 get a score of at least 1, while better scores stay.
void ReachLevel(CurrentUser& user, int level) {
    if (level < 1 || level > kHighestLevel) throw Failure("there is no level {}", level);
    user.currentLevel = level;
    user.sessions.erase(user.sessions.lower_bound(level), user.sessions.end());
    for (int won = 1; won < level; ++won) user.sessions[won].bestScore = std::max(user.GetScore(won), 1);
}

void SetMoves(std::string_view word) {
    if (!SessionInfo::IsPlaying()) throw Failure("no level is being played");
    int moves = 0;
    if (!ParseValue(word, moves)) throw Failure("'{}' is no whole number", word);
    // The moves are cleared and then added one at a time; a count of zero or less adds none.
    SessionInfo::current->BurnAllMoves();
    while (moves-- > 0) SessionInfo::current->AddMove();
}

void SetProgress(std::string_view field, std::string_view word) {
    if (!CurrentUser::HasMain()) throw Failure("no scene has read the profile yet");
    CurrentUser& user = CurrentUser::main();
    int value = 0;
    if (!ParseValue(word, value)) throw Failure("'{}' is no whole number", word);

    // An unknown item name gives no value, so it falls through the other fields to the Failure at
    // the end.
    const auto item =
        field.starts_with(kItemPrefix) ? ParseEnum<ItemID>(field.substr(kItemPrefix.size())) : std::nullopt;
    if (item) {
        user.inventory[*item] = value;
    } else if (field == "stars") {
        user.stars = value;
    } else if (field == "level") {
        ReachLevel(user, value);
    } else {
        throw Failure("'{}' is none of level, stars, moves, items.NAME", field);
    }
    user.Save();
    profile_ports::refreshItemCounters();
}

}  // namespace

void Set(Driver& driver, Words arguments) {
    const bool isKey = arguments[0] == "key";
    if (isKey != (arguments.size() > 2)) throw Failure("usage: set FIELD NUMBER, or set key KEY VALUE [text]");
    if (isKey) {
        SetStoredKey(arguments.subspan(1));
    } else if (arguments[0] == "moves") {
        SetMoves(arguments[1]);
    } else {
        SetProgress(arguments[0], arguments[1]);
    }
    driver.Step();
}

}  // namespace lark::tool
