
/*
 * Checks how the game on the device and a player's cloud profile are brought together as the
 * player signs in, saves, changes scene and signs out. The tests drive a sandboxed game by script,
 * place profiles in the cloud through ada_, and compare the local user, the connection mode and
 * the cloud's JSON with what they set up. When the two copies conflict, Answer0 takes the cloud's,
 * Answer1 keeps the device's, and Answer2 puts the question aside with nobody signed in. Uploads
 * finish some time after they are asked for, so a script wait or RunSeconds stands between a save
 * and the check that it arrived. The choice itself is also tested without a scene, by calling
 * GetActualUser on a table of cases.
 */
#include <functional>
#include <span>

#include <gmock/gmock.h>

#include "engine/scene/description.h"
#include "engine/sequence/time.h"
#include "engine/ui/button.h"
#include "house/tasks/task_master.h"
#include "online/account/device_copy.h"
#include "online/account/online.h"
#include "online/account/service_calls.h"
#include "online/account/widgets.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/social_network.h"
#include "platform/write_fault.h"
#include "profile/legacy_save.h"
#include "profile/ports.h"
#include "profile/prefs.h"
#include "support/account_fixture.h"
#include "support/source_files.h"

namespace lark {
namespace {

using Json = nlohmann::json;
using platform::Files;
using platform::Store;

// Needs HouseOne on screen with task 0 still open. It picks Design3, which is why tests look for
// DesignOfTask(0) == 3 afterwards.
constexpr const char* kBuySofa = "tap TasksButton\n tap Task0/DoIt\n tap Design3\n tap Accept\n wait 1\n follow";

class Account : public AccountFixture {
protected:
    using AccountFixture::AccountFixture;

    /// -1 unless the task is done.
    static int DesignOfTask(int number) {
        // Reads the tasks as the device copy holds them, so a test sees what was stored and not
        // what the house shows. A task that is absent and one that is present but not completed
        // both give -1.
        const auto tasks = device_copy::Tasks();
        const auto task = std::ranges::find(tasks, number, &Task::taskNumber);
        return task != tasks.end() && task->Completed ? task->currentSelectedDesign : -1;
    }
    // The profile is taken by value, so the caller's JSON stays as it was. An entry already stored
    // under task#0 is replaced whole, and other tasks are left alone.
    static Json WithTask(Json profile, bool completed, int design) {
        profile["Tasks"]["task#0"] = {
            {"taskNumber", 0}, {"active", true}, {"completed", completed}, {"selectedDesign", design}};
        return profile;
    }
    static void PlaceOldestSave() { Files::Get().Replace(Save::kFileName, SaveFixture("gamesave.save")); }
};

// The defaults describe a level 1 game of ada on this device, with no save time and no task done.
// A table row therefore names just what differs: {5} is the same player and device at level 5.
struct Copy {
    int level = 1;
    const char* userID = "ada";
    // Zero leaves lastSave unset, which is not the same as a very old time. Other values are
    // server times, where the larger one is the later save.
    int saved = 0;
    const char* device = "here";
    bool hasSofa = false;
};
// One row of the table: two copies, the choice expected between them, and whether the device holds
// a game that has not been sent.
struct Choosing {
    Copy device;
    Copy cloud;
    Choice choice;
    bool unsent = false;
};

// Builds both users anew for each row, so no case can influence the next.
void ExpectChoices(std::span<const Choosing> cases) {
    const auto make = [](const Copy& copy) {
        auto made = std::make_unique<CurrentUser>();
        made->currentLevel = copy.level;
        // Sessions count from zero: level 5 puts its score in sessions[4]. A level below 1 would
        // index before the start, so rows must use 1 or more.
        made->sessions[copy.level - 1].bestScore = 1;
        made->userID = copy.userID;
        made->hardwareID = copy.device;
        if (copy.saved) made->lastSave = Online::ServerTimeParse(copy.saved);
        made->tasks.push_back({0, true, copy.hasSofa, 1});
        return made;
    };
    for (const Choosing& each : cases) {
        // A failure prints the row's index in the table, since the rows have no names.
        EXPECT_EQ(GetActualUser(*make(each.device), *make(each.cloud), each.unsent), each.choice)
            << &each - cases.data();
    }
}

TEST_F(Account, TheCopiesAreToldApartWithoutAskingOnlyWhenNothingCanBeLost) {
    // Among copies of the same player, device and level, the save time decides. Times 2 against 1
    // keep the device's, and equal times 2 and 2 go to the cloud. A device without a time loses
    // nothing by yielding, unless unsent is set: 0 against 2 then gives Device. For a game with no
    // userID, a level 1 copy without a finished task gives way, but one finished task is enough to
    // make the player choose.
    ExpectChoices(std::initializer_list<Choosing>{
        {{1, ""}, {1}, Choice::Device},
        {{5, ""}, {1}, Choice::Device},
        {{1, ""}, {5}, Choice::Cloud},
        {{1, ""}, {.hasSofa = true}, Choice::Cloud},
        {{.userID = "", .hasSofa = true}, {5}, Choice::Ask},
        {{3, ""}, {5}, Choice::Ask},
        {{5, "ada", 2}, {5, "ada", 1}, Choice::Device},
        {{5, "ada", 2}, {5, "ada", 2}, Choice::Cloud},
        {{5, "ada", 2}, {5, "ada", 0}, Choice::Cloud},
        {{5, "ada", 0}, {5, "ada", 2}, Choice::Device, true},
        {{6}, {5}, Choice::Ask},
        {{5, "bo"}, {5}, Choice::Ask},
        {{5}, {.level = 5, .device = "there"}, Choice::Ask},
        {{1, "ada", 2}, {1, "ada", 2}, Choice::Cloud},
    });
}

TEST_F(Account, AGameSignedInBeforeGoesToAnAccountThatNeverSavedOnlyWhenThePlayerSaysSo) {
    // The first two rows ask although the cloud's copy is a bare level 1, because the device's
    // game already belongs to ada. The third has no owner yet, so it can go to bo without a
    // question.
    ExpectChoices(std::initializer_list<Choosing>{
        {{5, "ada", 2}, {1, "bo"}, Choice::Ask},
        {{5, "ada", 0}, {1}, Choice::Ask, true},
        {{5, ""}, {1, "bo"}, Choice::Device},
    });
}

TEST_F(Account, TheCloudsCopyBringsItsScoresAndLivesAndLeavesTheTriesAndAHouseItKnowsNothingOf) {
    RunScript("scene HouseOne");
    RunScript(kBuySofa);
    // The device's score is set above the cloud's on purpose: 900 has to fall to 100 below, which
    // shows that the copy was taken and not merged by the higher score.
    user().UpdateLevelStatistic(1, [](auto& level) { level = {.bestScore = 900, .totalCount = 4, .failedCount = 3}; });
    Json cloud = RemotePlayer::ProfileAt(3);
    // More than the slots: lives given beyond them are kept wherever the profile goes.
    cloud["inventory"][std::to_string(static_cast<int>(ItemID::life))] = 8;
    ada_.Upload(cloud);

    RunScript("scene Menu");
    SignIn();
    RunScript("tap Answer0\n until SignOut\n scene HouseOne\n wait 1\n expect items.life = 8");
    // The score comes from the cloud while the 4 tries and 3 failures stay from the device. Since
    // level 1 is the one level with tries, sessionCount is 4 as well. The sofa survives because
    // the cloud's profile lists no task.
    EXPECT_EQ(user().sessions[1], (User::LevelStatistic{.bestScore = 100, .totalCount = 4, .failedCount = 3}));
    EXPECT_EQ(user().sessionCount, 4);
    EXPECT_EQ(DesignOfTask(0), 3);
    EXPECT_EQ(user().name, "Ada");
    EXPECT_TRUE(user().lastSave);
}

TEST_F(Account, TheDevicesTasksKeepTheirIdsForTheChoice) {
    RunScript("scene HouseOne");
    RunScript(kBuySofa);
    const auto states = TaskMaster::GetAllUnlockedTaskSave();
    const auto tasks = device_copy::Tasks();
    // The sizes must match before the loop, which indexes tasks by the length of states. Comparing
    // index by index also holds the two lists to the same order.
    ASSERT_EQ(tasks.size(), states.size());
    for (size_t i = 0; i < states.size(); ++i) EXPECT_EQ(tasks[i].taskid, states[i].taskid) << i;
}

TEST_F(Account, ATakenCopyCountsTheTriesOfEveryLevelItHolds) {
    RunScript("scene HouseOne");
    user().UpdateLevelStatistic(1, [](auto& level) { level = {.bestScore = 900, .totalCount = 4}; });
    auto taken = std::make_shared<CurrentUser>();
    // Level 1 arrives with a score but no tries, and level 2 with both. The total is then the
    // device's 4 for level 1 plus the copy's 6 for level 2, which makes 10.
    taken->sessions[1].bestScore = 100;
    taken->sessions[2] = {.bestScore = 50, .totalCount = 6};
    device_copy::Adopt(taken, {});
    EXPECT_EQ(user().sessionCount, 10);
    EXPECT_EQ(user().sessions[1], (User::LevelStatistic{.bestScore = 100, .totalCount = 4}));
}

TEST_F(Account, ACloudHouseWithLessInItReplacesTheDevicesAndCanBeFurnished) {
    // Unlike a profile without tasks, this one names task 0 as not done. That is enough to take
    // the device's sofa away, so DesignOfTask(0) goes from 3 to -1.
    ada_.Upload(WithTask(RemotePlayer::ProfileAt(224), false, -1));
    RunScript("scene HouseOne");
    RunScript(kBuySofa);
    RunScript("tap FriendsButton");
    SignIn();
    // The house behind the question is locked while the question is open, so no level can be
    // started with a copy that may be about to be replaced.
    EXPECT_FALSE(Named("Interface").FindChild("Hud/Play")->Require<Button>().interactable);
    RunScript("tap Answer0\n tap Answer0\n until page = House\n until PlayerCard\n expect stars = 2");
    EXPECT_EQ(DesignOfTask(0), -1);
    EXPECT_EQ(Prefs::IsHouseOneFinished.Get(), 1);

    RunScript(
        "set key ChristmasGiftsPopUp 1\n wait 3\n tap SpecialOfferPopup/Close");  // The season's news is not read here.
    RunScript(kBuySofa);
    // Going to the background and back is what carries the new purchase to the cloud here, as no
    // save is called for directly.
    RunScript("pause\n resume");
    EXPECT_EQ(ada_.Download()["Tasks"]["task#0"]["selectedDesign"], 3);
}

TEST_F(Account, AnUnreadableOrRefusedCloudCopyIsNeverOverwritten) {
    RunScript("set level 5");
    // Text stands where a number belongs, so the profile is valid JSON but cannot be turned into a
    // user.
    const Json unreadable{{"stars", "many"}};
    ada_.Upload(unreadable);
    SignIn();
    EXPECT_EQ(mode(), FacebookMode::Offline);
    // The failure is only logged: the sign-in button is back to say that nobody is signed in.
    RunScript("expect tappable SignIn");
    // Save is called with no user signed in. An upload here would replace the cloud's profile with
    // the device's level 5 game, and the comparison below would fail.
    AccountLayer::current->Save();
    EXPECT_EQ(ada_.Download(), unreadable);

    ada_.Upload(RemotePlayer::ProfileAt(9));
    SignIn();
    // This save comes while the question is still open. Neither it nor the refusal by Answer2 may
    // touch the cloud's level 9 profile.
    AccountLayer::current->Save();
    RunScript("tap Answer2\n until SignIn\n expect level = 5");
    EXPECT_EQ(ada_.Download(), RemotePlayer::ProfileAt(9));
}

TEST_F(Account, ACloudCopyThatReadsButMakesNoSenseIsRefusedAndTheDevicesGameStays) {
    const auto itemKey = [](ItemID item) { return std::to_string(static_cast<int>(item)); };
    // Each entry breaks one value of a profile that is otherwise good. Level and stars are written
    // as strings, so these cases parse well and fail on their range: level 0 is refused just as -5
    // is.
    const std::function<void(Json&)> spoils[]{
        [](Json& profile) { profile["currentLevel"] = "-5"; },
        [](Json& profile) { profile["currentLevel"] = "0"; },
        [](Json& profile) { profile["stars"] = "-1"; },
        [&](Json& profile) { profile["inventory"][itemKey(ItemID::coin)] = -300; },
        [](Json& profile) { profile["score"]["3"] = -10; },
    };
    for (const auto& spoil : spoils) {
        SCOPED_TRACE(&spoil - spoils);
        // A fresh profile each round keeps the spoils from adding up, so a failure points to the
        // one entry whose index is traced.
        Json cloud = RemotePlayer::ProfileAt(9);
        spoil(cloud);
        ada_.Upload(cloud);
        SignIn();
        EXPECT_EQ(mode(), FacebookMode::Offline);
        RunScript("expect tappable SignIn\n expect level = 1");
        EXPECT_EQ(ada_.Download(), cloud);
    }
}

// The list is held by reference across suspensions, so it must outlive the sequence. The load is
// awaited and the save is not: the sequence ends at once and the save reports later, which is why
// callers run the game for a second before they read the list.
Sequence LoadThenSave(std::vector<std::string>& heard) {
    co_await LoadUser([&heard](const LoadedUser& loaded) { heard.push_back(loaded.error); });
    SaveUser([&heard](const Result<>& saved) { heard.push_back(saved.error); });
}

TEST_F(Account, ALoadAndASaveTellTheirOutcomeToWhoeverAsks) {
    SignIn();
    std::vector<std::string> heard;
    AccountLayer::current->StartSequence(LoadThenSave(heard));
    RunSeconds(1);
    EXPECT_THAT(heard, testing::ElementsAre("", ""));

    ada_.Upload({{"stars", "many"}});
    // The assignment empties the list and passes on the same vector, so the first round's outcomes
    // are not counted again. The load's error comes first, and the save after it still reports
    // none.
    AccountLayer::current->StartSequence(LoadThenSave(heard = {}));
    RunSeconds(1);
    EXPECT_THAT(heard, testing::ElementsAre("The cloud profile cannot be read", ""));
}

TEST_F(Account, ALoadShowsItselfInTheModeAndGivesItBackBeforeItTells) {
    SignIn();
    AccountLayer& layer = *AccountLayer::current;
    AccountLayer::ProfileResult loaded;
    FacebookMode told = FacebookMode::NA;
    // The sequence runs up to its first wait inside StartSequence, so Processing is visible on the
    // next line. The callback records the mode it finds: Online there proves that the mode was
    // given back before the outcome was told.
    layer.StartSequence(layer.LoadUser(loaded, [&](const AccountLayer::ProfileResult&) { told = mode(); }));
    EXPECT_EQ(mode(), FacebookMode::Processing);
    RunSeconds(1);
    EXPECT_EQ(told, FacebookMode::Online);
    EXPECT_EQ(mode(), FacebookMode::Online);
    ASSERT_TRUE(loaded.IsSuccess());
    EXPECT_EQ(loaded.result->userID, user().userID);
}

TEST_F(Account, ANewSceneAsksOnlyIfAnotherDeviceHasSaved) {
    SignIn();
    const auto stamp = user().lastSave;
    // With garbled answers the device cannot learn the time of its own save, so lastSave stays at
    // the earlier stamp. The next scene must still recognise the cloud's copy as its own, keep the
    // 700 coins and ask nothing.
    AddSandboxFault(R"({"path": "/backend/events/SaveUser", "mode": "garble", "count": -1})");
    RunScript("set items.coin 600");
    AccountLayer::current->Save();
    RunScript("wait 1\n set items.coin 700\n scene HouseOne\n wait 1\n expect items.coin = 700");
    EXPECT_EQ(mode(), FacebookMode::Online);
    EXPECT_EQ(user().lastSave, stamp);

    // The faults have to go before the second half, where a plain upload stands in for another
    // device's save. The Level scene now asks, and taking the cloud's copy opens level 3.
    Fetch({.method = "DELETE", .url = platform::ServiceAddress("control") + "/faults"});
    ada_.Upload(RemotePlayer::ProfileAt(3));
    AccountLayer::current->Save();
    RunScript("scene Level\n tap Answer0\n until text LevelSelectedPopup \"Level 3\" within 5");
}

TEST_F(Account, SigningOutAtTheTitleLeavesANewGameAndSigningInBringsTheOldBack) {
    SignIn();
    RunScript("scene HouseOne");
    RunScript(kBuySofa);
    // Level 6 is set only after SignOut shows, when the connection is complete, and has no
    // explicit save before the sign-out. That it returns below shows that signing out does not
    // lose it.
    RunScript("scene Menu\n until SignOut\n set level 6\n tap SignOut\n until SignIn\n expect level = 1");
    EXPECT_EQ(DesignOfTask(0), -1);
    RunScript("scene HouseOne\n tap TasksButton\n until Task0/DoIt within 2\n scene Menu");

    SignIn();
    RunScript("expect level = 6\n expect stars = 1");
    EXPECT_EQ(DesignOfTask(0), 3);
}

TEST_F(Account, AnEarlierGameIsPlayedInTheFirstHouseAgain) {
    RunScript("set level 230");
    // The mark would send Play to a later house if it outlived the game it belongs to. Both ways
    // of getting an earlier game are tried: signing out to a new one, and taking a level 5 copy
    // over a level 240 game.
    Prefs::IsHouseOneFinished.Set(1);
    SignIn();
    RunScript("tap SignOut\n until SignIn\n tap Play\n until scene = HouseOne within 3");

    RunScript("scene Menu\n set level 240\n set items.coin 9");
    Prefs::IsHouseOneFinished.Set(1);
    ada_.Upload(RemotePlayer::ProfileAt(5));
    SignIn();
    RunScript("tap Answer0\n until SignOut\n tap Play\n until scene = HouseOne within 3");
}

TEST_F(Account, AHouseConnectionUploadsNothingEvenWhenASaveWaitedForIt) {
    ada_.Upload(RemotePlayer::ProfileAt(1));
    const Json cloud = ada_.Download();
    RunScript("scene HouseOne\n set items.coin 640\n tap FriendsButton\n tap Friends/SignIn");
    // The save is asked for while the account sheet is open, before an account is picked. If it
    // were sent once the connection came, the 640 coins would show in the cloud.
    AccountLayer::current->Save();
    RunScript("tap AccountRow\n wait 2");
    ASSERT_EQ(mode(), FacebookMode::Online);
    EXPECT_EQ(ada_.Download(), cloud);
}

TEST_F(Account, APageThatSavesUploadsFromALevelButNotFromAHouse) {
    SignIn();
    const auto cloudCoins = [&] { return (*CurrentUser::DeserializeJSON(ada_.Download().dump()))[ItemID::coin]; };
    // Each scene gets its own number of coins, so the second round cannot pass on an amount left
    // by the first. The cloud must lack 610 after the house's save and hold 620 after the level's.
    for (const auto& [scene, coins, uploads] : {std::tuple{"HouseOne", 610, false}, {"Level", 620, true}}) {
        SCOPED_TRACE(scene);
        RunScript(fmt::format("scene {}\n wait 1\n set items.coin {}", scene, coins));
        profile_ports::saveOnline();
        RunScript("wait 1");
        EXPECT_EQ(cloudCoins() == coins, uploads);
    }
}

TEST_F(Account, TheMenuCountsAsSignedInOnlyOnceTheConnectionsUploadHasItsAnswer) {
    // One upload hangs, which holds the connection at Processing until the time limit ends it.
    AddSandboxFault(R"({"path": "/backend/events/SaveUser", "mode": "stall", "count": 1})");
    SignIn();
    EXPECT_EQ(mode(), FacebookMode::Processing);
    // The upload ends at the time limit, refused, and the player is signed in all the same.
    RunScript("until SignOut within 10");
    EXPECT_EQ(mode(), FacebookMode::Online);
    EXPECT_FALSE(user().lastSave);
}

TEST_F(Account, TheConnectionsUploadLeavesTheSaveTimeAndOnlyASaveStampsIt) {
    SignIn();
    RunScript("until SignOut within 5\n wait 1");
    EXPECT_FALSE(user().lastSave);
    AccountLayer::current->Save();
    RunScript("wait 1");
    EXPECT_TRUE(user().lastSave);
}

TEST_F(Account, AConnectionUploadsItsProfileAlsoWhileAnOlderUploadIsUnderWay) {
    SignIn();
    // Added after the sign-in, so that the stall meets the save with 630 coins and not the first
    // connection's upload. The new login must send its own 640 while that save is still pending,
    // and 640 must be what remains.
    AddSandboxFault(R"({"path": "/backend/events/SaveUser", "mode": "stall", "count": 1})");
    RunScript("set items.coin 630");
    AccountLayer::current->Save();
    RunScript("wait 1\n set items.coin 640");
    AccountLayer::current->Login();
    // The device keeps its game.
    RunScript("until Answer1 within 15\n tap Answer1\n until SignOut within 15\n wait 1");
    EXPECT_EQ(mode(), FacebookMode::Online);
    EXPECT_EQ((*CurrentUser::DeserializeJSON(ada_.Download().dump()))[ItemID::coin], 640);
}

TEST_F(Account, TheNetworkIsToldTheGameIsOpenAtEachConnectionAndEachHouse) {
    const auto activations = [] {
        return Json::parse(Fetch(platform::HttpRequest::Get(platform::ServiceAddress("social") + "/activations")).body)
            .at("data");
    };
    const size_t atTitle = activations().size();
    EXPECT_GE(atTitle, 1u);
    SignIn();
    // From the title's count, the sign-in adds one, and the house adds two more: one when it is
    // made and one when it connects. That makes atTitle + 3, with the last entry under ada's own
    // id.
    EXPECT_EQ(activations().size(), atTitle + 1);
    // The house tells it once it is made, and its connection once more.
    RunScript("scene HouseOne\n wait 1");
    const Json after = activations();
    ASSERT_EQ(after.size(), atTitle + 3);
    EXPECT_EQ(after.back(), ada_.id);
}

TEST_F(Account, QuittingALevelUploadsThroughTheHouseItWasEnteredFrom) {
    SignIn();
    const auto cloudCoins = [&] { return (*CurrentUser::DeserializeJSON(ada_.Download().dump()))[ItemID::coin]; };
    // The same call is made in the same scene twice. Without a house visited before the level the
    // 630 coins stay on the device; after HouseOne the 640 go up.
    for (const auto& [afterHouse, coins] : {std::pair{false, 630}, {true, 640}}) {
        SCOPED_TRACE(afterHouse);
        if (afterHouse) RunScript("scene HouseOne\n wait 1");
        RunScript(fmt::format("scene Level\n wait 1\n set items.coin {}", coins));
        // What the level's quit asks for.
        profile_ports::saveOnlineFromHouse();
        RunScript("wait 1");
        EXPECT_EQ(cloudCoins() == coins, afterHouse);
    }
}

TEST_F(Account, APlainSignInIsTakenUpByTheNextScene) {
    // A bare screen with a sign-in button and no title page, so nothing here can act on the new
    // login. The Menu scene has to pick it up by itself.
    LoadScene(R"(<Use template="shell/services"/>
        <Object name="Screen" anchor="fill"><Canvas/><UIAssistant/><FacebookManager/>
          <Use template="ui/green-button" name="SignIn" label="account/sign-in" onClick="FacebookManager.CallFBLogin"/>
          <Use template="online/sheets"/>
        </Object>)");
    SignIn();
    RunScript("scene Menu\n until SignOut within 2");
    EXPECT_EQ(user().name, "Ada");
}

TEST_F(Account, AMaskLocksAButtonUntilThePlayerIsSignedIn) {
    Object& play = Named("Play");
    auto& mask = play.Add<FacebookModeMask>();
    mask.action = FacebookModeMask::ComparisonAction::LockButton;
    mask.targets = {play};
    // The mask needs frames to take effect. LockButton leaves the object active and changes just
    // its interactable flag, and both are checked.
    RunFrames(2);
    EXPECT_TRUE(play.IsActive());
    EXPECT_FALSE(play.Require<Button>().interactable);
    SignIn();
    EXPECT_TRUE(play.Require<Button>().interactable);
}

TEST_F(Account, EachLayerLogsHowItsConnectionWentAndNeverTheToken) {
    std::vector<std::string> lines, errors;
    // Declared after the two vectors it fills by reference, so it is destroyed before them.
    const Log::Subscription listening([&](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    SignIn();
    RunScript("scene Level\n wait 1");
    // The fault comes after the level has connected, so it is the house's connection that fails
    // and logs the error. The token is read while the player is still signed in, to be searched
    // for in the lines logged so far.
    AddSandboxFault(R"({"path": "/backend/authenticate", "mode": "fail"})");
    const std::string token = platform::SocialNetwork::Get().token()->text;
    RunScript("scene HouseOne\n wait 1");

    using testing::Contains;
    EXPECT_THAT(lines, Contains("User Loaded: True"));
    EXPECT_THAT(lines, Contains(testing::MatchesRegex(R"(\[.+ \([0-9]+\), .+\]FAKEUSERS)")));
    EXPECT_THAT(lines, Contains(testing::StartsWith("<color='red'>Error Status---- GameSpark Connection failed:\n")));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr(token))));

    // A sign-in or a conflict that the player puts aside: the house only notes the first, and neither is news to them.
    errors.clear();
    RunScript("tap FriendsButton\n tap Friends/SignIn\n tap SignInSheet/Close\n wait 1");
    EXPECT_THAT(lines, Contains("User cancelled login"));
    EXPECT_THAT(errors, testing::IsEmpty());
    RunScript("scene Menu\n tap SignIn\n tap SignInSheet/Close\n wait 1");
    ada_.Upload(RemotePlayer::ProfileAt(9));
    SignIn();
    RunScript("tap Answer2\n until SignIn");
    // The title page saves, and its upload goes while nobody is signed in, to be refused.
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("HTTP status 401")));
    // The refused uploads are removed first, so that the exact match below does not depend on how
    // many there were. What is left is one error for each thing put aside: the closed sheet, then
    // the conflict.
    std::erase_if(errors, [](const std::string& line) { return line.find("HTTP status 401") != std::string::npos; });
    EXPECT_THAT(errors, testing::ElementsAre("Access token is null", "Canceled"));
}

TEST_F(Account, AHouseConnectionFromTheSecondHousesFirstLevelEndsTheFirstHouseEvenWhenItWasMarkedFinished) {
    // The contest's result starts at 0, so the 1 read at the end must have been written during
    // this test. Marking the house finished beforehand shows that the mark does not prevent it.
    RunScript("set level 224\n set key Contest-Result 0");
    Prefs::IsHouseOneFinished.Set(1);
    RunScript(
        "scene HouseOne\n tap FriendsButton\n tap Friends/SignIn\n tap AccountRow\n until Friends/SignOut\n wait 1");
    ASSERT_EQ(mode(), FacebookMode::Online);
    EXPECT_EQ(platform::Store::Get().GetInt("Contest-Result"), 1);
}

TEST_F(Account, AHouseSignInThatLogsNobodyInLeavesTheHouseAsItWas) {
    std::vector<std::string> lines, errors;
    const Log::Subscription listening([&](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    RunScript("scene HouseOne\n tap FriendsButton\n wait 1");
    ASSERT_EQ(mode(), FacebookMode::NA);
    AddSandboxFault(R"({"path": "/social/login", "mode": "fail"})");
    // Drops errors from the scene's start, so the check covers just the failed login. An account
    // is picked here and the login itself fails, yet it is logged as a cancelled one and not as an
    // error.
    errors.clear();
    RunScript("tap Friends/SignIn\n tap AccountRow\n wait 1\n expect tappable Friends/SignIn");
    EXPECT_EQ(mode(), FacebookMode::NA);
    EXPECT_THAT(lines, testing::Contains("User cancelled login"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

Sequence AnswerTheOfflineQuestion(AccountLayer& layer) {
    co_await layer.OfflineQuestion();
}

TEST_F(Account, OnlyAForcedHouseSignInAsksToPublishOnceForEachRightToReadButTheFriends) {
    const auto asks = [&] { return ada_.Graph("/me/permissions")["data"].size(); };
    SignIn();
    RunScript("tap SignOut\n until SignIn");
    EXPECT_EQ(asks(), 0u);
    // The house's buttons log in first, and then connect as for a player who is logged in.
    RunScript(
        "scene HouseOne\n tap FriendsButton\n tap Friends/SignIn\n tap AccountRow\n until Friends/SignOut\n wait 1");
    EXPECT_EQ(mode(), FacebookMode::Online);
    EXPECT_EQ(asks(), 0u);
    RunScript("tap Friends/SignOut\n until Friends/SignIn\n tap Friends/Close");
    // The earlier sign-out matters: the question's sign-in then has to go through the account
    // sheet again. This is the one sign-in of the test that adds permission requests, 2 asks times
    // 3 rights, from 0 to 6.
    AccountLayer::current->StartSequence(AnswerTheOfflineQuestion(*AccountLayer::current));
    RunScript("tap Answer0\n tap AccountRow\n wait 2");
    EXPECT_EQ(mode(), FacebookMode::Online);
    // Two asks, "public_profile" and "email", each for all three rights.
    EXPECT_EQ(asks(), 6u);
}

TEST_F(Account, TheHouseOffersSignInOnceFromLevelTwelve) {
    // Puts the preference back to its declared default, so the offer is due whatever the fixture
    // had set.
    Prefs::FacebookPopUpLevel.Set(Prefs::FacebookPopUpLevel.fallback);
    RunScript(R"(set level 12
                 scene HouseOne
                 tap FacebookPopup/SignIn
                 until tappable SignInSheet/Close)");
    // The game's time stands still while the sheet is open. If closing it did not restore the
    // scale, the house would stay frozen.
    EXPECT_EQ(Time::Scale(), 0);
    RunScript("tap SignInSheet/Close\n until tappable Hud/Play within 1");
    EXPECT_EQ(Time::Scale(), 1);
    // Nobody signed in, so the house is as it was before the sheet, and offers to sign in still.
    EXPECT_EQ(mode(), FacebookMode::NA);
    RunScript("tap FriendsButton\n until tappable Friends/SignIn within 1\n tap Friends/Close");
    RunScript(R"(scene HouseOne
                 wait 2
                 expect page = House)");
}

TEST_F(Account, TheOldestSaveIsDeletedOnlyOnceItIsStoredAndLowersNoProfileFurtherOn) {
    // These two numbers come back as level 10 and 7 stars once the old save has been taken in, in
    // place of the 9 stars set below.
    Store::Get().SetInt("current_level", 10);
    Store::Get().SetInt("ConstKeyForPlayerPrefs", 7);
    RunScript("scene HouseOne");
    RunScript(kBuySofa);
    RunScript("set stars 9");
    PlaceOldestSave();
    {
        // The full disk makes the first attempt fail to store, so the old file must still exist.
        // The fault ends with this block, and the next scene tries again with success.
        const platform::WriteFault full(platform::WriteFault::Kind::DiskFull, 1);
        RunScript("scene HouseOne");
        EXPECT_TRUE(Files::Get().Exists(Save::kFileName));
    }
    RunScript("scene HouseOne\n expect level = 10\n expect stars = 7");
    EXPECT_FALSE(Files::Get().Exists(Save::kFileName));
    EXPECT_EQ(user().level(), 10);
    EXPECT_EQ(DesignOfTask(0), 3);
    // This test never furnishes task 1, so its design 2 can come only from the old save.
    EXPECT_EQ(DesignOfTask(1), 2);

    PlaceOldestSave();
    // The same file is placed again over a game that has gone further. Level 11, 3 stars and the
    // score of 500 must all stay.
    user().UpdateLevelStatistic(2, [](auto& level) { level.bestScore = 500; });
    RunScript("set level 11\n set stars 3\n scene HouseOne\n expect level = 11\n expect stars = 3");
    EXPECT_EQ(user().GetScore(2), 500);
}

TEST_F(Account, ADamagedLevelInTheOldestSaveIsHeldBelowAGameTheHouseCanBuild) {
    Store::Get().SetInt("current_level", 50'000);
    PlaceOldestSave();
    RunScript("scene HouseOne\n wait 1");
    EXPECT_FALSE(Files::Get().Exists(Save::kFileName));
    // The stored 50,000 is cut to 10,000 and not refused, and the old file is deleted as after an
    // ordinary import.
    EXPECT_EQ(user().level(), 10'000);
}

/// A game whose trusted time does not come until the test lets it.
class LateTime : public GameFixture {
protected:
    LateTime() {
        // Set before StartGame, so that the very first connection already has to wait for the
        // time.
        platform::Settings::Get().Set("time.trusted_servers", "");
        StartGame();
    }
    RemotePlayer ada_{"Ada"};
};

TEST_F(LateTime, ASignInAskedWhileTheSilentConnectionWaitsOffersTheSheet) {
    RunScript("wait 1");
    ASSERT_EQ(AccountLayer::current->mode, FacebookMode::Processing);
    // The login is asked for while the silent connection is still at Processing. It must be
    // remembered and not dropped: once a server is named, the account sheet appears without a
    // second tap on sign-in.
    AccountLayer::current->Login();
    platform::Settings::Get().Set("time.trusted_servers", "pool.ntp.org");
    RunScript("wait 25\n tap AccountRow\n until SignOut within 3");
    EXPECT_EQ(AccountLayer::current->mode, FacebookMode::Online);
}

TEST_F(LateTime, TheHouseConnectsWithoutWaitingForTrustedTime) {
    RunScript("scene HouseOne\n wait 1\n tap FriendsButton\n tap Friends/SignIn\n tap AccountRow\n wait 2");
    EXPECT_EQ(AccountLayer::current->mode, FacebookMode::Online);
    EXPECT_FALSE(CurrentUser::main().lastSave);
}

class NewDevice : public Account {
protected:
    // Account inherits its fixture's constructors, which is what lets the kind of player be passed
    // through here.
    NewDevice() : Account(Player::Newcomer) {}
};

TEST_F(NewDevice, AReturningPlayerGetsThroughTheOpeningToTheirNextTask) {
    // Task 0 is done in the cloud with design 2, so the opening must not ask for it again and the
    // list has to offer Task1.
    ada_.Upload(WithTask(RemotePlayer::ProfileAt(3), true, 2));
    SignIn();
    // The season's news would come up as soon as the opening ends.
    RunScript(R"(set key ChristmasGiftsPopUp 1
                 scene HouseOne
                 follow
                 follow
                 tap FriendsButton
                 tap Friends/Close
                 tap TasksButton
                 until Task1/DoIt within 2)");
    EXPECT_EQ(DesignOfTask(0), 2);
}

}  // namespace
}  // namespace lark
