#pragma once

#include <span>
#include <vector>

#include "profile/task_list.h"

namespace lark {

struct Task;

/// The profile's task records as saved states under their legacy ids, without those that say nothing.
std::vector<Corvale::GameData::TaskData> StatesOf(std::span<const Task> tasks);

enum class SkippedDesign { Keep, Random };

/// The same, furthest first. Old installations could lose a completion, so a task that comes before a completed one
/// counts as completed too. With `Random`, each task so completed gets a design drawn from 1 to 3; with `Keep`, it
/// keeps its own, and one that has none (-1) stays open.
std::vector<Corvale::GameData::TaskData> CaughtUpStatesOf(std::span<const Task> tasks, SkippedDesign design);

}  // namespace lark
