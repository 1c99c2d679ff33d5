#include "rest/account/user_personal_info.h"

#include "rest/files/json_file.h"
#include "rest/files/json_utilities.h"

namespace lark::Pelmo {

JsonResponse_RetrieveUserSuccessful UserPersonalInfo::Stored() {
    std::optional<JsonResponse_RetrieveUserSuccessful> user;
    ReadJsonFile(JsonUtilities::UserDataFile, [&](const JsonTree& tree) {
        JsonResponse_RetrieveUserSuccessful read;
        ReadIfPresent(tree, read);
        user = std::move(read);
    });
    if (!user) throw NoUserRecord();
    return *user;
}

}  // namespace lark::Pelmo
