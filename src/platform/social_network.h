#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/service.h"
#include "platform/url.h"

namespace lark::platform {

/// The network on which the player has an account and friends. Every callback is called exactly once, from a later
/// `Host::Poll`, and with an error after a time limit.
class SocialNetwork : public Service<SocialNetwork> {
public:
    struct AccessToken {
        std::string text;
        std::string userId;
        /// Those the player granted.
        std::vector<std::string> permissions;
    };

    struct Reply {
        /// The members of a JSON reply, each as a text.
        Fields Values() const;

        std::string error;
        std::string raw;
    };

    struct AppRequest {
        std::string message;
        /// With none, the network chooses whom to invite.
        std::vector<std::string> recipients;
        std::string data;
        std::string title;
    };

    struct FeedPost {
        std::string link;
        std::string linkName;
        std::string linkCaption;
        std::string linkDescription;
        std::string picture;
    };

    using Callback = std::function<void(const Reply&)>;
    /// Told false when the network's own screens cover the game, and true when it is shown again.
    using HideCallback = std::function<void(bool isGameShown)>;

    /// Brings back the sign-in of an earlier run, if there was one. `done` is called once the start has ended, ready
    /// or not: at once when there is nothing to wait for. A `hidden` given is kept for the rest of the run.
    virtual void Initialize(std::function<void()> done, HideCallback hidden = {}) = 0;
    virtual bool IsInitialized() const = 0;
    /// Tells the network that the game is open, for its count of the game's use. Nothing answers.
    virtual void ActivateApp() = 0;
    virtual const std::optional<AccessToken>& token() const = 0;
    bool IsLoggedIn() const { return token().has_value(); }

    /// The names that the sign-in sheet offers; none after a failure.
    virtual void ListAccounts(std::function<void(std::vector<std::string>)> done) = 0;
    /// A name that is new makes an account. The reply holds an error or nothing: the token goes to `token`.
    virtual void LogIn(const std::string& account, const std::vector<std::string>& permissions, Callback done) = 0;
    virtual void LogOut() = 0;
    /// Asks the signed-in player to let the game publish too. Nothing answers.
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions) = 0;

    /// A GET of a Graph path such as "/me/apprequests". An id in it must have passed through `EncodeUrlSegment`.
    virtual void Graph(const std::string& path, Callback done) = 0;
    virtual void Send(const AppRequest& request, Callback done) = 0;
    virtual void Share(const FeedPost& post, Callback done) = 0;

    /// The network's own screen has come over the game, or gone. Gives whether a hide callback heard of it.
    bool TellGameShown(bool isGameShown) const {
        if (hidden_) hidden_(isGameShown);
        return static_cast<bool>(hidden_);
    }

protected:
    HideCallback hidden_;
};

/// Talks to `ServiceAddress("social")`, and keeps the token with `Credentials`.
class HttpSocialNetwork final : public SocialNetwork {
public:
    void Initialize(std::function<void()> done, HideCallback hidden = {}) override;
    bool IsInitialized() const override { return state_ == State::Ready; }
    void ActivateApp() override;
    const std::optional<AccessToken>& token() const override { return token_; }
    void ListAccounts(std::function<void(std::vector<std::string>)> done) override;
    void LogIn(const std::string& account, const std::vector<std::string>& permissions, Callback done) override;
    void LogOut() override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions) override;
    void Graph(const std::string& path, Callback done) override;
    void Send(const AppRequest& request, Callback done) override;
    void Share(const FeedPost& post, Callback done) override;

private:
    enum class State { Cold, Starting, Ready };

    /// A GET when there is no body.
    void Call(const std::string& path, std::string body, Callback done) const;
    void TakeToken(std::string_view json);
    void Started();

    std::vector<std::function<void()>> starting_;
    State state_ = State::Cold;
    std::optional<AccessToken> token_;
};

}  // namespace lark::platform
