/*
 * Moves raw text between the client and its two stores, and clears it by lists of names. Reading,
 * writing and deleting each compare the name with `UserKeyChainFile`: that one goes to the
 * credential store, all others to the data directory. The three tests must agree, or an entry
 * would be written to one store and looked for in the other.
 */
#include "rest/files/json_utilities.h"

#include "platform/credentials.h"
#include "platform/files.h"
#include "platform/log.h"

namespace lark::Pelmo {

using platform::Credentials;
using platform::Files;

void JsonUtilities::DeleteUserData() {
    Delete({UserKeyChainFile, UserCredentialsFile, UserAnswersFile, BurstedBubblesFile, WinMinigameFile, UserDataFile,
            UserCatalogOfDynamicMinigamesFile, UserMiniGameByIDFile, UserDynamicMiniGamesFile, LocalUserAnswersFile,
            LocalBurstedBubblesFile, LocalWinMinigameFile});
}

void JsonUtilities::DeleteUserSessionFiles() {
    Delete({UserKeyChainFile,
            UserCredentialsFile,
            UserAnswersFile,
            BurstedBubblesFile,
            WinMinigameFile,
            UserDataFile,
            LocalUserAnswersFile,
            LocalBurstedBubblesFile,
            LocalWinMinigameFile,
            UserCatalogOfDynamicMinigamesFile,
            UserMiniGameByIDFile,
            UserDynamicMiniGamesFile,
            UserDynamicMiniGameByIDFile,
            TargetDynamicMiniGameFile,
            VideosFile,
            VideoFile,
            VendorsFile,
            LocationsFile,
            ToursFile,
            TourLocationsFile,
            NotificationFile});
}

bool JsonUtilities::WriteText(const std::string& name, Json json) {
    if (name != UserKeyChainFile) return Files::Get().Replace(name, json);
    Credentials::Get().Set(name, std::string(json));
    return true;
}

JsonUtilities::Stored JsonUtilities::ReadText(const std::string& name) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    Stored text = name == UserKeyChainFile ? Credentials::Get().Known(name) : Files::Get().Read(name);
    // The mark is dropped from the copy returned, not from what is stored: a text of the three
    // mark bytes and "{}" comes back as "{}". A missing entry stays empty, which differs from an
    // entry with no text.
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

void JsonUtilities::Delete(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        if (name == UserKeyChainFile) {
            Credentials::Get().Remove(name);
        } else {
            Files::Get().Remove(name);
            // A copy set aside as damaged is the same player's data, and goes with it.
            for (int number = 1;; ++number) {
                // Numbers are tried from 1 up to the first gap. With copies 1 and 2 present, both
                // are removed and the test for 3 ends the loop, so the numbering has to be without
                // holes.
                const std::string aside = fmt::format("{}.damaged-{}", name, number);
                if (!Files::Get().Exists(aside)) break;
                Files::Get().Remove(aside);
            }
        }
    }
}

}  // namespace lark::Pelmo
