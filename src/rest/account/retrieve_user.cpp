#include "rest/account/retrieve_user.h"

#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"
#include "rest/records/account_records.h"

namespace lark::Pelmo {

Sequence RetrieveUser::IESRetrieveUser() {
    return Sync(*this,
                {.success = "*** Retrieve user correcto , LOG : {0} ",
                 .failure = "*** Retrieve user incorrecto , LOG : {0} ",
                 .url = address_},
                TriesOf(*this, &RetrieveUser::IESRetrieveUser), &RetrieveUser::GetUserData);
}

bool RetrieveUser::GetUserData(std::string_view json) {
    const auto check = [](const JsonTree& reply) { Read<JsonResponse_RetrieveUserSuccessful>(reply); };
    bool unreadable = false;
    const ReplyReader reader{.exception = "*** Exception at GetUserData :: ",
                             .refusal = "*** Error at GetUserData : {0}",
                             .marker = "user_id",
                             .unreadable = &unreadable};
    // The player's name and scores are read from the stored record: a reply that cannot be read does not replace it.
    return reader.Accept(json, check) && !unreadable && JsonUtilities::WriteUserInfo(json);
}

}  // namespace lark::Pelmo
