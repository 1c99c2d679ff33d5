#include "house/tasks/individual_task.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/description.h"

namespace lark {

void IndividualTask::Describe(Description<IndividualTask>& type) {
    type.Field("UserProgression", &IndividualTask::UserProgression)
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

std::string IndividualTaskHelper::GetName(std::string_view fullName) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= fullName.size();) {
        const size_t end = std::min(fullName.find('-', start), fullName.size());
        parts.push_back(fullName.substr(start, end - start));
        start = end + 1;
    }
    std::string name;
    if (parts.size() > 1) name = parts[1];
    if (parts.size() > 2) name = fmt::format("{}-{}", name, parts[2]);
    return name.empty() ? name : name.substr(1);
}

Sprite IndividualTask::Picture() const {
    if (taskImage || itemInformation.items.size() < 2) return taskImage;
    return itemInformation.items[1].thumbnail;
}

}  // namespace lark
