#pragma once

#include "rest/records/account_records.h"

namespace lark::Pelmo {

/// Answers from the stored user record, read afresh each time. Without one, texts are empty and numbers 0.
class UserPersonalInfo {
public:
    static std::string UserName() { return Stored().name; }
    static std::string UserMail() { return Stored().email; }
    static std::string UserID() { return std::to_string(ToInt(Stored().id)); }
    static std::string UserDrovva() { return std::to_string(ToInt(Stored().drovva)); }
    static std::string UserTimeLeft() { return std::to_string(ToInt(Stored().remaining_time)); }
    static int UserQuestionsScore() { return ToInt(Stored().questionsScore); }
    static int UserBubblesScore() { return ToInt(Stored().bubbleScore); }
    static int UserMinigameScore() { return ToInt(Stored().minigamesScore); }
    static int UserTotalScore() { return ToInt(Stored().score); }

private:
    static JsonResponse_RetrieveUserSuccessful Stored();
};

}  // namespace lark::Pelmo
