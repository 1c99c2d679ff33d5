/*
 * Checks how the pieces of a house are furnished, how full rooms open the next ones, and how far
 * the camera can go. Most tests run on the small house kHouse: they furnish a piece directly or
 * through the design popup, then read the look, the lock, the notice or the calls that reached the
 * spy. The last three tests load the real houses and compare the tables in their scenes with those
 * the rooms build, check how rooms are sorted, and push the camera against its limits. A reload
 * replaces the objects of the scene, so the helpers look them up anew at each call.
 */
#include "app/labels/item_counter.h"
#include "app/labels/quorv_label.h"
#include "app/scenes/game_manager.h"
#include "core/analytics_ports.h"
#include "core/localization_assistant.h"
#include "core/locator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "house/rooms/camera/camera_movement.h"
#include "house/rooms/floating_notice.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_click.h"
#include "house/rooms/items/item_companions.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/items/item_pop_up.h"
#include "house/rooms/room.h"
#include "house/rooms/room_manager.h"
#include "house/rooms/task_window.h"
#include "platform/store.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using Strings = std::vector<std::string>;

/// Writes down what the design popup asks of it.
class TaskWindowSpy final : public Component, public ITaskWindow {
public:
    // The piece is named by currentTaskIndex, which is not set here, so an entry also shows which
    // task the popup had chosen. Completions and refunds share one list, which keeps their order;
    // accepting design 3 for the sofa gives "complete Sofa 3".
    void CompleteTask(int design) override { calls.push_back(fmt::format("complete {} {}", currentTaskIndex, design)); }
    void RefundCurrentTask() override { calls.push_back("refund " + currentTaskIndex); }
    void ShowPlayUI() override {}
    int GetActiveTasksCount() const override { return 0; }

    Strings calls;
};

/// Three rooms in a chain, under the real camera and design popup.
constexpr const char* kHouse = R"(
    <Use template="shell/services"/>
    <Use template="house/view" boundsY="0 10"/>
    <Object name="Rooms">
      <RoomManager lockedColor="#808080">
        <rooms>
          <Rooms roomName="First" roomIndex="0" room="First" roomToUnlock="1" isRoomLocked="false"/>
          <Rooms roomName="Second" roomIndex="1" room="Second" roomToUnlock="2"/>
          <Rooms roomName="Third" roomIndex="2" room="Third"/>
        </rooms>
      </RoomManager>
      <Use template="house/room" name="Second" room="office" position="-4.82 6.92">
        <Room roomName="Second" roomToUnlock="Third"><elementsOfRoom>
          <RoomElement elementName="Shell" elementChanged="true" gameObject="./Shell"/><RoomElement elementName="LeftGift" elementChanged="true" gameObject="./LeftGift"/><RoomElement elementName="RightGift" elementChanged="true" gameObject="./RightGift"/><RoomElement elementName="Lamp" roomElement="./Lamp" gameObject="./Lamp"/><RoomElement elementName="Twin" roomElement="./Twin" gameObject="./Twin"/>
        </elementsOfRoom></Room>
        <Use template="house/item" name="Lamp" item="living/lamp">
          <ChangeMultipleImages additionalElementImages="Twin"/>
        </Use>
        <Use template="house/item" name="Twin" item="living/lamp" x="2"/>
      </Use>
      <Use template="house/room" name="First" position="-4.82 0">
        <Room roomName="First" roomToUnlock="Second"><elementsOfRoom>
          <RoomElement elementName="Shell" elementChanged="true" gameObject="./Shell"/><RoomElement elementName="LeftGift" elementChanged="true" gameObject="./LeftGift"/><RoomElement elementName="RightGift" elementChanged="true" gameObject="./RightGift"/><RoomElement elementName="Sofa" roomElement="./Sofa" gameObject="./Sofa"/><RoomElement elementName="Rug" roomElement="./Rug" gameObject="./Rug"/>
        </elementsOfRoom></Room>
        <Use template="house/item" name="Sofa" item="living/sofa" position="0 1.2"/>
        <Use template="house/item" name="Rug" item="living/rug" position="0 0.4" order="20"/>
      </Use>
      <Use template="house/room" name="Third" room="kids" position="4.82 0"><Room roomName="Third"/></Use>
    </Object>
    <Object name="Interface">
      <Canvas/>
      <UIManager itemSelectPopUp="DesignPopup"/>
      <Use template="house/panels/design-popup"/>
    </Object>)";

// First leads to Second and Second to Third, and First alone starts unlocked. The shell and both
// gifts are marked as changed from the start, so a room is complete once its two pieces are
// furnished: Sofa and Rug in First, Lamp and Twin in Second.
class HouseRooms : public GameFixture {
protected:
    void SetUp() override {
        StartGame();
        LoadScene(kHouse);
        tasks_ = Named("Interface").Add<TaskWindowSpy>();
        // The task index is made equal to the object's name, so the spy's entries can be compared
        // with plain names such as "refund Rug".
        for (ItemHandler& item : Alive(Rooms().allRoomsItems)) item.taskIndex = item.object().name;
        analytics::RoomCompleted.Connect([this](std::string_view room) { completed_.emplace_back(room); });
        RunSeconds(1);
    }

    // These look the object up at each call, because some tests load the house a second time and a
    // reference kept from the first load would point to an object that is gone.
    static RoomManager& Rooms() { return *Locator::Get<RoomManager>(); }
    static UIManager& Header() { return *Locator::Get<UIManager>(); }
    static ItemHandler& Piece(std::string_view name) { return Named(name).Require<ItemHandler>(); }
    static std::string_view Look(std::string_view name) { return Piece(name).ElementImage().name(); }
    // The first flag makes a design count for its room. With false, as the chain test passes for
    // the Rug, the piece is given a design but the next room stays locked.
    static void Furnish(std::string_view name, int design) { Piece(name).UpdateImage(design, true, false); }

    // It belongs to the house loaded in SetUp. A test that loads the house again gets no new spy.
    Handle<TaskWindowSpy> tasks_;
    Strings completed_;
};

TEST_F(HouseRooms, SavedDesignsOpenTheRoomsAlongTheChainOnceEach) {
    EXPECT_EQ(Piece("Lamp").elementImage->color, Color::Hex(0x808080));
    EXPECT_FALSE(Named("Lamp").Require<ItemClick>().enableClick);
    Furnish("Sofa", 1);
    Piece("Rug").UpdateImage(2, false, false);
    EXPECT_TRUE(Rooms().IsRoomLocked("Second"));

    // The Rug's saved design completes First and opens Second. The Lamp then completes Second
    // alone, because its ChangeMultipleImages passes the design on to the Twin. Changing the Rug
    // once more must not report First a second time.
    Furnish("Rug", 2);
    Furnish("Lamp", 3);
    Furnish("Rug", 1);
    EXPECT_EQ(completed_, (Strings{"First", "Second"}));
    EXPECT_FALSE(Rooms().IsRoomLocked("Third"));
    EXPECT_EQ(Piece("Lamp").elementImage->color, Color::White());
    EXPECT_TRUE(Named("Lamp").Require<ItemClick>().enableClick);
}

TEST_F(HouseRooms, TheLastPieceThatThePlayerPlacesOpensTheNextRoom) {
    Furnish("Sofa", 1);
    Header().ActivateItemSelectPopUp(Piece("Rug"), true);
    // The Rug is the last piece missing, yet a design on show in the popup is only a preview. The
    // next room opens with Accept.
    EXPECT_FALSE(Named("Lamp").Require<ItemClick>().enableClick);
    RunScript("tap Accept");
    EXPECT_TRUE(Named("Lamp").Require<ItemClick>().enableClick);
    EXPECT_EQ(Piece("Lamp").elementImage->color, Color::White());
}

TEST_F(HouseRooms, AcceptingStoresTheDesignAndCompletesTheTaskOnce) {
    Header().ActivateItemSelectPopUp(Piece("Sofa"), true);
    // The sofa's designs are cottage, modern and grand, numbered from 1. A piece without a design
    // opens the popup on the modern one, number 2, while a furnished piece opens on its own.
    EXPECT_EQ(Look("Sofa"), "rooms/living/modern/sofa");
    EXPECT_TRUE(GameManager::onSelection);
    // The four taps after the first Accept fall while the popup is sliding away. The checks below
    // show that none of them counts: the design stays 3 and the task is completed once.
    RunScript("tap Design3\n tap Accept\n tap Accept anyway\n tap Design1 anyway\n tap Cancel anyway");
    RunScript("until hidden DesignPopup within 1");
    EXPECT_FALSE(GameManager::onSelection);

    EXPECT_EQ(Look("Sofa"), "rooms/living/grand/sofa");
    EXPECT_EQ(tasks_->calls, Strings{"complete Sofa 3"});
    EXPECT_EQ(platform::Store::Get().GetInt("Sofa"), 3);
    // Designs count from 1 and the list from 0, so the third entry stands for the grand sofa just
    // accepted.
    EXPECT_EQ(Named("Sofa").Require<BoughtVariants>().GetBoughtStatus(3), (std::vector{false, false, true}));
}

// The window refunds only what a purchase holds, so even a free change may ask.
TEST_F(HouseRooms, APurchaseThatIsLeftAndACancelledChangeAskForARefund) {
    Furnish("Sofa", 1);
    Header().ActivateItemSelectPopUp(Piece("Rug"), true);
    RunScript("tap Cancel\n until hidden DesignPopup");
    Header().ActivateItemSelectPopUp(Piece("Rug"), true);
    // Tapping another furnished piece leaves the open purchase as Cancel does: the Rug goes back
    // to its worn look, a second refund is asked for, and the popup turns to the Sofa with its
    // design 1.
    RunScript("tap Sofa");
    EXPECT_EQ(Look("Rug"), "rooms/living/worn/rug");
    EXPECT_EQ(Header().itemSelectPopUp->currentPreview, 1);

    // The back key cancels too. Design 2 was only a preview, so the sofa returns to design 1, the
    // cottage look.
    RunScript("tap Design2\n back\n until hidden DesignPopup within 1");
    EXPECT_EQ(Look("Sofa"), "rooms/living/cottage/sofa");
    EXPECT_EQ(tasks_->calls, (Strings{"refund Rug", "refund Rug", "refund Sofa"}));
}

TEST_F(HouseRooms, APopupOpenedWhileTheLastSlidesAwayStays) {
    Furnish("Sofa", 1);
    // The second tap on the sofa opens the popup while it is still closing. The wait of one second
    // lets that first closing run out; if it hid the popup after all, Design2 could not be tapped
    // and the sofa would keep design 1.
    RunScript("tap Sofa\n tap Accept\n tap Sofa anyway\n wait 1\n tap Design2\n tap Accept");
    EXPECT_EQ(Piece("Sofa").currentAppliedID, 2);
}

// Each step changes one condition: a piece without a design, a press held for 0.3 seconds, a drag
// of 150. The plain tap at the end does open the popup, which shows that the earlier ones failed
// because of the gesture and not because of the setup.
TEST_F(HouseRooms, OnlyAShortStillTapOnAFurnishedPieceOpensThePopup) {
    RunScript("tap Sofa\n expect hidden DesignPopup");
    Furnish("Sofa", 1);
    RunScript("press Sofa\n wait 0.3\n release\n expect hidden DesignPopup");
    RunScript("drag Sofa by 150,0 0.3\n expect hidden DesignPopup");
    RunScript("tap Sofa\n until DesignPopup within 1");
}

TEST_F(HouseRooms, TheTapAreaFollowsTheLookOnShow) {
    // Where the grand sofa has its crest, the low modern one leaves the wall free.
    const Vec2 crest = Named("Sofa").transform().WorldPosition() + Vec2(0, 2.35f);
    Furnish("Sofa", 3);
    EXPECT_EQ(Tappable::At(crest), Named("Sofa").Get<Tappable>());
    Furnish("Sofa", 2);
    EXPECT_EQ(Tappable::At(crest), nullptr);
}

TEST_F(HouseRooms, ThePopupIsTitledWithTheItemsNameInThePlayersLanguageAfterASwitchToo) {
    // Opens the popup on the piece and reads the title at once. Nothing is closed between two
    // calls, so the title also has to change while the popup is already open.
    const auto title = [](std::string_view item) {
        Header().ActivateItemSelectPopUp(Piece(item), true);
        return Named("DesignPopup").Require<ItemPopUp>().titleText->text;
    };
    EXPECT_EQ(title("Sofa"), "Sofa");
    EXPECT_EQ(title("Lamp"), "Lamp");

    // As the settings' language buttons switch it, with the house open.
    LocalizationAssistant::main->LearnLanguage(SystemLanguage::Spanish);
    // No scene is loaded between the switch and the next two checks, so the pieces already in the
    // house have to give their names in the new language.
    ItemCounter::RefreshAll();
    EXPECT_EQ(title("Sofa"), "Sofá");
    EXPECT_EQ(title("Lamp"), "Lámpara");

    // The rooms are copies of templates that were read in English.
    LoadScene(kHouse);
    EXPECT_EQ(title("Sofa"), "Sofá");
}

// An accepted design was on show already, so the follower keeps it from the leader's replay at the next visit.
TEST_F(HouseRooms, AFollowerShowsItsLeadersDesignAndKeepsItWhenTheDesignIsPutBack) {
    // The popup is opened from code, since the Lamp stands in a locked room where a tap would
    // bring up the notice.
    Header().ActivateItemSelectPopUp(Piece("Lamp"), true);
    RunScript("tap Design1\n tap Accept");
    EXPECT_EQ(Look("Twin"), Look("Lamp"));
    EXPECT_EQ(Piece("Twin").currentAppliedID, 0);

    // Furnishing the Lamp in the freshly loaded house plays the part of the replay. The Twin has
    // no design of its own yet, so this time it takes number 1 as its applied design and not just
    // as its look.
    LoadScene(kHouse);
    Furnish("Lamp", 1);
    EXPECT_EQ(Piece("Twin").currentAppliedID, 1);
}

TEST_F(HouseRooms, ADesignThatTheItemLacksShowsTheWornLookAndIsLogged) {
    Strings lines;
    const Log::Subscription log([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    for (const int design : {4, -2}) {
        // A valid design goes on first, so that the worn look can only come from the call after
        // it. The sofa has three designs: 4 lies just above the range and -2 below it.
        Furnish("Sofa", 1);
        Furnish("Sofa", design);
        EXPECT_EQ(Look("Sofa"), "rooms/living/worn/sofa");
        EXPECT_EQ(std::ranges::count(lines, fmt::format("Sofa has no design {}", design)), 1);
    }
}

TEST_F(HouseRooms, ALockedRoomAnswersATapWithOneNoticeAtATime) {
    const ComingSoon& notice = *Locator::Get<ComingSoon>();
    // The Twin gets a design before its room is open, so that the tap on it below shows that the
    // lock holds for a furnished piece as well.
    Furnish("Twin", 1);
    RunScript("drag Lamp by 60,0 0.3");
    EXPECT_TRUE(notice.canShow);

    RunScript("tap Lamp");
    EXPECT_FALSE(notice.canShow);
    EXPECT_FLOAT_EQ(notice.journeyLength, notice.yDistance);  // It rises from the tapped point, at any zoom.
    // The place is kept because the next tap falls on another piece, the Twin. A notice that
    // started again would move there, and the comparison would fail.
    const float x = notice.transform().position.x;
    RunScript("tap Twin anyway\n expect hidden DesignPopup");
    EXPECT_EQ(notice.transform().position.x, x);
    // The notice becomes free again by itself when it has run its course, within two seconds of
    // game time.
    EXPECT_TRUE(RunUntil([&] { return notice.canShow; }, 2));
}

// The scene writes its tables out; they must be those that the rooms make of themselves, or a room would open another
// or never be complete.
TEST_F(GameFixture, EachHousesTablesOfRoomsAndElementsAreThoseItsRoomsMakeAndOpenOneRoom) {
    // Copies a room's table as plain values and pointers, because GetAllRoomElements writes it
    // anew. Comparing the pointers finds an entry with the right name that leads to the wrong
    // object.
    const auto elements = [](const Room& room) {
        std::vector<std::tuple<std::string, const ItemHandler*, bool, const Object*>> all;
        for (const RoomElement& each : room.elementsOfRoom)
            all.emplace_back(each.elementName, each.roomElement.get(), each.elementChanged, each.gameObject.get());
        return std::pair(room.roomName, all);
    };
    const auto entries = [](const RoomManager& rooms) {
        std::vector<std::tuple<std::string, int, const Room*, int>> all;
        for (const Rooms& entry : rooms.rooms)
            all.emplace_back(entry.roomName, entry.roomIndex, entry.room.get(), entry.roomToUnlock);
        return all;
    };
    for (const char* scene : {"HouseOne", "HouseTwo"}) {
        Scenes::LoadNow(scene);
        RoomManager& rooms = *Locator::Get<RoomManager>();
        // With no open room a player could not begin, and with two the chain would have two
        // starts.
        EXPECT_EQ(std::ranges::count(rooms.rooms, false, &Rooms::isRoomLocked), 1) << scene;
        // This copy has to be taken before GetAllRooms runs, or the rebuilt table would be
        // compared with itself.
        const auto written = entries(rooms);
        rooms.GetAllRooms();
        EXPECT_EQ(written, entries(rooms)) << scene;
        for (Room& room : Alive(Scenes::FindAll<Room>())) {
            const auto given = elements(room);
            room.GetAllRoomElements();
            EXPECT_EQ(given, elements(room)) << scene << " " << room.object().name;
        }
    }
}

// Names are ordered as words: without their case, hyphens and apostrophes first, then small letters before capitals.
TEST_F(GameFixture, TheRoomTableIsInTheWordOrderOfTheRoomsNames) {
    using Names = std::vector<std::string>;
    // Each pair holds the names as given and the order expected. In the second, "co-op" and "Coop"
    // both compare as "coop", after "cob" and before "c'op", which counts as "cop"; the small
    // letter then puts "co-op" first. In the third, case decides before the hyphen does, so
    // "Co-op" follows both "co-op" and "coop".
    const std::pair<Names, Names> cases[]{
        {{"b", "B", "a", "C", "c", "A"}, {"a", "A", "b", "B", "c", "C"}},
        {{"Coop", "co-op", "c'op", "_x", "1x", "cob"}, {"_x", "1x", "cob", "co-op", "Coop", "c'op"}},
        {{"coop", "co-op", "Co-op", "Kids", "kid's", "Kid"}, {"co-op", "coop", "Co-op", "Kid", "kid's", "Kids"}},
    };
    StartGame("HouseOne");
    RoomManager& rooms = *Locator::Get<RoomManager>();
    std::vector<Handle<Room>> all = Scenes::FindAll<Room>();
    for (const auto& [names, ordered] : cases) {
        // The names are handed out by index, so the house must have exactly as many rooms as a
        // case has names. With more rooms the loop below would read past the end of the list.
        ASSERT_EQ(all.size(), names.size());
        for (size_t i = 0; i < all.size(); ++i) all[i]->object().name = names[i];
        rooms.GetAllRooms();
        Names order;
        for (const Rooms& entry : rooms.rooms) order.push_back(entry.room->object().name);
        EXPECT_EQ(order, ordered);
    }
}

TEST_F(GameFixture, NoViewOfEitherHouseGoesBeyondThePaintedLand) {
    StartGame();
    const std::pair<const char*, Rect> houses[] = {{"HouseOne", {{-18, -14}, {18, 38}}},
                                                   {"HouseTwo", {{-18, -16}, {18, 36}}}};
    for (const auto& [scene, land] : houses) {
        Scenes::LoadNow(scene);
        CameraMovement& camera = *Locator::Get<CameraMovement>();
        // One window is broad and one tall, since the shape of the window decides which side of
        // the view meets the edge of the land first.
        for (const glm::ivec2 window : {glm::ivec2(768, 1024), glm::ivec2(540, 1260)}) {
            display().Resize(window);
            // The targets lie far outside the land, whose edges are at most 38 units from the
            // origin, so the camera has to stop at its own limits.
            for (const Vec2 corner : {Vec2(-99), Vec2(99)}) {
                camera.zoom(-99);
                camera.MoveCameraToObject(corner, 0);
                RunFrames(2);
                // The view is made smaller by a thousandth on each side, so that rounding at the
                // very edge does not count. Its intersection with the land equals the view only if
                // the view lies wholly inside.
                const Rect view = Camera::Main()->View().Grown(Vec2(-1e-3f));
                EXPECT_EQ(view.Intersection(land), view) << scene << " at " << window.x;
            }
        }
    }
}

}  // namespace
}  // namespace lark
