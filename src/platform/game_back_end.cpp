/*
 * Sends the game's requests to the back end as JSON posts and turns the replies into a Response.
 * Authenticate stores the token that a good reply carries in `session_`, and LogEvent sends it as
 * the bearer of later requests, so a session has to be open first. Failed or unreadable replies
 * reach the callback as JSON in `errors`.
 */
#include "platform/game_back_end.h"

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "platform/json_reply.h"
#include "platform/service_address.h"

namespace lark::platform {
namespace {

using Json = nlohmann::json;

GameBackEnd::Response Failure(const std::string& reason) {
    return {.errors = JsonText({{"error", reason}})};
}

GameBackEnd::Response Unreadable(const HttpResponse& response) {
    return Failure(response.Ok() ? "The reply cannot be read" : response.error);
}

Json BodyOf(const HttpResponse& response) {
    return response.Ok() ? ParseReply(response.body) : Json();
}

void Post(const std::string& path, const std::string& bearer, const Json& body, Http::Callback done) {
    HttpRequest request = HttpRequest::PostJson(ServiceAddress("backend") + path, JsonText(body));
    request.headers.emplace_back("Authorization", "Bearer " + bearer);
    request.timeLimit = kAccountTimeLimit;
    Http::Get().Send(std::move(request), std::move(done));
}

}  // namespace

void HttpGameBackEnd::Authenticate(const std::string& accessToken, Callback done) {
    Reset();
    Post("/authenticate", accessToken, Json::object(),
         [this, resets = resets_, done = std::move(done)](const HttpResponse& response) {
             // Each Reset, including the one that begins Authenticate, raises `resets_`. If a
             // request left at 3 and the count is 4 when its reply comes, the reply is stale and
             // must not overwrite the newer state of `session_`.
             if (resets != resets_) return done(Failure("The session was ended meanwhile"));
             const Json reply = BodyOf(response);
             session_ = TextAt(reply, "authToken");
             done(session_.empty() ? Unreadable(response) : Response{.userId = TextAt(reply, "userId")});
         });
}

void HttpGameBackEnd::Reset() {
    session_.clear();
    ++resets_;
}

void HttpGameBackEnd::LogEvent(const std::string& eventKey, const Fields& attributes, Callback done) {
    Json body = Json::object();
    for (const auto& [name, value] : attributes) body[name] = value;
    Post("/events/" + EncodeUrlSegment(eventKey), session_, body,
         [done = std::move(done)](const HttpResponse& response) {
             Json reply = BodyOf(response);
             // A failed request gives a null Json, which this lookup turns into an object with a
             // null "scriptData"; that is no object, so the callback gets the error.
             const Json& data = reply["scriptData"];
             done(data.is_object() ? Response{.scriptData = JsonText(data)} : Unreadable(response));
         });
}

}  // namespace lark::platform
