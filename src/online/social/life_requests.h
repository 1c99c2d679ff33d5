#pragma once

#include <string>
#include <vector>

#include "engine/sequence/sequence.h"

/// The lives that friends give and ask for, which travel as the social network's app requests.
namespace lark::life_requests {

struct Request {
    enum class Kind { Gift, Plea };

    std::string id;
    std::string senderId;
    std::string senderName;
    Kind kind = Kind::Gift;
};

/// Those that wait for an answer. A failure is logged and gives none.
SequenceOf<std::vector<Request>> List();
/// Deletes a request. It is also noted in the store, whose next flush keeps it from ever being listed again.
void Settle(const std::string& id);

/// These two tell the player only of a failure. `Give` is false, and sends nothing, once the day's lives are given.
bool Give(const std::string& friendId);
void AskFor(const std::string& friendId);

}  // namespace lark::life_requests
