/*
 * Rewrites the records it holds in place, replacing their numbers, names and poses.
 */
#include "house/story/individual_task_helper.h"

#include <algorithm>

#include <fmt/format.h>

namespace lark {

void IndividualTaskHelper::SetTaskNumberAndName() {
    for (size_t i = 0; i < tasksToFix.size(); ++i) {
        tasksToFix[i].taskNumber = static_cast<int>(i);
        tasksToFix[i].taskID = GetName(tasksToFix[i].name);
    }
}

void IndividualTaskHelper::SetPoseToNeutral() {
    for (Conversation& conversation : conversationsToFix) {
        for (DialogueElement& line : conversation.dialogues) line.characterPose = CharacterPoses::Neutral;
    }
}

std::string IndividualTaskHelper::GetName(std::string_view fullName) {
    std::vector<std::string_view> parts;
    // "12 - 7 - Table" splits into "12 ", " 7 " and " Table".
    for (size_t start = 0; start <= fullName.size();) {
        const size_t end = std::min(fullName.find('-', start), fullName.size());
        parts.push_back(fullName.substr(start, end - start));
        start = end + 1;
    }
    std::string name;
    if (parts.size() > 1) name = parts[1];
    if (parts.size() > 2) name = fmt::format("{}-{}", name, parts[2]);
    // Here " 7 - Table" loses its leading space. An empty name is returned as it is, because
    // substr(1) would throw on it.
    return name.empty() ? name : name.substr(1);
}

}  // namespace lark
