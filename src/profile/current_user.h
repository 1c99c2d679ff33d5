#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "profile/item_id.h"
#include "profile/task.h"
#include "profile/timed_tasks/daily_spin_task.h"
#include "profile/timed_tasks/life_system_task.h"
#include "profile/timed_tasks/rewarded_spin_task.h"
#include "profile/user.h"

namespace pugi {
class xml_document;
}  // namespace pugi

namespace lark {

/// The player's progress. Change it, then call `Save`:
///
///     CurrentUser& user = CurrentUser::main();
///     if (user[ItemID::coin] >= price) user.Add(ItemID::coin, -price);
///     user.Save();
class CurrentUser final : public User {
public:
    using LifeSystemTask = lark::LifeSystemTask;

    CurrentUser();

    /// Each scene reads the profile anew and a sign-in may replace it, so keep the reference for one call only.
    /// Throws before the first `ProfileAssistant` was created.
    static CurrentUser& main();
    static bool HasMain();
    /// The installed profile, or none, to be kept by whoever must still read it once it is replaced.
    static std::shared_ptr<const CurrentUser> Installed();
    /// Also starts its timed tasks, in place of the last profile's.
    static void SetMain(std::shared_ptr<CurrentUser> user);

    /// An item that was never held starts at its first-start count.
    int operator[](ItemID item);
    /// The same count, without noting the item in the inventory.
    int Peek(ItemID item) const;
    /// Both report a change to analytics, and neither saves.
    void Set(ItemID item, int count);
    void Add(ItemID item, int amount);

    /// A level that was never played starts at zeros.
    void UpdateLevelStatistic(int levelNumber, const std::function<void(LevelStatistic&)>& update);

    /// Whether the two have one level, coin count, account and device.
    bool CompareTo(const CurrentUser& other) const;
    /// Whether nothing was won, bought or spent yet.
    bool IsEmpty() const;

    /// To the device. On return it survives the process being killed.
    void Save();
    /// Whether items, stars, level or statistics changed since it was made, read from the device or saved.
    bool HasUnsavedProgress() const { return savedProgress_ != CurrentProgress(); }

    /// The device form: the `user` element, in a document of its own.
    pugi::xml_document Serialize() const;
    /// From the `user` element of the device form. One that cannot be read is logged and gives a new profile.
    static std::shared_ptr<CurrentUser> Deserialize(pugi::xml_node element);
    /// The cloud form, which has no account, no time of saving, and of each level only the best score.
    std::string SerializeJSON() const;
    static std::shared_ptr<CurrentUser> DeserializeJSON(std::string_view text);

    LifeSystemTask lifeSystem{*this};
    DailySpinTask dailySpin{*this};
    RewardedSpinTask rewardedSpin{*this};

    std::string userID;
    std::string hardwareID;
    std::map<ItemID, int> inventory;
    /// As they were read. Saving writes the task file's states, not these.
    std::vector<Task> tasks;
    int stars = 2;
    /// Taken from `stars` for a purchase that is still open. Both stored forms count them as unspent.
    int heldStars = 0;
    int currentLevel = 1;
    int sessionCount = 0;              ///< Levels started, as of when the profile was read.
    std::optional<DateTime> lastSave;  ///< To or from the cloud, in trusted time.
    int consecutiveWins = 0;

private:
    friend class UserUtils;

    struct Progress {
        bool operator==(const Progress&) const = default;

        int stars;
        int currentLevel;
        int consecutiveWins;
        int edits;
    };

    Progress CurrentProgress() const { return {stars, currentLevel, consecutiveWins, edits_}; }
    void MarkSaved() { savedProgress_ = CurrentProgress(); }

    void Initialize();
    void CountSessions();
    std::vector<Task> TasksToStore() const;

    int edits_ = 0;  ///< Of items and statistics.
    Progress savedProgress_ = CurrentProgress();
};

}  // namespace lark
