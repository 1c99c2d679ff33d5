/*
 * Feeds arbitrary bytes to the game's readers of saves, profiles, levels, texts, records and
 * server replies. Each target pairs a function that makes valid seeds with one that reads an input
 * and tells whether it was accepted. The readers catch the errors by which bad input is properly
 * turned down, and let anything else escape as a finding. Several also write out what they read
 * and read it again, to check that the two directions agree.
 */
#include "support/fuzz_targets.h"

#include <mutex>

#include <pugixml.hpp>

#include "engine/text/text_layout.h"
#include "match3/session/level/level_check.h"
#include "online/account/friend_user.h"
#include "platform/game_back_end.h"
#include "platform/http.h"
#include "platform/http_ad_network.h"
#include "platform/http_purchases.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/social_network.h"
#include "profile/current_user.h"
#include "profile/legacy_save.h"
#include "profile/nrbf/reader.h"
#include "profile/nrbf/writer.h"
#include "profile/task_list.h"
#include "profile/time_formats.h"
#include "profile/user_utils.h"
#include "rest/records/minigame_records.h"
#include "support/source_files.h"
#include "support/stub_server.h"

namespace lark {
namespace {

using Corvale::GameData::TaskList;
using Seeds = std::vector<std::string>;

// Throws `logic_error`, which none of the readers here catches by name, so a broken rule leaves
// the target as a finding.
void Require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

Seeds SaveSeeds() {
    Seeds seeds;
    for (const char* name : {"gamesave.save", "tasks-empty.vantor", "tasks-three.vantor"}) {
        seeds.push_back(SaveFixture(name));
    }
    return seeds;
}

template <class T>
std::optional<T> ReadRecord(std::string_view bytes) try {
    // `nrbf::Error` is the one accepted way to turn bytes down; other exceptions pass through.
    return T::FromRecord(nrbf::Read(bytes, T::KnownClasses()));
} catch (const nrbf::Error&) {
    return std::nullopt;
}

bool ReadSave(std::string_view bytes) {
    const auto tasks = ReadRecord<TaskList>(bytes);
    // Compares values and not bytes, so the input may be encoded differently from what `Write`
    // produces. A failed second read gives an empty optional, which is unequal to `tasks` and
    // breaks the rule as well.
    if (tasks) Require(ReadRecord<TaskList>(nrbf::Write(tasks->ToRecord())) == tasks, "a task file reads back");
    return tasks || ReadRecord<Save>(bytes);
}

std::string DeviceText(const CurrentUser& user) {
    return UserUtils::TextOf(user);
}

std::string CloudText(const CurrentUser& user) {
    return user.SerializeJSON();
}

// The writer is a template argument so that each instance is a plain function without parameters,
// as `FuzzTarget::seeds` needs. One seed has its fields filled in and the other is a default user.
template <auto kWrite>
Seeds ProfileSeeds() {
    CurrentUser user;
    user.name = "Ada";
    user.inventory = {{ItemID::coin, 500}, {ItemID::life, 2}, {ItemID::lifeslot, 5}, {ItemID::spin, 0}};
    user.sessions[1].bestScore = 1200;
    user.tasks = {{0, true, true, 2}};
    constexpr ScheduledTask::Ticks someTime = 639'400'000'000'000'000;
    user.lifeSystem.Deserialize({{"time", someTime}, {"unlimited", someTime}});
    user.dailySpin.Deserialize({{"time", someTime}, {"zone", someTime}});
    user.rewardedSpin.Deserialize({{"time", someTime}});
    return {kWrite(user), kWrite(CurrentUser())};
}

/// The device form's text as the settings store holds it.
std::shared_ptr<CurrentUser> ReadDeviceForm(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return nullptr;
    return CurrentUser::Deserialize(document.document_element());
}

template <auto kRead, auto kWrite>
bool ReadProfile(std::string_view text) {
    const std::shared_ptr<CurrentUser> user = kRead(text);
    if (!user) return false;
    // Asks only that the written form can be read, not that it equals the first profile.
    Require(kRead(kWrite(*user)) != nullptr, "a profile reads back");
    // The stored times are first reckoned with here.
    CurrentUser::SetMain(user);
    std::ignore = std::tuple(user->level(), user->IsEmpty(), user->lifeSystem.GetTimer());
    return true;
}

Seeds LevelSeeds() {
    const platform::Resources& resources = platform::Resources::Get();
    Seeds seeds;
    for (const std::string& name : resources.List("Levels", ".xml")) {
        seeds.push_back(*resources.Read("Levels/" + name + ".xml"));
    }
    return seeds;
}

bool ReadLevel(std::string_view text) {
    std::optional<LevelDesign> level;
    try {
        level = LevelDesign::Preload(std::string(text)).Load();
        // Throws for a level that parses but can't be played, so that counts as turned down too.
        RequirePlayable(*level);
    } catch (const LevelError&) {
        return false;
    }
    // Stands outside the `try`: a level that was accepted but whose own output can't be parsed is
    // a finding, not a refusal.
    LevelDesign::Parse(level->Serialize());
    return true;
}

Seeds TextSeeds() {
    return {"Tap <b>three</b> of <color=#FF8800>a <size=60%>kind</size></color>,<br>¡señora! 猫",
            "<size=40><color=red>12</color></size> <sprite name=\"coin\"> a < b\nnext"};
}

bool ReadText(std::string_view text) {
    TextLayout layout;
    layout.Update(text, {.minScale = 0.5f}, {{0, 0}, {300, 200}});
    for (const TextLayout::Placed& letter : layout.placed()) {
        // One check covers all three numbers, since an infinity or NaN in any of them leaves the
        // sum not finite.
        Require(std::isfinite(letter.pen.x + letter.pen.y + letter.size), "every letter has a place");
    }
    std::vector<Letter> plain, escaped;
    ReadPlainText(text, plain);
    // Whatever tags the input holds, escaping must turn them into ordinary letters, so no letter
    // may end up bold, coloured or scaled.
    ReadRichText(EscapeTags(text), 40, escaped);
    Require(
        std::ranges::none_of(escaped, [](const Letter& each) { return each.bold || each.color || each.scale != 1; }),
        "an escaped text has no tags");
    return !plain.empty();
}

// One seed for each reader in `ReadRecords`. The score 3e22 is valid JSON but too large for any
// 64-bit integer, and the last seed has 2 + 46 = 48 bytes, the length of a basic SNTP message.
Seeds RecordSeeds() {
    return {R"({"userID":"u1","fbID":"7","name":"Bo","score":{"1":900,"2":3e22}})",
            R"({"data":[{"id":1,"name":"Quiz","questions":[{"id":"2","answers":[{"id":3,"correct":true}]}]}]})",
            "Sun, 06 Nov 1994 08:49:37 GMT", std::string("\x24\x01") + std::string(46, '\xE9')};
}

/// The parts of replies that are read with no call in flight.
bool ReadRecords(std::string_view bytes) {
    // `|=` doesn't short-circuit, so the same bytes reach every reader even after one has accepted
    // them.
    bool isTaken = FriendUser::DeserializeJSON(bytes).has_value();
    isTaken |= ParseSntpReply(bytes).has_value();
    isTaken |= ParseHttpDate(std::string(bytes)).has_value();
    try {
        using Catalogue = Pelmo::DataList<Pelmo::JsonResponse_RetrieveMinigamesCatalogueSuccessful>;
        // Goes from text to tree to typed records and back to text. A `JsonError` at any stage
        // leaves the verdict to the readers above.
        Pelmo::ToTree(Pelmo::Read<Catalogue>(Pelmo::JsonTree::Parse(bytes))).Write();
        return true;
    } catch (const Pelmo::JsonError&) {
        return isTaken;
    }
}

Seeds ReplySeeds() {
    return {R"([{"sku":"s","title":"Coins","price":"$1","amount":"1","currency":"USD","transaction":"t"}])",
            R"({"seconds":5,"reward":{"amount":3e22,"name":"life"}})",
            R"({"access_token":"a","user_id":"7","data":[{"name":"Bo"}]})",
            R"({"authToken":"a","userId":"u1","scriptData":{"user":"{}"}})"};
}

/// Every service says the same to each of its client's calls.
bool ReadReplies(std::string_view bytes) {
    using namespace platform;
    // The server is static and serves all inputs, so its handler looks up the current body at each
    // call. The mutex guards that body between the handler and this function.
    static std::mutex mutex;
    static std::string body;
    static const StubServer server([](const sandbox::Request&) {
        const std::lock_guard lock(mutex);
        return sandbox::Response{.body = body};
    });
    {
        const std::lock_guard lock(mutex);
        // The lock ends with this block, before any call is sent, or the handler would wait for it
        // while the loop below waits for the answer.
        body = bytes;
    }
    // Has to precede the clients' calls, which are meant for the stub server.
    Settings::Get().Set("sandbox.address", server.Url());

    bool isTaken = false;
    int answers = 0;
    HttpPurchases store;
    // Either of the first two callbacks counts as the store's single answer.
    store.Initialize({{"pack", {{"GooglePlay", "s"}}}},
                     {[&] { ++answers, isTaken = true; }, [&](auto) { ++answers; }, [](auto&) { return false; }});
    HttpAdNetwork ads;
    // Adverts aren't counted in `answers`; they only show whether the reply was taken.
    ads.AddListener([&](auto&) { isTaken = true; });
    ads.Init({});
    HttpSocialNetwork social;
    social.ListAccounts([&](auto) { ++answers; });
    social.LogIn("Ada", {}, [&](auto&) { ++answers, isTaken |= social.IsLoggedIn(); });
    // `Values` is called for its reading of the reply alone; the result is dropped.
    social.Graph("/me", [&](const SocialNetwork::Reply& reply) { ++answers, reply.Values(); });
    HttpGameBackEnd backEnd;
    const auto hear = [&](const GameBackEnd::Response& response) { ++answers, isTaken |= !response.HasErrors(); };
    backEnd.Authenticate("a", hear);
    backEnd.LogEvent("LoadUser", {}, hear);

    while (!Http::Get().IsIdle()) Http::Get().Poll();
    // One answer from the store, three from the social network and two from the back end. Polling
    // until idle also ensures that no callback is left that refers to the locals of this function.
    Require(answers == 6, "every call is answered once");
    return isTaken;
}

constexpr FuzzTarget kTargets[] = {
    {"save", SaveSeeds, ReadSave},
    {"device_profile", ProfileSeeds<&DeviceText>, ReadProfile<&ReadDeviceForm, &DeviceText>},
    {"cloud_profile", ProfileSeeds<&CloudText>, ReadProfile<&CurrentUser::DeserializeJSON, &CloudText>},
    {"level", LevelSeeds, ReadLevel},
    {"text", TextSeeds, ReadText},
    {"records", RecordSeeds, ReadRecords},
    {"replies", ReplySeeds, ReadReplies},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const FuzzTarget> FuzzTarget::All() {
    return kTargets;
}

}  // namespace lark
