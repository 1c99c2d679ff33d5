/*
 * Describes the account replies: tokens, users, the ranking and errors. Scores and times are
 * strings like everything else, so a caller has to convert them before calculating. Each record
 * names its fields again in LARK_JSON_MEMBERS, and the macro sees only what is listed there, so a
 * new field goes in both places.
 */
#pragma once

#include "rest/records/common_records.h"

namespace lark::Pelmo {

struct JsonResponse_LoginSuccessful {
    std::string token_type, expires_in, access_token, refresh_token;
    LARK_JSON_MEMBERS(token_type, expires_in, access_token, refresh_token)
};

struct JsonResponse_RegisterSuccessful {
    std::string name, email, created_at, id;
    LARK_JSON_MEMBERS(name, email, created_at, id)
};

/// What is wrong with the e-mail address.
struct JsonResponse_ErrorOnRegister {
    std::vector<std::string> email;
    LARK_JSON_MEMBERS(email)
};

/// `score` is the sum of the three other scores.
struct JsonResponse_RetrieveUserSuccessful {
    std::string id, name, email, questionsScore, bubbleScore, minigamesScore, score, created_at, drovva, remaining_time;
    LARK_JSON_MEMBERS(id, name, email, questionsScore, bubbleScore, minigamesScore, score, created_at, drovva,
                      remaining_time)
};

// This and the next two are the entries of the lists in JsonResponse_TopTen, and differ only in
// which id they hold.
struct JsonFormat_Questions {
    std::string id, idQuestion, user_id;
    LARK_JSON_MEMBERS(id, idQuestion, user_id)
};

struct JsonFormat_Bubbles {
    std::string id, idBubble, user_id;
    LARK_JSON_MEMBERS(id, idBubble, user_id)
};

struct JsonFormat_MiniGames {
    std::string id, idMinigame, user_id;
    LARK_JSON_MEMBERS(id, idMinigame, user_id)
};

// The fields of JsonResponse_RetrieveUserSuccessful, with `rol` and three lists added.
struct JsonResponse_TopTen {
    std::string id, name, email, questionsScore, bubbleScore, minigamesScore, score, created_at, drovva, remaining_time,
        rol;
    std::vector<JsonFormat_Questions> questions;
    std::vector<JsonFormat_Bubbles> bubbles;
    std::vector<JsonFormat_MiniGames> minigames;
    LARK_JSON_MEMBERS(id, name, email, questionsScore, bubbleScore, minigamesScore, score, created_at, drovva,
                      remaining_time, rol, questions, bubbles, minigames)
};

using JsonResponse_Top = DataList<JsonResponse_TopTen>;
// Has `message` as well as `error`, by way of ErrorReply. The record below holds `error` alone.
struct JsonResponse_ErrorOnLogin : ErrorReply {};
LARK_ERROR_RECORD(JsonResponse_ErrorOnRetrieveUser);

}  // namespace lark::Pelmo
