/*
 * Keeps the one installed profile and the rules for changing it. SetMain installs a profile and
 * schedules its timed tasks, and `main` hands it out or throws if there is none. Add works through
 * Set, which counts the edit and reports it to analytics. An item missing from the inventory is
 * read as its first-start count.
 */
#include "profile/current_user.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/analytics_ports.h"
#include "engine/run_reset.h"
#include "engine/scene/names.h"
#include "platform/device.h"
#include "profile/ports.h"
#include "profile/profile_assistant.h"
#include "profile/time/true_time.h"
#include "profile/user_utils.h"

namespace lark {
namespace {

std::shared_ptr<CurrentUser> installed;
const RunReset kForgetUser{[] { installed.reset(); }};

// Stops at the limits instead of wrapping: 2147483648 becomes 2147483647.
int Saturate(int64_t count) {
    return static_cast<int>(
        std::clamp<int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

CurrentUser::CurrentUser() : hardwareID(platform::Device::Get().UniqueId()), tasks(profile_ports::beginningTasks()) {}

CurrentUser& CurrentUser::main() {
    if (!installed) throw std::logic_error("The profile is used before a ProfileAssistant has read it");
    return *installed;
}

bool CurrentUser::HasMain() {
    return installed != nullptr;
}

std::shared_ptr<const CurrentUser> CurrentUser::Installed() {
    return installed;
}

void CurrentUser::SetMain(std::shared_ptr<CurrentUser> user) {
    installed = std::move(user);
    // Null is allowed and leaves no profile installed.
    if (installed) installed->Initialize();
}

void CurrentUser::Initialize() {
    TrueTime::Schedule(lifeSystem);
    TrueTime::Schedule(dailySpin);
    TrueTime::Schedule(rewardedSpin);
}

int CurrentUser::operator[](ItemID item) {
    const int count = Peek(item);
    // Between scenes the first-start counts are unknown, and a 0 noted then would stay for good.
    if (ProfileAssistant::main) inventory.try_emplace(item, count);
    return count;
}

int CurrentUser::Peek(ItemID item) const {
    const auto held = inventory.find(item);
    return held != inventory.end() ? held->second : ProfileAssistant::FirstStartCount(item);
}

void CurrentUser::Set(ItemID item, int count) {
    // In 64 bits, since going from -1 to 2147483647 is a change of 2147483648, too large for an
    // int.
    const int64_t change = int64_t{count} - (*this)[item];
    // Stored even when nothing changes, so the item is in the inventory from now on. Only a real
    // change counts as an edit and is reported.
    inventory[item] = count;
    if (change == 0) return;
    ++edits_;
    analytics::Event(
        "Item Count Changed", static_cast<float>(change),
        {fmt::format("ItemID:{}", EnumName(item)), fmt::format("Balance:{}", change), fmt::format("Total:{}", count)});
}

void CurrentUser::Add(ItemID item, int amount) {
    Set(item, Saturate(int64_t{amount} + (*this)[item]));
}

void CurrentUser::UpdateLevelStatistic(int levelNumber, const std::function<void(LevelStatistic&)>& update) {
    update(sessions[levelNumber]);
    // Counted without a comparison, so an update that changes nothing still leaves the profile
    // unsaved.
    ++edits_;
}

bool CurrentUser::CompareTo(const CurrentUser& other) const {
    // An empty inventory on either side says nothing about coins, so it does not count as a
    // difference.
    const bool coinsAgree =
        inventory.empty() || other.inventory.empty() || Peek(ItemID::coin) == other.Peek(ItemID::coin);
    return currentLevel == other.currentLevel && coinsAgree && userID == other.userID && hardwareID == other.hardwareID;
}

bool CurrentUser::IsEmpty() const {
    // An empty inventory passes, and so does one that holds only first-start counts.
    return level() <= 1 && std::ranges::all_of(inventory, [](const auto& entry) {
               return entry.second == ProfileAssistant::FirstStartCount(entry.first);
           });
}

void CurrentUser::Save() {
    UserUtils::WriteProfileOnDevice(*this);
}

void CurrentUser::CountSessions() {
    int64_t total = 0;
    // Added up in 64 bits and cut to the range of an int only at the end.
    for (const auto& [level, statistic] : sessions) total += statistic.totalCount;
    sessionCount = Saturate(total);
}

std::vector<Task> CurrentUser::TasksToStore() const {
    const auto states = profile_ports::taskStates();
    // An empty list would wipe the only other copy of the house.
    if (!states) return tasks;

    std::vector<Task> stored;
    for (const auto& state : *states) {
        stored.push_back({state.taskNumber, state.unlocked, state.completed, state.selectedDesign});
    }
    return stored;
}

}  // namespace lark
