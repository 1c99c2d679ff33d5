/*
 * Binds a task's markup attributes to its fields, and falls back on the item for an id or picture
 * that the designer left out.
 */
#include "house/tasks/individual_task.h"

#include "engine/scene/description.h"

namespace lark {

void IndividualTask::Describe(Description<IndividualTask>& type) {
    type.Field("UserProgression", &IndividualTask::UserProgression)
        .Field("name", &IndividualTask::name)
        .Field("taskID", &IndividualTask::taskID)
        .Field("taskNumber", &IndividualTask::taskNumber)
        .Field("taskImage", &IndividualTask::taskImage)
        .Field("starsPrice", &IndividualTask::starsPrice)
        .Field("itemInformation", &IndividualTask::itemInformation)
        .Field("isGeneric", &IndividualTask::isGeneric);
}

std::string IndividualTask::TaskId() const {
    return taskID.empty() ? itemInformation.id : taskID;
}

Sprite IndividualTask::Picture() const {
    // The worn look is at index 0, so the first design is at 1. An item with fewer than two looks
    // gives back the empty taskImage.
    if (taskImage || itemInformation.items.size() < 2) return taskImage;
    return itemInformation.items[1].thumbnail;
}

}  // namespace lark
