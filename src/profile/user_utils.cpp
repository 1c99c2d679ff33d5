#include "profile/user_utils.h"

#include "platform/store.h"
#include "profile/check_sum.h"
#include "profile/current_user.h"

namespace lark {

using platform::Store;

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
    return std::make_shared<CurrentUser>();
}

void UserUtils::RemoveProfileFromDevice() {
    Store::Get().DeleteKey(userSaveKey);
    Store::Get().DeleteKey(userCheckSumKey);
}

}  // namespace lark
