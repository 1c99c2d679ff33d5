#include "house/tasks/legacy_states.h"

#include <algorithm>

#include "platform/random.h"
#include "profile/task.h"

namespace lark {

using Corvale::GameData::TaskData;

std::vector<TaskData> StatesOf(std::span<const Task> tasks) {
    std::vector<TaskData> states;
    for (const Task& task : tasks) {
        if (task.currentSelectedDesign == 0 || task.taskNumber == TaskData::kNoNumber) continue;
        states.push_back({.taskid = task.taskid,
                          .taskNumber = task.taskNumber,
                          .completed = task.Completed,
                          .unlocked = task.Active,
                          .selectedDesign = task.currentSelectedDesign});
    }
    return states;
}

std::vector<TaskData> CaughtUpStatesOf(std::span<const Task> tasks, SkippedDesign design) {
    constexpr int kDesignCount = 3;

    std::vector<TaskData> states = StatesOf(tasks);
    std::ranges::stable_sort(states, std::greater{}, &TaskData::taskNumber);
    const auto furthest = std::ranges::find_if(states, &TaskData::completed);
    // Our task numbers start at 0: with nothing completed nothing is caught up, or the first task would be free.
    if (furthest == states.end()) return states;
    const int lastCompleted = furthest->taskNumber;

    for (TaskData& state : states) {
        // Completing a task without giving it a design would leave its furniture worn, and its room unfinished,
        // for good: a task that keeps its design and has none stays as it is.
        const bool wouldStayWorn =
            design == SkippedDesign::Keep && !state.completed && state.selectedDesign == TaskData::kNoDesign;
        if (state.taskNumber > lastCompleted || wouldStayWorn) continue;
        if (design == SkippedDesign::Random) {
            // A migration only catches up what was lost: a completed task stays as it was.
            if (state.completed) continue;
            state.selectedDesign = Random().Range(1, kDesignCount + 1);
        }
        state.completed = state.unlocked = true;
    }
    return states;
}

}  // namespace lark
