#pragma once

#include <string>

namespace lark {

class CurrentUser;

enum class Choice { Cloud, Device, Ask, Canceled };

/// Which copy a connection goes on with, as far as that can be told without the player. Both task lists must be
/// up to date.
Choice GetActualUser(const CurrentUser& offlineUser, const CurrentUser& onlineUser, bool deviceHasUnsentProgress);

/// One copy as the conflict dialog shows it: where it is, when it was saved, its level and what it holds.
std::string DescribeCopy(const std::string& place, const CurrentUser& user, int level);

}  // namespace lark
