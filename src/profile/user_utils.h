#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lark {

class CurrentUser;

/// The profile in the settings store: its text and that text's checksum, always written together.
class UserUtils {
public:
    static constexpr std::string_view userSaveKey = "currentUser";
    static constexpr std::string_view userCheckSumKey = "currentUser@";

    /// A failure is logged and leaves the stored profile as it was; the next flush of the store tries again.
    static void WriteProfileOnDevice(CurrentUser& profile);
    /// Never null, and starts no timed task. A text that fails its checksum gives a fresh profile and is left as it is
    /// stored, until the next save writes over it.
    static std::shared_ptr<CurrentUser> ReadProfileFromDevice();
    /// Does not flush.
    static void RemoveProfileFromDevice();
    /// The text that is stored: the profile's element without a declaration, two blanks to a level.
    static std::string TextOf(const CurrentUser& profile);
};

}  // namespace lark
