/*
 * Checks the two players of a house's story: one tells the openings on OpeningScreen, the other
 * the chain, whose conversations wait for a step, on ConversationScreen. A test writes its own
 * story as a template, enters a house that uses it, and drives it by messages on the EventManager,
 * by scripted taps or by direct calls. The results are read from the screens, from the messages
 * sent in answer and from the store, where 1 under a conversation's name marks it as done. Both
 * players share UIManager::dialogueOpen, which stays set until neither is talking. The last test
 * gives the story checker a faulty house.
 */
#include "app/pages/ui_assistant.h"
#include "core/locator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "house/ports.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_click.h"
#include "house/rooms/items/item_handler.h"
#include "house/story/conversation_actions.h"
#include "house/story/conversation_manager.h"
#include "house/story/new_conversation_manager.h"
#include "house/tasks/event_manager.h"
#include "house/tasks/task_manager.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/prefs.h"
#include "support/game_fixture.h"
#include "tool/story.h"

namespace lark {
namespace {

using Eventful::EventManager;
using Eventful::UserProgression;
using platform::Store;
using UIScripts::FTUE::UIFirstTimeManager;
using Messages = std::vector<UserProgression>;

// Gives each test a house called Told whose story is made up on the spot. A test has to call
// EnterHouse before anything else looks for objects of the house.
class Conversations : public GameFixture {
protected:
    /// A house without rooms or tasks that tells this story.
    void EnterHouse(std::string_view openings, std::string_view chain, std::string_view objects = "",
                    std::string_view furniture = "") {
        // Both resources must be there before StartGame loads the scene. The scene names the story
        // "told", and the template under that name fills the two databases: openings for the one
        // player, chain for the other.
        AddResource("scenes/Told.xml",
                    fmt::format(R"(<Scene><Use template="shell/services"/><Use template="house/view"/>{}
            <Use template="house/interface" story="told"/></Scene>)",
                                furniture));
        AddResource("templates/told.xml", fmt::format(R"(<Template template="house/story/players">{}
            <Edit path="Openings"><ConversationDatabase><conversations>{}</conversations></ConversationDatabase></Edit>
            <Edit path="Chain"><ConversationDatabase><conversations>{}</conversations></ConversationDatabase></Edit>
            </Template>)",
                                                      objects, openings, chain));
        StartGame("Told");
    }

    // The conversation's name is also the key of its only line, so a script can wait for a text
    // such as "Line Third". What is passed as more goes in after the lines, for example the tasks
    // that it opens.
    static std::string OneLiner(std::string_view name, std::string_view more = "") {
        return fmt::format(R"(<C conversationName="{0}"><dialogues><L key="{0}"/></dialogues>{1}</C>)", name, more);
    }

    /// What the story publishes in answer to a message.
    Messages Send(UserProgression message, std::string_view thenScript = "wait 0.1") {
        Messages heard;
        // The subscription lasts for this call alone. It has to exist before the message goes out,
        // and so it hears that message too; the first entry is dropped before the answers are
        // returned.
        const EventManager::Subscription listener([&](const UserProgression& each) { heard.push_back(each); });
        EventManager::UserProg().OnNext(message);
        RunScript(thenScript);
        heard.erase(heard.begin());
        return heard;
    }
};

TEST_F(Conversations, StartWhenTheirStepWasCalledOftenEnoughAndPassTheChainOn) {
    EnterHouse("", R"(<C conversationName="A" userProgression="5 2"><dialogues><L key="one"/></dialogues></C>
                      <C conversationName="Silent" userProgression="9"/>)");
    // A waits for two calls of step 5. The message held back does not count, so the second send is
    // the first call and the third starts the conversation.
    Send({5, 1, UserProgression::kHoldBack});
    Send({5, 1});
    EXPECT_FALSE(UIManager::dialogueOpen);
    EXPECT_EQ(Send({5, 1}), Messages{});
    EXPECT_TRUE(UIManager::dialogueOpen);
    // Step 77 belongs to no conversation and only gives the listener something to start from while
    // the script reads A to its end. The answer is the next step, 5 + 1 = 6.
    EXPECT_EQ(Send({77, 1}, "follow\n tap TasksButton\n tap TaskWindow/Close"), (Messages{{6, 2}}));

    EXPECT_EQ(Store::Get().GetInt("A"), 0) << "a chain conversation is never stored as done";
    // A new visit counts from the start again, so two more calls are needed before A plays.
    // Nothing was stored for it, which is why it can play a second time.
    Scenes::LoadNow("Told");
    Send({5, 1});
    EXPECT_EQ(Send({5, 1}), Messages{});
    EXPECT_TRUE(UIManager::dialogueOpen) << "one that is done plays again when its step comes back";
    RunScript("follow\n tap TasksButton\n tap TaskWindow/Close");

    Scenes::LoadNow("Told");
    EXPECT_EQ(Send({9, 1}), Messages{}) << "one without lines ends the chain there";
    EXPECT_FALSE(UIManager::dialogueOpen) << "and leaves the house free";

    // Leaving through the play button has to set the flag that silences the chain, so that no
    // conversation starts while the house is being left.
    Locator::Get<TaskManager>()->PlayButton();
    EXPECT_TRUE(Locator::Get<ConversationManager>()->skipDialogue) << "leaving for a level silences the chain";
}

TEST_F(Conversations, AMessageForAnotherWhileOneShowsLeavesTheLinesPassable) {
    EnterHouse("", R"(<C conversationName="A" userProgression="5"><dialogues><L key="a1"/><L key="a2"/><L key="a3"/>
                      </dialogues></C><C conversationName="B" userProgression="7 2"><dialogues><L key="b1"/></dialogues></C>)");
    Send({5, 1}, "until text Line a1 within 3");
    // B waits for two calls, so this one counts for it without starting it. A is on show
    // meanwhile, and its buttons must still take the taps that follow.
    Send({7, 1});
    RunScript("tap NextLine\n wait 0.3\n tap LastLine\n wait 0.3");
    EXPECT_FALSE(UIManager::dialogueOpen);
}

TEST_F(Conversations, ShowEachSpeakerOnTheirSideEvenWithoutAPortraitOrAPose) {
    platform::Store::Get().SetString("Language", "Spanish");  // The header names the cast as the story does.
    AddResource("templates/few.xml", R"(<Template>
        <CharacterAssetsList><charactersList><C characterName="Carpenter" characterPrefab="Joiner"/></charactersList></CharacterAssetsList>
        <Object name="Joiner"><CharacterPoseUI characterPoses="Neutral, Happy"/><Object name="Neutral"/><Object name="Happy"/></Object>
        </Template>)");
    // The three lines cover three cases. The Carpenter has a portrait and the pose asked for; the
    // Mayor is not in the list, so the text and the name show without a portrait; the pose Working
    // does not exist, so the portrait falls back to Neutral.
    EnterHouse(R"(<C conversationName="A"><dialogues>
                  <L character="Carpenter" characterPose="Happy" key="one"/><L character="Mayor" key="two"/>
                  <L character="Carpenter" characterPose="Working" characterPosition="Right" key="three" actions="Finish"/></dialogues></C>)",
               "",
               R"(<Object name="Finish"><FinishHouseOneInPrefs/></Object>
                  <Edit path="Openings"><NewConversationManager charactersAssets="@few"/></Edit>)");
    // The line can be read and passed as soon as its portrait shows.
    RunScript(R"(until LeftSpeaker/Joiner/Happy
                 until tappable NextLine within 0.1
                 tap NextLine
                 expect text Line two
                 expect text Speaker Mayor
                 expect hidden Joiner)");
    // The action hangs on the third line and the second is on show, so the flag is still 0. It
    // turns to 1 when the back key passes on to that line.
    EXPECT_EQ(Prefs::IsHouseOneFinished.Get(), 0);
    RunScript(R"(wait 1
                 back
                 expect visible RightSpeaker/Joiner/Neutral
                 expect text Speaker Carpenter
                 expect hidden Joiner/Happy
                 expect hidden NextLine)");
    // On the right side the portrait is mirrored by a negative scale and the name tag stands right
    // of the middle.
    EXPECT_LT(Named("Joiner").transform().scale.x, 0);
    EXPECT_GT(Named("OpeningScreen").FindDescendant("NameTag")->transform().WorldPosition().x, 0);
    EXPECT_EQ(Prefs::IsHouseOneFinished.Get(), 1);
    RunScript("wait 1\n back\n wait 1\n expect hidden Conversation\n expect page = House");
    EXPECT_NE(Scenes::FindObject("Joiner"), nullptr) << "the portraits stay until the next conversation starts";
}

TEST_F(Conversations, EachPlayOnAScreenOfTheirOwnAndAnswerOnlyTheirOwnButtons) {
    // Stored as not done, because TutorialPart2 opens nothing once the conversation counts as
    // done.
    Store::Get().SetInt("Tutorial - Part 2", 0);
    AddResource("templates/few.xml", R"(<Template>
        <CharacterAssetsList><charactersList><C characterName="Carpenter" characterPrefab="Joiner"/>
            <C characterName="Mayor" characterPrefab="Chief"/></charactersList></CharacterAssetsList>
        <Object name="Joiner"/><Object name="Chief"/>
        </Template>)");
    // The prefix is filled in later: "o" gives the keys o1 and o2, "t" gives t1 and t2. As the
    // pattern is an ordinary string and not a constant, fmt takes it only through fmt::runtime.
    const std::string twoLines =
        R"(<dialogues><L character="Carpenter" key="{0}1"/><L character="Carpenter" key="{0}2"/>
                                    </dialogues>)";
    EnterHouse(fmt::format(R"(<C conversationName="Hello">{}</C><C conversationName="Tutorial - Part 2">{}</C>)",
                           fmt::format(fmt::runtime(twoLines), "o"), fmt::format(fmt::runtime(twoLines), "t")),
               R"(<C conversationName="A" userProgression="5"><dialogues><L character="Mayor" key="a1" actions="Point"/>
                  <L character="Mayor" key="a2"/></dialogues></C>)",
               R"(<Object name="Point"><SetArrowPosition/></Object>
                  <Edit path="Openings"><NewConversationManager charactersAssets="@few"/></Edit>
                  <Edit path="ConversationScreen"><ConversationUIManager charactersAssets="@few"/></Edit>)");
    // The opening starts by itself as the house opens. The message sent next starts the chain's
    // conversation while the opening is still talking, so both screens are in use at once.
    RunScript("until text Line o1 within 3\n expect visible OpeningScreen/LeftSpeaker/Joiner");
    Send({5, 1},
         "until text ConversationScreen/Line a1 within 3\n expect visible ConversationScreen/LeftSpeaker/Chief");
    ASSERT_NE(Scenes::FindObject("Joiner"), nullptr) << "the opening keeps its portraits while the chain talks";
    EXPECT_EQ(Named("ConversationScreen").FindDescendant("LeftSpeaker")->children().size(), 1)
        << "one portrait for a speaker of two lines";

    // The action's defaults point over the lower right of the screen, turned down and to the right.
    const Transform& arrow = Named("ConversationScreen").FindDescendant("Arrow")->transform();
    EXPECT_EQ(arrow.anchorMin, Vec2(0.7436004f, 0.1361111f));
    EXPECT_EQ(arrow.anchorMax, Vec2(0.8216774f, 0.275f));
    EXPECT_EQ(arrow.EulerAngles(), Vec3(0, 0, -45));
    EXPECT_NEAR(arrow.WorldRotation(), -45, 0.01);

    // The opening is on top, and is read first; the house stays blocked while the chain's still talks.
    RunScript(R"(tap OpeningScreen/NextLine
                 expect text OpeningScreen/Line o2
                 expect text ConversationScreen/Line a1
                 tap OpeningScreen/LastLine
                 wait 1.5
                 expect hidden OpeningScreen/Conversation
                 expect visible ConversationScreen/Conversation
                 expect hidden Hud/Play)");
    EXPECT_TRUE(UIManager::dialogueOpen);
    // The size is taken before the wheel turns and compared exactly, so even a small zoom would be
    // noticed.
    const float seen = Camera::Main()->orthographicSize;
    RunScript("wheel 0,300 3");
    EXPECT_EQ(Camera::Main()->orthographicSize, seen) << "the house behind the chain's is not zoomed";
    RunScript(R"(tap ConversationScreen/NextLine
                 expect text ConversationScreen/Line a2
                 tap ConversationScreen/LastLine
                 wait 0.3
                 expect hidden ConversationScreen/Conversation)");
    EXPECT_FALSE(UIManager::dialogueOpen);

    // The same pair again in the other order: the chain talks first and an opening joins it.
    Send({5, 1}, "until text ConversationScreen/Line a1 within 3");
    Locator::Get<NewConversationManager>()->TutorialPart2();
    RunScript("until text OpeningScreen/Line t1 within 3\n expect visible OpeningScreen/LeftSpeaker/Joiner");
    EXPECT_NE(Scenes::FindObject("Chief"), nullptr) << "and the chain keeps its own while an opening talks";

    // Whichever closes first, the house waits for the other.
    Locator::Get<ConversationManager>()->CloseConversation();
    EXPECT_TRUE(UIManager::dialogueOpen);
    RunScript("tap OpeningScreen/NextLine\n tap OpeningScreen/LastLine\n until tappable Hud/Play within 2");
    EXPECT_FALSE(UIManager::dialogueOpen);
}

TEST_F(Conversations, CanStepAsideForThePlayerAndKeepTheirSuccessorForTheNextVisit) {
    EnterHouse(
        "", R"(<C conversationName="A" userProgression="5"><dialogues>
                      <L key="one" actions="Hide, OnlySofa, Release, Complete"/></dialogues></C>)",
        R"(<Object name="Hide"><HideConversationCanvas/></Object><Object name="Show"><ShowConversationCanvas/></Object>
                  <Object name="OnlySofa"><DisableAllItemsExceptSofa/></Object><Object name="Release"><EnableAllItems/></Object>
                  <Object name="Complete"><CompleteTutorialConversation/></Object>)",
        R"(<Use template="house/item" name="LivingSofa"/><Use template="house/item" name="Bed" item="living/bed"/>)");
    // The line's actions hide the conversation and complete it, so step 6 goes out although the
    // player has tapped nothing. It is marked as held back, and such a message does not count as a
    // call, so the successor does not start during this visit.
    EXPECT_EQ(Send({5, 1}, "wait 3\n expect hidden Conversation\n expect tappable Hud/Play"),
              (Messages{{6, 1, UserProgression::kHoldBack}}));
    EXPECT_FALSE(UIManager::dialogueOpen);
    EXPECT_TRUE(Named("LivingSofa").Require<ItemClick>().enableClick);
    EXPECT_FALSE(Named("Bed").Require<ItemClick>().enableClick);

    // Showing the canvas again brings back the same line, so hiding it did not end the
    // conversation.
    Named("Show").Require<IConversationAction>().Execute();
    RunScript("until text Line one within 3");
}

// A task is matched to its conversation by the item it furnishes. The conversation Both opened the
// sofa and the bed, so finishing the sofa alone gives false, and true comes only when the bed is
// done too. No conversation opened the rug, so there is nothing to wait for and the answer is true
// at once.
TEST_F(Conversations, AreOverOnceEveryTaskThatTheyOpenedIsDone) {
    EnterHouse(OneLiner("Both", R"(<tasksToActivate><T><tasksToActivate itemInformation="living/sofa"/></T>
                                   <T><tasksToActivate itemInformation="living/bed"/></T></tasksToActivate>)"),
               "", "",
               R"(<Use template="house/item" name="Sofa"/><Use template="house/item" name="Bed" item="living/bed"/>
                  <Use template="house/item" name="Rug" item="living/rug"/>)");
    const auto& player = *Locator::Get<NewConversationManager>();
    Task tasks[3];
    for (size_t i = 0; const char* name : {"Sofa", "Bed", "Rug"})
        tasks[i++].itemOfTask = Named(name).Require<ItemHandler>();
    tasks[0].Completed = true;
    EXPECT_FALSE(player.GetConversationFromTask(tasks[0], tasks));
    EXPECT_TRUE(player.GetConversationFromTask(tasks[2], tasks)) << "no conversation opened it";
    tasks[1].Completed = true;
    EXPECT_TRUE(player.GetConversationFromTask(tasks[0], tasks));
}

TEST_F(Conversations, OutsideTheChainComeAtEverySixthTriggerOrWhenAskedFor) {
    Store::Get().SetInt("Tutorial - Part 2", 0);
    EnterHouse(R"(<C conversationName="Empty"/>)" + OneLiner("Tutorial - Part 2") + OneLiner("Third"), "");
    RunScript("until tappable Hud/Play within 2");
    auto& player = *Locator::Get<NewConversationManager>();
    // The check comes before each call, so it covers the first five calls, after which the house
    // is still free. The sixth starts a conversation and sets the counter noTasks back to 0.
    for (int call = 1; call <= 6; ++call) {
        EXPECT_FALSE(UIManager::dialogueOpen);
        player.ConversationSafeTrigger();
    }
    EXPECT_EQ(Store::Get().GetInt("noTasks"), 0);
    // Third is the one that comes. Empty has no lines, and the second part of the tutorial is left
    // for TutorialPart2 to start.
    RunScript("until text Line Third\n follow");
    // With Third told, only the tutorial is left, and the usual way does not start it.
    // TutorialPart2 does, and a second call finds it done.
    player.StartNextConversation();
    EXPECT_FALSE(UIManager::dialogueOpen);
    player.TutorialPart2();
    RunScript("until text \"Part 2\"\n follow");
    player.TutorialPart2();
    EXPECT_FALSE(UIManager::dialogueOpen);
}

TEST_F(Conversations, AreRestoredUpToTheFurthestTaskAndATasklessSuccessor) {
    EnterHouse(OneLiner("First") + OneLiner("Contest-Result") +
                   OneLiner("Third", R"(<tasksToActivate><T><tasksToActivate taskNumber="4"/></T></tasksToActivate>)") +
                   OneLiner("Fourth") + OneLiner("Fifth"),
               "");
    // Tasks 3 and 4 each have a flag set and 5 has none, so 4 is the furthest. Third opened task
    // 4, so it and the conversation before it are marked as done. Fourth opens no task that could
    // show it was reached, so it is marked as well, and the restoring stops before Fifth.
    const Task tasks[] = {Task(3, false, true), Task(4, true, false), Task(5)};
    Locator::Get<NewConversationManager>()->RestoreCompletedConversations(tasks);
    for (const char* name : {"Contest-Result", "Third", "Fourth"}) EXPECT_EQ(Store::Get().GetInt(name), 1) << name;
    EXPECT_EQ(Store::Get().GetInt("Fifth"), 0);
    EXPECT_EQ(Prefs::IsHouseOneFinished.Get(), 1);
    EXPECT_NE(Scenes::FindObject("GenericTask"), nullptr);
}

TEST_F(Conversations, MakeTheHousesOffersAsItOpens) {
    EnterHouse("", "");
    // The game has already started, so the new profile is saved and the scene loaded again. At
    // level 11 with three wins in a row the rating page is due, and without lives so is the lives
    // tutorial.
    CurrentUser::main().currentLevel = 11;
    CurrentUser::main().consecutiveWins = 3;
    CurrentUser::main().Save();
    house_ports::isOutOfLives.Connect([] { return true; });
    Scenes::LoadNow("Told");
    std::vector<std::string> pages;
    // Other pages may come up as well, so three rounds gather whatever shows and the check counts
    // only Rate Us. A count of 2 would mean that the header and the story had each made the offer.
    for (int closings = 0; closings < 3; ++closings) {
        RunScript("wait 2");
        if (!UIAssistant::main->IsCurrentPage("House")) pages.push_back(UIAssistant::main->GetCurrentPage()->name);
        UIAssistant::main->ShowPage("House");
    }
    EXPECT_EQ(std::ranges::count(pages, "Rate Us"), 1) << fmt::format("{}", fmt::join(pages, ", "));
    EXPECT_FALSE(UIFirstTimeManager::NeedToShowFTUE("XLivesTutorial")) << "the lives tutorial has begun";
}

TEST_F(Conversations, CheckFindsAMovedListASharedStepAGapAndOneThatNeverStarts) {
    // Each part of this house breaks one rule. The tasks are marked for HouseTwo; step 0 belongs
    // to a task and to A; there are tasks at steps 0 and 2 but nothing at step 1 to lead from one
    // to the other; and B waits for zero calls of step 3.
    AddResource("scenes/HouseOne.xml", R"(<Scene><Object name="House">
        <TaskConfigurator taskLevelConfiguration="." m_levelIndentifier="HouseTwo"/><ConversationManager houseConversations="."/>
        <TaskConfiguration><m_taskList><T UserProgression="0"/><T UserProgression="2"/></m_taskList></TaskConfiguration>
        <ConversationDatabase><conversations><C conversationName="A" userProgression="0"/>
            <C conversationName="B" userProgression="3 0"/></conversations></ConversationDatabase>
        </Object></Scene>)");
    tool::Findings findings;
    tool::CheckStoryChains(findings);
    // The whole list is compared in its order, so a finding too many fails the test just as a
    // missing one does.
    EXPECT_EQ(findings.lines(),
              (std::vector<std::string>{
                  "HouseOne: its tasks were placed for the scene HouseTwo",
                  "HouseOne: the conversation \"A\" needs step 0 to itself", "HouseOne: nothing leads to step 2",
                  "HouseOne: the conversation \"B\" waits for no call of step 3, so it never starts"}));
}

}  // namespace
}  // namespace lark
