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
    if (request.headers == Request::Headers::Public) return http;

    if (!request.form) http.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    http.headers.emplace_back("Authorization", "Bearer " + token);
    if (request.headers == Request::Headers::TokenAndAccept) http.headers.emplace_back("Accept", "application/json");
    return http;
}

void LogOutcome(const Request& request, const HttpResponse& response) {
    const bool showsReply = !request.replyIsSecret && !response.body.empty();
    const std::string& detail = showsReply ? response.body : response.error;
    if (response.Ok()) return DebugLog("*** {} correcto , LOG : {} ", request.label, detail);
    if (!request.failureLabel.empty()) return DebugLog("*** {} , LOG : {} ", request.failureLabel, detail);
    DebugLog("*** {} incorrecto , LOG : {} ", request.label, detail);
}

}  // namespace

std::string ApiAddress(std::string_view path) {
    return serverCredentials::URI().append(path);
}

SequenceOf<Endpoint::Reply> Endpoint::Exchange(Request request) {
    std::string token;
    if (request.headers != Request::Headers::Public) {
        const Handle<LoginUser> holder = Scenes::Find<LoginUser>();
        if (!holder) co_return Reply{.withdrawn = true};
        token = co_await LoginUser::AwaitToken(holder);
        if (token.empty()) {
            LogOutcome(request, {.error = "No token"});
            co_return Reply{};
        }
    }

    HttpResponse response;
    do {
        Pending<HttpResponse> answer;
        platform::Http::Get().Send(Build(request, token), answer.Callback());
        response = co_await answer;
    } while (!response.Ok() && ++errorCount < MAX_ERROR_COUNT);

    LogOutcome(request, response);
    co_return response.Ok() ? Reply{std::move(response.body)} : Reply{};
}

}  // namespace lark::Pelmo
