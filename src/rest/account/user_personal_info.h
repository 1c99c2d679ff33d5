#pragma once

#include <stdexcept>

#include "rest/records/account_records.h"

namespace lark::Pelmo {

/// There is no stored user record to answer from: none has arrived yet, or it cannot be read.
struct NoUserRecord : std::runtime_error {
    NoUserRecord() : std::runtime_error("No user record is stored") {}
};

/// Answers from the stored user record, read afresh each time. Each throws `NoUserRecord` when there is none, so that
/// nothing is done in the name of a player who is not known.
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
