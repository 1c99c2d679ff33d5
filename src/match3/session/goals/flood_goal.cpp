/*
 * Floods the board one row for each matching piece destroyed, and turns the fall of the cells to
 * suit. SetInfo subscribes to the level events; each counted piece then passes through Collect,
 * and Count raises `count` and recomputes every cell's direction. The Logic sequence runs beside
 * this and only reads `count` to move the water picture, so the rules of the board never wait for
 * the animation. The goal is complete once `count` reaches the board's height.
 */
#include "match3/session/goals/flood_goal.h"

#include "app/project.h"
#include "engine/scene/description.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/hud/target_counter.h"
#include "match3/session/level/level_xml.h"
#include "match3/session/view/game_camera.h"

namespace lark {
namespace {

constexpr const char* kCount = "count";
constexpr int kWorthOfBuoy = 1000;
/// How far below its row the water first appears, in world units.
constexpr float kEntranceDepth = 5;
/// In cells a second.
constexpr float kRiseSpeed = 5;

}  // namespace

void FloodGoal::Describe(Description<FloodGoal>& type) {
    type.Base<CollectingGoal>().Field("sodaChip", &FloodGoal::sodaChip).Field("sodaLevel", &FloodGoal::sodaLevel);
}

void FloodGoal::SetInfo(const LevelGoalInfo& info, SessionInfo& session) {
    count = info[kCount].Int();
    rows_ = session.design().area().size.y;
    Project::onSlotContentPrepareToDestroy.Add(*this, &FloodGoal::OnContentDestroy);
    // There are no cells before then.
    Project::onLevelCreate.Add(*this, &FloodGoal::UpdateSodaLevel);
    // Without a water object the goal still counts and turns the falls. Logic dereferences
    // `sodaLevel`, so it must not be started then.
    if (!sodaLevel) return;

    sodaLevel->SetActive(false);
    Project::onLevelStart.Add(*this, [](FloodGoal& goal) { goal.StartSequence(goal.Logic()); });
}

void FloodGoal::OnContentDestroy(ISlotContent& content) {
    // The completion test keeps `count` from passing the number of rows when more pieces go after
    // the last one needed.
    if (content.EqualContent(sodaChip.get()) && !IsComplete()) Collect(content, content.ColorOrUnknown());
}

void FloodGoal::Count(ItemColor) {
    ++count;
    UpdateSodaLevel();
}

// With 4 flooded rows, rows 0 to 2 rise, rows 3 and 4 have no direction, and rows from 5 up fall.
Side FloodGoal::FallOfRow(int row, int floodedRows) {
    if (row > floodedRows) return Side::Bottom;
    return row < floodedRows - 1 ? Side::Top : Side::Null;
}

bool FloodGoal::FloatsPastSurface(int fromRow, int toRow, int floodedRows) {
    return FallOfRow(fromRow, floodedRows) == Side::Top && FallOfRow(toRow, floodedRows) == Side::Bottom;
}

void FloodGoal::UpdateSodaLevel() {
    for (Slot& slot : Slot::all) {
        slot.falling.clear();
        const Side side = FallOfRow(slot.y(), count);
        if (side == Side::Null) continue;
        slot.falling.push_back({side, nullptr});
        slot.CulculateFallingSlot();

        const Handle<Slot> next = slot.falling.front().slot;
        // With 4 flooded rows, a cell in row 2 whose next cell is in row 5 would send its chip up
        // only for row 5 to send it down again. Dropping the link stops that endless exchange.
        if (next && FloatsPastSurface(slot.y(), next->y(), count)) slot.falling.clear();
    }
}

Sequence FloodGoal::Logic() {
    co_await Until(&SessionInfo::IsPlaying);
    const float cell = RunningLevel::SlotOffset();
    const auto surface = [&] { return Vec2(GameCamera::main->transform().position.x, cell * count); };

    Vec2& shown = sodaLevel->transform().position;
    shown = surface() - Vec2(0, kEntranceDepth);
    sodaLevel->SetActive(true);
    while (true) {
        if (sound) sound->Play("FloodLevel");
        // The surface is computed anew each frame, so a row gained during the rise extends the
        // same movement without a second sound.
        for (; !IsZero(shown - surface()); co_await NextFrame()) {
            shown = MoveTowards(shown, surface(), kRiseSpeed * cell * Time::Delta());
        }
        // Nothing suspends between the end of the rise and this read, so no change of `count` can
        // slip by unnoticed.
        const int shownRow = count;
        co_await While([&] { return count == shownRow; });
    }
}

int FloodGoal::GetAssess(Slot& slot) const {
    const ISlotContent* content = slot.GetCurrentContent();
    return content && content->EqualContent(sodaChip.get()) ? kWorthOfBuoy : RewardFor(slot);
}

int FloodGoal::ChangeDeepIndex() const {
    const SessionInfo& session = *SessionInfo::current;
    // The result is zero when `deepIndex` trails the water by half the window's height: with 7
    // rows flooded, an index of 2 and a height of 8, it is 7 - 2 - 4 = 1.
    return count - session.deepIndex - session.design().height() / 2;
}

ILevelGoal::Counters FloodGoal::TargetCounters(LevelDesign& design, const LevelGoalInfo&) {
    return {NewCounter(std::to_string(design.area().size.y))};
}

void FloodGoal::ShowValue(TargetCounter& shown) {
    ShowLeft(shown, GetTargetCount() - count);
}

void FloodGoal::Serialize(pugi::xml_node xml) const {
    // Saves the rows flooded so far under the key that SetInfo reads as its starting count.
    level_xml::Set(xml, kCount, count);
}

void FloodGoal::Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const {
    info[kCount].SetInt(level_xml::Int(xml, kCount));
}

}  // namespace lark
