/*
 * Sends lives and pleas as app requests, lists those that came in, and settles them once answered.
 * A request's kind is read from the opening words of its message. The store holds the date and
 * count of the day's gifts, which `Give` checks before it sends, and the ids of settled requests.
 * `Settle` notes an id there before it asks for the deletion, so that `List` can leave the request
 * out and try again if that failed.
 */
#include "online/social/life_requests.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/collections.h"
#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"
#include "online/account/service_calls.h"
#include "platform/json_reply.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/time/online_time_manager.h"

namespace lark::life_requests {
namespace {

using platform::EncodeUrlSegment;
using platform::Store;
using platform::TextAt;

// The receiver tells the kinds apart by these openings, so they are the same in every language.
constexpr std::string_view kGiftOpening = "Your friend ";
constexpr std::string_view kPleaOpening = "Can you send an extra life to ";

constexpr int kGiftsADay = 3;
constexpr std::string_view kDateKey = "DateLimitation";
constexpr std::string_view kCountKey = "DateTimeCounts";
constexpr std::string_view kSettledKey = "SettledRequests";
// Bounds the stored list; beyond it the oldest ids are forgotten.
constexpr size_t kSettledKept = 200;

/// Encoded, so that none holds a comma.
std::vector<std::string> SettledIds() {
    const std::string stored = Store::Get().GetString(kSettledKey);
    const auto ids = SplitList(stored);
    return {ids.begin(), ids.end()};
}

// Does not wait for the result, which is only logged. If it fails, `List` repeats the call for as
// long as the id is among the settled ones.
void Delete(const std::string& id) {
    SocialNetwork::Get().Graph("/" + EncodeUrlSegment(id) + "?method=delete",
                               [](const SocialNetwork::Reply& reply) { Log::Info("{}{}", reply.raw, reply.error); });
}

// Takes one gift from the day's allowance, or gives false and writes nothing. The count holds only
// for the stored date: 3 from yesterday is read as 0, and today's date is stored with 1; 3 from
// today refuses.
bool CountGift() {
    Store& store = Store::Get();
    const std::string& today = OnlineTimeManager::OnlyDate;
    const int given = store.GetString(kDateKey, today) == today ? store.GetInt(kCountKey) : 0;
    if (given >= kGiftsADay) return false;
    store.SetString(kDateKey, today);
    store.SetInt(kCountKey, given + 1);
    // Stored before the message goes out, so that closing the game does not win the gift back.
    store.Flush();
    return true;
}

void Send(const std::string& friendId, std::string message) {
    SocialNetwork::Get().Send(
        {.message = std::move(message), .recipients = {friendId}, .data = "1", .title = "Send a life to your friend"},
        [](const SocialNetwork::Reply& reply) { Log::Info("{}{}", reply.raw, reply.error); });
}

}  // namespace

SequenceOf<std::vector<Request>> List() {
    const SocialNetwork::Reply reply = co_await AskGraph("/me/apprequests");
    if (!reply.error.empty()) {
        Log::Warning("Something went wrong. {}", reply.error);
        co_return {};
    }
    nlohmann::json listing = platform::ParseReply(reply.raw);

    const std::vector<std::string> settled = SettledIds();
    std::vector<Request> requests;
    // On a JSON object that is not const, a missing "data" becomes null, and the loop then runs no
    // rounds.
    for (nlohmann::json& entry : listing["data"]) {
        const std::string id = TextAt(entry, "id");
        const std::string message = TextAt(entry, "message");
        if (id.empty()) continue;
        // The settled ids are stored encoded, so this one must be encoded too before it is
        // compared. Requests with neither opening are passed over and left on the network.
        if (std::ranges::count(settled, EncodeUrlSegment(id)) > 0) {
            Delete(id);  // The first try did not get through.
        } else if (const bool isGift = message.starts_with(kGiftOpening); isGift || message.starts_with(kPleaOpening)) {
            requests.push_back({id, TextAt(entry["from"], "id"), TextAt(entry["from"], "name"),
                                isGift ? Request::Kind::Gift : Request::Kind::Plea});
        }
    }
    co_return requests;
}

void Settle(const std::string& id) {
    std::vector<std::string> settled = SettledIds();
    settled.push_back(EncodeUrlSegment(id));
    // Each call adds one id, so dropping the first is enough to stay at the limit.
    if (settled.size() > kSettledKept) settled.erase(settled.begin());
    Store::Get().SetString(kSettledKey, Utils::Join(settled, ","));
    Delete(id);
}

bool Give(const std::string& friendId) {
    if (!CountGift()) return false;
    // The message must begin with the opening, or the receiver's `List` would not take it for a
    // gift.
    Send(friendId, fmt::format("{}{} has sent you an extra life!", kGiftOpening, CurrentUser::main().name));
    return true;
}

void AskFor(const std::string& friendId) {
    // The name is that of the player who asks, since the friend is the one who reads it. Pleas are
    // not counted against the day's limit.
    Send(friendId, fmt::format("{}{}?", kPleaOpening, CurrentUser::main().name));
}

}  // namespace lark::life_requests
