/*
 * Drives the game with scripts against a sandbox server and checks what the online features show
 * and send: friends, gifts of lives, the leaderboard, avatars, shared wins and snapshots. Remote
 * players act on the server directly, so a test can put their profiles and requests there, sign
 * in, and then compare the screen with what the server holds. Faults added to the sandbox make
 * calls to a chosen path fail, stall or return garbled replies. The tests without the fixture only
 * parse a record or cut a text.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/labels/quorv_label.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/rooms/room_manager.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/map/level_map_avatars.h"
#include "online/account/online.h"
#include "online/account/widgets.h"
#include "online/social/friend_rows.h"
#include "online/social/friends_manager.h"
#include "online/social/rate_level.h"
#include "online/social/screenshot_manager.h"
#include "online/social/share_buttons.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/account_fixture.h"
#include "support/fetch.h"
#include "support/lives.h"

namespace lark {
namespace {

using Json = nlohmann::json;
using platform::HttpRequest;
using platform::ServiceAddress;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

class Social : public AccountFixture {
protected:
    void OpenFriends() { RunScript("scene HouseOne\n tap FriendsButton\n wait 1.5"); }
    static int Rows(std::string_view container) { return Named(container).children().size(); }
    /// The rows of lives given and asked for, which stand above the friends.
    static int LifeRows() {
        int rows = 0;
        for (const Object& row : Named("FriendRows").parent()->children()) rows += row.Get<ReceiveLife>() ? 1 : 0;
        return rows;
    }
    // Asks the server as that player, so it counts the requests stored there and not the rows the
    // game shows.
    static size_t Inbox(RemotePlayer& player) { return player.Graph("/me/apprequests")["data"].size(); }
    // Reads back from the sandbox the analytics events that arrived under this name.
    static Json Reported(const std::string& name) {
        return Json::parse(Fetch(HttpRequest::Get(ServiceAddress("analytics") + "/events?name=" + name)).body);
    }

    RemotePlayer bo_{"Your Can"};
};

TEST(FriendRecord, ALaterScoreForALevelReplacesAnEarlierOneInTheRecordsOrder) {
    // "1" and "01" are both level 1, so three entries make two sessions. The 7 wins because "01"
    // comes later in the text; taken in sorted order, "01" would come before "1" and 200 would
    // win.
    const auto user = FriendUser::DeserializeJSON(R"({"score": {"3": 1500, "1": 200, "01": 7}})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->sessions.size(), 2u);
    EXPECT_EQ(user->GetScore(1), 7);
    EXPECT_EQ(user->GetScore(3), 1500);
}

TEST(FriendRecord, ATextThatIsNoObjectGivesNoRecord) {
    // A field of the wrong type refuses the whole record; it is not skipped or replaced by a
    // default.
    for (const char* text : {"not json", "5", "[1]", R"({"score": 5})", R"({"score": [1]})", R"({"score": null})",
                             R"({"userID": 7})", R"({"fbID": ["1"]})", R"({"name": null})", R"({"name": {}})"}) {
        EXPECT_FALSE(FriendUser::DeserializeJSON(text)) << text;
    }
}

TEST_F(Social, FriendsAreListedFurthestFirstAndADamagedRecordIsLeftOut) {
    bo_.Upload(RemotePlayer::ProfileAt(5));
    for (const auto& [name, level] : {std::pair{"Cy", 86}, {"Di", 5}, {"Ed", 6}}) {
        RemotePlayer(name).Upload(RemotePlayer::ProfileAt(level));
    }
    // "one" is no level number, so this record does not read and the title below counts four
    // friends, not five.
    RemotePlayer("Broken").Upload({{"score", {{"one", 5}}}});
    SignIn();
    OpenFriends();
    RunScript(R"(expect text "Friends 4"
                 expect text FriendRow[1] "Legendary Designer"
                 expect text FriendRow[2] "Intern Designer"
                 expect text FriendRow[3] "Your Can"
                 expect text FriendRow[4] "Noob Designer")");
    // Forgetting an entry leaves its row.
    auto& panel = *Scenes::Find<FriendsManager>();
    // The list starts as Cy, Ed, Your Can, Di. Removing by id takes out the third, index 0 then
    // takes out Cy, and index 7 is past the end and changes nothing, which leaves Ed and Di.
    panel.RemoveFriend(bo_.id);
    panel.RemoveFriend(0);
    panel.RemoveFriend(7);
    std::vector<std::string> left;
    for (const Friend& entry : panel.GetFriends()) left.push_back(entry.name);
    EXPECT_THAT(left, testing::ElementsAre("Ed", "Di"));
    EXPECT_EQ(Rows("FriendRows"), 4);
    RunScript(R"(tap Friends/SignOut
                 until Friends/SignIn
                 until hidden PlayerCard)");
    EXPECT_EQ(Rows("FriendRows"), 0);
}

TEST_F(Social, ThePlayersAreThisOneThenTheFriendsThenTheGeneratedOnesAndOutliveASignOut) {
    bo_.Upload(RemotePlayer::ProfileAt(5));
    const auto names = [] {
        std::vector<std::string> all;
        for (const auto& player : Online::main->players) all.push_back(player->name);
        return all;
    };
    // The menu has no levels to make players up for; a level has.
    RunScript("scene Level\n wait 1");
    const size_t generated = Online::main->GetFakeUsers().size();
    ASSERT_GT(generated, 0u);
    // Signed out, the list holds this player and the generated ones; after the sign-in below, Your
    // Can makes it one longer.
    EXPECT_EQ(Online::main->players.size(), 1 + generated);

    RunScript("scene Menu\n wait 1");
    SignIn();
    RunScript("scene Level\n wait 1");
    ASSERT_EQ(Online::main->players.size(), 2 + generated);
    EXPECT_EQ(Online::main->players[0].get(), &user());
    EXPECT_EQ(names()[0], "Ada");
    EXPECT_EQ(names()[1], "Your Can");

    // A sign-out gives the device a new game; what was gathered before stays readable.
    const auto before = Online::main->players;
    RunScript("scene Menu\n wait 1\n tap SignOut\n until SignIn\n scene Level\n wait 1");
    EXPECT_EQ(before[0]->name, "Ada");
    ASSERT_EQ(Online::main->players.size(), 1 + generated);
    EXPECT_EQ(Online::main->players[0].get(), &user());
}

TEST_F(Social, TheLeaderboardKeepsEveryoneWhileTheFriendsAreAwaited) {
    SignIn();
    // Added after the sign-in, so that the sign-in itself still completes and only later requests
    // for the friends stay unanswered.
    AddSandboxFault(R"({"path": "/backend/events/GetFriends", "mode": "stall"})");
    RunScript("scene Level\n wait 2");
    ASSERT_EQ(Online::main->mode, FacebookMode::Online);
    Object& list = *Named("Ranks").FindChild("Items");
    // Switching the list off and on makes it fill again, here while the friends are still awaited.
    // More than one row means that it did not shrink to the player alone.
    list.SetActive(false);
    list.SetActive(true);
    RunScript("wait 1");
    EXPECT_GT(list.children().size(), 1u);
}

TEST_F(Social, AGiftIsOneRowAndOneLifeEvenWhenItsDeletionFails) {
    bo_.Send(ada_, "Your friend Your Can has sent you an extra life!");
    SignIn();
    OpenFriends();
    // With all lives in place the answer is only a message, and the gift has to be there still
    // when the panel is opened again.
    RunScript("tap GiftRow/Answer\n until text \"are full\"\n tap Friends/Close\n tap FriendsButton\n wait 1.5");
    ASSERT_EQ(LifeRows(), 1);

    LoseLivesDownTo(1);
    AddSandboxFault(R"({"path": "/social/graph/", "mode": "fail"})");
    // Called directly and not by a tap, so the row stays. The life is given, but the deletion on
    // the server fails and the gift remains in the inbox.
    ReceiveLife& row = Named("GiftRow").Require<ReceiveLife>();
    row.ReceiveLifeFromFriend();
    // Only the row's buttons take it away.
    RunScript("wait 1\n expect GiftRow");
    EXPECT_EQ(Inbox(ada_), 1u);

    // Opening the panel again meets the same gift. It must not be offered a second time, and its
    // deletion now succeeds: one life plus one gift makes 2, not 3.
    OpenFriends();
    EXPECT_EQ(LifeRows(), 0);
    EXPECT_EQ(Inbox(ada_), 0u);
    EXPECT_EQ(user()[ItemID::life], 2);
}

TEST_F(Social, OnlyAListingThatFailsIsLoggedAsGoneWrong) {
    bo_.Send(ada_, "Can you send an extra life to Your Can?");
    SignIn();
    constexpr std::string_view kWrong = "Something went wrong. ";
    std::vector<std::string> errors;
    const Log::Subscription log([&](Log::Level, std::string_view line) {
        // Keeps only what follows the prefix, so a failure logged without any detail shows up as
        // an empty text.
        if (line.starts_with(kWrong)) errors.emplace_back(line.substr(kWrong.size()));
    });
    // A reply that does not read has no error text to tell.
    AddSandboxFault(R"({"path": "/social/graph/me/apprequests", "mode": "garble", "count": -1})");
    OpenFriends();
    RunScript("wait 2");
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(LifeRows(), 0);

    // The garbling has to be cleared first, so that the next listing meets the failure alone.
    Fetch({.method = "DELETE", .url = ServiceAddress("control") + "/faults"});
    AddSandboxFault(R"({"path": "/social/graph/me/apprequests", "mode": "fail", "count": -1})");
    OpenFriends();
    RunScript("wait 2");
    // Each holds for an empty list as well, so the check after it proves something only once there
    // is an error.
    ASSERT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors, Each(Not(IsEmpty())));
}

TEST_F(Social, TheFourthLifeOfADayWaitsWithItsRequestUntilTheNext) {
    bo_.Send(ada_, "Can you send an extra life to Your Can?");
    SignIn();
    // The row asks for the picture of the one who asks, which does not come.
    AddSandboxFault(fmt::format(R"({{"path": "/social/graph/{}/picture", "mode": "garble", "count": 9}})", bo_.id));
    OpenFriends();
    // The row has to open without its picture, and the missing sprite must not keep its button
    // from working.
    EXPECT_FALSE(Named("RequestRow").Require<ReceiveLife>().FriendImage->sprite);
    // The three lives sent use up the day, so the answer to the request is refused. Three messages
    // have reached the other player, and the request stays in this player's inbox.
    RunScript("tap SendLife\n tap SendLife\n tap SendLife\n tap RequestRow/Answer\n until text \"Come back\" within 1");
    EXPECT_EQ(Inbox(bo_), 3u);
    EXPECT_EQ(Inbox(ada_), 1u);

    // A day later the same request can be answered. The message at index 3 is the fourth, after
    // yesterday's three, and only now is the request deleted.
    RunScript("clock +1d");
    OpenFriends();
    RunScript("tap RequestRow/Answer\n wait 1");
    EXPECT_EQ(bo_.Graph("/me/apprequests")["data"][3]["message"], "Your friend Ada has sent you an extra life!");
    EXPECT_EQ(Inbox(ada_), 0u);
}

TEST_F(Social, TheSandboxServesOnlyTheBearerOfAToken) {
    bo_.Send(ada_, "Your friend Bo has sent you an extra life!");
    const std::string id = ada_.Graph("/me/apprequests")["data"][0]["id"];
    // The request's id is right and the caller has a token, but it is another player's token, so
    // the request must stay.
    bo_.Graph("/" + id + "?method=delete");
    EXPECT_EQ(Inbox(ada_), 1u);

    for (const char* path : {"/social/feed", "/social/apprequests", "/backend/authenticate", "/backend/events/LoadUser",
                             "/backend/events/SaveUser", "/backend/events/GetFriends"}) {
        auto request = HttpRequest::PostJson(platform::Settings::Get().Text(platform::kSandboxAddressKey) + path, "{}");
        // A token that the sandbox never gave out has to be refused on each of these paths,
        // whatever the body.
        request.headers.emplace_back("Authorization", "Bearer guess");
        EXPECT_EQ(Fetch(request).status, 401) << path;
    }
}

TEST_F(Social, TheLeaderboardRanksGeneratedPlayersAndAnInviteSignsInAndAddsTheFriends) {
    // A score far above the others, so that this friend must take the first place once the friends
    // are in the list.
    bo_.Upload(RemotePlayer::ProfileAt(2, 999'999));
    // Still signed out, so the six rows counted below are without the friend. The third place has
    // a medal and the fourth shows its number.
    RunScript(
        "scene Level\n until LevelSelectedPopup\n wait 1\n expect RankItem[3]/Bronze\n expect text RankItem[4] 4");
    EXPECT_EQ(Named("Ranks").FindChild("Items")->children().size(), 6);
    // The first place keeps its crown alone; the others are gone, as is its number.
    for (const char* gone : {"Silver", "Bronze", "Place"}) EXPECT_FALSE(Named("RankItem").FindDescendant(gone)) << gone;
    for (const FriendUser& fake : Online::main->GetFakeUsers()) {
        EXPECT_GE(fake.level(), 4);
        EXPECT_LE(fake.level(), std::ssize(LevelAssistant::main->designs) + 1);
    }

    std::string logged;
    // Listens only from here on, so what is found in the text was logged by the invite or by what
    // follows it.
    const Log::Subscription log([&](Log::Level, std::string_view line) { logged.append(line); });
    RunScript(R"(tap Invite
                 tap Answer0
                 tap AccountRow
                 wait 2)");
    // The request goes out, and its outcome is only logged.
    EXPECT_THAT(logged, testing::HasSubstr(R"({"request":)"));
    // The friends join the list when it is shown again.
    EXPECT_EQ(Named("Ranks").FindChild("Items")->children().size(), 6);
    Object& list = *Named("Ranks").FindChild("Items");
    list.SetActive(false);
    list.SetActive(true);
    // The friend's score now leads the list, and the seventh row is the friend's own.
    RunScript("until text RankItem[1] 999999 within 1\n wait 1");
    EXPECT_EQ(list.children().size(), 7);
    EXPECT_EQ(Named("RankItem").FindDescendant("Picture")->Require<Image>().sprite,
              Online::main->GetOrOrderAvatar(bo_.id));
}

TEST_F(Social, TheMapShowsASignedOutPlayerTheDefaultPicture) {
    RunScript("scene Level\n set level 5\n tap Map\n until LevelList\n wait 1");
    std::vector<UserAvatar*> own;
    for (const Handle<LevelMapAvatars>& places : Scenes::FindAll<LevelMapAvatars>()) {
        for (const auto& place : places->avatars) {
            UserAvatar* avatar = place->GetInChildren<UserAvatar>();
            // A place may have no avatar in it, hence the null check. An empty id marks the
            // avatars of the signed-out player.
            if (avatar && avatar->facebookUserID.empty()) own.push_back(avatar);
        }
    }
    // Without this the loop below would pass with no avatar to look at.
    ASSERT_THAT(own, testing::Not(testing::IsEmpty()));
    for (const UserAvatar* avatar : own) {
        EXPECT_EQ(avatar->id(), "");
        EXPECT_EQ(avatar->image->sprite, avatar->defaultPicture);
    }
}

TEST_F(Social, AnAvatarIsTriedUntilItArrivesUnderOneEncodedStepWithoutHoldingTheOthersBack) {
    SignIn();
    // Asking also orders the picture if it is not there yet, so each check may start another
    // request.
    const auto arrived = [&](const std::string& id) { return static_cast<bool>(Online::main->GetOrOrderAvatar(id)); };
    // The first four replies are garbled, so the picture can come with the fifth request at the
    // earliest, and that has to happen within the second that follows.
    AddSandboxFault(R"({"path": "/social/graph/", "mode": "garble", "count": 4})");
    Online::main->GetOrOrderAvatar(bo_.id);
    RunSeconds(1);
    EXPECT_TRUE(arrived(bo_.id));

    // No such player: that id fails each time, and the one ordered after it arrives all the same.
    const std::string cy = RemotePlayer("Cy").id;
    // Put into the address as it stands, this id would lead to the existing player's picture and
    // the order would succeed. Encoded as one step of the path, it names nobody.
    Online::main->GetOrOrderAvatar(bo_.id + "/picture?");
    Online::main->GetOrOrderAvatar(cy);
    RunSeconds(1);
    EXPECT_TRUE(arrived(cy));
    EXPECT_FALSE(arrived(bo_.id + "/picture?"));
}

TEST_F(Social, AWinIsSharedOnlyWithAPictureAndRatedOnce) {
    // The game's own sandbox serves the picture of a post, so the share button works out of the box.
    const std::string picture = platform::Settings::Get().Text("share.picture");
    const platform::HttpResponse served = Fetch(platform::HttpRequest::Get(picture));
    ASSERT_TRUE(served.Ok()) << picture;
    EXPECT_TRUE(platform::DecodeImage(served.body));

    SignIn();
    RunScript("scene Level\n tap LevelSelectedPopup/Play\n autoplay\n until YouWin\n tap YouWin/Share\n wait 1");
    const Json post = ada_.Graph("/me/feed")["data"][0];
    EXPECT_EQ(post["caption"], fmt::format("I scored {} on level 1!", user().GetScore(1)));
    EXPECT_EQ(post["picture"], picture);

    // With no picture set, the second tap on Share must post nothing, so the feed still holds the
    // one post from before.
    platform::Settings::Get().Set("share.picture", "");
    RunScript("tap YouWin/Share\n wait 1\n tap Like");
    EXPECT_EQ(ada_.Graph("/me/feed")["data"].size(), 1u);
    // A second rating, given past the button; the analytics must still hold only the one from the
    // tap on Like.
    Named("RateLevel").Require<RateLevel>().RateLevelAnalytics(false);
    EXPECT_EQ(Reported("LevelRated").size(), 1u);
}

TEST_F(Social, EachSnapshotSharesItsOwnPictureAndLeavesTheRoomsLocked) {
    // One whole snapshot without a quote, from opening the panel to closing it, so that it can be
    // run several times in a row.
    const std::string snap =
        "tap PhotoButton\n wait 0.5\n tap NoQuote\n tap SharePhoto\n wait 0.4\n tap Snapshot/Close\n";
    // The first tap only asks to use the storage.
    RunScript("scene HouseOne\n tap PhotoButton\n wait 0.5\n expect hidden Snapshot");
    EXPECT_TRUE(platform::Device::Get().HasPermission("android.permission.READ_EXTERNAL_STORAGE"));
    // The task done between the two snapshots changes the house, so the two files compared below
    // must differ. It must not unlock a room either.
    RunScript(snap + "tap TasksButton\n tap Task0/DoIt\n tap Design3\n tap Accept\n wait 3\n follow\n" + snap);
    EXPECT_EQ(std::ranges::count_if(Locator::Get<RoomManager>()->rooms, &Rooms::isRoomLocked), 5);
    // The third snapshot starts only when the interface can be tapped again, so that the camera's
    // position is read at rest.
    RunScript("until tappable Hud/Play within 2");
    // The house is seen again through its own camera, from where it was.
    Object& view = Named("Camera");
    const auto from = view.transform().position;
    RunScript(snap);
    EXPECT_EQ(view.transform().position, from);
    EXPECT_EQ(Camera::Main(), view.Get<Camera>());
    EXPECT_FALSE(Named("SnapshotCamera").IsActive());

    const auto first = platform::Files::Get().Read("shared/larkhollow-1.png");
    const auto second = platform::Files::Get().Read("shared/larkhollow-2.png");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(platform::DecodeImage(*second));
    EXPECT_TRUE(first != second);

    // The picture is of the whole screen, and the card shows it in its own shape whatever the card's.
    const Image& photo = Named("Photo").Require<Image>();
    const Vec2 picture = photo.sprite.box().Size();
    const Vec2 shown = photo.ShownRect().Size();
    const float screen = Screen::Size().x / Screen::Size().y;
    EXPECT_NEAR(picture.x / picture.y, screen, 0.01f);
    EXPECT_NEAR(shown.x / shown.y, screen, 0.01f);

    // A quote that was offered and not shared is gone with the panel.
    const QuorvLabel& quote = Named("Quote").Require<QuorvLabel>();
    RunScript("tap PhotoButton\n wait 0.5\n tap NewQuote");
    // The key ending in null stands for no quote: a draw replaces it, and closing the panel puts
    // it back.
    EXPECT_NE(quote.key, "MotivationalQuotes/null");
    RunScript("tap Snapshot/Close");
    EXPECT_EQ(quote.key, "MotivationalQuotes/null");

    // Every quote may come, the one on show among them.
    ScreenshotManager& snapshots = *Scenes::Find<ScreenshotManager>();
    // Limits the draw to the keys 0 to 4. If the five are equally likely, fifty draws miss one of
    // them about once in 14,000 runs.
    snapshots.QuotesAmount = 5;
    std::set<std::string> drawn;
    bool cameAgain = false;
    for (int draw = 0; draw < 50; ++draw) {
        // Remembered before the draw, to see whether the same quote can come twice running.
        const std::string shown = quote.key;
        snapshots.AddQuote();
        cameAgain |= quote.key == shown;
        drawn.insert(quote.key);
    }
    EXPECT_TRUE(cameAgain);

    // The quote goes to the top, the middle or the bottom, always centred across; any other option leaves it.
    TextFormat& format = Named("Quote").Require<Text>().format;
    using Align = TextFormat::VerticalAlign;
    // Starts away from the centre, so the check in the loop shows that Alignment sets it.
    format.align = TextFormat::Align::Left;
    // The order matters: 3 and -1 follow 2, so the Bottom expected for them is what option 2 left
    // behind.
    for (const auto& [option, align] :
         {std::pair{0, Align::Top}, {1, Align::Middle}, {2, Align::Bottom}, {3, Align::Bottom}, {-1, Align::Bottom}}) {
        snapshots.Alignment(option);
        EXPECT_EQ(format.valign, align) << option;
        EXPECT_EQ(format.align, TextFormat::Align::Centre) << option;
    }
    EXPECT_THAT(drawn, testing::ElementsAre("MotivationalQuotes/0", "MotivationalQuotes/1", "MotivationalQuotes/2",
                                            "MotivationalQuotes/3", "MotivationalQuotes/4"));
}

TEST(Invitations, AreCutBetweenCharacters) {
    // Six characters fit the limit of six although they take nine bytes in UTF-8, so the limit is
    // not in bytes.
    EXPECT_EQ(Shorten("añoñoñ", 6), "añoñoñ");
    // Seven characters are one too many: three are kept, and the three dots fill the rest of the
    // six.
    EXPECT_EQ(Shorten("añoñoño", 6), "año...");
    // The house counts as two, as it does in UTF-16, which makes seven. The cut after three would
    // fall inside it, so it is dropped whole and only five characters remain.
    EXPECT_EQ(Shorten("ab\U0001F3E1cde", 6), "ab...");
}

}  // namespace
}  // namespace lark
