/*
 * Puts one of three camera controllers into a small scene, moves it with drags, pinches and the
 * wheel, and checks where the main camera ends up and how large its view is. Each test starts with
 * `Load`, sends its gestures through the driver, and reads the camera back with `IsAt` and `Size`.
 * The controllers differ in speed and limits, and an open window stops CameraMovement but not
 * CameraPanIsometric.
 */
#include "engine/render/camera.h"

#include <fmt/core.h>

#include "core/locator.h"
#include "engine/render/screen.h"
#include "house/rooms/camera/camera_movement.h"
#include "house/rooms/camera/camera_pan_isometric.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_click.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using Kind = platform::DisplayEvent::Kind;

constexpr std::string_view kMovement =
    R"(<CameraMovement boundsX="-3 3" boundsY="-2 4" savePosition="true" camZposition="-7"/>)";

class HouseCamera : public GameFixture {
protected:
    /// At this size a world unit is 200 screen units.
    void Load(std::string_view controller) {
        LoadScene(fmt::format(R"(<Use template="core/locator"/>
            <Object name="Camera"><Camera orthographicSize="4.8"/>{}</Object>
            <Object><Canvas/><Object anchor="top" size="400"><HitArea/></Object></Object>)",
                              controller));
        RunFrames();
    }

    void Finger(Kind kind, int64_t id, Vec2 point) {
        // The tests reckon in screen units, while a display event carries pixels.
        driver_.Send({.kind = kind, .pointer = id, .position = Screen::ToPixels(point)});
    }

    // The fingers start 400 apart and just the second one moves, so the gap grows by exactly
    // `widening`. Both are lifted at the end, or the next gesture would begin with a finger
    // already down.
    void Pinch(float widening) {
        Finger(Kind::PointerDown, 1, {-200, 0});
        Finger(Kind::PointerDown, 2, {200, 0});
        Finger(Kind::PointerMove, 2, {200 + widening, 0});
        Finger(Kind::PointerUp, 2, {200 + widening, 0});
        Finger(Kind::PointerUp, 1, {-200, 0});
    }

    static float Size() { return Camera::Main()->orthographicSize; }

    static testing::AssertionResult IsAt(Vec2 place) {
        const Vec2 actual = Camera::Main()->transform().position;
        // Depth is left out of the comparison, so tests that care about `z` check it themselves.
        if (Distance(actual, place) < 1e-3f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the camera is at " << actual.x << ", " << actual.y;
    }
};

TEST_F(HouseCamera, TheWorldFollowsTheFingerUpToTheBoundsAndThePlaceIsKept) {
    Load(kMovement);
    // The camera goes against the finger: -200 and -400 screen units at 200 to a world unit move
    // it by (1, 2).
    driver_.Drag({0, 0}, {-200, -400}, 0.3f);
    EXPECT_TRUE(IsAt({1, 2}));
    // 900 units would take it 4.5 further, to x = 5.5, but the bound holds it at 3.
    driver_.Drag({400, 0}, {-500, 0}, 0.3f);
    EXPECT_TRUE(IsAt({3, 2}));
    EXPECT_EQ(Camera::Main()->transform().z, -7) << "a drag puts the camera at its depth";

    // A new scene with a new camera: the place can only come from what the first one saved under
    // `savePosition`.
    Load(kMovement);
    EXPECT_TRUE(IsAt({3, 2}));
    EXPECT_EQ(Camera::Main()->transform().z, -100) << "a camera put back stands at its own depth";
}

TEST_F(HouseCamera, StandsStillUnderAWindow) {
    Load(kMovement);
    UIManager::dialogueOpen = true;
    // Neither this drag nor the wheel after it may reach the camera while the flag is set.
    driver_.Drag({0, 0}, {200, 0}, 0.3f);
    RunScript("wheel 200,0 1");
    UIManager::dialogueOpen = false;
    EXPECT_TRUE(IsAt({0, 0}));
    EXPECT_EQ(Size(), 4.8f);
}

TEST_F(HouseCamera, ZoomsWithinItsLimits) {
    Load(kMovement);
    Pinch(100);
    // 100 units of widening take 1 off the size, 0.01 for each.
    EXPECT_NEAR(Size(), 3.8f, 1e-3f);
    // Twenty steps are more than the range holds, so these two land exactly on the limits, 1 and
    // 8.
    RunScript("wheel 0,0 20");
    EXPECT_EQ(Size(), 1);
    RunScript("wheel 0,0 -20");
    EXPECT_EQ(Size(), 8);
}

TEST_F(HouseCamera, AGlideEndsOnItsTargetOrOnTheBound) {
    Load(R"(<CameraMovement boundsX="-3 3" boundsY="-2 4"/>)");
    CameraMovement& camera = *Locator::Get<CameraMovement>();
    // Zooms first, so that the size to be kept is not simply the one the scene was loaded with.
    camera.zoom(1);
    const float size = Size();
    // x = 50 is far past the bound of 3, so the glide has to end at (3, 1), and it must end there
    // instead of running on towards a place it cannot reach.
    const Running glide = camera.MoveCameraToObject({50, 1}, 1);
    RunSeconds(0.1f);
    EXPECT_FALSE(IsAt({3, 1}));
    RunSeconds(1);
    EXPECT_FALSE(glide.IsRunning());
    EXPECT_TRUE(IsAt({3, 1}));
    EXPECT_EQ(Size(), size) << "a glide keeps the zoom";

    // A glide of no length is done at once: no frame runs before the check.
    camera.MoveCameraToObject({-1, -1}, 0);
    EXPECT_TRUE(IsAt({-1, -1}));
}

TEST_F(HouseCamera, TheHandlerPansByItsSpeedAndZoomsWithinItsBounds) {
    Load(R"(<CameraHandler BoundsX="-8 8" BoundsY="-1 1"/>)");
    driver_.Press({0, 0});
    driver_.MoveTo({-270, 500}, 0.3f);
    EXPECT_TRUE(ItemClick::isPanning);
    driver_.Release();
    EXPECT_FALSE(ItemClick::isPanning);
    // The handler does not keep to the finger: 270 units would be 1.35 at the finger's pace, but
    // its own speed makes them 5. Downwards the bound stops it at -1.
    EXPECT_TRUE(IsAt({5, -1}));
    EXPECT_EQ(Camera::Main()->transform().z, -10);

    Pinch(4);
    // Ten times as quick as CameraMovement: 4 units take off 0.4.
    EXPECT_NEAR(Size(), 4.4f, 1e-2f);
    RunScript("wheel 0,0 -5");
    EXPECT_EQ(Size(), 5);
}

TEST_F(HouseCamera, TheIsometricOnePansEvenUnderAWindow) {
    Load(R"(<CameraPanIsometric verticalSpeed="2"/>)");
    UIManager::dialogueOpen = true;
    driver_.Press({0, 0});
    driver_.MoveTo({100, 100}, 0.1f);
    EXPECT_TRUE(Locator::Get<CameraPanIsometric>()->IsDragging());
    driver_.Release();
    EXPECT_FALSE(Locator::Get<CameraPanIsometric>()->IsDragging());
    // 100 units each way give 1 across and, with `verticalSpeed` 2, twice that down.
    EXPECT_TRUE(IsAt({-1, -2}));
}

}  // namespace
}  // namespace lark
