/*
 * Pins down what the local JSON files contain after each write, failed write or deletion, and how
 * text is turned into whole numbers. Most tests plant raw text with `Files::Get().Replace`, call
 * `JsonUtilities` or `UserPersonalInfo`, and compare the stored text exactly, so the order of
 * members and the lack of blanks count too. A table has a fixed number of slots, with "-1" marking
 * a free one. Damaged tables are moved to numbered names before a new table is written in their
 * place.
 */
#include "platform/write_fault.h"
#include "rest/account/user_personal_info.h"
#include "rest/files/json_utilities.h"
#include "rest/rest_fixture.h"

namespace lark::Pelmo {
namespace {

using platform::Files;
using testing::StartsWith;
using RestFiles = RestFixture;

TEST_F(RestFiles, SlotFilesHaveTheirFixedForm) {
    // The read comes first, so the next check also shows that reading a default table of 40 does
    // not make `HasLocalBubbles` true.
    EXPECT_EQ(JsonUtilities::ReadLocalBubbles().data.size(), 40u);
    EXPECT_FALSE(JsonUtilities::HasLocalBubbles());

    // The pair is the question's id, then the answer. Id 2 fills the second slot and leaves "-1"
    // in the first, while id 41 has no slot and the call returns false.
    EXPECT_TRUE(JsonUtilities::WriteAnswers({"2", "1"}));
    EXPECT_FALSE(JsonUtilities::WriteAnswers({"41", "1"}));
    EXPECT_THAT(File("UserAnswers.txt"),
                StartsWith(R"({"answers":[{"idQuestion":"1","answer":"-1"},{"idQuestion":"2","answer":"1"},)"));

    // Every slot of the question takes the answer.
    Files::Get().Replace("UserAnswers.txt", R"({"answers":[{"idQuestion":"7"},{"idQuestion":"7"}]})");
    // The planted entries have no "answer" member, so the write must add it as well as find both
    // ids.
    EXPECT_TRUE(JsonUtilities::WriteAnswers({"7", "0"}));
    EXPECT_EQ(File("UserAnswers.txt"),
              R"({"answers":[{"idQuestion":"7","answer":"0"},{"idQuestion":"7","answer":"0"}]})");

    std::string logged;
    // Subscribed before the first write, since the new table is logged then.
    const Log::Subscription log([&](Log::Level, std::string_view line) { logged.append(line).append("\n"); });
    // The second "5" still returns true but takes no further slot: the third stays "-1".
    for (const char* id : {"5", "9", "5"}) EXPECT_TRUE(JsonUtilities::WriteWonMinigame({id}));
    EXPECT_THAT(File("UserMinigames.txt"),
                StartsWith(R"({"data":[{"idMinigame":"5"},{"idMinigame":"9"},{"idMinigame":"-1"},)"));
    // The new table is logged as it is first written.
    EXPECT_THAT(logged, StartsWith(R"({"data":[{"idMinigame":"-1"},)"));

    // A full table drops the id, and is written back all the same.
    std::string full = R"({ "data": [ )";
    // The planted text has blanks after its colons and commas. The compact text expected below can
    // therefore come only from a rewrite, even though the call returns false.
    for (int id = 1; id <= JsonUtilities::MAX_MINIGAMES; ++id) full += fmt::format(R"({{"idMinigame": "{}"}}, )", id);
    // Cuts the last comma and blank, which would otherwise leave the array malformed.
    full.resize(full.size() - 2);
    Files::Get().Replace("UserMinigames.txt", full + "]}");
    EXPECT_FALSE(JsonUtilities::WriteWonMinigame({"9"}));
    EXPECT_THAT(File("UserMinigames.txt"), StartsWith(R"({"data":[{"idMinigame":"1"},{"idMinigame":"2"},)"));
}

TEST_F(RestFiles, ATableOfAnotherSizeKeepsItsEntries) {
    Files::Get().Replace("LocalUserBubbles.txt", R"({"data":[{"idBubble":"12"},{"idBubble":"-1"}]})");
    // Two entries instead of 40 do not count as damage: id 7 takes the free second slot and the
    // table stays two long.
    EXPECT_TRUE(JsonUtilities::WriteLocalBurstBubbles({"7"}));
    EXPECT_EQ(File("LocalUserBubbles.txt"), R"({"data":[{"idBubble":"12"},{"idBubble":"7"}]})");
    EXPECT_FALSE(Files::Get().Exists("LocalUserBubbles.txt.damaged-1"));
}

TEST_F(RestFiles, ADamagedTableIsSetAsideAndAFailedWriteKeepsTheOldOne) {
    int count = 0;
    // Two sorts of damage: text cut off in the middle, and sound JSON whose "data" is not an
    // array.
    for (const char* damaged : {R"({"data":[{"idBub)", R"({"data":7})"}) {
        Files::Get().Replace("LocalUserBubbles.txt", damaged);
        EXPECT_TRUE(JsonUtilities::WriteLocalBurstBubbles({"4"}));
        // The number goes up to 2 in the second round because the first copy is still there, and
        // each copy keeps the damaged text unchanged.
        EXPECT_EQ(File(fmt::format("LocalUserBubbles.txt.damaged-{}", ++count)), damaged);
    }
    const std::string before = File("LocalUserBubbles.txt");
    const platform::WriteFault fault(platform::WriteFault::Kind::DiskFull, 1);
    EXPECT_FALSE(JsonUtilities::WriteLocalBurstBubbles({"5"}));
    EXPECT_EQ(File("LocalUserBubbles.txt"), before);
}

TEST_F(RestFiles, PersonalInfoRefusesAMissingOrDamagedRecordAndCopesWithOddNumbers) {
    EXPECT_THROW(UserPersonalInfo::UserName(), NoUserRecord);
    // `WriteUserInfo` stores the text as given, so it can plant a broken record.
    JsonUtilities::WriteUserInfo(R"({"name": "Wr)");
    EXPECT_THROW(UserPersonalInfo::UserTotalScore(), NoUserRecord);
    // A question moves nothing.
    EXPECT_EQ(File("UserData.txt"), R"({"name": "Wr)");
    EXPECT_FALSE(Files::Get().Exists("UserData.txt.damaged-1"));
    // The record opens with a UTF-8 byte order mark, which has to be skipped for the name to be
    // read.
    JsonUtilities::WriteUserInfo(
        "\xEF\xBB\xBF"
        R"({"name": "Wren", "id": "x", "score": "", "bubbleScore": " +15 "})");
    EXPECT_EQ(UserPersonalInfo::UserName(), "Wren");
    // An id that is no number reads as the text "0", whereas the scores below come back as ints.
    EXPECT_EQ(UserPersonalInfo::UserID(), "0");
    EXPECT_EQ(UserPersonalInfo::UserTotalScore(), 0);
    EXPECT_EQ(UserPersonalInfo::UserBubblesScore(), 15);
}

TEST(RestNumbers, AWholeNumberMayHaveBlanksAroundItAndOneSign) {
    // 2147483647 is kept, but 2147483648 gives 0: it neither wraps nor stops at the limit. As 0
    // also means "no number", a caller cannot tell the two apart.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {"+12", 12},
        {" 12", 12},
        {"12 ", 12},
        {"\t-7\r\n", -7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // No number, or one that 32 bits cannot hold.
        {"", 0},
        {"  ", 0},
        {"+", 0},
        {"+-1", 0},
        {"--1", 0},
        {"1 2", 0},
        {"- 1", 0},
        {"12a", 0},
        {"1.5", 0},
        {"0x10", 0},
        {"2147483648", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ToInt(text), number) << '"' << text << '"';
}

TEST_F(RestFiles, DeletingASessionTakesTheTokensAndLeavesTheNews) {
    for (const auto write : {JsonUtilities::WriteUserData, JsonUtilities::WriteVideos, JsonUtilities::WriteBlog})
        write("{}");
    // The same name twice is intended: each round sets one more copy aside, giving "damaged-1" and
    // "damaged-2".
    for (const char* damaged : {"LocalUserBubbles.txt", "LocalUserBubbles.txt"}) {
        Files::Get().Replace(damaged, "{");
        Files::Get().SetAside(damaged);
    }
    JsonUtilities::DeleteUserData();
    EXPECT_FALSE(JsonUtilities::ReadUserData());
    // Nothing of the player's is left behind, set aside or not.
    EXPECT_FALSE(Files::Get().Exists("LocalUserBubbles.txt.damaged-1"));
    EXPECT_FALSE(Files::Get().Exists("LocalUserBubbles.txt.damaged-2"));
    EXPECT_TRUE(JsonUtilities::ReadVideos());
    // The two deletions differ in reach: the first leaves the videos, and this one removes them
    // but spares the blog.
    JsonUtilities::DeleteUserSessionFiles();
    EXPECT_FALSE(JsonUtilities::ReadVideos());
    EXPECT_TRUE(JsonUtilities::ReadBlog());
}

}  // namespace
}  // namespace lark::Pelmo
