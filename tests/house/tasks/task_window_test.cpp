#include "core/locator.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/room_manager.h"
#include "house/tasks/save_system.h"
#include "house/tasks/task_configurator.h"
#include "house/tasks/task_manager.h"
#include "house/tasks/task_master.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/profile_assistant.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

class TaskWindow : public GameFixture {
protected:
    TaskWindow() { StartGame("HouseOne"); }

    static int DesignOf(std::string_view item) { return Named(item).Require<ItemHandler>().currentAppliedID; }
    static float Points() { return platform::Store::Get().GetFloat("CurrentXP"); }
};

TEST_F(TaskWindow, APurchaseIsPaidOnceRefundedOnCancelAndRedesignedForFree) {
    RunScript("tap TasksButton\n tap Task0/DoIt");
    Named("Task0").FindDescendant("DoIt")->Require<Button>().Click();
    RunScript(R"(expect stars = 1
                 tap Cancel
                 expect stars = 2
                 tap TasksButton
                 tap Task0/DoIt
                 tap Design3
                 tap Accept
                 expect stars = 1)");
    EXPECT_EQ(Points(), 30);

    RunScript(R"(tap LivingSofa
                 tap Cancel
                 tap LivingSofa
                 tap Design1
                 tap Accept
                 scene HouseOne
                 expect stars = 1)");
    EXPECT_EQ(DesignOf("LivingSofa"), 1);
    EXPECT_EQ(Points(), 30);
}

TEST_F(TaskWindow, AnOpenPurchaseCostsNothingWhenTheSceneEnds) {
    RunScript("tap TasksButton\n tap Task0/DoIt");
    CurrentUser::main().Save();
    EXPECT_EQ(CurrentUser::DeserializeJSON(CurrentUser::main().SerializeJSON())->stars, 2);
    RunScript("scene HouseOne\n expect stars = 2");
    EXPECT_EQ(DesignOf("LivingSofa"), 0);
}

TEST_F(TaskWindow, TabsBadgeAndTheLackOfStars) {
    RunScript(R"(set stars 1
                 tap TasksButton
                 tap DoneTab
                 until NoTasks within 1
                 tap ActiveTab
                 tap Task0/DoIt
                 tap Accept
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

TEST_F(TaskWindow, TheLivingRoomsTasksFinishItAndOpenTheOffice) {
    RunScript("set stars 99");
    for (int task = 0; task < 9; ++task) {
        EXPECT_TRUE(Locator::Get<RoomManager>()->IsRoomLocked("Office"));
        RunScript(fmt::format("tap TasksButton\n tap Task{}/DoIt\n tap Accept", task));
    }
    EXPECT_FALSE(Locator::Get<RoomManager>()->IsRoomLocked("Office"));
    RunScript("scene HouseOne\n wait 2\n expect hidden Objectives");
    EXPECT_FALSE(Locator::Get<RoomManager>()->IsRoomLocked("Office"));
}

TEST_F(TaskWindow, ACloudProfileFurnishesTheHouseAndEndsAnOpenPurchase) {
    RunScript("tap TasksButton\n tap Task0/DoIt");
    auto cloud = std::make_shared<CurrentUser>();
    cloud->stars = 7;
    cloud->tasks = {{0, true, false, 3}, {1, true, true, 1}, {2, true, false, -1}};
    CurrentUser::SetMain(cloud);
    Locator::Get<TaskManager>()->ReloadScene();

    RunScript("until hidden DesignPopup within 1\n expect stars = 7");
    EXPECT_EQ(DesignOf("LivingSofa"), 3);
    EXPECT_EQ(DesignOf("LivingBed"), 1);
    EXPECT_EQ(Locator::Get<TaskManager>()->GetActiveTasksCount(), 1);
}

TEST_F(TaskWindow, ClearingTheDataUnfurnishesTheHouseAndBringsTheLivesBack) {
    RunScript("tap TasksButton\n tap Task0/DoIt\n tap Accept\n wait 2");
    profile_ports::consumeLife();
    ProfileAssistant::main->ClearData();
    EXPECT_TRUE(SaveSystem::GetTasksSave().empty());

    RunScript("wait 2\n expect stars = 2\n expect items.life = 5\n tap TasksButton\n until Task0/DoIt within 1");
    EXPECT_EQ(DesignOf("LivingSofa"), 0);
}

using GenericTask = GameFixture;

TEST_F(GenericTask, IsCompletedByLeavingForALevelAndOpensTheNext) {
    AddResource("templates/house/tasks/first-house.xml", R"(<Template><TaskConfiguration><m_taskList>
        <Task taskNumber="0" UserProgression="0" taskID="warm-up" isGeneric="true"/>
        <Task taskNumber="1" UserProgression="1" itemInformation="living/sofa" starsPrice="1"/>
      </m_taskList></TaskConfiguration></Template>)");
    StartGame("HouseOne");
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

TEST_F(TaskWindow, LosingFocusAsksForOneOnlineSave) {
    const auto saves = std::make_shared<int>();
    profile_ports::saveOnlineFromHouse.Connect([saves] { ++*saves; });
    driver_.Send({platform::DisplayEvent::Kind::FocusLost});
    driver_.Send({platform::DisplayEvent::Kind::FocusGained});
    EXPECT_EQ(*saves, 1);
}

TEST_F(TaskWindow, TheShippedListsRiseInOrderOverTheirHousesFurniture) {
    int lastNumber = -1;
    for (const auto& [scene, list] : {std::pair{"HouseOne", "first-house"}, {"HouseTwo", "second-house"}}) {
        Scenes::LoadNow(scene);
        const auto furniture = Scenes::FindAll<ItemHandler>();
        uint64_t firstFreeStep = 0;  // Conversations take the steps between tasks.
        for (const auto& task :
             Templates::Get(fmt::format("house/tasks/{}", list)).Require<TaskConfiguration>().m_taskList) {
            SCOPED_TRACE(task.TaskId());
            EXPECT_LT(std::exchange(lastNumber, task.taskNumber), task.taskNumber);
            EXPECT_LE(std::exchange(firstFreeStep, task.UserProgression.ID + 1), task.UserProgression.ID);
            EXPECT_EQ(task.UserProgression.Calls, 1);
            EXPECT_TRUE(task.isGeneric || std::ranges::any_of(furniture, [&](Handle<ItemHandler> item) {
                            return item->itemInformation.id == task.itemInformation.id;
                        }));
        }
    }
}

TEST_F(TaskWindow, TheShippedListsFurnishEachHouseWithTheStarOfItsLastLevel) {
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
