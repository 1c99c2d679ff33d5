/*
 * Turns a short description of a level into the level's XML, plays it in the "Level" scene and
 * draws the board as text. `Start` opens the scene, parses and checks the design and begins the
 * session; `Play` also waits for rest. Moves are made with real screen gestures through the
 * driver, and `Settle` decides when the board has finished reacting to them.
 */
#include "support/level_fixture.h"

#include <fmt/format.h>

#include "app/pages/question.h"
#include "engine/render/camera.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/session/board/chip_generator.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/level/level_check.h"
#include "match3/session/view/game_camera.h"
#include "platform/random.h"
#include "tool/level_drawing.h"

namespace lark {
namespace {

/// Longer than a swap, so that one that has just begun is not taken for rest.
constexpr int kRestFrames = 30;

// Adding 0.5 aims at the middle of the cell: cell (2, 3) becomes (2.5, 3.5) before it is scaled by
// the slot size.
Vec2 ScreenPointOf(int2 cell) {
    return GameCamera::camera->WorldToScreen((cell.ToVector() + 0.5f) * Project::main->slot_offset);
}

std::string MarkOf(const ISlotContent& content) {
    std::string mark(tool::Legend::Shared().SymbolOf(content.object().name));
    if (const ItemColor color = content.ColorOrUnknown(); ItemColorUtils::IsPhysicalColor(color)) {
        // A coloured piece whose symbol is "." shows its colour letter alone; any other symbol
        // keeps its place in front of the letter.
        if (mark == ".") mark.clear();
        mark += tool::kColorLetters[static_cast<size_t>(color)];
    }
    return mark;
}

std::string MarksOf(const Slot* slot) {
    if (!slot) return "#";
    std::vector<std::string> marks;
    // Comes first, ahead of any content, and `BoardFixture::Gaps` relies on that when it looks at
    // the first character.
    if (slot->IsEmpty()) marks.emplace_back("_");
    for (const ISlotContent& content : Alive(slot->Content())) {
        // Generators are left out, so a slot that holds one is drawn by its other content.
        if (!content.Is<ChipGenerator>()) marks.push_back(MarkOf(content));
    }
    return fmt::to_string(fmt::join(marks, "+"));
}

}  // namespace

// Counts {10, 20} give "count" 2, "count_0" 10 and "count_1" 20.
std::string LevelFixture::Collect(const std::vector<int>& counts) {
    std::string goal =
        fmt::format(R"(<goal type="ColorCollectionGoal"><param name="count" value="{}"/>)", counts.size());
    for (int i = 0; const int count : counts) goal += fmt::format(R"(<param name="count_{}" value="{}"/>)", i++, count);
    return goal + "</goal>";
}

std::string LevelFixture::Goal(std::string_view type, std::string_view parameter, int value) {
    return fmt::format(R"(<goal type="{}"><param name="{}" value="{}"/></goal>)", type, parameter, value);
}

std::string LevelFixture::TextOf(const Level& level) {
    return tool::LevelFromDrawing(DrawnTextOf(level));
}

std::string LevelFixture::DrawnTextOf(const Level& level) {
    const auto rows = SplitList(level.rows, '\n');
    // Without a height the level is as tall as its drawing. With 12 rows and a height of 9 it
    // becomes deep: "deep" is 1, "deepHeight" 12 and the size's second number 9. The width comes
    // from the first row.
    const auto height = level.height > 0 ? level.height : std::ssize(rows);
    return fmt::format(
        R"xml(<level type="{}" bonus="{}" number="1" deep="{:d}" deepHeight="{}" color="{}" r_colors="0" size="({}, {})"
                     star1="100" star2="200" star3="300" moves="{}" path="" physic="{}">
                <parameters/><goals>{}</goals><extensions>{}</extensions><legend>{}</legend>
                <slots generators="{}">{}</slots>
              </level>)xml",
        level.rule, level.bonus, level.height > 0, rows.size(), level.colors, SplitList(rows.at(0), ' ').size(), height,
        level.moves, level.physic, level.goals, level.extensions, level.legend, level.generators ? "GEN" : "none",
        level.rows);
}

void LevelFixture::OpenScene() {
    // The first level of a test starts the game; later ones reload the scene, so the start hooks
    // don't run twice.
    if (Scenes::ActiveName().empty()) {
        StartGame("Level");
    } else {
        Scenes::LoadNow("Level");
    }
    ASSERT_TRUE(RunUntil([] { return UIAssistant::main->ActivePages() && CPanel::uiAnimation == 0; }));
    // Seeded after the wait, so that random numbers drawn while the pages opened don't change the
    // board.
    SeedRandom(1);
}

void LevelFixture::Start(const Level& level) {
    OpenScene();
    // The design must be selected and found playable before the session starts.
    LevelDesign::selected = std::make_shared<LevelDesign>(LevelDesign::Parse(TextOf(level)));
    RequirePlayable(*LevelDesign::selected);
    SessionAssistant::main->StartSession();
    session().settings.sBoostersEnable = false;
}

void LevelFixture::Play(const Level& level) {
    Start(level);
    Settle();
}

void LevelFixture::Settle() {
    int restFrames = 0;
    const auto isAtRest = [&] {
        // Rest also covers a session without a rule and an open question, as neither would reach
        // the waiting mode by itself. A held gravity lock means that pieces may still have to
        // fall.
        const bool isWaiting =
            !session().rule || Question::IsOpen() || (rule().GetMode() == PlayingMode::Wait && !GravityLock::IsHeld());
        // A single busy frame starts the count again, so rest takes 31 checks in a row.
        restFrames = isWaiting ? restFrames + 1 : 0;
        return restFrames > kRestFrames;
    };
    ASSERT_TRUE(RunUntil(isAtRest, 120)) << "The board stays in " << EnumName(rule().GetMode()) << ":\n" << Picture();
}

void LevelFixture::Drag(int2 from, int2 to) {
    driver_.Drag(ScreenPointOf(from), ScreenPointOf(to), 0.05f);
}

void LevelFixture::Tap(int2 cell) {
    driver_.Tap(ScreenPointOf(cell));
}

std::string LevelFixture::Picture() {
    const int2 size = session().design().area().size;
    std::vector<std::string> rows;
    // Rows run from the highest y down to 0, so the top of the board is the first line of text.
    for (int y = size.y - 1; y >= 0; --y) {
        std::vector<std::string> cells;
        for (int x = 0; x < size.x; ++x) cells.push_back(MarksOf(Slot::all.Find({x, y})));
        rows.push_back(fmt::to_string(fmt::join(cells, " ")));
    }
    return fmt::to_string(fmt::join(rows, "\n"));
}

}  // namespace lark
