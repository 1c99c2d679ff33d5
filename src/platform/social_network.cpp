/*
 * Signs the player in to a social service over HTTP and sends the game's requests to it.
 * Initialize reads back an earlier token and LogIn gets a new one; both pass through TakeToken
 * into token_, which Call then puts on requests as a bearer header. Every request goes through
 * Call, whose answer comes later as a Reply with either the raw body or an error. Credentials
 * keeps the token and Store keeps a flag that there is one, so LogIn and LogOut change both.
 */
#include "platform/social_network.h"

#include <nlohmann/json.hpp>

#include "platform/credentials.h"
#include "platform/http.h"
#include "platform/json_reply.h"
#include "platform/service_address.h"
#include "platform/store.h"

namespace lark::platform {
namespace {

using Json = nlohmann::json;

constexpr const char* kTokenKey = "social.token";
/// Asking the keyring may prompt for its password, which a player who never signed in should be spared.
constexpr const char* kHasTokenKey = "SocialSignedIn";

}  // namespace

// A string is taken without its quotes and other kinds go through JsonText, so {"a": "b", "n": 7}
// gives the pairs a, b and n, 7. An error is added last, as one more pair.
Fields SocialNetwork::Reply::Values() const {
    Fields values;
    const Json reply = ParseReply(raw);
    for (const auto& [name, value] : reply.items()) {
        values.emplace_back(name, value.is_string() ? value.get<std::string>() : JsonText(value));
    }
    if (!error.empty()) values.emplace_back("error", error);
    return values;
}

// The callbacks may hold `this`: the host drops them, unanswered, along with this service.

void HttpSocialNetwork::Initialize(std::function<void()> done, HideCallback hidden) {
    if (hidden) hidden_ = std::move(hidden);
    if (state_ == State::Ready) return done();
    starting_.push_back(std::move(done));
    // A load is already under way, and its end will call this done with the others.
    if (state_ == State::Starting) return;
    state_ = Store::Get().HasKey(kHasTokenKey) ? State::Starting : State::Ready;
    if (state_ == State::Ready) return Started();
    Credentials::Get().Load(kTokenKey, [this](const Credentials::Secret& secret) {
        if (secret) TakeToken(*secret);
        // Ready comes before Started, so that a done which asks IsInitialized gets true, and one
        // that calls Initialize again is answered at once.
        state_ = State::Ready;
        Started();
    });
}

void HttpSocialNetwork::Started() {
    for (const auto& done : std::exchange(starting_, {})) done();
}

void HttpSocialNetwork::ActivateApp() {
    Call("/activate", "{}", [](const Reply&) {});
}

// Reads the same three members from a login reply and from the secret that LogIn stored. Without
// both a token and a user id, token_ stays as it was; a permission that is not a text is passed
// over.
void HttpSocialNetwork::TakeToken(std::string_view json) {
    const Json fields = ParseReply(json);
    AccessToken token{TextAt(fields, "access_token"), TextAt(fields, "user_id")};
    if (fields.contains("permissions") && fields.at("permissions").is_array()) {
        for (const Json& granted : fields.at("permissions")) {
            if (granted.is_string()) token.permissions.push_back(granted.get<std::string>());
        }
    }
    if (!token.text.empty() && !token.userId.empty()) token_ = std::move(token);
}

void HttpSocialNetwork::ListAccounts(std::function<void(std::vector<std::string>)> done) {
    Call("/accounts", {}, [done = std::move(done)](const Reply& reply) {
        std::vector<std::string> names;
        Json list = ParseReply(reply.raw);
        // The list is not const, so that a reply object without data gives a null here and the
        // loop runs zero times.
        for (const Json& account : list["data"]) names.push_back(TextAt(account, "name"));
        done(std::move(names));
    });
}

void HttpSocialNetwork::LogIn(const std::string& account, const std::vector<std::string>& permissions, Callback done) {
    const std::string body = JsonText({{"name", account}, {"permissions", permissions}});
    Call("/login", body, [this, done = std::move(done)](const Reply& reply) {
        TakeToken(reply.raw);
        if (token_) {
            Credentials::Get().Set(kTokenKey, JsonText({{"access_token", token_->text},
                                                        {"user_id", token_->userId},
                                                        {"permissions", token_->permissions}}));
            // Without this flag the next run's Initialize would not ask Credentials, and the
            // stored token would stay unread.
            Store::Get().SetInt(kHasTokenKey, 1);
        }
        done({.error = reply.error});
    });
}

void HttpSocialNetwork::LogInWithPublishPermissions(const std::vector<std::string>& permissions) {
    if (token_) Call("/login/publish", JsonText({{"permissions", permissions}}), [](const Reply&) {});
}

void HttpSocialNetwork::LogOut() {
    if (!token_) return;
    // Call reads token_ for its header, so the request is made before the token is dropped. The
    // steps below do not wait for its answer.
    Call("/logout", "{}", [](const Reply&) {});
    token_.reset();
    Credentials::Get().Remove(kTokenKey);
    Store::Get().DeleteKey(kHasTokenKey);
}

void HttpSocialNetwork::Graph(const std::string& path, Callback done) {
    Call("/graph" + path, {}, std::move(done));
}

void HttpSocialNetwork::Send(const AppRequest& request, Callback done) {
    const Json body{
        {"message", request.message}, {"to", request.recipients}, {"data", request.data}, {"title", request.title}};
    Call("/apprequests", JsonText(body), std::move(done));
}

void HttpSocialNetwork::Share(const FeedPost& post, Callback done) {
    const Json body{{"link", post.link},
                    {"name", post.linkName},
                    {"caption", post.linkCaption},
                    {"description", post.linkDescription},
                    {"picture", post.picture}};
    Call("/feed", JsonText(body), std::move(done));
}

// An empty body chooses a GET, which is why ActivateApp and LogOut, with nothing to say, pass "{}"
// to get a POST.
void HttpSocialNetwork::Call(const std::string& path, std::string body, Callback done) const {
    const std::string url = ServiceAddress("social") + path;
    HttpRequest request = body.empty() ? HttpRequest::Get(url) : HttpRequest::PostJson(url, std::move(body));
    request.confidential = true;
    request.timeLimit = kAccountTimeLimit;
    if (token_) request.headers.emplace_back("Authorization", "Bearer " + token_->text);
    Http::Get().Send(std::move(request), [done = std::move(done)](const HttpResponse& response) {
        done(response.Ok() ? Reply{.raw = response.body} : Reply{.error = response.error});
    });
}

}  // namespace lark::platform
