/*
 * Checks how task states open, complete, get stored and move between ids, how the content tool
 * updates task and conversation files, and how the event bus calls its listeners. The fixture
 * writes a task file with StartWith, builds a house from a task list with Visit and reads the file
 * back with Stored or Open, so many checks are about what is stored and not what is held in
 * memory. Progress messages arrive on a later frame, so frames must run between completing a task
 * and looking at what it opened.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "house/story/individual_task_helper.h"
#include "house/tasks/event_dispatcher.h"
#include "house/tasks/individual_task.h"
#include "house/tasks/legacy_states.h"
#include "house/tasks/task_configuration.h"
#include "house/tasks/task_master.h"
#include "platform/files.h"
#include "platform/log.h"
#include "profile/current_user.h"
#include "profile/save_data.h"
#include "support/game_fixture.h"
#include "support/scratch_folder.h"
#include "tool/content.h"

namespace lark {
namespace {

using Corvale::GameData::TaskList;
using Corvale::SaveSystem::SaveData;
using Eventful::EventManager;
using Eventful::UserProgression;
using States = std::vector<TaskData>;

/// "a" opens "b" and "c", and "d" waits for both.
constexpr const char* kChain = R"(
    <Task taskID="a" taskNumber="1" UserProgression="0" starsPrice="4"/>
    <Task taskID="b" taskNumber="2" UserProgression="1"/>
    <Task taskID="c" taskNumber="3" UserProgression="1"/>
    <Task taskID="d" taskNumber="4" UserProgression="2 2"/>)";

class TaskSystem : public GameFixture {
protected:
    static TaskMaster& tasks() { return *TaskMaster::Instance(); }
    // value() throws if the file is missing or unreadable, so a test fails here and does not go on
    // with an empty list.
    static TaskList Stored() { return SaveData::Load<TaskList>(TaskList::kSaveKey).value(); }

    // A state lists its taskid, number, completed, unlocked, selectedDesign and timesCalled, in
    // this order. The file has to be saved before LoadMain, which is to pick it up.
    static void StartWith(const States& states) {
        TaskList list;
        for (const TaskData& state : states) list.Set(state.taskid, state);
        SaveData::Save(list, TaskList::kSaveKey);
        TaskMaster::LoadMain();
    }

    // Clearing heard_ first means that it holds only the messages of this visit, which arrive
    // during the four frames.
    void Visit(const std::string& list = kChain) {
        heard_.clear();
        LoadScene(R"(<Object name="House"><TaskConfigurator taskLevelConfiguration="."/>
                     <TaskConfiguration><m_taskList>)" +
                  list + "</m_taskList></TaskConfiguration></Object>");
        RunFrames(4);
    }

    void Complete(std::string_view id) {
        tasks().AddCompletion(id);
        RunFrames();
    }

    /// The ids of the open tasks, as the file has them.
    static std::string Open() {
        std::string ids;
        for (const auto& [id, state] : Stored().taskList) ids += state.unlocked && !state.completed ? id : "";
        // Sorts the characters and not the ids, which works because the ids are single letters:
        // open tasks "c" and "b" read as "bc".
        std::ranges::sort(ids);
        return ids;
    }

    // Must stay above listener_, whose callback writes to it: members are built in this order and
    // destroyed in reverse.
    std::vector<UserProgression> heard_;
    EventManager::Subscription listener_{[this](const UserProgression& message) { heard_.push_back(message); }};
};

TEST_F(TaskSystem, TheChainOpensStepByStep) {
    TaskMaster::LoadMain();
    EXPECT_EQ(Stored(), TaskList{});

    Visit();
    EXPECT_EQ(Open(), "a");
    EXPECT_EQ(tasks().GetCost("a"), 4);
    EXPECT_EQ(tasks().GetCost("nobody"), 99999);

    tasks().AddCompletion("a");
    // "a" is completed and "b" and "c" are still closed, so the count is 0 until the next frame
    // delivers the message.
    EXPECT_EQ(tasks().GetUnlockedTaskNotCompletedCount(), 0) << "a message arrived within the publishing call";
    RunFrames();
    EXPECT_EQ(Open(), "bc");
    Complete("b");
    // "d" asks for step 2 twice, and "b" and "c" each give it once, so "b" alone does not open it.
    EXPECT_EQ(Open(), "c");
    Complete("c");
    EXPECT_EQ(Open(), "d");
}

TEST_F(TaskSystem, AVisitReplaysTheFurthestStepOrElseTheHeldMessage) {
    StartWith({{"a", 1, true, true, 1}, {"b", 2, true, true, 1}, {"c", 3, true, true, 1}});
    Visit();
    // "b" and "c" both stand at step 2, the furthest one, so it is replayed twice and the step of
    // "a" is not. Two replays are just what "d" waits for.
    EXPECT_EQ(heard_, std::vector<UserProgression>(2, {2, 1, 0}));
    EXPECT_EQ(Open(), "d");

    Complete("d");
    // A message marked kHoldBack is kept for the next visit, where it takes the place of the
    // replay and arrives with 0 as its last value. The visit after that replays step 3, from "d",
    // again.
    EventManager::UserProg().OnNext({7, 1, UserProgression::kHoldBack});
    RunFrames();
    Visit();
    EXPECT_EQ(heard_, std::vector<UserProgression>(1, {7, 1, 0}));
    Visit();
    EXPECT_EQ(heard_, std::vector<UserProgression>(1, {3, 1, 0}));
}

TEST_F(TaskSystem, EachHouseHasItsOwnChainInOneFile) {
    TaskMaster::LoadMain();
    Visit();
    Visit(R"(<Task taskID="x" taskNumber="100" UserProgression="0"/>)");
    Complete("x");
    EXPECT_EQ(Open(), "a") << "the second house's step reached the first one's tasks";
    // Four tasks of the first house and "x" share the file, and locked ones are counted too.
    EXPECT_EQ(TaskMaster::GetAllUnlockedTaskSave().size(), 5u);

    // Two tasks with the same id log a fault, and only one of them is kept.
    Visit(R"(<Task taskID="y" taskNumber="101"/><Task taskID="y" taskNumber="102"/>)");
    EXPECT_NE(TakeFaults(), "");
    EXPECT_EQ(tasks().GetAllTaskSaveHandler().size(), 1u);
}

TEST_F(TaskSystem, StatesUnderLegacyIdsReachTheTasksOfTheirNumbers) {
    // The state is stored under "3", and "c" has taskNumber 3, so the visit moves it to "c"
    // together with its design.
    StartWith({{"3", 3, false, true, 2, 5}});
    Visit();
    EXPECT_EQ(Stored().Find("3"), nullptr);
    EXPECT_EQ(tasks().GetDesignItem("c"), 2);

    // The moved entry still names its old id, which must not make this a second entry that the next visit drops.
    tasks().ReplaceDataOnlineMenu(States{{"3", 3, true, true, 1}});
    // The replaced data reaches the file, but the tasks of the current house take it over only at
    // the next visit. The five earlier calls survive, although the new state names none.
    EXPECT_FALSE(tasks().IsCompleted("c"));
    Visit();
    EXPECT_TRUE(tasks().IsCompleted("c"));
    EXPECT_EQ(Stored().Find("c")->timesCalled, 5);

    tasks().ReplaceDataOnline(States{{"2", 2, true, true, 3}, {"77", 77, true, true, 1}});
    EXPECT_EQ(tasks().GetDesignItem("b"), 3);
    // No task has the number 77, so that state adds no entry to those of "a" to "d".
    EXPECT_EQ(Stored().taskList.size(), 4u);

    // Only the first of these calls takes effect, so "a" keeps design 1 and does not get 2.
    tasks().ReplaceData(States{{"1", 1, true, true, 1}});
    tasks().ReplaceData(States{{"1", 1, true, true, 2}});
    EXPECT_EQ(tasks().GetDesignItem("a"), 1) << "the migration ran twice";
}

TEST_F(TaskSystem, AFirstStartWritesAnEmptyFileEvenWhenTheProfileHasStates) {
    StartWith({{"a", 1, true, true, 3}});
    CurrentUser().Save();
    // A missing file counts as a first start and stays empty, whereas an unreadable one is filled
    // from the profile, as a later test shows.
    platform::Files::Get().Remove(SaveData::FileName(TaskList::kSaveKey));

    tasks().Init();
    EXPECT_TRUE(Stored().taskList.empty());
}

TEST_F(TaskSystem, SavedStatesLandUnderTheRightKey) {
    struct Case {
        const char* name;
        States before;
        TaskData saved;
        States after;  // by key, in order
    };
    // Each case gives a name, the entries before, the state to save and the entries after. The
    // number 99999 is shared by "x" and "y" without one replacing the other. Saving "12" when "c"
    // has number 12 updates the progress and design of "c" but keeps its 4 calls. Saving a bare
    // "c" when only "12" exists renames that entry and keeps its progress. If both ids exist, the
    // state goes to its own id and "12" is left alone.
    const Case cases[] = {
        {"no number never conflicts", {{"x", 99999}}, {"y", 99999, true}, {{"x", 99999}, {"y", 99999, true}}},
        {"a legacy state sets the progress only",
         {{"c", 12, false, true, 1, 4}},
         {"12", 12, true, true, 2, 0},
         {{"c", 12, true, true, 2, 4}}},
        {"a new id takes the older entry over",
         {{"12", 12, true, true, 2, 4}},
         {"c", 12},
         {{"c", 12, true, true, 2, 4}}},
        {"with both ids, the state is written",
         {{"12", 12, true}, {"c", 12}},
         {"c", 12, false, true, 3},
         {{"12", 12, true}, {"c", 12, false, true, 3}}},
    };
    for (const Case& test : cases) {
        StartWith(test.before);
        tasks().SaveData(test.saved);  // In the file before the call returns.
        States after;
        for (const auto& [key, state] : Stored().taskList) {
            after.push_back(state);
            // A moved entry may still name its old id, so the key is put in its place before
            // comparing.
            after.back().taskid = key;
        }
        EXPECT_EQ(after, test.after) << test.name;
    }
}

TEST_F(TaskSystem, TheProfileTakesTheFileAsStoredAndACloudStateFindsItsTaskByNumber) {
    StartWith({});
    Visit();
    tasks().ReplaceDataOnline(States{{"2", 2, true, true, 1}});
    EXPECT_EQ(Stored().Find("2"), nullptr);
    EXPECT_TRUE(Stored().Find("b")->completed);

    // Written to the file without telling TaskMaster, so finding "z" below shows that the states
    // are read from the file at the time of the call.
    TaskList elsewhere;
    elsewhere.Set("z", {"z", 7});
    SaveData::Save(elsewhere, TaskList::kSaveKey);
    EXPECT_EQ(TaskMaster::GetAllUnlockedTaskSave(), (States{{"z", 7}}));
}

TEST_F(TaskSystem, AnUnreadableFileIsFilledFromTheProfile) {
    StartWith({{"a", 1, true, true, 3}, {"b", 2, false, true, -1}});
    CurrentUser().Save();
    const std::string file = SaveData::FileName(TaskList::kSaveKey);
    // The profile saved above is now the only source of the states. Init and the visit must
    // restore design 3 for "a", leave "b" open and make the file readable again.
    platform::Files::Get().Replace(file, "rubbish");

    tasks().Init();
    Visit();
    EXPECT_NE(SaveData::Load<TaskList>(TaskList::kSaveKey), std::nullopt);
    EXPECT_EQ(tasks().GetDesignItem("a"), 3);
    EXPECT_EQ(Open(), "b");
}

TEST_F(TaskSystem, TasksBeforeTheLastCompletedOneAreCaughtUpButAReloadLeavesThoseWithoutADesignOpen) {
    // A Task lists number, unlocked, completed, design and id, so the two flags stand the other
    // way round than in TaskData.
    const std::vector<Task> legacy{
        {1, false, false, 7, "1"}, {2, true, false, -1, "2"},       {3, true, false, 0, "3"}, {4, true, true, 3, "4"},
        {5, true, false, 2, "5"},  {99999, true, true, 1, "99999"}, {0, false, true, 2, "0"}};
    // Task 4 is the last completed one, as 99999 does not count; otherwise 5 would be completed
    // too. Task 1 is caught up with its design 7, task 2 stays open because its design is -1, and
    // task 3 with design 0 is left out. The result runs from the highest number down.
    EXPECT_EQ(CaughtUpStatesOf(legacy, SkippedDesign::Keep), (States{{"5", 5, false, true, 2},
                                                                     {"4", 4, true, true, 3},
                                                                     {"2", 2, false, true, -1},
                                                                     {"1", 1, true, true, 7},
                                                                     {"0", 0, true, true, 2}}));

    // A migration leaves a completed task as it was, locked or not.
    const States migrated = CaughtUpStatesOf(legacy, SkippedDesign::Random);
    ASSERT_EQ(migrated.size(), 5u);
    EXPECT_EQ(migrated[1].selectedDesign, 3);
    EXPECT_EQ(migrated[4], (TaskData{"0", 0, true, false, 2}));
    for (const TaskData& skipped : {migrated[2], migrated[3]}) {
        SCOPED_TRACE(skipped.taskid);
        EXPECT_TRUE(skipped.completed && skipped.unlocked);
        EXPECT_THAT(skipped.selectedDesign, testing::AnyOf(1, 2, 3));
    }

    // With nothing completed there is no point to catch up to, so even Random leaves both tasks
    // open with their designs.
    const std::vector<Task> nothingDone{{0, true, false, 2, "0"}, {1, true, false, -1, "1"}};
    EXPECT_EQ(CaughtUpStatesOf(nothingDone, SkippedDesign::Random),
              (States{{"1", 1, false, true, -1}, {"0", 0, false, true, 2}}))
        << "the first task was done for free";
}

TEST(IndividualTaskHelper, NamesATaskAfterTheNumberAndItemOfItsArt) {
    // The id runs from the number to the dash after the item, so the space before that dash stays
    // and "12 - Big Sofa " ends in one. Without an item only the number is left, and without a
    // number the id is empty.
    const std::pair<std::string_view, std::string_view> cases[] = {{"Task - 7 - Table", "7 - Table"},
                                                                   {"Task - 12 - Big Sofa - old", "12 - Big Sofa "},
                                                                   {"Task - 7", "7"},
                                                                   {"Task", ""}};
    for (const auto& [art, id] : cases) EXPECT_EQ(IndividualTaskHelper::GetName(art), id) << art;
}

// Copies the whole file, line breaks included. A file that cannot be opened gives an empty string
// and no error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(IndividualTaskHelper, TheToolNumbersNamesAndCalmsACopyAndLeavesTheFile) {
    const ScratchFolder folder;
    const auto source = folder.path() / "tasks.xml";
    const auto copy = folder.path() / "fixed.xml";
    const std::string text = R"(<Template><TaskConfiguration><m_taskList>
        <Task name="Task - 7 - Table" taskNumber="3"/><Task taskNumber="9" taskID="old"/></m_taskList></TaskConfiguration>
        <ConversationDatabase><conversations><C><dialogues><L characterPose="Happy"/><L/></dialogues></C></conversations>
        </ConversationDatabase></Template>)";
    std::ofstream(source) << text;

    const tool::ContentJobs both{.numberTasks = true, .neutralPoses = true};
    // The tool refuses to write over its source, and the next line shows that it also refuses to
    // run without a job.
    EXPECT_EQ(tool::FixContent(source, source, both), EXIT_FAILURE);
    EXPECT_EQ(tool::FixContent(source, copy, {}), EXIT_FAILURE);
    ASSERT_EQ(tool::FixContent(source, copy, both), EXIT_SUCCESS);
    EXPECT_EQ(ReadFile(source), text);
    const std::string fixed = ReadFile(copy);
    // Numbers are given anew from 0 in file order, so 3 and 9 become 0 and 1. The first id comes
    // from the task's name. The second task has no name, and its tag ends right after the number
    // because its old id is removed.
    for (const std::string_view part : {R"(taskNumber="0")", R"(taskID="7 - Table")", R"(taskNumber="1" />)"}) {
        EXPECT_NE(fixed.find(part), std::string::npos) << part << " in " << fixed;
    }
    EXPECT_EQ(fixed.find("Happy"), std::string::npos);
    EXPECT_EQ(fixed.find("old"), std::string::npos) << "a task without art goes by its item";
}

TEST(IndividualTaskHelper, TheToolBringsAnOlderConversationUpToDateInPlace) {
    const ScratchFolder folder;
    const auto source = folder.path() / "story.xml";
    const auto copy = folder.path() / "fixed.xml";
    // In the first line, index 1 leads to Mayor, pose 5 becomes Happy and position 1 becomes
    // Right. The second line has its own characterName, which wins over index 9, and gets Neutral
    // and Left because it names neither pose nor position. It is not localized, so its text
    // becomes the key and "unused" is dropped.
    std::ofstream(source) << R"(<Template><conversations><C conversationName="Before"/>
        <ConversationOLD conversationName="Old"><characters>
          <CharacterData characterName="Dog" characterndex="4"/><CharacterData characterName="Mayor" characterndex="1"/>
        </characters><dialogues>
          <DialogueElementOLD characterindex="1" characterPose="5" characterPosition="1" Key="story/old/1" localized="1"
                              actions="ShowArrow" secondCharacterIndex="4" secondCharacterPose="Laugh"/>
          <DialogueElementOLD characterName="Kids" characterindex="9" dialogue="Hello!" Key="unused"/>
        </dialogues></ConversationOLD></conversations></Template>)";
    std::vector<std::string> warnings;
    // Has to be in place before the tool runs, as it only hears what is logged from now on.
    const Log::Subscription log([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });

    ASSERT_EQ(tool::FixContent(source, copy, {.updateConversations = true}), EXIT_SUCCESS);
    const std::string fixed = ReadFile(copy);
    EXPECT_LT(fixed.find(R"(conversationName="Before")"), fixed.find(R"(<Conversation conversationName="Old">)"));
    EXPECT_NE(
        fixed.find(
            R"(<Line character="Mayor" characterPose="Happy" characterPosition="Right" key="story/old/1" actions="ShowArrow" />)"),
        std::string::npos)
        << fixed;
    EXPECT_NE(fixed.find(R"(<Line character="Kids" characterPose="Neutral" characterPosition="Left" key="Hello!" />)"),
              std::string::npos)
        << "a line that was not localized keeps its text";
    EXPECT_EQ(fixed.find("OLD"), std::string::npos);
    // A line in the new form has one character, so the second one is lost with a warning that
    // gives its index and pose. The exact comparison also rules out further warnings.
    EXPECT_EQ(warnings, std::vector<std::string>{"Old: the line \"story/old/1\" loses its second member, 4 (Laugh)"});
}

TEST_F(TaskSystem, TheBusCallsListenersOfTheExactClassInOrderUntilTheyLeave) {
    EventDispatcher& bus = *EventDispatcher::Instance();
    Object& first = Object::Create("First");
    Object& second = Object::Create("Second");
    std::string calls;
    bus.AddEventListener<OnlineSave>(first, [&](const OnlineSave&) { calls += '1'; });
    bus.AddEventListener<OnlineSave>(second, [&](const OnlineSave&) { calls += '2'; });
    bus.AddEventListener<HomeEvent>(second, [&](const HomeEvent&) { calls += '?'; });

    bus.RaiseEvent(OnlineSave());
    bus.RemoveAllListeners(first);
    bus.RaiseEvent(OnlineSave());
    // The first event reaches both listeners in the order they were added, the second only the one
    // that stayed. A '?' would mean that a listener for HomeEvent had heard an OnlineSave.
    EXPECT_EQ(calls, "122");

    // Removing an object that never listened must be harmless and leave the others in place.
    bus.RemoveAllListeners(Object::Create("Stranger"));
    bus.RemoveAllListeners(second);
    bus.RaiseEvent(OnlineSave());
    bus.AddEventListener<OnlineSave>(first, [&](const OnlineSave&) { calls += '3'; });
    bus.RaiseEvent(OnlineSave());
    EXPECT_EQ(calls, "1223") << "one that has left is not called, even when the class is heard again";
}

TEST(EventListener, TheOneWithoutAnEventCallsItsActionWhateverItIsHanded) {
    int calls = 0;
    EventDispatcher::EventListener<> listener(7, [&] { ++calls; });
    // Calling through the base class lets one listener be handed two unrelated kinds of event, and
    // each of them must count.
    EventDispatcher::BaseEvent& kept = listener;
    kept.CallEvent(OnlineSave());
    kept.CallEvent(TaskConverter({}));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace lark
