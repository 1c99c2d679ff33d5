#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "house/story/conversation.h"
#include "house/tasks/individual_task.h"

namespace lark {

/// A designer's help with task records and conversations. `larkhollow-tool content` runs it on a copy of a file;
/// the game never does.
struct IndividualTaskHelper {
    /// Numbers the tasks in their order from 0, and names each after the art it was authored under.
    void SetTaskNumberAndName();
    /// Every line of every conversation gets the neutral pose.
    void SetPoseToNeutral();

    /// The second and third parts between hyphens, joined by one, without the first character: "7 - Table". Parts
    /// beyond the third are dropped; a name of fewer parts gives what there is.
    static std::string GetName(std::string_view fullName);

    std::vector<IndividualTask> tasksToFix;
    std::vector<Conversation> conversationsToFix;
};

}  // namespace lark
