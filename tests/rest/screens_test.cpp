/*
 * Plays the login and menu screens against the sandbox service and checks what the player sees,
 * what is stored and what the service received. Tests start a scene, then drive it with scripts or
 * by calling its components directly. `Break` makes chosen paths go wrong until `Heal`, and
 * `Settle` runs enough frames for requests to finish before anything is checked. Components keep
 * their lists and tokens between steps, so the order of steps within a test matters.
 */
#include "core/localization_assistant.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "rest/account/login_user.h"
#include "rest/account/retrieve_user.h"
#include "rest/account/user_personal_info.h"
#include "rest/achievements/answers.h"
#include "rest/achievements/bubbles.h"
#include "rest/community/retrieve_top_ten.h"
#include "rest/community/send_feedback.h"
#include "rest/files/json_utilities.h"
#include "rest/minigames/dynamic_minigames.h"
#include "rest/news/blog.h"
#include "rest/news/blogtest.h"
#include "rest/news/retrieve_public_data.h"
#include "rest/news/videos.h"
#include "rest/rest_fixture.h"
#include "rest/screens/login_manager.h"
#include "support/fetch.h"

namespace lark::Pelmo {
namespace {

using platform::HttpRequest;
using testing::ElementsAre;
using testing::HasSubstr;

class RestScreens : public RestFixture {
protected:
    // Settling here lets the login and the menu's own first requests finish, so that they do not
    // mix with what a test does next.
    void OpenMenu() {
        StartGame("UserMenuOff");
        Settle();
    }

    /// Made afresh, from the top, as "title: excerpt".
    std::vector<std::string> Cards() {
        // Filling the cards may ask for translations, so they are read only after settling.
        The<blogtest>().PopulateNews();
        Settle();
        return Shown();
    }

    // Reads the cards as they stand without filling them again, which lets a test see what the
    // screen did by itself.
    static std::vector<std::string> Shown() {
        std::vector<std::string> cards;
        for (const newsItem& card : Alive(Scenes::FindAll<newsItem>()))
            cards.push_back(card.Title->text + ": " + card.Excerpt->text);
        return cards;
    }

    // Asks the service directly with whatever token is given, so a test can see the sandbox's own
    // records or try a wrong token.
    static platform::HttpResponse Ask(std::string_view path, const std::string& token) {
        return Fetch({.url = Sandbox(path), .headers = {{"Authorization", "Bearer " + token}}});
    }
};

TEST_F(RestScreens, AFailedLoginLeadsBackToItsPageAndAGuestIsAskedInASystemBox) {
    StartGame("Login");
    // Broken before the login is asked for, and left so: the rest of the test needs no token.
    Break("/rest/oauth");
    RunScript("tap HaveAccount\ntap LoginMail\ntype a@b\ntap LoginPass\ntype wrong");
    // The button also goes on to the menu at once: the login alone is asked for here.
    The<LoginManager>().LoginUser();
    // Kept at the press, as typed.
    EXPECT_EQ(platform::Credentials::Get().Known("Username"), "a@b");
    EXPECT_EQ(platform::Credentials::Get().Known("Password"), "wrong");
    // The page opens after the banner has gone, so the script waits for the banner to appear and
    // then to hide before it looks for `Returning`.
    RunScript(
        "until ErrorBanner\nuntil hidden ErrorBanner\nexpect visible Returning\ntap Returning/Close\ntap Guest\n"
        "until scene = _CutScene");
    // The headless device keeps the alerts it was given, and the last one is the guest's.
    const auto& alert = platform::HeadlessDevice::Get().alerts.back();
    EXPECT_EQ(alert.title, "Free Game");
    EXPECT_EQ(alert.message, "You can play without an account. You will not be in the top ten.");
    EXPECT_THAT(alert.buttons, ElementsAre("OK", "Cancel"));
}

TEST_F(RestScreens, TheGuestIsAskedInTheirOwnLanguage) {
    StartGame("Login");
    LocalizationAssistant::main->LearnLanguage(SystemLanguage::Spanish);
    RunScript("tap Guest");
    const auto& alert = platform::HeadlessDevice::Get().alerts.back();
    // Only the message is translated; the title stays "Free Game" in Spanish too.
    EXPECT_EQ(alert.title, "Free Game");
    EXPECT_EQ(alert.message, "Puedes jugar sin cuenta. No saldrás en la clasificación.");
}

TEST_F(RestScreens, ARegistrationKeepsItsAccountAndTwoErrorsBothOpenTheirPages) {
    StartGame("Login");
    LoginManager& screen = The<LoginManager>();
    // The second error comes while the first is still waiting to open its page. Neither may cancel
    // the other.
    screen.ErrorPanel(3);
    RunSeconds(1);
    screen.ErrorPanel(4);
    RunSeconds(2.1f);
    // Now 3.1 seconds have passed since the first error and 2.1 since the second: the first has
    // opened its page, while the banner is still up for the second.
    RunScript("expect visible Account\nexpect visible ErrorBanner");
    // The second error then replaces `Account` with `Returning`, and the banner goes last.
    RunScript("until hidden Account\nexpect visible Returning\nuntil hidden ErrorBanner");

    // The fields are filled directly rather than typed, and tapping a country is what completes
    // the registration.
    screen.OpenPages(5);
    screen.UserName->text = "Wren";
    screen.email->text = "w@x";
    screen.Password->text = "pw";
    RunScript("tap Spain\nuntil visible GameType");
    // The account is kept under the e-mail address, not under the name "Wren".
    EXPECT_EQ(platform::Credentials::Get().Known("Username"), "w@x");
    EXPECT_EQ(platform::Credentials::Get().Known("Password"), "pw");
    EXPECT_FALSE(Scenes::FindObject("LoadingCanvas")->IsActiveSelf());
    RunScript("tap Offline\nuntil scene = _CutScene");
    // The password is also found under a second key, "Pass", once the offline game has begun.
    EXPECT_EQ(platform::Credentials::Get().Known("Pass"), "pw");
}

TEST_F(RestScreens, OnlyTheVideosAndTheNoticeWaitForATokenAndTheMenuCanTryAgain) {
    // The fault and the watchers are set up before the menu opens, because its first requests go
    // out as it opens.
    Break("/rest/oauth", "stall");
    Watch<RetrieveTopTen, Videos>();
    OpenMenu();
    // The top ten goes at once, without a token, and is refused.
    EXPECT_EQ(SettledEvents(), "-");
    // The videos wait for a token for as long as it takes.
    RunSeconds(60);
    // `SettledEvents` empties the record each time it is read, so "" means that neither success
    // nor error came in the last minute.
    EXPECT_EQ(SettledEvents(), "");
    RunScript("expect visible OfflineBanner");
    Heal();
    // Once the service answers again, a tap on `Retry` is enough to fill the table and take the
    // banner away.
    RunScript("tap Retry\nuntil text Row1/Player Veskra\nuntil hidden OfflineBanner");
}

TEST_F(RestScreens, TheTableTakesALongTopTenAndAShortOneLeavesTheRowsBelowIt) {
    OpenMenu();
    RetrieveTopTen& table = The<RetrieveTopTen>();
    // Twelve entries are more than the ten rows of a top ten; drawing them must not run past the
    // rows.
    table.data.data.assign(12, {.name = "Many", .score = "5"});
    table.IterarUsuarios();
    EXPECT_EQ(table.TagNombres[9]->text, "Many");
    // The scores here are JSON numbers, yet they are shown as text. The rows follow the order of
    // the reply: A with 1 stays above B with 9.
    table.GetTopTenData(R"({"data": [{"name": "A", "score": 1}, {"name": "B", "score": 9}]})");
    table.IterarUsuarios();
    EXPECT_EQ(table.TagNombres[0]->text, "A");
    EXPECT_EQ(table.TagScores[1]->text, "9");
    // A list of two redraws rows 0 and 1 alone, so rows 2 to 9 still show the twelve-entry list.
    EXPECT_EQ(table.TagNombres[2]->text, "Many");
    EXPECT_EQ(table.TagScores[9]->text, "5");
    // `Usuarios` still has twelve entries after a reply of two, so its size does not tell how long
    // the latest list is.
    EXPECT_EQ(table.Usuarios.size(), 12u);

    // A reply that cannot be read still has the rows drawn again, from the last list read.
    Break("/rest/api/topten", "garble");
    // Emptied by hand, so that finding "A" again proves the row was redrawn and not merely left
    // alone.
    table.TagNombres[0]->text.clear();
    table.SyncTopTenFromDB();
    Settle();
    EXPECT_EQ(table.TagNombres[0]->text, "A");
    // A garbled reply is not taken for being offline.
    RunScript("expect hidden OfflineBanner");
}

TEST_F(RestScreens, FeedbackLeavesOneBlankInItsFieldOnceSentOrFailed) {
    OpenMenu();
    Break("/rest/api/feedbacks");
    // The wait lets the banner run its course before the field is checked.
    RunScript("tap FeedbackTab\ntap Message\ntype Lovely\ntap Send\nuntil NotSentBanner\nwait 5");
    // Nothing keeps a message that did not get through.
    EXPECT_EQ(The<SendFeedback>().texto->text, " ");
    Heal();
    // The failed message has gone from the field, so it has to be entered again.
    The<SendFeedback>().texto->SetText("Lovely");
    RunScript("tap Send\nuntil SentBanner\nwait 4.5");
    EXPECT_EQ(The<SendFeedback>().texto->text, " ");

    // 309 seconds after noon is 12:05:09 UTC, and the offset of two hours makes it 14:05:09. The
    // message carries this local time, with the month before the day.
    clock().SetUtcNow(std::chrono::sys_days{std::chrono::year{2021} / 3 / 25} + std::chrono::seconds{12 * 3600 + 309});
    clock().SetUtcOffset(std::chrono::hours{2});
    The<SendFeedback>().JuegoTerminado();
    // The token is read afresh at each call, so the answer does not depend on one copied earlier.
    const auto sent = [&] { return Ask("/rest/api/feedbacks", The<LoginUser>().AccesToken).body; };
    const std::string both =
        R"({"data":["El usuario Larkhollow dijo: Lovely","Larkhollow ha terminado el juego el: 03/25/2021 14:05:09"]})";
    // Three messages were sent but two are listed: the first, sent while the path was broken,
    // never reached the service.
    EXPECT_EQ(sent(), both);

    // Nobody is known to send it in the name of: it stops there, without a word.
    std::string logged;
    const Log::Subscription log([&](Log::Level, std::string_view line) { logged.append(line); });
    // The player's name comes from this file, so without it neither the typed message nor the end
    // of the game can be sent.
    platform::Files::Get().Remove(JsonUtilities::UserDataFile);
    RunScript("tap Message\ntype Anonymous\ntap Send\nwait 5\nexpect hidden SentBanner\nexpect hidden NotSentBanner");
    The<SendFeedback>().JuegoTerminado();
    Settle();
    EXPECT_EQ(sent(), both);
    EXPECT_THAT(logged, testing::Not(HasSubstr("SendFeedback")));
    // The shared text still holds the last message that had a name, so the attempts without one
    // did not overwrite it.
    EXPECT_EQ(SendFeedback::feedback, "Larkhollow ha terminado el juego el: 03/25/2021 14:05:09");
}

TEST_F(RestScreens, AnErrorReplyStillShowsTheStoredNews) {
    OpenMenu();
    JsonUtilities::WriteBlog(
        R"({"catalogType": 1, "data": [{"id": "1", "title": "Stored", "description": "<p>kept</p>"}]})");
    // Emptied so that the list must be read again from the file; otherwise posts loaded with the
    // menu could hide a missing read.
    The<RetrievePublicData>().PostID.clear();
    Break("/rest/api/blog-list", "garble");
    The<Blog>().GET_POSTS();
    Settle();
    EXPECT_THAT(Cards(), ElementsAre("Stored: kept"));
    Heal();
    // An error reply is sound JSON but has no "data". It is refused, and the stored file must stay
    // exactly as it was.
    EXPECT_FALSE(The<Blog>().GetPosts(R"({"error": "maintenance"})"));
    EXPECT_EQ(File("Blog.txt"),
              R"({"catalogType": 1, "data": [{"id": "1", "title": "Stored", "description": "<p>kept</p>"}]})");
}

TEST_F(RestScreens, TheCardsShowTheListThatHasJustArrived) {
    OpenMenu();
    JsonUtilities::WriteBlog(
        R"({"catalogType": 1, "data": [{"id": "1", "title": "Stored", "description": "<p>old</p>"}]})");
    // Draws the old post first, so that there is a card on screen for the new list to replace.
    The<RetrievePublicData>().Blog();
    The<blogtest>().PopulateNews();
    // A card is shown at its own size, whatever the size of its template.
    The<blogtest>().newsItem->transform().SetScale(2);
    int reads = 0;
    // The comparison adds 1 for a matching line and 0 for any other, so `reads` counts the lines
    // that are exactly "READ_BLOG".
    const Log::Subscription log([&](Log::Level, std::string_view line) { reads += line == "READ_BLOG"; });
    The<Blog>().GET_POSTS();
    Settle();
    // The menu's reading is the screen's own, and the log tells of the reply's once.
    EXPECT_EQ(reads, 1);
    // `Shown` rather than `Cards`: the test must not fill the cards itself, as the reply is
    // expected to do that.
    EXPECT_THAT(Shown(), ElementsAre(HasSubstr("Lights in the old cottage"), HasSubstr("Spring fair on Saturday"),
                                     HasSubstr("The larks are back")));
    for (const newsItem& card : Alive(Scenes::FindAll<newsItem>())) EXPECT_EQ(card.transform().scale, Vec2(1));
}

// Reading the stored news tells of a file that is missing or damaged, once a reading, and keeps the lists; a reply
// that fails is answered by one such reading.
TEST_F(RestScreens, StoredNewsThatCannotBeReadAreToldOfOnceAReading) {
    OpenMenu();
    The<Blog>().GET_POSTS();
    Settle();
    const std::vector<std::string> posts = The<RetrievePublicData>().PostID;
    // Stops the test here if the posts are not there, since comparing two empty lists later would
    // prove nothing.
    ASSERT_THAT(posts, testing::SizeIs(3));
    int told = 0;
    const Log::Subscription log(
        [&](Log::Level, std::string_view line) { told += line.starts_with("*** Exception at SyncVendors :: "); });
    // The empty optional stands for a missing file, and "[1" for one cut off in the middle.
    for (const std::optional<std::string>& stored : {std::optional<std::string>(), std::optional<std::string>("[1")}) {
        if (stored) {
            platform::Files::Get().Replace(JsonUtilities::BlogFile, *stored);
        } else {
            platform::Files::Get().Remove(JsonUtilities::BlogFile);
        }
        // Set back to zero so that each round counts its own messages: one for the direct reading,
        // then one more for the garbled reply.
        told = 0;
        The<RetrievePublicData>().Blog();
        EXPECT_EQ(told, 1) << stored.value_or("missing");
        Break("/rest/api/blog-list", "garble");
        // The garbled reply does arrive but cannot be used, so the stored file is read instead.
        // That fails as well and brings the count from 1 to 2.
        The<Blog>().GET_POSTS();
        Settle();
        Heal();
        EXPECT_EQ(told, 2) << stored.value_or("missing");
        EXPECT_EQ(The<RetrievePublicData>().PostID, posts);
        // Only a transfer that arrives reads the file again.
        Break("/rest/api/blog-list");
        // Here the transfer itself fails, so the file is not read and the count stays at 2.
        The<Blog>().GET_POSTS();
        Settle();
        Heal();
        EXPECT_EQ(told, 2) << stored.value_or("missing");
    }
}

TEST_F(RestScreens, EachCardHasItsOwnExcerptAndTranslation) {
    OpenMenu();
    // The empty paragraph in the middle must give an empty excerpt, not that of a neighbouring
    // card.
    The<Blog>().GetPosts(R"({"data": [{"title": "The larks are back", "description": "<p>ñandú</p>"},
        {"title": "Spring fair on Saturday", "description": "<p></p>"}, {"title": "Unknown", "description": "short"}]})");
    The<RetrievePublicData>().Blog();
    // The cards run in the reverse order of the reply: the last post comes first.
    const auto english = ElementsAre("Unknown: short", "Spring fair on Saturday: ", "The larks are back: ñandú");
    const auto spanish =
        ElementsAre("Unknown: short", "Feria de primavera el sábado: ", "Han vuelto las alondras: ñandú");
    EXPECT_THAT(Cards(), english);

    LocalizationAssistant::main->LearnLanguage(SystemLanguage::Spanish);
    // "Unknown" has no Spanish title and keeps its own. The excerpts are not translated.
    EXPECT_THAT(Cards(), spanish);
    // With the service broken the Spanish titles still appear, because the first drawing stored
    // them.
    Break("/translation");
    EXPECT_THAT(Cards(), spanish);

    LocalizationAssistant::main->LearnLanguage(SystemLanguage::French);
    // The service is still broken and no French titles are stored, so the cards go back to their
    // original ones.
    EXPECT_THAT(Cards(), english);
    // A language without a code of its own keeps its cache in the folder of the empty code.
    platform::Files::Get().Replace("LocalizationFiles/title.json", R"({"Unknown": "Inconnu"})");
    // The planted file is used without asking the service, and it translates the one title it
    // holds.
    EXPECT_THAT(Cards(), testing::Contains("Inconnu: short"));
}

TEST_F(RestScreens, TheSandboxKeepsProgressAndTargets) {
    OpenMenu();
    // These fields are shared by the whole class, not held by each component, so they are set
    // before the calls that send them.
    AnswerQuestion::idQuestion = BurstBubble::idBubble = 3;
    AnswerQuestion::answer = true;
    auto& games = The<DynamicMinigames>();
    // Sent twice to show that repeating the same progress does no harm.
    for (int repeat = 0; repeat < 2; ++repeat) {
        The<AnswerQuestion>().SyncNewAnswer();
        The<BurstBubble>().SyncNewBubble();
        games.POST_TargetDynamicMinigame("17", GAME_TYPE::ANSWER_LIFE);
        Settle();
    }
    // Clears the local copies, so that what is checked below has to come back from the sandbox.
    JsonUtilities::DeleteUserData();
    The<AnsweredQuestions>().SyncAnswersFromDB();
    The<BurstedBubbles>().SyncBurstedBubblesFromDB();
    The<RetrieveUser>().RetrieveUserData();
    // The id is the one the sandbox gave in its reply to the post, so this must follow the
    // `Settle` in the loop.
    games.GET_RetrieveUserDynamicMinigameByID(games.TargetDynamicMinigame.dynamic_minigames_id);
    games.GET_RetrieveMinigameCatalogueByID("1");
    Settle();

    // Answers have a fixed place, so question 3 is at index 2. Bubbles fill from the front, so
    // bubble 3 is at index 0.
    EXPECT_EQ(JsonUtilities::ReadAnswers().answers[2].answer, "1");
    EXPECT_EQ(JsonUtilities::ReadBubbles().data[0].idBubble, "3");
    EXPECT_EQ(UserPersonalInfo::UserTotalScore(), 15);
    // Two identical posts leave one target, not two.
    ASSERT_EQ(games.UserDynamicMinigameByID.targets.size(), 1u);
    EXPECT_EQ(games.UserDynamicMinigameByID.dynamic_minigame_catalogue.name, games.MinijuegoByID.name);
}

TEST_F(RestScreens, TheSandboxRefusesWrongTokensAndGrants) {
    OpenMenu();
    for (const char* path :
         {"/rest/api/user", "/rest/api/topten", "/rest/api/blog-list", "/rest/api/videos", "/rest/api/minigames",
          "/rest/api/dynamic-minigames", "/notifications/api/notifications/game-over"}) {
        // Names the path in a failure message, since the same three checks run for each one.
        SCOPED_TRACE(path);
        EXPECT_EQ(Ask(path, The<LoginUser>().AccesToken).status, 200);
        EXPECT_EQ(Ask(path, "wrong").status, 401);
        // Sending no token at all is refused just like a wrong one.
        EXPECT_EQ(Fetch(HttpRequest::Get(Sandbox(path))).status, 401);
    }

    const auto& settings = platform::Settings::Get();
    // Takes the form by value because it appends the client's id and secret; the caller's
    // `refresh` stays unchanged for the next call.
    const auto grant = [&](platform::Fields form, const std::string& secret) {
        form.insert(form.end(), {{"client_id", settings.Text("rest.client_id")}, {"client_secret", secret}});
        return Fetch(HttpRequest::PostForm(Sandbox("/rest/oauth/token"), form)).body;
    };
    const std::string secret = settings.Text("rest.client_secret");
    const platform::Fields refresh{
        {"grant_type", "refresh_token"},
        {"refresh_token", JsonTree::Parse(*JsonUtilities::ReadUserData())["refresh_token"].text}};
    // The order of these three matters. A wrong secret does not use up the refresh token, so the
    // second call succeeds; that success spends it, and the third is refused.
    EXPECT_THAT(grant(refresh, "wrong"), HasSubstr("invalid_client"));
    EXPECT_THAT(grant(refresh, secret), HasSubstr("access_token"));
    EXPECT_THAT(grant(refresh, secret), HasSubstr("invalid_grant"));
    // The grant type is known, but the name and password are not in the form.
    EXPECT_THAT(grant({{"grant_type", "password"}}, secret), HasSubstr("invalid_request"));
    EXPECT_THAT(grant({{"grant_type", "magic"}}, secret), HasSubstr("unsupported_grant_type"));
}

}  // namespace
}  // namespace lark::Pelmo
