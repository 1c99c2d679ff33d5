#pragma once

#include "engine/scene/object.h"
#include "house/tasks/item.h"
#include "house/tasks/user_progression.h"
#include "profile/task_list.h"

namespace lark {

/// One task as its designer wrote it.
///
///     <Task taskNumber="0" UserProgression="0" itemInformation="living/sofa" starsPrice="1"/>
struct IndividualTask {
    static void Describe(Description<IndividualTask>& type);

    /// `taskID`, or else the item's id.
    std::string TaskId() const;
    /// `taskImage`, or else the item's first design.
    Sprite Picture() const;

    Eventful::UserProgression UserProgression;
    std::string taskID;
    /// Saved states are matched by it: unique over both houses, rising in the order of play, and never changed.
    int taskNumber = Corvale::GameData::TaskData::kNoNumber;
    Sprite taskImage;
    int starsPrice = 0;
    Item itemInformation;
    bool isGeneric = false;
};

/// A designer's help with naming a task after a piece of art named in the older way, "Task - 7 - Table".
struct IndividualTaskHelper {
    /// The second and third parts between hyphens, joined by one, without the first character: "7 - Table". Parts
    /// beyond the third are dropped; a name of fewer parts gives what there is.
    static std::string GetName(std::string_view fullName);
};

}  // namespace lark
