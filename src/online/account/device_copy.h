#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/task.h"
#include "profile/task_list.h"

namespace lark {

class CurrentUser;

/// The device keeps a player's progress in three places: the profile, the task file and the lives component.
namespace device_copy {

/// The task file's states, which a profile's own list only follows when it is read.
std::vector<Task> Tasks();

/// Equal for copies that have the same level, stars, items, best scores and furniture. Lives and timers, which change
/// by themselves, are left out.
std::string Fingerprint();
std::string FingerprintOf(const CurrentUser& other);

/// Puts the cloud's copy, with the task states it brings, in all three places. The counts of tries, which the cloud
/// does not keep, stay.
void Adopt(std::shared_ptr<CurrentUser> cloud, const std::vector<Corvale::GameData::TaskData>& states);
/// A new player's profile, in a worn house.
void StartAfresh();

}  // namespace device_copy
}  // namespace lark
