/*
 * Opens the house scene, acts on it through scripted taps or direct calls, and compares the stars,
 * furniture and task states that result. A purchase moves stars from the balance to held stars,
 * and the design popup settles them: Accept completes the task, Cancel gives them back. Tests on
 * the main fixture find HouseOne already open, while those on the aliased fixtures start a scene
 * themselves, after preparing a resource, a setting or a stored profile that the start must read.
 * Steps within a test build on the state left by earlier ones, so their order matters.
 */
#include <gmock/gmock.h>

#include "core/locator.h"
#include "engine/scene/project_file.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/items/item_pop_up.h"
#include "house/rooms/room_manager.h"
#include "house/tasks/payment_manager.h"
#include "house/tasks/save_system.h"
#include "house/tasks/task_configurator.h"
#include "house/tasks/task_manager.h"
#include "house/tasks/task_master.h"
#include "house/tasks/task_ui_prefab.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/profile_assistant.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

// Several tests count on the state a new game starts with: two stars, and a first task that costs
// one of them.
class TaskWindow : public GameFixture {
protected:
    TaskWindow() { StartGame("HouseOne"); }

    // Reads the design from the furniture in the scene, not from the task list, so it tells what
    // the house shows. It is 0 while no design has been applied.
    static int DesignOf(std::string_view item) { return Named(item).Require<ItemHandler>().currentAppliedID; }
    static float Points() { return platform::Store::Get().GetFloat("CurrentXP"); }
    // Finds a row by its task, where scripts go by the row's position. The reference is good only
    // as long as the row lives, and an absent row throws, so the test fails there.
    static Button& DoItOf(std::string_view task) {
        for (TaskUIPrefab& row : Alive(Scenes::FindAll<TaskUIPrefab>())) {
            if (row.taskID == task) return *row.doItButton;
        }
        throw std::logic_error("no row");
    }
    /// What a finished task may give: the boosters and lives held.
    static int Presents() {
        // The sum rises by one whichever of these a task gives, so a test can count presents
        // without knowing their kind.
        int held = 0;
        for (const ItemID item :
             {ItemID::firework, ItemID::glove, ItemID::tornado, ItemID::life, ItemID::extramoves, ItemID::surprise})
            held += CurrentUser::main()[item];
        return held;
    }
};

// What a save would store is the balance with what a purchase holds; held stars are never negative.
TEST_F(TaskWindow, StarPaymentsAreSumsOnTheBalance) {
    PaymentManager& payments = *Locator::Get<PaymentManager>();
    CurrentUser& user = CurrentUser::main();
    const auto balance = [&] { return std::pair(user.stars, user.heldStars); };
    user.stars = 5;
    EXPECT_TRUE(payments.Purchase(5));
    // A refused purchase must leave both numbers alone: 0 in the balance and 5 held.
    EXPECT_FALSE(payments.Purchase(1));
    EXPECT_EQ(balance(), std::pair(0, 5));
    EXPECT_TRUE(payments.IsTaskAffordable(0));

    // A refund is taken out of the held stars first: 2 of the 5 go back, which leaves 3 held.
    payments.Refund(2);
    EXPECT_EQ(balance(), std::pair(2, 3));
    payments.Refund(3);
    EXPECT_EQ(balance(), std::pair(5, 0));
    payments.Refund(4);  // Held by no purchase, and nothing to hold back.
    EXPECT_EQ(balance(), std::pair(9, 0));

    // A negative price pays out, 9 + 3 = 12, and the held stars stay at 0 instead of falling to
    // -3.
    EXPECT_TRUE(payments.Purchase(-3));
    EXPECT_EQ(balance(), std::pair(12, 0));
    EXPECT_TRUE(payments.Purchase(0));
    EXPECT_EQ(balance(), std::pair(12, 0));
}

// The purchase's Accept also gives the task's present, once; a free change of design earns nothing.
TEST_F(TaskWindow, APurchaseIsPaidOnceRefundedOnCancelAndRedesignedForFree) {
    const int presents = Presents();
    RunScript("tap TasksButton\n tap Task0/DoIt");
    // This is a second click on the row just tapped. With 2 stars and a price of 1, paying again
    // would leave 0 instead of the expected 1.
    DoItOf("living/sofa").Click();
    RunScript(R"(expect stars = 1
                 tap Cancel
                 expect stars = 2
                 tap TasksButton
                 tap Task0/DoIt
                 tap Design3)");
    // The button is looked up once and clicked twice with no frame in between, so the second click
    // arrives before the popup can be gone. The 30 points and the single present show that only
    // one click counted.
    Button& accept = Named("Accept").Require<Button>();
    accept.Click();
    accept.Click();  // as the popup slides away
    RunScript("follow\n expect stars = 1");
    EXPECT_EQ(Points(), 30);
    EXPECT_EQ(Presents(), presents + 1);

    // The finished sofa is now opened from the room itself. Neither Cancel nor Accept may move the
    // star count from 1, and the new design must still be there after the scene is loaded again.
    RunScript(R"(tap LivingSofa
                 tap Cancel
                 tap LivingSofa
                 tap Design1
                 tap Accept
                 scene HouseOne
                 expect stars = 1)");
    EXPECT_EQ(DesignOf("LivingSofa"), 1);
    EXPECT_EQ(Points(), 30);
    EXPECT_EQ(Presents(), presents + 1);
}

// Both buttons answer while the popup slides away.
TEST_F(TaskWindow, ACancelledPurchaseIsNeitherCompletedNorRefundedAgainByALateTap) {
    RunScript("tap TasksButton\n tap Task0/DoIt\n expect stars = 1");
    ItemPopUp& popUp = *Scenes::Find<ItemPopUp>();
    // The calls go straight to the popup, with no frame between them. A second refund would find
    // nothing held and add to the balance, giving 3 stars, and a late Accept would complete a task
    // whose star has been returned.
    popUp.Cancel(true);
    popUp.Cancel(true);
    popUp.Accept();
    RunScript("until hidden DesignPopup within 1\n expect stars = 2");
    EXPECT_FALSE(TaskMaster::Instance()->IsCompleted("living/sofa"));
    EXPECT_EQ(DesignOf("LivingSofa"), 0);
}

TEST_F(TaskWindow, AnOpenPurchaseCostsNothingWhenTheSceneEnds) {
    RunScript("tap TasksButton\n tap Task0/DoIt");
    CurrentUser::main().Save();
    // At this moment the balance is 1 and 1 is held. The written profile carries their sum, 2, so
    // leaving the game in the middle of a purchase loses no star.
    EXPECT_EQ(CurrentUser::DeserializeJSON(CurrentUser::main().SerializeJSON())->stars, 2);
    RunScript("scene HouseOne\n expect stars = 2");
    EXPECT_EQ(DesignOf("LivingSofa"), 0);
}

TEST_F(TaskWindow, TabsBadgeAndTheLackOfStars) {
    // One star pays for the first task and leaves none for the second, which brings up the lack of
    // stars. The finished row moves from the active tab to the done tab, the all tab shows both
    // rows, and the badge counts the one task that is left.
    RunScript(R"(set stars 1
                 tap TasksButton
                 tap DoneTab
                 expect hidden Task0
                 tap ActiveTab
                 tap Task0/DoIt
                 tap Accept
                 follow
                 tap TasksButton
                 until Task1 within 1
                 expect hidden Task0
                 expect text TasksBadge 1
                 tap Task1/DoIt
                 until NotEnoughStars within 1
                 expect stars = 0
                 tap NotEnoughStars/Close
                 tap DoneTab
                 until Task0/Done within 1
                 expect hidden Task1
                 expect hidden GenericTask
                 tap AllTab
                 until Task1 within 1
                 expect visible Task0
                 tap TaskWindow/Close
                 until hidden TaskWindow within 1)");
}

// Closing hides the window after 0.4 s: a window opened again meanwhile stays, even after a double close.
TEST_F(TaskWindow, OpenedAgainAsItClosesItStaysOpen) {
    TaskManager& tasks = *Locator::Get<TaskManager>();
    // The object is looked up at each call and has to be found while inactive too, as the last
    // check expects false.
    const auto shown = [] { return Scenes::FindObject("TaskWindow")->IsActive(); };
    tasks.ShowTaskWindow();
    RunSeconds(1);
    // The close would hide the window at 0.4 s, but it is opened again at 0.2 s. The following
    // second runs well past that moment.
    tasks.HideTaskWindow2();
    RunSeconds(0.2f);
    tasks.ShowTaskWindow();
    RunSeconds(1);
    EXPECT_TRUE(shown());

    // Two closes, at 0 and 0.1 s, would hide the window at 0.4 and 0.5 s. Opening it at 0.2 s has
    // to call off both, not just the later one.
    tasks.HideTaskWindow2();
    RunSeconds(0.1f);
    tasks.HideTaskWindow2();
    RunSeconds(0.1f);
    tasks.ShowTaskWindow();
    RunSeconds(1);
    EXPECT_TRUE(shown());
    // A plain close must still work, or the checks above would pass with a window that never
    // hides.
    tasks.HideTaskWindow2();
    RunSeconds(0.5f);
    EXPECT_FALSE(shown());
}

TEST_F(TaskWindow, TheLivingRoomsTasksFinishItAndOpenTheOffice) {
    // Enough stars for all nine tasks, so that the price never stops the loop.
    RunScript("set stars 99");
    for (int task = 0; task < 9; ++task) {
        // The lock is checked before each task, so a room that opens before the ninth is done
        // fails here.
        EXPECT_TRUE(Locator::Get<RoomManager>()->IsRoomLocked("Office"));
        RunScript(fmt::format("tap TasksButton\n tap Task{}/DoIt\n tap Accept\n follow", task));
    }
    EXPECT_FALSE(Locator::Get<RoomManager>()->IsRoomLocked("Office"));
    RunScript("scene HouseOne\n wait 2\n expect hidden Objectives");
    EXPECT_FALSE(Locator::Get<RoomManager>()->IsRoomLocked("Office"));
}

TEST_F(TaskWindow, ACloudProfileFurnishesTheHouseAndEndsAnOpenPurchase) {
    RunScript("tap TasksButton\n tap Task0/DoIt");
    auto cloud = std::make_shared<CurrentUser>();
    cloud->stars = 7;
    cloud->tasks = {{0, true, false, 3}, {1, true, true, 1}, {2, true, false, -1}, {3, true, false, 2}};
    // The new profile must be in place before the reload, which furnishes the house from it. The
    // purchase still open belongs to the old profile: refunding its star to the new one would show
    // 8 instead of 7.
    CurrentUser::SetMain(cloud);
    Locator::Get<TaskManager>()->ReloadScene();

    RunScript("until hidden DesignPopup within 1\n expect stars = 7");
    EXPECT_EQ(Scenes::FindObject("Stars_Text")->Require<Text>().text, "7") << "the header kept the old count";
    EXPECT_EQ(DesignOf("LivingSofa"), 3);
    EXPECT_EQ(DesignOf("LivingBed"), 1);
    EXPECT_EQ(Locator::Get<TaskManager>()->GetActiveTasksCount(), 2);
    // The rug has a design but its task is still to do: a free change of it, cancelled, has paid nothing back.
    EXPECT_EQ(DesignOf("LivingRug"), 2);
    Locator::Get<UIManager>()->ActivateItemSelectPopUp(Scenes::FindObject("LivingRug")->Require<ItemHandler>(), false);
    RunScript("tap Cancel\n until hidden DesignPopup within 1\n expect stars = 7");
}

TEST_F(TaskWindow, ClearingTheDataWritesNothingAndLeavesTheHouseAsItWas) {
    // No design is tapped before Accept, so the check below asks just for one other than 0. The
    // wait lets the purchase finish before the data is cleared.
    RunScript("tap TasksButton\n tap Task0/DoIt\n tap Accept\n wait 2");
    ProfileAssistant::main->ClearData();
    EXPECT_NE(DesignOf("LivingSofa"), 0);
    // The purchase had left 1 star, so 2 shows that the profile in memory was reset although the
    // furniture stayed.
    EXPECT_EQ(CurrentUser::main().stars, 2);
    EXPECT_FALSE(platform::Store::Get().HasKey("currentUser"));
}

using TaskSaveService = GameFixture;

TEST_F(TaskSaveService, IsListedWhileEnabledAndComesBeforeTheProfileInEveryScene) {
    for (const std::string& name : ProjectFile::Get().scenes) {
        SCOPED_TRACE(name);
        Object& scene = Scenes::Inspect(name);
        // The names are gathered in the order the walk meets the components. The match is exact,
        // so a scene with a missing or doubled service fails as well as one with the wrong order.
        std::vector<std::string_view> order;
        scene.ForEachInChildren<Component>([&](const Component& component) {
            if (component.Is<SaveSystem>() || component.Is<ProfileAssistant>()) order.push_back(component.type().name);
        });
        scene.Destroy();
        EXPECT_THAT(order, testing::ElementsAre("SaveSystem", "ProfileAssistant"));
    }

    StartGame("Menu");
    auto& service = *Locator::Get<SaveSystem>();
    EXPECT_TRUE(service.CreateBeginningTasksList().empty());
    // Disabling takes the service out of the locator without destroying it, so the reference stays
    // good and enabling lists the same object again.
    service.SetEnabled(false);
    EXPECT_EQ(Locator::Get<SaveSystem>(), nullptr);
    EXPECT_TRUE(CurrentUser().tasks.empty()) << "a profile without the service has no list to start with";
    service.SetEnabled(true);
    EXPECT_EQ(Locator::Get<SaveSystem>(), &service);
}

using LegacyProfile = GameFixture;

TEST_F(LegacyProfile, MovesIntoTheTaskFileOnceAndCompletesWhatCameBeforeTheFurthestTaskDone) {
    CurrentUser legacy;
    // The entry 99999 is marked as done too. If it counted as the furthest task done, the lamp
    // would come before it and be completed, which is denied below.
    legacy.tasks = {{0, true, false, 2}, {1, true, false, 0}, {2, true, false, -1},
                    {3, true, true, 3},  {4, true, false, 1}, {99999, true, true, 1}};
    // As an installation from before the task file wrote it: the profile's own list is all there is.
    profile_ports::taskStates.Connect([] { return std::nullopt; });
    legacy.Save();
    // The port has to be connected again before the game starts, so that the start runs with the
    // usual source of task states.
    profile_ports::taskStates.Connect(TaskMaster::GetAllUnlockedTaskSave);

    StartGame("HouseOne");
    RunFrames(4);
    const TaskMaster& tasks = *TaskMaster::Instance();
    for (const std::string_view id : {"living/sofa", "living/table", "living/rug"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(tasks.IsCompleted(id));
        // One old entry has design 0, yet a completed task must show a real one, so any of the
        // three designs is accepted. The rug's own design, 3, has to be kept exactly.
        EXPECT_THAT(tasks.GetDesignItem(id), testing::AnyOf(1, 2, 3));
    }
    EXPECT_EQ(tasks.GetDesignItem("living/rug"), 3);
    EXPECT_FALSE(tasks.IsCompleted("living/bed")) << "a task without a design was carried over";
    EXPECT_FALSE(tasks.IsCompleted("living/lamp"));
    EXPECT_EQ(tasks.GetDesignItem("living/lamp"), 1);
    EXPECT_EQ(Named("LivingTable").Require<ItemHandler>().currentAppliedID, tasks.GetDesignItem("living/table"));
    EXPECT_EQ(platform::Store::Get().GetInt(TaskMaster::kTranslationDoneKey), 1);

    // The key checked above marks the move as done. This copy shows whether loading the scene
    // again changes the list in spite of it.
    const std::vector<TaskData> migrated = TaskMaster::GetAllUnlockedTaskSave();
    RunScript("scene HouseOne\n wait 1");
    EXPECT_EQ(TaskMaster::GetAllUnlockedTaskSave(), migrated) << "a second visit moved the list again";
}

using GenericTask = GameFixture;

TEST_F(GenericTask, IsCompletedByLeavingForALevelAndOpensTheNext) {
    // The list replaces the game's own and must be added before the scene starts. The first task
    // is generic and has no price; the second waits for the next step of progression.
    AddResource("templates/house/tasks/first-house.xml", R"(<Template><TaskConfiguration><m_taskList>
        <Task taskNumber="0" UserProgression="0" taskID="warm-up" isGeneric="true"/>
        <Task taskNumber="1" UserProgression="1" itemInformation="living/sofa" starsPrice="1"/>
      </m_taskList></TaskConfiguration></Template>)");
    StartGame("HouseOne");
    // Leaving for the level is what completes a generic task, at no cost in stars. Once done its
    // row is hidden even on the all tab, unlike the row of finished furniture, and the second task
    // has appeared.
    RunScript(R"(tap TasksButton
                 expect hidden Task1
                 tap Task0/DoIt
                 until scene = Level
                 expect stars = 2
                 scene HouseOne
                 tap TasksButton
                 tap AllTab
                 until Task1/DoIt within 1
                 expect hidden Task0)");
    EXPECT_TRUE(TaskMaster::Instance()->IsCompleted("warm-up"));
}

TEST_F(GenericTask, TheRowTheStoryAddsIsNamedTheSameInEveryLanguageAndOnlyLeavesForALevel) {
    // The language is set before the start, and the row's texts are still expected in English.
    platform::Store::Get().SetString("Language", "Spanish");
    StartGame("HouseOne");
    Locator::Get<TaskManager>()->CreateGenericTask();
    RunScript(R"(tap TasksButton
                 wait 1
                 expect text "Let's Play"
                 expect text "Play another level to get more stars"
                 expect text "PLAY"
                 tap GenericTask/DoIt
                 until scene = Level)");
    EXPECT_EQ(CurrentUser::main().stars, 2);
}

TEST_F(TaskWindow, LosingFocusAsksForOneOnlineSave) {
    // The handler owns a share of the counter, so a call that comes after the test body has ended
    // still finds it alive.
    const auto saves = std::make_shared<int>();
    profile_ports::saveOnlineFromHouse.Connect([saves] { ++*saves; });
    driver_.Send({platform::DisplayEvent::Kind::FocusLost});
    driver_.Send({platform::DisplayEvent::Kind::FocusGained});
    EXPECT_EQ(*saves, 1);
}

TEST_F(TaskWindow, TheShippedListsRiseInOrderOverTheirHousesFurniture) {
    // Task numbers go on rising from the first house into the second, so this is kept outside the
    // loop, while the progression steps start again at 0 for each house.
    int lastNumber = -1;
    for (const auto& [scene, list] : {std::pair{"HouseOne", "first-house"}, {"HouseTwo", "second-house"}}) {
        Scenes::LoadNow(scene);
        const auto furniture = Scenes::FindAll<ItemHandler>();
        uint64_t firstFreeStep = 0;  // Conversations take the steps between tasks.
        for (const auto& task :
             Templates::Get(fmt::format("house/tasks/{}", list)).Require<TaskConfiguration>().m_taskList) {
            SCOPED_TRACE(task.TaskId());
            // The exchange returns the previous number and stores the current one, so each task is
            // compared with the one before it.
            EXPECT_LT(std::exchange(lastNumber, task.taskNumber), task.taskNumber);
            // A task at step 0 makes 1 the first free step. A next task at step 3 passes and
            // leaves 1 and 2 to conversations; another at step 0 would fail.
            EXPECT_LE(std::exchange(firstFreeStep, task.UserProgression.ID + 1), task.UserProgression.ID);
            EXPECT_EQ(task.UserProgression.Calls, 1);
            EXPECT_TRUE(task.isGeneric || std::ranges::any_of(furniture, [&](Handle<ItemHandler> item) {
                            return item->itemInformation.id == task.itemInformation.id;
                        }));
        }
    }
}

TEST_F(TaskWindow, TheShippedListsFurnishEachHouseWithTheStarOfItsLastLevel) {
    // The sum runs over both houses, as the level numbers do. Starting with 2 stars and earning
    // one a level, a player has 225 after level 223 and 302 after level 300, so the second house
    // may cost 77.
    int spent = 0;
    for (const auto& [scene, lastLevel] : {std::pair{"HouseOne", 223}, {"HouseTwo", 300}}) {
        Scenes::LoadNow(scene);
        const auto& tasks = Scenes::Find<Corvale::GamePlay::TaskConfigurator>()->taskLevelConfiguration->m_taskList;
        for (const IndividualTask& task : tasks) spent += task.starsPrice;
        EXPECT_EQ(spent, CurrentUser().stars + lastLevel) << scene;
        EXPECT_EQ(tasks.size(), Scenes::FindAll<ItemHandler>().size()) << scene;
    }
}

}  // namespace
}  // namespace lark
