/*
 * Makes one try of a request per call and leaves any repetition to the caller's `again`, which
 * starts a new run. The run that failed then ends withdrawn, so that of a chain of runs only the
 * last one reports. `Sync` builds on this: it passes a reply to a reader and then raises one of
 * two events.
 */
#include "rest/frame/exchange.h"

#include "engine/scene/scenes.h"
#include "engine/sequence/pending.h"
#include "platform/http.h"
#include "rest/account/login_user.h"
#include "rest/frame/reply_reader.h"
#include "rest/frame/server_credentials.h"

namespace lark::Pelmo {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

HttpRequest Build(const Request& request, const std::string& token) {
    HttpRequest http = request.form ? HttpRequest::PostForm(request.url, *request.form) : HttpRequest::Get(request.url);
    // The forms that go without a token are those that hold a password.
    http.confidential = request.form.has_value();
    if (request.headers == Request::Headers::Public) return http;

    if (!request.form) http.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    http.headers.emplace_back("Authorization", "Bearer " + token);
    if (request.headers == Request::Headers::TokenAndAccept) http.headers.emplace_back("Accept", "application/json");
    return http;
}

/// A network failure, or a status of 400 or more: any other answer is a reply.
bool Failed(const HttpResponse& response) {
    // With no network failure, a 302 is thus a reply and a 404 a failure.
    return response.failure != HttpResponse::Failure::None || response.status >= 400;
}

void LogOutcome(const Request& request, const HttpResponse& response) {
    const std::string detail = request.replyIsSecret ? "" : response.body;
    DebugLine(Failed(response) ? request.failure : request.success, detail);
}

}  // namespace

std::string ApiAddress(std::string_view path) {
    return serverCredentials::URI().append(path);
}

SequenceOf<Reply> Exchange(Request request, Tries tries) {
    if (!request.eachTry.empty()) Log::Info("{}", request.eachTry);
    const bool sendsToken = request.headers != Request::Headers::Public;
    // The wait comes before the lookup below, so that the holder and its token are those present
    // after it.
    if (request.waitsForToken) co_await LoginUser::AwaitToken(Scenes::Find<LoginUser>());
    // The token is the one there is as the request is built.
    const Handle<LoginUser> holder = sendsToken ? Scenes::Find<LoginUser>() : nullptr;
    if (sendsToken && !holder) co_return Reply{.withdrawn = true};

    Pending<HttpResponse> answer;
    platform::Http::Get().Send(Build(request, sendsToken ? holder->AccesToken : ""), answer.Callback());
    const HttpResponse response = co_await answer;
    // The count is a reference to the endpoint's own, so the endpoint must still exist when the
    // answer comes. With a limit of 5, a failure that makes it 4 starts another run, and one that
    // makes it 5 falls through to be logged and reported.
    if (Failed(response) && ++tries.errorCount < tries.limit) {
        tries.again();
        co_return Reply{.withdrawn = true};
    }
    LogOutcome(request, response);
    // An empty body still counts as a reply: `text` then holds an empty string, whereas after a
    // failure it holds nothing.
    co_return Failed(response) ? Reply{} : Reply{std::move(response.body)};
}

// Both events are held by reference across the wait, so they have to outlive the request.
Sequence Sync(Request request, Tries tries, std::function<void(std::string_view)> read, OnSyncSuccesfull& success,
              OnSyncSuccesfull& error) {
    const Reply reply = co_await Exchange(std::move(request), std::move(tries));
    if (reply.withdrawn) co_return;
    // The reader runs before the event, so listeners find its work already done.
    if (reply.text) read(*reply.text);
    (reply.text ? success : error).Invoke();
}

}  // namespace lark::Pelmo
