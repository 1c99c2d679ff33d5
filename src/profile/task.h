#pragma once

#include <string>

#include "engine/scene/handle.h"

namespace lark {

class Component;
class Object;

/// The state of a house task as the profile carries it, to the cloud and back. The game plays from the task file.
struct Task {
    bool operator==(const Task&) const = default;

    int taskNumber = 0;
    bool Active = false;  ///< Unlocked.
    bool Completed = false;
    int currentSelectedDesign = 0;
    std::string taskid = std::to_string(taskNumber);
    /// What a scene of the earliest versions showed of the task; no save carries them.
    Handle<Object> taskObject;
    Handle<Component> taskUI;
};

}  // namespace lark
