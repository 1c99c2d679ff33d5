#include "profile/user.h"

#include <algorithm>
#include <limits>

#include "core/collections.h"

namespace lark {

int User::level() const {
    const auto highest =
        std::find_if(sessions.rbegin(), sessions.rend(), [](const auto& entry) { return entry.second.complete(); });
    return highest == sessions.rend() ? 1 : std::min(highest->first, std::numeric_limits<int>::max() - 1) + 1;
}

int User::GetScore(int levelNumber) const {
    return Utils::Get(sessions, levelNumber).bestScore;
}

}  // namespace lark
