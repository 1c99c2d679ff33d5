/*
 * Pins the two texts in which a profile is stored, the XML of the device and the JSON of the
 * cloud, and what becomes of a text that cannot be read. The good texts below are read and written
 * back to the letter; the tests of damage change one spot in them with Replaced. The two readers
 * fail differently: the device's gives a fresh profile, the cloud's gives none. A device text in
 * the settings store is also guarded by a checksum under a second key, which is compared before
 * the text is read.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "platform/store.h"
#include "profile/check_sum.h"
#include "profile/ports.h"
#include "profile/user_utils.h"
#include "support/profile_fixture.h"

namespace lark {
namespace {

using platform::Store;

// Compared letter for letter, so its indentation, the order of its attributes and its empty
// elements are part of the format.
constexpr std::string_view kDeviceForm =
    R"(<user lastSave="639000000000000001" id="u1" device="d1" name="Zoë &amp; 🐦" currentLevel="3" consecutiveWins="2" stars="250">
  <life unlimited="639000000000000002" />
  <dailyspin time="639000000000000003" zone="-36000000000" />
  <rewardedspin />
  <inventory>
    <item item="0" count="70" />
    <item item="100" count="4" />
  </inventory>
  <sessions>
    <session level="1" score="900" total="6" successed="1" failed="2" escaped="3" />
    <session level="2" score="0" total="1" successed="0" failed="1" escaped="0" />
  </sessions>
  <tasks>
    <task number="7" active="true" completed="false" selectedDesign="-1" />
  </tasks>
</user>)";

// The same player in a smaller form: level, wins and stars are strings, a session keeps only its
// score, and the save time and the user's id are absent.
constexpr std::string_view kCloudForm =
    R"({"name":"Zoë & 🐦","device":"d1","life":{"time":null,"unlimited":639000000000000002},)"
    R"("dailyspin":{"time":639000000000000003,"zone":-36000000000},"rewardedspin":{"time":null},)"
    R"("currentLevel":"3","consecutiveWins":"2","stars":"250","inventory":{"0":70,"100":4},)"
    R"("Tasks":{"task#7":{"taskNumber":7,"active":true,"completed":false,"selectedDesign":-1}},)"
    R"("score":{"1":900,"2":0}})";

// Changes the first match only. The text must contain it: otherwise find gives npos and replace
// throws std::out_of_range.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    return std::string(text).replace(text.find(from), from.size(), to);
}

/// The profile of a device form's text, read from its element.
std::shared_ptr<CurrentUser> FromDevice(std::string_view text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(text.data(), text.size()));
    return CurrentUser::Deserialize(document.document_element());
}

using StoredForms = ProfileFixture;

TEST(CheckSum, CountsUtf16UnitsAndWrapsEachTerm) {
    // The expected sums fit one term for each unit, (previous + 1) * position * (current + 1),
    // with the first unit standing alone: 98 + 98 * 2 * 99 + 99 * 3 * 100 = 49202.
    EXPECT_EQ(Utils::CheckSumText("abc"), "49202");
    EXPECT_EQ(Utils::CheckSumText(""), "0");
    // 0xD83E + 0xD83E * 2 * 0xDC27, the second term wrapped.
    EXPECT_EQ(Utils::CheckSumText("🐦"), "1944931106");
}

TEST_F(StoredForms, BothFormsRoundTripToTheLetter) {
    const auto fromDevice = FromDevice(kDeviceForm);
    ASSERT_TRUE(fromDevice);
    EXPECT_EQ(UserUtils::TextOf(*fromDevice), kDeviceForm);
    EXPECT_EQ(fromDevice->SerializeJSON(), kCloudForm);
    // In the order of the text: score, total, successed, failed, escaped.
    EXPECT_EQ(fromDevice->sessions[1], (User::LevelStatistic{900, 6, 1, 2, 3}));
    // The totals of the two sessions, 6 + 1.
    EXPECT_EQ(fromDevice->sessionCount, 7);
    EXPECT_EQ(fromDevice->level(), 2);

    const auto fromCloud = CurrentUser::DeserializeJSON(kCloudForm);
    ASSERT_TRUE(fromCloud);
    EXPECT_EQ(fromCloud->SerializeJSON(), kCloudForm);
    // The other four counts do not travel in this form and keep their defaults.
    EXPECT_EQ(fromCloud->sessions[1], User::LevelStatistic{900});
    EXPECT_THAT(fromCloud->tasks, testing::ElementsAre(Task{7, true, false, -1, "7"}));
}

// A profile that a player's game stored before reads back from the settings store to the letter.
TEST_F(StoredForms, AStoredProfileReadsBackAsItWasWritten) {
    Store::Get().SetString("currentUser", std::string(kDeviceForm));
    // A literal, so that a change to the checksum cannot pass by changing both sides alike:
    // profiles that are already stored would then be refused.
    Store::Get().SetString("currentUser@", "615322963");
    ASSERT_EQ(Utils::CheckSumText(kDeviceForm), "615322963");
    const auto read = UserUtils::ReadProfileFromDevice();
    EXPECT_EQ(UserUtils::TextOf(*read), kDeviceForm);
    EXPECT_FALSE(read->HasUnsavedProgress());
    EXPECT_EQ(read->inventory.at(ItemID::glove), 4);
}

TEST_F(StoredForms, ReadTasksTakeThePlaceOfTheBeginningList) {
    profile_ports::beginningTasks.Connect([] { return std::vector{Task{1, true, false, -1, "1"}}; });
    ASSERT_THAT(CurrentUser().tasks, testing::SizeIs(1));
    // One task, not two: the list in the text replaces the one that the constructor took from the
    // port.
    EXPECT_THAT(FromDevice(kDeviceForm)->tasks, testing::ElementsAre(Task{7, true, false, -1, "7"}));
    EXPECT_THAT(CurrentUser::DeserializeJSON(kCloudForm)->tasks, testing::ElementsAre(Task{7, true, false, -1, "7"}));
}

TEST_F(StoredForms, TaskStatesComeFromTheTaskFile) {
    // TaskData gives completed before active and Task the other way round, so true, false here
    // becomes false, true below. Task 7 of the text is gone altogether.
    profile_ports::taskStates.Connect(
        [] { return std::vector<Corvale::GameData::TaskData>{{"sofa", 9, true, false, 2}}; });
    const auto again = FromDevice(UserUtils::TextOf(*FromDevice(kDeviceForm)));
    EXPECT_THAT(again->tasks, testing::ElementsAre(Task{9, false, true, 2, "9"}));
}

TEST_F(StoredForms, ADamagedProfileGivesAFreshOneAndStaysStoredUntilTheNextSave) {
    const auto summed = [](const std::string& text) { return std::pair(text, Utils::CheckSumText(text)); };
    struct Case {
        std::pair<std::string, std::string> stored;
        bool logged;  ///< Only a text that passes its checksum and still cannot be read is told of.
    };
    // The first two fail on the checksum: one text was changed after it was summed, the other has
    // no sum. The rest carry a matching sum, so the reading itself must refuse them, for a cut
    // text, a missing element or a value that is no number.
    const std::array cases{
        Case{std::pair(Replaced(kDeviceForm, "250", "950"), Utils::CheckSumText(kDeviceForm)), false},
        Case{std::pair(std::string(kDeviceForm), std::string()), false},
        Case{summed(std::string(kDeviceForm.substr(0, 200))), true},
        Case{summed(Replaced(kDeviceForm, "<rewardedspin />", "")), true},
        Case{summed(Replaced(kDeviceForm, R"(count="4")", R"(count="many")")), true},
        Case{summed(Replaced(kDeviceForm, "639000000000000001", "abc")), true},
        Case{summed(Replaced(kDeviceForm, "639000000000000002", "soon")), true},
    };
    int errors = 0;
    const Log::Subscription counter([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    for (const auto& [stored, logged] : cases) {
        errors = 0;
        Store::Get().SetString("currentUser", stored.first);
        Store::Get().SetString("currentUser@", stored.second);
        const auto read = UserUtils::ReadProfileFromDevice();
        // Two stars tell the fresh profile from the stored one, which has 250 or 950.
        EXPECT_EQ(read->stars, 2);
        EXPECT_EQ(errors > 0, logged) << stored.first;
        // Reading leaves the damaged text and its sum as they were; the Save below replaces them.
        EXPECT_EQ(Store::Get().GetString("currentUser"), stored.first);
        EXPECT_EQ(Store::Get().GetString("currentUser@"), stored.second);

        read->Save();
        EXPECT_EQ(UserUtils::TextOf(*UserUtils::ReadProfileFromDevice()), UserUtils::TextOf(*read));
    }
}

// A moment before the calendar, after it or beyond 64 bits is a damaged profile, in either form: the device's reader
// then starts afresh.
TEST_F(StoredForms, TicksThatMakeNoSenseRefuseTheProfile) {
    // The second value is one tick past the end of the year 9999, the third is the largest signed
    // 64-bit number and the fourth is too long for 64 bits.
    for (const char* ticks : {"-5", "3155378976000000000", "9223372036854775807", "99999999999999999999"}) {
        EXPECT_EQ(FromDevice(Replaced(kDeviceForm, "639000000000000002", ticks))->stars, 2) << ticks;
    }
    EXPECT_EQ(FromDevice(Replaced(kDeviceForm, "-36000000000", "99999999999999999999"))->stars, 2);
    const auto cloud = [](const char* ticks) {
        return CurrentUser::DeserializeJSON(Replaced(kCloudForm, "639000000000000002", ticks));
    };
    // A whole number in exponent form is still a count of ticks, and the last tick of the year
    // 9999 is still in range.
    EXPECT_EQ(cloud("6.39e17")->lifeSystem.unlimitedLivesEnd, DateTime{639'000'000'000'000'000});
    EXPECT_EQ(cloud("3155378975999999999")->lifeSystem.unlimitedLivesEnd, DateTime{3'155'378'975'999'999'999});
    // Here the result is no profile at all. The last value is 2^64 - 1, beyond the signed range,
    // and must not wrap to -1 or be cut to fit.
    for (const char* ticks : {"1e300", "-1e300", "-5", "-5.0", "3155378976000000000", "18446744073709551615"}) {
        EXPECT_FALSE(cloud(ticks)) << ticks;
    }
}

TEST_F(StoredForms, ACloudCountTooLargeForAnIntKeepsItsLow32Bits) {
    // 4294967366 is 2^32 + 70 and leaves 70. -2147483649 is one below the smallest int and wraps
    // to the largest, 2147483647.
    const auto read =
        CurrentUser::DeserializeJSON(Replaced(Replaced(kCloudForm, ":70", ":4294967366"), ":900", ":-2147483649"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->inventory[ItemID::coin], 70);
    EXPECT_EQ(read->sessions[1].bestScore, 2147483647);
}

TEST_F(StoredForms, AFaultyCloudTextGivesNoProfile) {
    // Brackets 100,000 deep would exhaust the stack of a reader that calls itself for each level
    // without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Types and names are strict: stars must be a string, an item count must be a whole number and
    // not a string, "Score" is not "score", and a number cannot stand where an object belongs.
    for (const std::string& text :
         {std::string("{"), std::string("[]"), Replaced(kCloudForm, R"("250")", "250"),
          Replaced(kCloudForm, "score", "Score"), Replaced(kCloudForm, ":70", R"(:"70")"),
          Replaced(kCloudForm, ":70", ":70.5"), Replaced(kCloudForm, R"("d1")", deep),
          Replaced(kCloudForm, R"({"time":null,"unlimited":639000000000000002})", "5"),
          Replaced(kCloudForm, R"("rewardedspin":{"time":null})", R"("rewardedspin":{"time":"x"})")}) {
        EXPECT_FALSE(CurrentUser::DeserializeJSON(text)) << text.substr(0, 300);
    }
}

}  // namespace
}  // namespace lark
