/*
 * Sends a request and repeats it within a single coroutine until a reply comes or the endpoint's
 * failures reach the limit. The count belongs to the endpoint and is not reset here, so its
 * requests share one allowance. Only the final outcome is logged and returned.
 */
#include "rest/frame/endpoint.h"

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
    // Leaves before the authorization header is added, as a public request is built with an empty
    // token.
    if (request.headers == Request::Headers::Public) return http;

    if (!request.form) http.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    http.headers.emplace_back("Authorization", "Bearer " + token);
    if (request.headers == Request::Headers::TokenAndAccept) http.headers.emplace_back("Accept", "application/json");
    return http;
}

/// A network failure, or a status of 400 or more: any other answer is a reply.
bool Failed(const HttpResponse& response) {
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

SequenceOf<Endpoint::Reply> Endpoint::Exchange(Request request) {
    const bool sendsToken = request.headers != Request::Headers::Public;
    const Handle<LoginUser> holder = sendsToken ? Scenes::Find<LoginUser>() : nullptr;
    if (sendsToken && !holder) co_return Reply{.withdrawn = true};

    HttpResponse response;
    do {
        if (!request.eachTry.empty()) Log::Info("{}", request.eachTry);
        // Each try takes the token that is there by then.
        if (request.waitsForToken) co_await LoginUser::AwaitToken(holder);
        // The `LoginUser` can go away during a wait, so the handle is tested again before its
        // token is read.
        if (sendsToken && !holder) co_return Reply{.withdrawn = true};
        // Each try needs a `Pending` of its own, to be completed by its own answer.
        Pending<HttpResponse> answer;
        platform::Http::Get().Send(Build(request, sendsToken ? holder->AccesToken : ""), answer.Callback());
        response = co_await answer;
    } while (Failed(response) && ++errorCount < MAX_ERROR_COUNT);

    LogOutcome(request, response);
    // The body is moved out, so logging has to come first.
    co_return Failed(response) ? Reply{} : Reply{std::move(response.body)};
}

}  // namespace lark::Pelmo
