#pragma once

#include "house/tasks/individual_task.h"

namespace lark {

class ItemHandler;

/// A task and the piece of furniture in this scene that it furnishes, as the story refers to them.
struct TaskReferences {
    Handle<ItemHandler> itemHandler;
    IndividualTask individualTask;
};

}  // namespace lark
