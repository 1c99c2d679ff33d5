/*
 * Loads, saves and deletes the lives values under keys made from a name and an id. Retrieve takes
 * the stored values first and falls back on the profile's counts, and Save checks the counts
 * before it writes any key. Both then copy the count and the maximum into the profile, so the
 * stored values win wherever the two differ.
 */
#include "economy/lives/lives_manager_data.h"

#include <fmt/ranges.h>

#include "platform/log.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/ports.h"

namespace lark::Brisolt::Common::Quillmoor::DataPersistance {
namespace {

using platform::Store;

// An empty id leaves the name as it is, while an id of "b" turns "Brisolt.Common.Lives" into
// "Brisolt.Common.Lives.b".
std::string Key(std::string_view name, std::string_view id) {
    return id.empty() ? std::string(name) : fmt::format("{}.{}", name, id);
}

std::optional<DateTime> StoredTime(const std::string& key) {
    return DateTime::ParseTicks(Store::Get().GetString(key));
}

void MirrorIntoProfile(const LivesManagerData& data) {
    CurrentUser& user = CurrentUser::main();
    user.Set(ItemID::life, data.Lives);
    user.Set(ItemID::lifeslot, data.MaxLives);
    user.Save();
}

// Gathers both errors before logging, so one message names them all. Lives above the maximum pass,
// such as 7 of 5.
bool Validate(const LivesManagerData& data) {
    std::vector<std::string_view> errors;
    if (data.MaxLives < 0) errors.emplace_back("MaxLives can't be less than 0");
    if (data.Lives < 0) errors.emplace_back("Lives can't be less than 0");
    if (errors.empty()) return true;
    Log::Error("Can't save LivesManagerData, please fix the following errors: {}", fmt::join(errors, "; "));
    return false;
}

}  // namespace

LivesManagerData LivesManagerDataSettingsRepository::Retrieve(std::string_view id) {
    const Store& store = Store::Get();
    CurrentUser& user = CurrentUser::main();

    LivesManagerData data;
    data.MaxLives = store.GetInt(Key(MAX_LIVES_SAVEKEY, id), user[ItemID::lifeslot]);
    data.Lives = store.GetInt(Key(LIVES_SAVEKEY, id), user[ItemID::life]);

    const auto recoveryStart = StoredTime(Key(RECOVERY_TIME_SAVEKEY, id));
    // A stored start counts only beside a stored count. Without one the count came from the
    // profile, and an old start would credit it with time that was never its own.
    data.RecoveryStartTime = recoveryStart && store.HasKey(Key(LIVES_SAVEKEY, id)) ? *recoveryStart : DateTime::Now();

    if (const auto infiniteStart = StoredTime(Key(INFINITE_LIVES_TIME_SAVEKEY, id))) {
        data.InfiniteLivesStartTime = *infiniteStart;
        data.InfiniteLivesMinutes = store.GetInt(Key(INFINITE_LIVES_MINUTES_SAVEKEY, id));
    }
    MirrorIntoProfile(data);
    return data;
}

void LivesManagerDataSettingsRepository::Save(std::string_view id, const LivesManagerData& data) {
    if (!Validate(data)) return;

    // All five keys are set before the profile is saved, since that save flushes them too.
    Store& store = Store::Get();
    store.SetInt(Key(MAX_LIVES_SAVEKEY, id), data.MaxLives);
    store.SetInt(Key(LIVES_SAVEKEY, id), data.Lives);
    store.SetString(Key(RECOVERY_TIME_SAVEKEY, id), std::to_string(data.RecoveryStartTime.ticks));
    store.SetString(Key(INFINITE_LIVES_TIME_SAVEKEY, id), std::to_string(data.InfiniteLivesStartTime.ticks));
    store.SetInt(Key(INFINITE_LIVES_MINUTES_SAVEKEY, id), data.InfiniteLivesMinutes);

    // The profile's flush takes the keys along, so lives and the coins that bought them are stored as one.
    MirrorIntoProfile(data);
    if (!store.Flush()) Log::Error("Could not save LivesManager {} preferences: {}", id, "the store cannot be written");
    profile_ports::saveOnlineFromHouse();
}

// Leaves the profile alone, so the next Retrieve starts from its counts and the present time. A
// new key must join this list.
void LivesManagerDataSettingsRepository::Reset(std::string_view id) {
    for (const std::string_view name : {MAX_LIVES_SAVEKEY, LIVES_SAVEKEY, RECOVERY_TIME_SAVEKEY,
                                        INFINITE_LIVES_TIME_SAVEKEY, INFINITE_LIVES_MINUTES_SAVEKEY}) {
        Store::Get().DeleteKey(Key(name, id));
    }
}

}  // namespace lark::Brisolt::Common::Quillmoor::DataPersistance
