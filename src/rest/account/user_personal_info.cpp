#include "rest/account/user_personal_info.h"

#include "rest/files/json_file.h"
#include "rest/files/json_utilities.h"

namespace lark::Pelmo {

JsonResponse_RetrieveUserSuccessful UserPersonalInfo::Stored() {
    JsonResponse_RetrieveUserSuccessful user;
    ReadJsonFile(JsonUtilities::UserDataFile, [&](const JsonTree& tree) { ReadIfPresent(tree, user); });
    return user;
}

}  // namespace lark::Pelmo
