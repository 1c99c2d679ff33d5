/*
 * Plays a board of seven by three cells and checks where the camera stands, how much it shows and
 * which cell a tap reaches. The fixture starts the level before each test, and its helpers read
 * the live camera, so a value read again after some frames is the current one. The field area's
 * static size decides the camera's target size, and ShowField then brings the camera there over
 * the following frames. The last tests turn to the pointer, whose mode decides whether a tap picks
 * a cell.
 */
#include "app/pages/ui_assistant.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/view/control_assistant.h"
#include "match3/session/view/field_area.h"
#include "match3/session/view/game_camera.h"
#include "support/level_fixture.h"

namespace lark {
namespace {

/// Seven columns and three rows, with a move that starts no cascade.
constexpr const char* kRows = R"(r r g r b y p
                                 b y p o g r y
                                 y g b y o p g)";

class BoardCamera : public LevelFixture {
protected:
    void SetUp() override { Play({.rows = kRows}); }

    static GameCamera& game() { return *GameCamera::main; }
    static Camera& camera() { return *GameCamera::camera; }
    // Returned by value, so a position kept before a move can be compared with a later one.
    static Vec2 position() { return game().transform().position; }
    static Vec3 place() { return {position(), game().transform().z}; }
    static Object& area() { return *Scenes::FindObject("FieldArea"); }
};

TEST_F(BoardCamera, FitsTheActiveAreaIntoTheFieldAreaByItsNarrowerSide) {
    const float s = Project::main->slot_offset;
    const Vec2 screen = FieldArea::screen_size;
    const float tall = screen.y / screen.x;
    struct Case {
        Vec2 field;
        float size;
    };
    // 7 by 3 cells: wide fields fit by height, narrow ones by width.
    for (const auto& [field, size] : {
             // The size is half the height shown. On the full screen 7 cells span the width, so it
             // is 3.5 cells times tall; at half the width it is twice that. At an eighth of the
             // height 3 cells fill the field, the whole screen shows 24, and the size is 12 cells.
             Case{screen, s * 7 * 0.5f * tall},
             Case{{screen.x / 2, screen.y}, s * 7 * tall},
             Case{{screen.x, screen.y / 8}, s * 3 * 8 * 0.5f},
         }) {
        FieldArea::size = field;
        EXPECT_FLOAT_EQ(game().GetTargetSize(), size) << field.x << " by " << field.y;
    }
}

TEST_F(BoardCamera, AResizeIsTakenUpOnlyAtTheNextShowField) {
    const Vec2 before = position();
    const float size = camera().orthographicSize;
    area().transform().size.x -= 400;
    UIAssistant::onScreenResize.Invoke();
    RunFrames(2);
    // The area itself has lost the 400, so the unmoved camera below is not due to a resize that
    // never arrived.
    EXPECT_FLOAT_EQ(FieldArea::size.x, FieldArea::screen_size.x - 96 - 400);
    EXPECT_EQ(position(), before);
    EXPECT_EQ(camera().orthographicSize, size);

    game().ShowField(20);
    RunFrames(1);
    EXPECT_GT(camera().orthographicSize, size);  // At once, before the move.
    EXPECT_FLOAT_EQ(camera().orthographicSize, game().targetSize);
    // The flag stays set while the camera travels, so its place is compared with the target only
    // once it has dropped.
    ASSERT_TRUE(RunUntil([] { return !game().animate; }, 5));
    EXPECT_EQ(place(), game().targetPosition);
    EXPECT_EQ(place().z, -10);
}

TEST_F(BoardCamera, ComesOnAtASteadySpeedAndGoesOffFiveUnitsLeftSlowlyAtBothEnds) {
    game().SetPosition(-5, 5);
    EXPECT_EQ(place(), Vec3(3, -5, -10));  // Half of seven columns, in whole units.
    EXPECT_EQ(camera().orthographicSize, 5);

    game().ShowField(20);
    RunFrames(2);
    const Vec2 first = position();
    // Six frames at 60 a second are 0.1 s, thus two cells. The two frames before the first reading
    // keep the start of the move out of the measure.
    RunFrames(6);
    // 20 cells a second.
    EXPECT_NEAR(Distance(first, position()), 6 * 20 * Project::main->slot_offset / 60, 1e-3);
    ASSERT_TRUE(RunUntil([] { return !game().animate; }, 5));

    const Vec2 start = position();
    game().StartSequence(game().HideFieldRoutine());
    std::vector<float> steps;
    // Within a pass x still holds the place before the frame, so each entry is the distance one
    // frame went to the left.
    for (float x = start.x; game().animate; x = position().x) {
        RunFrames(1);
        steps.push_back(x - position().x);
    }
    EXPECT_EQ(position(), start - Vec2(5, 0));
    // About 0.8 s, quickest halfway.
    EXPECT_NEAR(steps.size(), 48, 2);
    EXPECT_GT(steps[steps.size() / 2], 4 * steps.front());
    EXPECT_GT(steps[steps.size() / 2], 4 * steps[steps.size() - 2]);
}

TEST_F(BoardCamera, ATapWaitedForGoesToTheCellUnderItAndNowhereElse) {
    ControlAssistant& control = *ControlAssistant::main;
    std::vector<Slot*> tapped;
    control.onClick.Add([&](Slot* slot) { tapped.push_back(slot); });
    control.ChangeMode(ControlAssistant::ControlMode::Click);
    Tap({2, 1});
    RunFrames(2);
    EXPECT_TRUE(control.hit);
    // Above the board, within the field area: nothing there.
    RunScript("tap 0,450 anyway");
    RunFrames(2);
    EXPECT_FALSE(control.hit);
    // Still one after both taps, so the second reached no handler.
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped[0]->position, int2(2, 1));
}

TEST_F(BoardCamera, ALevelRestartedWhileATapWasAwaitedGivesTheBoardThePointerAgain) {
    // As when the player restarts from the pause while a booster waits for its cell.
    ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Click);
    SessionAssistant::main->RestartLevel();
    // The restart leads through the level popup and the boosters menu again; the mode is read only
    // once the new board waits for a move.
    RunScript("until LevelSelectedPopup\n tap Play\n tap BoostersMenu/Start\n until session.mode = Wait\n wait 0.5");
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
}

}  // namespace
}  // namespace lark
