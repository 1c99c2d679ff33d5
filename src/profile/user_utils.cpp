#include "profile/user_utils.h"

#include <sstream>

#include <pugixml.hpp>

#include "platform/log.h"
#include "platform/store.h"
#include "profile/check_sum.h"
#include "profile/current_user.h"
#include "profile/stored_text.h"

namespace lark {

using platform::Store;

std::string UserUtils::TextOf(const CurrentUser& profile) {
    std::ostringstream text;
    profile.Serialize().document_element().print(text, "  ", pugi::format_indent);
    return std::string(Trim(text.view()));
}

void UserUtils::WriteProfileOnDevice(CurrentUser& profile) {
    Store& store = Store::Get();
    std::string text = TextOf(profile);
    store.SetString(userCheckSumKey, Utils::CheckSumText(text));
    store.SetString(userSaveKey, std::move(text));
    store.Flush();
    profile.MarkSaved();
}

std::shared_ptr<CurrentUser> UserUtils::ReadProfileFromDevice() {
    const Store& store = Store::Get();
    if (!store.HasKey(userSaveKey)) return std::make_shared<CurrentUser>();

    const std::string text = store.GetString(userSaveKey);
    if (store.GetString(userCheckSumKey) != Utils::CheckSumText(text)) return std::make_shared<CurrentUser>();

    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        // Told, but the game starts all the same: left to end the read, it would end every start of the game.
        Log::Error("The profile cannot be read: {}", parsed.description());
        return std::make_shared<CurrentUser>();
    }
    auto profile = CurrentUser::Deserialize(document.document_element());
    profile->MarkSaved();
    return profile;
}

void UserUtils::RemoveProfileFromDevice() {
    Store::Get().DeleteKey(userSaveKey);
    Store::Get().DeleteKey(userCheckSumKey);
}

}  // namespace lark
