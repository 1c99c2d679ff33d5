/*
 * Opens the level map in a running game and checks what stands on it and how it moves: buttons,
 * locations that come and go while it scrolls, flings, taps and the avatars of other players.
 * OpenMap prepares the levels and reaches the page by a script. After that a test either calls the
 * displayer directly or lets the driver drag, tap and step frames, so that input takes the way it
 * takes in play. Positions are compared on the screen, through the map's own camera.
 */
#include "app/pages/ui_assistant.h"
#include "core/content.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/time.h"
#include "match3/ports.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/map/level_button.h"
#include "match3/session/map/level_map_assistant.h"
#include "match3/session/map/level_map_avatars.h"
#include "match3/session/map/level_map_displayer.h"
#include "match3/session/map/map_location.h"
#include "match3/session/map/score_star_from_memory.h"
#include "profile/current_user.h"
#include "support/level_fixture.h"

namespace lark {
namespace {

class LevelMapTest : public LevelFixture {
protected:
    /// With so many levels, of which the first four are won.
    void OpenMap(size_t levels = 25) {
        // Comes first, since the designs belong to the level assistant of the opened scene.
        OpenScene();
        auto& designs = LevelAssistant::main->designs;
        designs.resize(levels);
        // Growing the list leaves null entries. Each gets a copy of its own of the first design,
        // number included, which is why the numbers are renewed afterwards.
        for (auto& design : designs) design = design ? design : std::make_shared<LevelDesign>(*designs[0]);
        LevelAssistant::main->UpdateNumbers();
        RunScript("set level 5\n tap Map\n until LevelList\n wait 1");
    }

    static LevelMapDisplayer& map() { return *LevelMapDisplayer::main; }
    /// How far the land has gone down the screen.
    static float Scroll() { return -map().WorldToScreenDelta(map().mapCamera->transform().position).y; }
    static float ScreenY(const Object& object) {
        return map().mapCamera->WorldToScreen(object.transform().WorldPosition()).y;
    }
    static float ScreenTop(const Object& object) {
        return ToScreen(object).Bounds(object.transform().LocalRect()).max.y;
    }
    // The locations are sorted by their order, so the last entry is the topmost. The list must not
    // be empty.
    static const MapLocation& Top() { return *map().locationsList.rbegin()->second; }
    /// As a finger would, a screen at a time.
    static void ScrollBy(float distance) {
        // A distance of 2500 goes as 1000, 1000 and 500. The last step takes away exactly what is
        // left, so the loop ends at zero.
        for (; std::abs(distance) > 0; distance -= std::clamp(distance, -1000.f, 1000.f)) {
            map().Move({0, std::clamp(distance, -1000.f, 1000.f)}, /*isWorld=*/false);
        }
    }

    /// The template of what stands at a level's place.
    static std::string ButtonAt(int level) {
        // "nothing" means that a living location has the place but no button stands on it; "out of
        // view" means that no living location has the place.
        for (const auto& [order, location] : map().locationsList) {
            const Object* place = location->GetLevelButton(level);
            if (place) return place->children().empty() ? "nothing" : place->children()[0].name;
        }
        return "out of view";
    }
};

TEST_F(LevelMapTest, ButtonsShowHowFarThePlayerAndTheLevelsGo) {
    OpenMap();
    EXPECT_EQ(ButtonAt(4), "LevelButton");
    EXPECT_EQ(ButtonAt(5), "LevelButtonCurrent");
    EXPECT_EQ(ButtonAt(6), "LevelButtonLocked");
    EXPECT_EQ(ButtonAt(26), "out of view");

    // A negative distance moves up the map, towards the higher levels.
    ScrollBy(-5000);
    EXPECT_EQ(ButtonAt(4), "out of view");
    EXPECT_EQ(ButtonAt(25), "LevelButtonLocked");
    // The place after the last of the 25 levels carries the sign, and the one after that stays
    // empty.
    EXPECT_EQ(ButtonAt(26), "LevelButtonWIP");
    EXPECT_EQ(ButtonAt(27), "nothing");

    // A best score must pass a threshold to earn its star on the map.
    for (const auto [above, stars] : {std::pair{0, 1}, std::pair{1, 2}}) {
        // A score equal to the second star's threshold still counts one star; one point more makes
        // it two.
        CurrentUser::main().UpdateLevelStatistic(2, [above](User::LevelStatistic& statistic) {
            statistic.bestScore = LevelAssistant::main->GetDesign(2)->secondStarScore + above;
        });
        EXPECT_EQ(ScoreStarFromMemory::HowManyStars(2), stars);
    }
}

TEST_F(LevelMapTest, ItScrollsFromEndToEndWithFewLocationsAlive) {
    OpenMap();
    for (int step = 0; step < 200; ++step) {
        map().Move({0, -500}, /*isWorld=*/false);
        ASSERT_LE(map().locationsList.size(), 3);
        // A location that went took its waypoints with it.
        for (const auto& [order, location] : map().locationsList) ASSERT_EQ(location->order, order);
        // A handle to a destroyed object tests false, so a waypoint left behind by a location that
        // went would show here.
        for (const Handle<Object> waypoint : map().waypoints) ASSERT_TRUE(waypoint);
    }
    const MapLocation& top = Top();
    // The land goes on to level 300, although there are just 25 levels.
    EXPECT_TRUE(top.GetLevelButton(300));
    EXPECT_NEAR(ScreenY(*top.nextLocationConnector), Screen::Bounds().max.y, 0.1);

    ScrollBy(1e6);
    // A push past the bottom must end the fling as well, not merely hold the map at its edge.
    map().inertion = {0, 40};
    map().Move(map().inertion, /*isWorld=*/false);
    EXPECT_EQ(map().inertion, Vec2(0, 0));
    const MapLocation& bottom = *map().locationsList.begin()->second;
    EXPECT_EQ(bottom.order, 0);
    EXPECT_NEAR(ScreenY(*bottom.previousLocationConnector), Screen::Bounds().min.y, 0.2);
}

TEST_F(LevelMapTest, TheTopOfTheMapStaysClearOfTheCounters) {
    // With 299 levels the sign stands at place 300, so both the last button and the sign are near
    // the top edge.
    OpenMap(299);
    ScrollBy(-1e6);
    driver_.Wait(0.5);
    const float counters = Named("Lives").transform().WorldRect().min.y;
    const Object& last = *Top().GetLevelButton(299);
    const Object& sign = *Top().GetLevelButton(300)->FindDescendant("Sign");
    EXPECT_LT(ScreenTop(last.children()[0]), counters);
    EXPECT_LT(ScreenTop(sign), counters);
}

TEST_F(LevelMapTest, AFlingCoastsToAStop) {
    OpenMap();
    driver_.Drag({400, 300}, {400, -100}, 0.2f);
    const float released = Scroll();
    driver_.Wait(3);
    const float rested = Scroll();
    // Scroll falls as the camera climbs, so coasting on after the release shows as a smaller
    // number.
    EXPECT_LT(rested, released - 100);
    driver_.Wait(1);
    // Compared exactly: after three seconds the map must stand still, not creep.
    EXPECT_EQ(Scroll(), rested);
}

TEST_F(LevelMapTest, TheMapsWidthFillsTheScreensAndATapOpensALevelThatIsNotLocked) {
    OpenMap();
    EXPECT_NEAR(map().WorldToScreenDelta({LevelMapAssistant::main->mapSize / 100, 0}).x, Screen::Size().x, 0.01);
    // It stands before the map, sees it between its planes, and lays nothing over the level scene behind it.
    const Camera& camera = *map().mapCamera;
    EXPECT_EQ(camera.transform().WorldZ(), -10);
    EXPECT_TRUE(camera.SeesDepth(map().content->transform().WorldZ()));
    EXPECT_EQ(camera.clearFlags, CameraClearFlags::Depth);

    // Taps where the place stands on the screen now. If no living location has the level, nothing
    // is tapped.
    const auto tapLevel = [&](int level) {
        for (const auto& [order, location] : map().locationsList) {
            if (const Object* place = location->GetLevelButton(level)) driver_.Tap(ScreenPositionOf(*place));
        }
        driver_.Wait(1);
    };
    // The locked level is tried first, while the list is still the current page; the tap on level
    // 4 then opens the popup.
    tapLevel(6);
    EXPECT_TRUE(UIAssistant::main->IsCurrentPage("LevelList"));
    tapLevel(4);
    EXPECT_TRUE(UIAssistant::main->IsCurrentPage("LevelSelectedPopup"));
    EXPECT_EQ(LevelDesign::selected->number, 4);
}

TEST_F(LevelMapTest, AButtonOverTheCellsOfABoardStillOpensItsLevel) {
    // A won level's board stays under the popup of the next, and so under the map that opens from there.
    Play({.rows = "r g b y p\n b y p o g\n p o r g b\n y y b y o\n g g r g p"});
    RunScript("set level 7");
    UIAssistant::main->ShowPage("LevelList");
    RunScript("until LevelList\n wait 1");
    const Object* place = map().locationsList.at(0)->GetLevelButton(6);
    ASSERT_TRUE(place);
    // Makes sure of the setup: a cell of the board must be the first thing found at the button's
    // point, or the tap below would prove nothing.
    ASSERT_EQ(Collider::OverlapPoint(place->transform().WorldPosition()).front()->Get<Slot>(), Slot::all.Find({0, 0}));

    driver_.Tap(ScreenPositionOf(*place));
    driver_.Wait(1);
    EXPECT_TRUE(UIAssistant::main->IsCurrentPage("LevelSelectedPopup"));
    EXPECT_EQ(LevelDesign::selected->number, 6);
}

TEST_F(LevelMapTest, AFlingStopsAtTheBottomAndSlowsByItsFrictionEveryFrame) {
    OpenMap();
    // Fast enough to overrun the bottom within a single frame.
    map().inertion = {0, 5000};
    driver_.Step();
    EXPECT_EQ(map().inertion, Vec2(0, 0));
    EXPECT_NEAR(ScreenY(*map().locationsList.at(0)->previousLocationConnector), Screen::Bounds().min.y, 0.2);

    // Flung the other way, up from the bottom, so that no edge cuts the slowing short.
    map().inertion = {0, -200};
    std::vector<float> speeds;
    for (int frame = 0; frame < 3; ++frame) {
        driver_.Step();
        speeds.push_back(Length(map().inertion));
    }
    // Friction takes a fixed amount of speed in each frame, not a share of it, and it counts in
    // real time.
    const float slowing = map().friction * Time::Delta(Timebase::Real);
    EXPECT_NEAR(speeds[0] - speeds[1], slowing, 0.01);
    EXPECT_NEAR(speeds[1] - speeds[2], slowing, 0.01);
}

TEST_F(LevelMapTest, ALevelShowsAsManyPlayersAsItHasPlacesFor) {
    OpenMap();
    // Static, so that the connected function can reach it without a capture. It outlives the test,
    // hence the clearing.
    static std::vector<std::string> shown;
    shown.clear();
    match3_ports::knownPlayers.Connect(
        [] { return std::vector<match3_ports::PlayerFacts>{{3, "a"}, {90, "far"}, {3, "b"}, {3, "c"}, {3, "d"}}; });
    match3_ports::giveAvatar.Connect([](Object&, std::string_view id) {
        shown.emplace_back(id);
        return true;
    });
    LevelMapDisplayer::RefreshAll();
    // Level 3 has three places, so the fourth of its players is left out. The player at level 90
    // is not shown either, and the order is kept.
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LevelMapTest, APlaceIsShownOnlyWhenItHoldsAnAvatarImage) {
    OpenMap();
    static std::vector<std::string> given;
    given.clear();
    match3_ports::giveAvatar.Connect([](Object& place, std::string_view id) {
        if (place.children().empty()) return false;
        given.emplace_back(id);
        return true;
    });
    LevelMapAvatars& avatars = Instantiate(*Content::GetPrefab<LevelMapAvatars>(), &map().object());
    ASSERT_EQ(avatars.avatars.size(), 3u);
    // Copied before Set is called, since Set shortens the list.
    Handle<Object> first = avatars.avatars[0], second = avatars.avatars[1], third = avatars.avatars[2];
    // An avatar place without children is one that the connected function refuses.
    second->DestroyChildren();
    // All start hidden, so any place that is active later was turned on by Set.
    for (auto& place : avatars.avatars) place->SetActive(false);

    avatars.Set({"a", "b"});
    EXPECT_EQ(given, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(first->IsActiveSelf());
    // A refused place stays in the list but hidden, while the third place, for which there was no
    // player, is destroyed.
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_FALSE(third);
    EXPECT_EQ(avatars.avatars.size(), 2u);
}

}  // namespace
}  // namespace lark
