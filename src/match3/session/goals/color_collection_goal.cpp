/*
 * Asks for a number of pieces of each of several colours, and keeps what is left of each in
 * `colorTarget`, keyed by the shown colour. Level parameters become tasks through the colour mask,
 * and tasks become one counter per colour. A destroyed piece flies to the counter of its colour,
 * and its arrival lowers that colour's number.
 */
#include "match3/session/goals/color_collection_goal.h"

#include <fmt/format.h>

#include "app/project.h"
#include "core/collections.h"
#include "match3/pieces/content/slot_content.h"
#include "match3/session/board/slot.h"
#include "match3/session/hud/target_counter.h"
#include "match3/session/level/level_xml.h"

namespace lark {
namespace {

constexpr const char* kCount = "count";

std::string CountKey(int colorIndex) {
    return fmt::format("count_{}", colorIndex);
}

ItemColor ColorShownBy(const TargetCounter& counter) {
    return counter.Require<TargetCounterColor>().color();
}

}  // namespace

// "count" holds the number of colours, not of pieces. With count = 2, count_0 = 10 and count_1 =
// 5, the goal asks for 10 pieces of the colour shown for level colour 0 and 5 of that for colour
// 1. `at` throws if the mask lacks a level colour.
std::vector<ColorCollectionGoal::Task> ColorCollectionGoal::ReadTasks(const LevelGoalInfo& info,
                                                                      const ColorMask& mask) {
    std::vector<Task> tasks;
    for (int i = 0; i < info[kCount].Int(); ++i) {
        tasks.push_back({mask.at(ItemColor{i}), info[CountKey(i)].Int()});
    }
    return tasks;
}

void ColorCollectionGoal::SetInfo(const LevelGoalInfo& info, SessionInfo& session) {
    colorTarget.clear();
    totalChipsToCollect = 0;
    for (const Task& task : ReadTasks(info, session.colorMask)) {
        colorTarget[task.color] = task.left;
        totalChipsToCollect += task.left;
    }
    Project::onSlotContentPrepareToDestroy.Add(*this, &ColorCollectionGoal::OnContentDestroy);
}

void ColorCollectionGoal::OnContentDestroy(ISlotContent& content) {
    const IColored* colored = content.colored();
    // Pieces without a colour, and colours not asked for or already finished, start no flight.
    if (colored && CountLeft(colored->color()) > 0) Collect(content, colored->color());
}

void ColorCollectionGoal::Count(ItemColor color) {
    // `at` finds an entry because `OnContentDestroy` collects only colours with something left in
    // `colorTarget`, and finished entries are not erased.
    --colorTarget.at(color);
}

int ColorCollectionGoal::CountLeft(ItemColor color) const {
    const auto found = colorTarget.find(color);
    return found != colorTarget.end() ? found->second : 0;
}

bool ColorCollectionGoal::IsComplete() {
    // A finished colour may stand at or below zero, since more pieces can set off while earlier
    // ones are still in the air.
    return std::ranges::none_of(colorTarget, [](const auto& entry) { return entry.second > 0; });
}

float ColorCollectionGoal::GoalProgress() const {
    int left = 0;
    for (const auto& [color, chips] : colorTarget) left += chips;
    return Fraction(totalChipsToCollect - left, totalChipsToCollect);
}

int ColorCollectionGoal::GetAssess(Slot& slot) const {
    return CountLeft(slot.color()) > 0 ? RewardFor(slot) : 0;
}

int ColorCollectionGoal::ChangeDeepIndex() const {
    const SessionInfo& session = *SessionInfo::current;
    const int rowsPerColor =
        colorTarget.empty() ? 0 : session.design().deepHeight / static_cast<int>(colorTarget.size());
    // The depth is shared out evenly between the colours, rounded down: with a `deepHeight` of 30
    // and 3 colours, one completed task puts the target row at 10, and from `deepIndex` 4 the
    // change is 6.
    return rowsPerColor * completedTasks - session.deepIndex;
}

ILevelGoal::Counters ColorCollectionGoal::GetCurrentCounters(SessionInfo& /*session*/) {
    std::vector<Task> tasks;
    // Made from what is left now and not from the level's parameters, so counters made in
    // mid-level start with the present numbers.
    for (const auto& [color, left] : colorTarget) tasks.push_back({color, left});
    Counters made = MakeCounters(tasks);
    // Entries of earlier counters are dropped, so new flights head for the counters just made.
    colorCounters.clear();
    for (TargetCounter& shown : Alive(made)) colorCounters[ColorShownBy(shown)] = shown.Require<TargetCounterColor>();
    if (!made.empty()) _counter = made.back();
    return made;
}

ILevelGoal::Counters ColorCollectionGoal::TargetCounters(LevelDesign& design, const LevelGoalInfo& info) {
    // A preview may have no running session, so the mask comes from the design itself.
    return MakeCounters(ReadTasks(info, SessionInfo::GetMask(design)));
}

ILevelGoal::Counters ColorCollectionGoal::MakeCounters(std::span<const Task> tasks) {
    Counters made;
    for (const Task& task : tasks) {
        TargetCounter& shown = NewCounter(std::to_string(task.left));
        shown.Require<TargetCounterColor>().SetColor(task.color);
        made.emplace_back(shown);
    }
    return made;
}

TargetCounter* ColorCollectionGoal::CounterFor(ItemColor color) const {
    const auto found = colorCounters.find(color);
    // Null for a colour without a counter, which makes `Collect` count the piece at once.
    return found != colorCounters.end() ? found->second.get() : nullptr;
}

void ColorCollectionGoal::ShowValue(TargetCounter& shown) {
    const int left = CountLeft(ColorShownBy(shown));
    ShowLeft(shown, left);
    if (left < 1) ++completedTasks;
}

void ColorCollectionGoal::Serialize(pugi::xml_node xml) const {
    std::vector<int> left;
    for (const auto& [color, chips] : colorTarget) left.push_back(chips);
    level_xml::Set(xml, kCount, Utils::Join(left, ","));
}

// Takes the list apart into the keys that `ReadTasks` reads: "3,0,7" becomes count_0 = 3, count_1
// = 0 and count_2 = 7, with count = 3 for the number of entries.
void ColorCollectionGoal::Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const {
    int count = 0;
    for (const int left : level_xml::Ints(xml, kCount)) info[CountKey(count++)].SetInt(left);
    info[kCount].SetInt(count);
}

}  // namespace lark
