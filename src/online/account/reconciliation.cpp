#include "online/account/reconciliation.h"

#include "core/localization_assistant.h"
#include "core/utils.h"
#include "engine/text/rich_text.h"
#include "profile/current_user.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

/// The first stars furnish a sofa before any level is won.
bool HasNothingToLose(const CurrentUser& user) {
    return user.IsEmpty() && std::ranges::none_of(user.tasks, &Task::Completed);
}

std::string UpperCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

Choice GetActualUser(const CurrentUser& offlineUser, const CurrentUser& onlineUser, bool deviceHasUnsentProgress) {
    if (offlineUser.userID.empty()) {
        // An account that has never saved offers nothing, and taking it would leave the house of a game that is gone.
        if (HasNothingToLose(onlineUser)) return Choice::Device;
        return HasNothingToLose(offlineUser) ? Choice::Cloud : Choice::Ask;
    }
    if (!offlineUser.CompareTo(onlineUser)) return Choice::Ask;
    // Both came from this device. The times are from two clocks, and say nothing of what was never uploaded.
    const bool deviceIsLater =
        offlineUser.lastSave && onlineUser.lastSave && offlineUser.lastSave > onlineUser.lastSave;
    return deviceIsLater || deviceHasUnsentProgress ? Choice::Device : Choice::Cloud;
}

std::string DescribeCopy(const std::string& place, const CurrentUser& user, int level) {
    SetInlineSprite("IL_Gem", "ui/coin");
    SetInlineSprite("IL_Spin", "ui/spin");
    SetInlineSprite("IL_Life", "ui/heart");
    return Utils::FormatText(
        "{0} ({1})\n{2}\n<sprite name=\"IL_Gem\">{3} <sprite name=\"IL_Spin\">{4} <sprite name=\"IL_Life\">{5}",
        UpperCase(place), user.lastSave ? (*user.lastSave + TrueTime::timeZone).ToString("dd.MM.yyyy HH:mm") : "-",
        Utils::ReplaceAll(Phrase("level"), "{level}", std::to_string(level)), user.Peek(ItemID::coin),
        user.Peek(ItemID::spin), user.Peek(ItemID::life));
}

}  // namespace lark
