#pragma once

#include <string>
#include <utility>

#include "engine/scene/handle.h"

namespace lark {

class Component;
class Object;

/// The state of a house task as the profile carries it, to the cloud and back. The game plays from the task file.
struct Task {
    Task(int taskNumber = 0, bool active = false, bool completed = false, int currentDesign = 0,
         std::string taskid = {})
        : taskid(std::move(taskid)),
          taskNumber(taskNumber),
          Active(active),
          Completed(completed),
          currentSelectedDesign(currentDesign) {}

    bool operator==(const Task&) const = default;

    std::string taskid;
    int taskNumber = 0;
    bool Active = false;  ///< Unlocked.
    bool Completed = false;
    // What a scene of the earliest versions kept of the task beside its state; no save carries them.
    int starsPrice = 0;
    Handle<Component> itemOfTask;
    int currentSelectedDesign = 0;
    Handle<Object> taskObject;
    Handle<Component> taskUI;
};

}  // namespace lark
