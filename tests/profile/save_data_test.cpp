/*
 * Takes saves through a write and a read, and feeds the reader bytes that it has to refuse. Most
 * tests go through SaveData, which turns a name such as TaskData into a file; they compare that
 * file with stored fixtures and watch the log for the one line that a failure leaves. The last two
 * go below it and hand raw bytes to nrbf::Read, where nrbf::Error is the one permitted failure.
 * The fixture class gathers the log lines, so a test that provokes several failures has to clear
 * them itself.
 */
#include "profile/save_data.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/log.h"
#include "profile/legacy_save.h"
#include "profile/nrbf/reader.h"
#include "profile/task_list.h"
#include "support/source_files.h"

namespace lark {
namespace {

using namespace std::string_literals;
using Corvale::GameData::TaskList;
using Corvale::SaveSystem::SaveData;
using platform::Files;
using testing::HasSubstr;
using testing::StartsWith;

// The path that SaveData gives the name "TaskData", needed here to reach the bytes behind it.
constexpr const char* kTaskFile = "saves/TaskData.vantor";

// In each entry the completed flag stands before the active one, so sofa-1, with false and true,
// is active and not yet completed.
TaskList ThreeTasks() {
    return {{{"sofa-0", {"sofa-0", 1000, true, true, 2, 0}},
             {"sofa-1", {"sofa-1", 1001, false, true, -1, 1}},
             {"sofa-2", {"sofa-2", 1002, false, false, -1, 2}}}};
}

class SaveFiles : public testing::Test {
protected:
    platform::Host host_{{.headless = true}};
    std::vector<std::string> log_;
    // Declared last, so that it is the first to go and never writes to a log_ already destroyed.
    // It also starts after the host, whose start-up lines are therefore not gathered.
    Log::Subscription listener_{[this](Log::Level, std::string_view line) { log_.emplace_back(line); }};
};

TEST_F(SaveFiles, TaskFilesAreReadAndWrittenAsAnotherSerializerDoes) {
    // With no file yet there is no value, but that is no failure: the log is still empty at the
    // end.
    EXPECT_EQ(SaveData::Load<TaskList>("TaskData"), std::nullopt);
    for (const auto& [name, list] : {std::pair{"tasks-three.vantor", ThreeTasks()}, {"tasks-empty.vantor", {}}}) {
        ASSERT_TRUE(SaveData::Save(list, "TaskData"));
        EXPECT_EQ(Files::Get().Read(kTaskFile), SaveFixture(name));
        EXPECT_EQ(SaveData::Load<TaskList>("TaskData"), list);
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(SaveFiles, ALongListKeepsItsOrderAndItsMovedIds) {
    TaskList list;
    // The keys go in from 500 down to 1, against any sorted order, each padded with a two-byte
    // letter to i characters: the first is 497 letters and "500", 997 bytes in all. The id inside
    // that entry is 500 % 7, "3", so it can differ from its key and must be stored apart from it.
    for (int i = 500; i > 0; --i) list.Set(fmt::format("{:ñ>{}}", i, i), {std::to_string(i % 7), i});
    ASSERT_TRUE(SaveData::Save(list, "TaskData"));
    EXPECT_EQ(SaveData::Load<TaskList>("TaskData"), list);
}

TEST_F(SaveFiles, TheOldestSaveIsRead) {
    Files::Get().Replace(Save::kFileName, SaveFixture("gamesave.save"));
    const auto save = SaveData::LoadFromFile<Save>(Save::kFileName);
    ASSERT_TRUE(save);
    std::vector<std::string> entries;
    for (const TasksSave& entry : save->savedAllTasks) {
        entries.push_back(fmt::format("{} {} {} {} {}", entry.itemID, entry.Active, entry.Completed,
                                      entry.currentSelectedDesign, entry.task.at(0).id));
    }
    EXPECT_THAT(entries, testing::ElementsAre("item0 true true 1 t0", "item1 true true 2 t1", "item2 true false 0 t2"));
}

TEST_F(SaveFiles, ACutOrForeignFileIsLoggedAndGivesNoValue) {
    // A stream of the right kind cut at 900 bytes, a whole stream of another class, and no bytes
    // at all.
    for (const std::string& bytes :
         {SaveFixture("tasks-three.vantor").substr(0, 900), SaveFixture("gamesave.save"), ""s}) {
        log_.clear();
        Files::Get().Replace(kTaskFile, bytes);
        EXPECT_EQ(SaveData::Load<TaskList>("TaskData"), std::nullopt);
        EXPECT_THAT(log_, testing::ElementsAre(StartsWith("Load failed. Error: ")));
        // The failed load neither changes the file nor sets a copy of it aside.
        EXPECT_EQ(Files::Get().Read(kTaskFile), bytes);
        EXPECT_FALSE(Files::Get().Exists(fmt::format("{}.damaged-1", kTaskFile)));
    }
}

// A damaged file system can give a save any size: read whole, it would be allocated first and end the game.
TEST_F(SaveFiles, AFileFarLargerThanAnySaveIsLoggedAndGivesNoValue) {
    ASSERT_TRUE(SaveData::Save(ThreeTasks(), "TaskData"));
    // One tebibyte, with the valid save still at its beginning, so that the size is the reason to
    // refuse it. The 1 must be 64 bits wide, as shifting a 32-bit int by 40 is undefined.
    std::filesystem::resize_file(*Files::Get().Locate(kTaskFile), std::uintmax_t{1} << 40);
    EXPECT_EQ(SaveData::Load<TaskList>("TaskData"), std::nullopt);
    EXPECT_THAT(log_, testing::ElementsAre("Load failed. Error: The file is too large"));
}

TEST_F(SaveFiles, WhatCouldNotBeReadBackIsNotSaved) {
    SaveData::Save(ThreeTasks(), "TaskData");
    TaskList tooLong;
    // A key of 5000 characters is refused when it is saved, and the earlier save survives the
    // attempt.
    tooLong.Set(std::string(5000, 'x'), {});
    EXPECT_FALSE(SaveData::Save(tooLong, "TaskData"));
    EXPECT_THAT(log_.at(0), StartsWith("Save failed. Error: "));
    EXPECT_EQ(SaveData::Load<TaskList>("TaskData"), ThreeTasks());
}

// Each shorter beginning must be refused, while a changed byte may still give a value, since it
// can fall inside a number or a text. T supplies both the classes that the reader knows and the
// conversion from the record, so both steps meet the damage.
template <class T>
void DamageEveryByte(const std::string& sound) {
    const auto read = [](const std::string& bytes) { T::FromRecord(nrbf::Read(bytes, T::KnownClasses())); };
    for (size_t i = 0; i < sound.size(); ++i) {
        EXPECT_THROW(read(sound.substr(0, i)), nrbf::Error) << i;
        // The loop over the literal includes its closing zero, so seven values are tried at each
        // place, not six.
        for (const char byte : "\x01\x03\x09\x0E\x7F\xFF") {
            std::string damaged = sound;
            damaged[i] = byte;
            // A value or this error; any other exception, or a crash, fails the test.
            try {
                read(damaged);
            } catch (const nrbf::Error&) {  // NOLINT(bugprone-empty-catch): refusing the bytes is one right answer
            }
        }
    }
}

TEST(Nrbf, DamageAnywhereGivesAValueOrAnError) {
    DamageEveryByte<TaskList>(SaveFixture("tasks-three.vantor"));
    DamageEveryByte<Save>(SaveFixture("gamesave.save"));
}

TEST(Nrbf, HostileStreamsMeetTheLimits) {
    const auto int32 = [](int value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto array = [&](int id, int length) {
        // The zero must be a char: written as a string literal it would count as empty and add
        // nothing.
        return "\x07" + int32(id) + '\0' + int32(1) + int32(length) + "\x01";
    };
    const auto reference = [&](int id) { return "\x09" + int32(id); };
    std::string nested;
    // The one element of each array is the next array, so the nesting goes 9999 deep without a
    // reference.
    for (int id = 1; id < 10'000; ++id) nested += array(id, 1);
    std::string multiplying;
    // Eleven arrays of ten references to the next one: 715 bytes that would lead to array 12 10^11
    // times if each reference were followed.
    for (int id = 1; id < 12; ++id) {
        multiplying += array(id, 10);
        for (int i = 0; i < 10; ++i) multiplying += reference(id + 1);
    }

    // Each stream must meet its own limit, so the complaint is matched and not just the type. The
    // first claims INT_MAX elements in a few bytes, the second puts three into two places, and in
    // the third array 1 is its own element.
    const std::pair<std::string, const char*> cases[]{
        {array(1, INT_MAX) + "\x0E" + int32(INT_MAX), "out of bounds"},
        {array(1, 2) + "\x0D\x03", "does not fit"},
        {array(1, 1) + reference(1), "too deep"},
        {array(1, 1) + reference(2), "nowhere"},
        {nested, "too deep"},
        {multiplying + array(12, 0), "too many"},
        {"\x06" + int32(1) + "\xFF\xFF\xFF\xFF\x07", "too long"},
        {"\x04" + int32(1) + "\x07Process" + int32(0), "unknown"},
    };
    for (const auto& [records, complaint] : cases) {
        const std::string stream = '\0' + int32(1) + int32(-1) + int32(1) + int32(0) + records + "\x0B";
        EXPECT_THAT([&] { nrbf::Read(stream, TaskList::KnownClasses()); },
                    testing::ThrowsMessage<nrbf::Error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace lark
