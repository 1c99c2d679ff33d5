#include "profile/user_utils.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/store.h"
#include "profile/check_sum.h"
#include "profile/current_user.h"

namespace lark {
namespace {

using platform::Store;

/// In the store itself: the flush that overwrites the damaged text then cannot succeed without writing its copy.
void KeepAside(const std::string& text) {
    Store& store = Store::Get();
    std::string key;
    for (int number = 1; key.empty() || (store.HasKey(key) && store.GetString(key) != text); ++number) {
        key = fmt::format("{}.damaged-{}", UserUtils::userSaveKey, number);
    }
    store.SetString(key, text);
    store.Flush();
    Log::Error("The stored profile is damaged. It is kept under '{}', and a fresh one is used", key);
}

}  // namespace

void UserUtils::WriteProfileOnDevice(CurrentUser& profile) {
    Store& store = Store::Get();
    std::string text = profile.Serialize();
    store.SetString(userCheckSumKey, Utils::CheckSumText(text));
    store.SetString(userSaveKey, std::move(text));
    store.Flush();
    profile.MarkSaved();
}

std::shared_ptr<CurrentUser> UserUtils::ReadProfileFromDevice() {
    const Store& store = Store::Get();
    if (!store.HasKey(userSaveKey)) return std::make_shared<CurrentUser>();

    const std::string text = store.GetString(userSaveKey);
    if (store.GetString(userCheckSumKey) == Utils::CheckSumText(text)) {
        if (auto profile = CurrentUser::Deserialize(text)) {
            profile->MarkSaved();
            return profile;
        }
    }
    KeepAside(text);
    return std::make_shared<CurrentUser>();
}

void UserUtils::RemoveProfileFromDevice() {
    Store::Get().DeleteKey(userSaveKey);
    Store::Get().DeleteKey(userCheckSumKey);
}

}  // namespace lark
