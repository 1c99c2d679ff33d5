/*
 * Runs the game's REST components against a local server and checks the requests they send, the
 * events they raise and the files they leave. Recorder turns each request into one line of text
 * and answers all of them with the same reply, which a test sets beforehand. A call is started on
 * its component, SettledEvents waits for the outcome and gives "+" for a success and "-" for a
 * failure, and TakeCalls shows what arrived. Other tests skip the server and hand a reply straight
 * to the component's handler. The endpoints send the token that LoginUser holds, so most tests
 * need its sign-in to come first.
 */
#include <mutex>
#include <set>

#include "engine/scene/type_info.h"
#include "platform/credentials.h"
#include "rest/account/create_user.h"
#include "rest/account/login_user.h"
#include "rest/account/retrieve_user.h"
#include "rest/achievements/answers.h"
#include "rest/achievements/bubbles.h"
#include "rest/achievements/won_minigames.h"
#include "rest/community/notifications.h"
#include "rest/community/retrieve_top_ten.h"
#include "rest/community/send_feedback.h"
#include "rest/files/json_utilities.h"
#include "rest/minigames/dynamic_minigames.h"
#include "rest/news/blog.h"
#include "rest/news/videos.h"
#include "rest/rest_fixture.h"
#include "support/stub_server.h"

namespace lark::Pelmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// One object with a component for each endpoint. LoginUser has to be among them, as it signs in
// when the scene starts and the others send its token.
constexpr const char* kEveryEndpoint = R"(<Object name="Json"><LoginUser/><CreateUser/><RetrieveUser/><RetrieveTopTen/>
    <SendFeedback/><Pelmo.Notifications/><Blog/><Videos/><AnswerQuestion/><AnsweredQuestions/><BurstBubble/><BurstedBubbles/>
    <WinMinigame/><WonMinigames/><DynamicMinigames/></Object>)";

/// A back end that notes every call as it arrives, and gives them all one reply.
class Recorder {
public:
    Recorder() {
        for (const char* method : {"GET", "POST"}) {
            // Paths of two, three and four parts, which covers /oauth/token up to
            // /host2/api/notifications/game-over.
            for (const char* path : {"/:a/:b", "/:a/:b/:c", "/:a/:b/:c/:d"}) {
                backend_.Route(method, path, [this](const auto& request, auto&) { return Answer(request); });
            }
        }
        // Started once the routes are in place, which is why server_ is optional: a plain member
        // would be built before this body runs.
        server_.emplace(backend_);
    }

    const std::string& address() const { return server_->address(); }
    // Holds for later calls until it is set again. The lock keeps a request that is being answered
    // apart from a test that changes the reply or takes the calls.
    void Reply(std::string body, int status = 200) {
        const std::lock_guard lock(mutex_);
        reply_ = {.status = status, .body = std::move(body)};
    }
    // Empties the list, so each look shows what came since the last one.
    std::vector<std::string> TakeCalls() {
        const std::lock_guard lock(mutex_);
        return std::exchange(calls_, {});
    }

private:
    // Notes a request as method, path, the tags that apply and the body, in this fixed order, as
    // in "POST /api/bubbles [form] [Bearer T] [json] idBubble=12". The expected lines of the tests
    // are written to match.
    sandbox::Response Answer(const sandbox::Request& request) {
        const std::lock_guard lock(mutex_);
        std::string call = request.method + ' ' + request.path;
        if (request.Header("content-type") == "application/x-www-form-urlencoded") call += " [form]";
        if (request.headers.contains("authorization")) call += " [" + request.Header("authorization") + ']';
        if (request.Header("accept") == "application/json") call += " [json]";
        calls_.push_back(request.body.empty() ? call : call + ' ' + request.body);
        return reply_;
    }

    std::mutex mutex_;
    std::vector<std::string> calls_;
    // Until a test sets another reply, a sign-in gets the token T.
    sandbox::Response reply_{.body = R"({"access_token": "T", "refresh_token": "R"})"};
    ScratchFolder folder_;
    sandbox::Backend backend_{folder_.path(), /*durable=*/false};
    // Declared last so that the server is destroyed first, before the back end, the lock and the
    // list that its answers use.
    std::optional<sandbox::Server> server_;
};

class RestEndpoints : public RestFixture {
protected:
    struct Call {
        std::function<void()> start;
        // The line that Recorder notes for it.
        std::string arrives;
        std::string file;  ///< Where its reply, or its entry, is kept.
    };

    RestEndpoints() {
        auto& settings = platform::Settings::Get();
        // Set before the scene is loaded, since its start already signs in. The notifications have
        // an address of their own, and the added /host2 shows in the path which of the two a call
        // used.
        settings.Set("rest.address", server_.address());
        settings.Set("notifications.address", server_.address() + "/host2");
        settings.Set("rest.client_id", "2");
        settings.Set("rest.client_secret", "S");
        settings.Set("rest.service_user", "game@x");
        settings.Set("rest.service_password", "P");
        Restart();
        // LoginUser and CreateUser are not watched, so their events stay out of SettledEvents and
        // a test that wants them listens for itself.
        Watch<RetrieveUser, RetrieveTopTen, SendFeedback, Notifications, Blog, Videos, AnswerQuestion,
              AnsweredQuestions, BurstBubble, BurstedBubbles, WinMinigame, WonMinigames, DynamicMinigames>();
    }

    // Drops the events and calls of the scene's own start, so that a test sees what it sets off
    // itself. The reply in force must hold a token at this moment, or the calls that follow carry
    // none.
    void Restart() {
        LoadScene(kEveryEndpoint);
        SettledEvents();
        server_.TakeCalls();
    }

    static DynamicMinigames& Games() { return The<DynamicMinigames>(); }

    // The senders take their values from static members, so building this list also sets them: 7
    // and true for the answer, 12 for the bubble, 3 for the mini-game. A test that needs others
    // must set them afterwards.
    static std::vector<Call> Calls() {
        SendFeedback::feedback = "a&b ñ";
        AnswerQuestion::idQuestion = 7;
        AnswerQuestion::answer = true;
        BurstBubble::idBubble = 12;
        WinMinigame::idMinigame = 3;
        // Form values are percent-encoded, a space as %20 and ñ as its two UTF-8 bytes, %C3%B1. An
        // id is encoded as one part of the path, so "../a?b" arrives as ..%2Fa%3Fb, its slash and
        // question mark still belonging to the id. The two catalogue calls go out without a token.
        return {
            {[] { The<RetrieveUser>().RetrieveUserData(); }, "GET /api/user [form] [Bearer T] [json]", "UserData.txt"},
            {[] { The<RetrieveTopTen>().SyncTopTenFromDB(); }, "GET /api/topten [form] [Bearer T] [json]"},
            {[] { The<SendFeedback>().SyncFeedBack(); },
             "POST /api/feedbacks [form] [Bearer T] feedback=a%26b%20%C3%B1"},
            {[] { The<Notifications>().POST_Notification(); },
             "GET /host2/api/notifications/game-over [form] [Bearer T] [json]", "Notification.txt"},
            {[] { The<Blog>().GET_POSTS(); }, "GET /api/blog-list [form] [Bearer T] [json]", "Blog.txt"},
            {[] { The<Videos>().GET_Videos(); }, "GET /api/videos [form] [Bearer T] [json]", "Videos.txt"},
            {[] { The<Videos>().POST_Video(-1, CATALOG_TYPE::ELEARNING); },
             "POST /api/videos [form] [Bearer T] [json] catalogType=ELEARNING&idVideo=-1", "Video.txt"},
            {[] { The<AnswerQuestion>().SyncNewAnswer(); },
             "POST /api/questions [form] [Bearer T] [json] idQuestion=7&id=1&answer=1", "UserAnswers.txt"},
            {[] { The<AnsweredQuestions>().SyncAnswersFromDB(); }, "GET /api/questions [form] [Bearer T] [json]"},
            {[] { The<BurstBubble>().SyncNewBubble(); }, "POST /api/bubbles [form] [Bearer T] [json] idBubble=12",
             "UserBubbles.txt"},
            {[] { The<BurstedBubbles>().SyncBurstedBubblesFromDB(); }, "GET /api/bubbles [form] [Bearer T] [json]"},
            {[] { The<WinMinigame>().SyncNewMinigame(); }, "POST /api/minigames [form] [Bearer T] idMinigame=3",
             "UserMinigames.txt"},
            {[] { The<WonMinigames>().SyncWonMinigamesFromDB(); }, "GET /api/minigames [form] [Bearer T] [json]"},
            {[] { Games().GET_RetrieveMinigamesCatalogue(); }, "GET /api/dynamic-minigames-catalogue",
             "CatalogOfDynamicMinigames.txt"},
            {[] { Games().GET_RetrieveMinigameCatalogueByID("../a?b"); },
             "GET /api/dynamic-minigames-catalogue/..%2Fa%3Fb", "MinigameByID.txt"},
            {[] { Games().GET_RetrieveUserDynamicMinigames(); }, "GET /api/dynamic-minigames [form] [Bearer T] [json]",
             "UserDynamicMinigames.txt"},
            {[] { Games().GET_RetrieveUserDynamicMinigameByID("4/5"); },
             "GET /api/dynamic-minigames/4%2F5 [form] [Bearer T] [json]", "UserDynamicMinigameByID.txt"},
            {[] { Games().POST_TargetDynamicMinigame("17", GAME_TYPE::ANSWER_LIFE); },
             "POST /api/targets [form] [Bearer T] [json] gameType=ANSWER_LIFE&targetId=17",
             "TargetDynamicMinigame.txt"},
        };
    }

    Recorder server_;
};

TEST_F(RestEndpoints, EachCallArrivesWithItsMethodPathHeadersAndFields) {
    server_.Reply("{}");
    for (const Call& call : Calls()) {
        SCOPED_TRACE(call.arrives);
        // Removed first, so that finding it afterwards proves that this reply was stored.
        if (!call.file.empty()) platform::Files::Get().Remove(call.file);
        call.start();
        EXPECT_EQ(SettledEvents(), "+");
        EXPECT_THAT(server_.TakeCalls(), ElementsAre(call.arrives));
        if (!call.file.empty()) EXPECT_NE(File(call.file), "(missing)");
    }

    CreateUser::userName = "Wren";
    CreateUser::userEmail = "w@x";
    CreateUser::userPassword = "pw";
    CreateUser::completeName = "Wren Alder";
    CreateUser::sector = "Spain";
    The<LoginUser>().Login();
    The<CreateUser>().RegisterNewUser();
    Settle();
    // A token reply without an error counts, even one without a token: each asks for the user record at once.
    const std::string grant = "POST /oauth/token [form] grant_type=password&client_id=2&client_secret=S&";
    const std::string user = "GET /api/user [form] [Bearer] [json]";
    // One Login is called, yet three grants arrive: the other two follow the registration, and
    // each brings its own request for the user record. They still sign in as the service user, not
    // as w@x.
    EXPECT_THAT(
        server_.TakeCalls(),
        ElementsAre(grant + "username=game%40x&password=P",
                    "POST /api/users [form] name=Wren&email=w%40x&password=pw&completeName=Wren%20Alder&sector=Spain",
                    user, grant + "username=game%40x&password=P", grant + "username=game%40x&password=P", user, user));
    EXPECT_EQ(The<LoginUser>().AccesToken, "");
}

TEST_F(RestEndpoints, AReplyThatSaysNoOrCannotBeReadIsStillASuccess) {
    // Copies that the game reads back, which a reply it cannot read would spoil.
    const std::set<std::string> keptFromAnUnreadableReply{"UserData.txt", "Notification.txt", "Blog.txt"};
    // Even an error of false is a refusal: the event is a success, but the file stays as it was.
    for (const std::string bad : {R"({"error": "refused"})", R"({"error": false})", "<html>"}) {
        SCOPED_TRACE(bad);
        const bool unreadable = bad == "<html>";
        server_.Reply(bad);
        for (const Call& call : Calls()) {
            SCOPED_TRACE(call.arrives);
            if (!call.file.empty()) platform::Files::Get().Replace(call.file, "good");
            call.start();
            EXPECT_EQ(SettledEvents(), "+");
            if (call.file.empty()) continue;
            // A refusal leaves the file alone in each case. An unreadable reply spares the three
            // named above and replaces the others: Blog.txt stays "good", while Videos.txt takes
            // the <html>.
            const bool kept = !unreadable || keptFromAnUnreadableReply.contains(call.file);
            EXPECT_EQ(File(call.file) == "good", kept);
        }
        // A refused send is not queued either.
        for (const char* queue : {"LocalUserAnswers.txt", "LocalUserBubbles.txt", "LocalUserMinigames.txt"}) {
            EXPECT_FALSE(platform::Files::Get().Exists(queue));
        }
        server_.Reply(R"({"access_token": "T", "refresh_token": "R"})");
        The<LoginUser>().Login();
        SettledEvents();
    }

    // The token stays through a refusal, and one that cannot be read is kept and leaves no token.
    int logins = 0;
    const Listening counting(LoginUser::LoginSuccessfull, [&] { ++logins; });
    const std::string keyChain = *JsonUtilities::ReadUserData();
    server_.Reply(R"({"error": "invalid_client", "message": "no"})");
    The<LoginUser>().Login();
    Settle();
    EXPECT_EQ(The<LoginUser>().AccesToken, "T");
    EXPECT_EQ(JsonUtilities::ReadUserData(), keyChain);
    server_.Reply("<html>");
    The<LoginUser>().Login();
    Settle();
    EXPECT_EQ(The<LoginUser>().AccesToken, "");
    EXPECT_EQ(JsonUtilities::ReadUserData(), "<html>");
    // Both sign-ins got an answer, so both raise the event, though one was refused and the other
    // left no token.
    EXPECT_EQ(logins, 2);
}

TEST_F(RestEndpoints, OnlyAStatusOf400OrMoreFailsAndItsLineShowsTheReply) {
    platform::Settings::Get().Set("debug", "true");
    std::string logged;
    const Log::Subscription log([&](Log::Level, std::string_view line) { logged.append(line).append("\n"); });
    const std::string user = R"({"user_id": 3})";
    // Status 300 is outside the success range of HTTP, but here its reply is read and stored like
    // that of a 200.
    server_.Reply(user, 300);
    The<RetrieveUser>().RetrieveUserData();
    EXPECT_EQ(SettledEvents(), "+");
    EXPECT_EQ(File("UserData.txt"), user);
    server_.Reply("down", 503);
    The<RetrieveUser>().RetrieveUserData();
    // One event for the whole call, although a failing status is tried several times.
    EXPECT_EQ(SettledEvents(), "-");
    EXPECT_THAT(logged, testing::HasSubstr("*** Retrieve user incorrecto , LOG : down \n"));
}

TEST_F(RestEndpoints, AMessageThatArrivesIsSentWhateverTheReplySays) {
    std::string logged;
    const Log::Subscription log([&](Log::Level, std::string_view line) { logged.append(line); });
    // The reply to a message is not judged at all: plain text, nothing and an error each give a
    // success, and the single call shows that the message is not sent again.
    for (const char* reply : {"OK", "", R"({"error": "x"})"}) {
        SCOPED_TRACE(reply);
        server_.Reply(reply);
        The<SendFeedback>().SyncFeedBack();
        EXPECT_EQ(SettledEvents(), "+");
        EXPECT_THAT(server_.TakeCalls(), SizeIs(1));
    }
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("Exception at SendFeedback")));
}

TEST_F(RestEndpoints, ADevelopmentBuildReadsTheStoredNotificationInPlaceOfTheReply) {
    platform::Files::Get().Replace("Notification.txt", R"({"message": "Stored"})");
    for (const auto& [debug, read] : {std::pair{"false", "Served"}, {"true", "Stored"}}) {
        SCOPED_TRACE(debug);
        platform::Settings::Get().Set("debug", debug);
        // Restart signs in again and needs the token reply for it, so the notification's own reply
        // is set only afterwards.
        server_.Reply(R"({"access_token": "T", "refresh_token": "R"})");
        Restart();
        server_.Reply(R"({"message": "Served"})");
        The<Notifications>().POST_Notification();
        Settle();
        EXPECT_EQ(The<Notifications>().notification.message, read);
        // The first round may have stored the served reply, and the second needs the other one in
        // the file.
        platform::Files::Get().Replace("Notification.txt", R"({"message": "Stored"})");
    }
}

TEST_F(RestEndpoints, ADevelopmentBuildMarksItsTestValuesAsAccepted) {
    platform::Settings::Get().Set("debug", "true");
    server_.Reply(R"({"user_id": 1})");
    // All three send 12, but the values found afterwards are 5 for the bubble, 1 for the mini-game
    // and an answer to question 1. Question 12, at index 11, still has the -1 of an unanswered
    // one.
    BurstBubble::idBubble = WinMinigame::idMinigame = AnswerQuestion::idQuestion = 12;
    The<BurstBubble>().SyncNewBubble();
    The<WinMinigame>().SyncNewMinigame();
    The<AnswerQuestion>().SyncNewAnswer();
    Settle();
    EXPECT_EQ(JsonUtilities::ReadBubbles().data[0].idBubble, "5");
    EXPECT_EQ(JsonUtilities::ReadMinigames().data[0].idMinigame, "1");
    EXPECT_EQ(JsonUtilities::ReadAnswers().answers[0].answer, "1");
    EXPECT_EQ(JsonUtilities::ReadAnswers().answers[11].answer, "-1");
}

TEST_F(RestEndpoints, ASenderKeepsTheValueThatAReplyAccepts) {
    const std::string accepted = R"({"user_id": 1})";
    const std::string refused = R"({"error": "no"})";
    for (const std::string& reply : {accepted, refused, std::string("<html>")}) {
        SCOPED_TRACE(reply);
        // A reply that cannot be read counts as accepted here; the one with an error is refused.
        const bool kept = reply != refused;
        EXPECT_EQ(The<AnswerQuestion>().GetAnswerQuestionData(reply, {9, true}), kept);
        EXPECT_EQ(The<BurstBubble>().GetBubbleData(reply, {6}), kept);
        EXPECT_EQ(The<WinMinigame>().GetMinigameData(reply, {2}), kept);
        // An answer has a fixed place, its question's number less one, so question 9 is at index
        // 8. Bubbles and mini-games go to the first free place whatever their id, and -1 marks a
        // place as free.
        EXPECT_EQ(JsonUtilities::ReadAnswers().answers[8].answer, kept ? "1" : "-1");
        EXPECT_EQ(JsonUtilities::ReadBubbles().data[0].idBubble, kept ? "6" : "-1");
        EXPECT_EQ(JsonUtilities::ReadMinigames().data[0].idMinigame, kept ? "2" : "-1");
        // Without this, the value kept in one round would still be there in the next and hide a
        // refusal.
        JsonUtilities::DeleteUserSessionFiles();
    }
    // Without the value it answers, a reply is taken for the current one.
    WinMinigame::idMinigame = 4;
    // With no second argument the static idMinigame, 4, is the one that is kept.
    EXPECT_TRUE(The<WinMinigame>().GetMinigameData(accepted));
    EXPECT_EQ(JsonUtilities::ReadMinigames().data[0].idMinigame, "4");
}

TEST_F(RestEndpoints, TriesFiveTimesAndOnlySomeStartersCountAfresh) {
    int tries = 0;
    // Blog logs this line once a try, which gives a second count beside the calls that arrive.
    const Log::Subscription log([&](Log::Level, std::string_view line) { tries += line == "Descargando posts"; });
    server_.Reply("", 503);
    // RetrieveUser does not count afresh: after five failed tries its next start gets a single
    // call. Blog begins anew and makes five both times.
    for (const size_t userTries : {5, 1}) {
        The<RetrieveUser>().RetrieveUserData();
        EXPECT_EQ(SettledEvents(), "-");
        EXPECT_THAT(server_.TakeCalls(), SizeIs(userTries));
        The<Blog>().GET_POSTS();
        EXPECT_EQ(SettledEvents(), "-");
        EXPECT_THAT(server_.TakeCalls(), SizeIs(5));
        EXPECT_EQ(std::exchange(tries, 0), 5);
    }
}

TEST_F(RestEndpoints, EachTryIsBuiltWithTheTokenHolderThereIsThen) {
    // Takes everything off the recorder but keeps the calls to one path, as a LoginUser may send
    // calls of its own.
    const auto callsTo = [&](std::string_view path) {
        std::vector<std::string> calls = server_.TakeCalls();
        std::erase_if(calls, [&](const std::string& call) { return call.find(path) == std::string::npos; });
        return calls;
    };
    server_.Reply("", 503);
    The<RetrieveUser>().RetrieveUserData();
    // The scene's holder gives way to another while the first try is on its way.
    The<LoginUser>().RemoveFromObject();
    // The first try left with T and the other four carry U, so the token is looked up for each try
    // and not kept from the start.
    static_cast<LoginUser&>(Object::Create("Token").Add(*TypeInfo::Find("LoginUser"))).AccesToken = "U";
    EXPECT_EQ(SettledEvents(), "-");
    const std::string byNewHolder = "GET /api/user [form] [Bearer U] [json]";
    EXPECT_THAT(callsTo("/api/user"), ElementsAre("GET /api/user [form] [Bearer T] [json]", byNewHolder, byNewHolder,
                                                  byNewHolder, byNewHolder));

    // Once there is none, the next try is not built and nothing is reported.
    The<Blog>().GET_POSTS();
    The<LoginUser>().RemoveFromObject();
    EXPECT_EQ(SettledEvents(), "");
    // One call of a possible five. The retry ends without an event, so a listener hears neither
    // success nor failure.
    EXPECT_THAT(callsTo("/api/blog-list"), SizeIs(1));
}

TEST_F(RestEndpoints, OnlyAListWithItsMarkerReplacesTheLastResultsButAnEmptyOneIsStored) {
    // Hands a catalogue reply straight to its handler and gives the length of the list held after
    // it.
    const auto sizeAfter = [&](const char* reply) {
        Games().GetMinigamesCatalogue(reply);
        return Games().CatalogoMinijuegos.size();
    };
    ASSERT_EQ(
        sizeAfter(R"({"data": [{"id": 7, "maturityDate": "", "questions": [{"answers": [{"isAnswer": true}]}]}]})"),
        1u);
    // Numbers and booleans are kept as text: 7 becomes "7" and true becomes "true".
    EXPECT_EQ(Games().CatalogoMinijuegos[0].id, "7");
    EXPECT_EQ(Games().CatalogoMinijuegos[0].questions.at(0).answers.at(0).isAnswer, "true");
    EXPECT_EQ(sizeAfter(R"({"data": [{"maturityDate": ""}, {}, 3]})"), 1u);
    // Without the marker, maturityDate, the earlier list stays, but the error and its message are
    // taken over.
    EXPECT_EQ(sizeAfter(R"({"error": "no", "message": "why"})"), 1u);
    EXPECT_EQ(Games().errorCatalogoMinijuegos.message, "why");
    // An empty list cannot hold the marker either, so the results stay; yet the reply is accepted,
    // which clears the error and writes the file.
    EXPECT_EQ(sizeAfter(R"({"data": []})"), 1u);
    EXPECT_EQ(Games().errorCatalogoMinijuegos.error, "");
    EXPECT_EQ(File(JsonUtilities::UserCatalogOfDynamicMinigamesFile), R"({"data": []})");

    Games().GetUserDynamicMinigames(R"({"data": [{"id": 4, "unitTypeName": "lives"}]})");
    // The user's own list goes by unitTypeName instead, and an empty one again leaves the entry
    // with id 4.
    Games().GetUserDynamicMinigames(R"({"data": []})");
    ASSERT_EQ(Games().CatalogoUserDynamicMinigames.size(), 1u);
    EXPECT_EQ(Games().CatalogoUserDynamicMinigames[0].id, "4");
    // One with its marker and no list is a new, empty list.
    Games().GetUserDynamicMinigames(R"({"unitTypeName": "lives"})");
    EXPECT_THAT(Games().CatalogoUserDynamicMinigames, testing::IsEmpty());

    // A target is judged by its marker anywhere in the reply, and then read from the top.
    Games().GetTargetDynamicMinigame(R"({"id": 2, "targetId": "17", "dynamic_minigames_id": 5})");
    Games().GetTargetDynamicMinigame(R"({"id": 3})");
    EXPECT_EQ(Games().TargetDynamicMinigame.id, "2");
    // The marker inside "target" is enough to accept the reply, but the fields are looked for at
    // the top, where neither is found. The target with id 2 is thereby emptied.
    Games().GetTargetDynamicMinigame(R"({"target": {"id": 4, "dynamic_minigames_id": 5}})");
    EXPECT_EQ(Games().TargetDynamicMinigame.id, "");
    EXPECT_EQ(Games().TargetDynamicMinigame.dynamic_minigames_id, "");
}

TEST_F(RestEndpoints, AMiniGameReplyIsJudgedByItsErrorAloneWhateverItsMessage) {
    using Handler = bool (DynamicMinigames::*)(std::string_view);
    // The handlers share one signature, so a single loop can put each through the same replies,
    // paired with the file that it writes.
    const std::pair<Handler, const char*> handlers[]{
        {&DynamicMinigames::GetMinigamesCatalogue, JsonUtilities::UserCatalogOfDynamicMinigamesFile},
        {&DynamicMinigames::GetMinigameCatalogueByID, JsonUtilities::UserMiniGameByIDFile},
        {&DynamicMinigames::GetUserDynamicMinigames, JsonUtilities::UserDynamicMiniGamesFile},
        {&DynamicMinigames::GetUserDynamicMinigameByID, JsonUtilities::UserDynamicMiniGameByIDFile},
        {&DynamicMinigames::GetTargetDynamicMinigame, JsonUtilities::TargetDynamicMiniGameFile},
    };
    std::vector<std::string> errors;
    const Log::Subscription listening([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    for (const auto& [handle, file] : handlers) {
        SCOPED_TRACE(file);
        // A list has no members, so neither an error nor a message.
        for (const std::string reply :
             {"[]", R"({"message": "nothing yet"})", R"({"error": "", "message": "later"})"}) {
            EXPECT_TRUE((Games().*handle)(reply));
            EXPECT_EQ(File(file), reply);
        }
        EXPECT_FALSE((Games().*handle)(R"({"error": "no", "message": ""})"));
        // Still the last reply that the loop above had accepted: a refusal does not reach the
        // file.
        EXPECT_EQ(File(file), R"({"error": "", "message": "later"})");
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(Games().errorCatalogoMinijuegos.message, "");
    // An accepted reply can carry a message too, and it is kept although no error came with it.
    Games().GetMinigamesCatalogue(R"({"message": "nothing yet"})");
    EXPECT_EQ(Games().errorCatalogoMinijuegos.message, "nothing yet");
}

TEST_F(RestEndpoints, TheNewsAndVideosAreJudgedByTheirCatalogueMarker) {
    Videos& videos = The<Videos>();
    Blog& news = The<Blog>();
    struct Case {
        const char* reply;
        bool good;
        size_t listed;  ///< After it.
    };
    // The cases run in order on the same two components, so the lists carry over: the second reply
    // has no catalogType and leaves the two entries of the first. With the marker an error is
    // ignored, and missing or empty data empties the list. Without it, an error refuses the reply.
    for (const auto& [reply, good, listed] : std::initializer_list<Case>{
             {R"({"catalogType": 1, "data": [{"id": 1}, {"id": 2}], "error": "ignored"})", true, 2},
             {R"({"data": [{"id": 3}]})", true, 2},
             {R"({"error": "no"})", false, 2},
             {R"({"catalogType": 1})", true, 0},
             {R"({"catalogType": 1, "data": [{"id": 4}]})", true, 1},
             {R"({"catalogType": 1, "data": []})", true, 0},
         }) {
        SCOPED_TRACE(reply);
        // Set anew for each case, so that a refused reply shows by leaving "before" in place.
        platform::Files::Get().Replace(JsonUtilities::VideosFile, "before");
        platform::Files::Get().Replace(JsonUtilities::BlogFile, "before");
        EXPECT_EQ(videos.GetVideos(reply), good);
        EXPECT_EQ(news.GetPosts(reply), good);
        EXPECT_EQ(videos.videos.size(), listed);
        EXPECT_EQ(news.blog.size(), listed);
        EXPECT_EQ(File(JsonUtilities::VideosFile), good ? reply : "before");
        EXPECT_EQ(File(JsonUtilities::BlogFile), good ? reply : "before");
    }
    // The good replies after the third case have cleared its error.
    EXPECT_EQ(videos.errorVideos.error, "");

    // A development build stores a good reply of news that follows a refused one.
    platform::Settings::Get().Set("debug", "true");
    EXPECT_FALSE(news.GetPosts(R"({"error": "no"})"));
    EXPECT_TRUE(news.GetPosts(R"({"catalogType": 2, "data": []})"));
    EXPECT_EQ(File(JsonUtilities::BlogFile), R"({"catalogType": 2, "data": []})");

    // The news say nothing of a reply that they cannot read, and keep the stored ones; the videos keep it.
    std::string logged;
    const Log::Subscription log([&](Log::Level, std::string_view line) { logged.append(line); });
    EXPECT_FALSE(The<Blog>().GetPosts("<html>"));
    EXPECT_TRUE(videos.GetVideos("<html>"));
    EXPECT_EQ(File(JsonUtilities::VideosFile), "<html>");
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("GetBlogPosts")));
    EXPECT_THAT(logged, testing::HasSubstr("*** Exception at GetVideos :: "));
}

TEST_F(RestEndpoints, ARegistrationThatGetsThroughSucceedsAndKeepsOnlyAnAcceptedAccount) {
    std::string events;
    const Listening registered(CreateUser::RegisterSuccessfull, [&] { events += '+'; });
    const Listening refused(CreateUser::RegisterError, [&] { events += '-'; });
    // The event follows the status and the stored account follows the content: a 200 that
    // complains of the email raises a success but leaves no credentials file.
    for (const auto& [reply, status, kept] : {std::tuple{R"({"email": ["taken"]})", 200, false},
                                              {R"({"name": "Wren", "created_at": "now"})", 200, true},
                                              {"", 503, false}}) {
        SCOPED_TRACE(reply);
        platform::Files::Get().Remove("UserCredentials.txt");
        server_.Reply(reply, status);
        The<CreateUser>().RegisterNewUser();
        Settle();
        EXPECT_EQ(platform::Files::Get().Exists("UserCredentials.txt"), kept);
    }
    EXPECT_EQ(events, "++-");
}

TEST_F(RestEndpoints, TheClientIdIs2UnlessItIsSet) {
    platform::Settings::Get().Set("rest.client_id", "");
    Restart();
    The<LoginUser>().Login();
    Settle();
    // The request for the user record may follow the grant, so it is enough that the grant is
    // among the calls.
    EXPECT_THAT(server_.TakeCalls(), testing::Contains(testing::HasSubstr("grant_type=password&client_id=2&")));
}

TEST_F(RestEndpoints, ALoginWithNobodyRegisteredStoresEmptyCredentials) {
    // Left by an earlier player. Starting the scene again replaces both with empty texts.
    platform::Credentials::Get().Set("User", "old@x");
    platform::Credentials::Get().Set("Pass", "old");
    Restart();
    EXPECT_EQ(platform::Credentials::Get().Known("User"), "");
    EXPECT_EQ(platform::Credentials::Get().Known("Pass"), "");
}

TEST_F(RestEndpoints, WithoutATokenHolderNothingIsSentOrRaised) {
    // Blog stands here without a LoginUser, so there is no token to send and starting the scene
    // must stay silent.
    LoadScene(R"(<Object name="Json"><Blog/></Object>)");
    EXPECT_EQ(SettledEvents(), "");
    EXPECT_THAT(server_.TakeCalls(), IsEmpty());
}

TEST_F(RestEndpoints, ASendThatFailsIsQueuedWhileASenderListens) {
    int announced = 0;
    const Log::Subscription log(
        [&](Log::Level, std::string_view line) { announced += line == "*** Respuesta a sincronizar : true "; });
    server_.Reply("", 503);
    AnswerQuestion::idQuestion = BurstBubble::idBubble = WinMinigame::idMinigame = 7;
    AnswerQuestion::answer = true;
    The<AnswerQuestion>().SyncNewAnswer();
    The<BurstBubble>().SyncNewBubble();
    The<WinMinigame>().SyncNewMinigame();
    EXPECT_EQ(SettledEvents(), "---");
    // Once a try.
    EXPECT_EQ(announced, 5);
    // The queue keeps the answer as "True", where an accepted one is kept as "1", but the place is
    // found in the same way: question 7 is at index 6.
    EXPECT_EQ(JsonUtilities::ReadLocalAnswers().answers[6].answer, "True");
    EXPECT_EQ(JsonUtilities::ReadLocalBubbles().data[0].idBubble, "7");
    EXPECT_EQ(JsonUtilities::ReadLocalMinigames().data[0].idMinigame, "7");

    // A disabled component still sends and reports its failure, but no longer hears of it, so
    // mini-game 8 is not queued and the second place stays free.
    The<WinMinigame>().SetEnabled(false);
    WinMinigame::idMinigame = 8;
    The<WinMinigame>().SyncNewMinigame();
    EXPECT_EQ(SettledEvents(), "-");
    EXPECT_EQ(JsonUtilities::ReadLocalMinigames().data[1].idMinigame, "-1");
}

TEST_F(RestEndpoints, ADelayedSyncSendsTheWholeQueueEachTimeAndKeepsIt) {
    // The spelling does not have to match: "True" is sent as answer=1 and "false" as answer=0.
    JsonUtilities::WriteLocalAnswers({"3", "True"});
    JsonUtilities::WriteLocalAnswers({"12", "false"});
    // Entries that are not plain numbers: "abc" is sent as 0, "+4" as 4 and " 5" as 5, while "-1"
    // marks a free place and is passed over.
    platform::Files::Get().Replace(
        "LocalUserBubbles.txt",
        R"({"data":[{"idBubble":"abc"},{"idBubble":"+4"},{"idBubble":" 5"},{"idBubble":"-1"}]})");
    server_.Reply(R"({"user_id": 1})");
    // Both rounds give the same five calls, since a successful send does not take its entry off
    // the queue.
    for (int time = 0; time < 2; ++time) {
        The<AnswerQuestion>().StartDelayedSync();
        The<BurstBubble>().StartDelayedSync();
        The<WinMinigame>().StartDelayedSync();
        Settle();
        std::vector<std::string> forms;
        // The form is what follows the last space of the line, as spaces inside a form are
        // encoded.
        for (const std::string& call : server_.TakeCalls()) forms.push_back(call.substr(call.rfind(' ') + 1));
        EXPECT_THAT(forms, testing::UnorderedElementsAre("idQuestion=3&id=1&answer=1", "idQuestion=12&id=1&answer=0",
                                                         "idBubble=0", "idBubble=4", "idBubble=5"));
    }
    // Each entry was made the current one in turn.
    EXPECT_EQ(AnswerQuestion::idQuestion, 12);
    EXPECT_FALSE(AnswerQuestion::answer);
    EXPECT_EQ(BurstBubble::idBubble, 5);
    // No mini-game was ever queued here, and its sync sent nothing.
    EXPECT_FALSE(JsonUtilities::HasLocalMinigames());
}

TEST_F(RestEndpoints, AQueueOfAnotherSizeIsSentAllTheSame) {
    // The sender goes by the entries it finds rather than by a set length: 12 and 7 are sent, and
    // the -1 is passed over.
    platform::Files::Get().Replace("LocalUserBubbles.txt",
                                   R"({"data":[{"idBubble":"12"},{"idBubble":"7"},{"idBubble":"-1"}]})");
    server_.Reply(R"({"user_id": 1})");
    The<BurstBubble>().StartDelayedSync();
    Settle();
    EXPECT_THAT(server_.TakeCalls(),
                testing::UnorderedElementsAre("POST /api/bubbles [form] [Bearer T] [json] idBubble=12",
                                              "POST /api/bubbles [form] [Bearer T] [json] idBubble=7"));
}

}  // namespace
}  // namespace lark::Pelmo
