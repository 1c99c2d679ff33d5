#include "rest/account/user_personal_info.h"

#include "platform/files.h"
#include "rest/files/json_utilities.h"

namespace lark::Pelmo {

JsonResponse_RetrieveUserSuccessful UserPersonalInfo::Stored() {
    // A question leaves the record where it is, damaged or not: the next accepted reply replaces it.
    const auto text = platform::Files::Get().Read(JsonUtilities::UserDataFile);
    if (!text) throw NoUserRecord();
    try {
        const JsonTree tree = JsonTree::Parse(*text);
        if (tree.kind != JsonTree::Kind::Object) throw NoUserRecord();
        JsonResponse_RetrieveUserSuccessful user;
        ReadIfPresent(tree, user);
        return user;
    } catch (const JsonError&) {
        throw NoUserRecord();
    }
}

}  // namespace lark::Pelmo
