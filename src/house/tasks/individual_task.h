#pragma once

#include "engine/scene/object.h"
#include "house/tasks/item.h"
#include "house/tasks/iup_sortable.h"
#include "house/tasks/user_progression.h"
#include "profile/task_list.h"

namespace lark {

/// One task as its designer wrote it.
///
///     <Task taskNumber="0" UserProgression="0" itemInformation="living/sofa" starsPrice="1"/>
struct IndividualTask final : IUPSortable {
    static void Describe(Description<IndividualTask>& type);

    uint64_t GetID() const override { return UserProgression.ID; }
    uint8_t GetCalls() const override { return UserProgression.Calls; }
    void SetUserProgID(uint64_t id) override { UserProgression.ID = id; }
    const IUPSortable& GetSelf() const override { return *this; }

    /// `taskID`, or else the item's id.
    std::string TaskId() const;
    /// `taskImage`, or else the item's first design.
    Sprite Picture() const;

    Eventful::UserProgression UserProgression;
    /// The name its art was authored under, "Task - 7 - Table", from which a designer's tool may name it.
    std::string name;
    std::string taskID;
    /// Saved states are matched by it: unique over both houses, rising in the order of play, and never changed.
    int taskNumber = Corvale::GameData::TaskData::kNoNumber;
    Sprite taskImage;
    int starsPrice = 0;
    Item itemInformation;
    bool isGeneric = false;
};

}  // namespace lark
