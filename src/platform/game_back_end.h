#pragma once

#include <functional>
#include <string>

#include "platform/service.h"
#include "platform/url.h"

namespace lark::platform {

/// The hosted service that keeps the players' profiles. Every callback is called exactly once, from a later
/// `Host::Poll`, and with errors after a time limit.
class GameBackEnd : public Service<GameBackEnd> {
public:
    struct Response {
        bool HasErrors() const { return !errors.empty(); }

        std::string errors;      ///< As JSON.
        std::string userId;      ///< Of an authentication.
        std::string scriptData;  ///< Of an event: a JSON object.
    };

    using Callback = std::function<void(const Response&)>;

    /// Begins a session, in place of any other, for whoever holds this token of the social network.
    virtual void Authenticate(const std::string& accessToken, Callback done) = 0;
    /// Ends the session, and any that is still being opened.
    virtual void Reset() = 0;
    /// Runs the back end's script of that name.
    virtual void LogEvent(const std::string& eventKey, const Fields& attributes, Callback done) = 0;
};

/// Talks to `ServiceAddress("backend")`. The session lives in memory only.
class HttpGameBackEnd final : public GameBackEnd {
public:
    void Authenticate(const std::string& accessToken, Callback done) override;
    void Reset() override;
    void LogEvent(const std::string& eventKey, const Fields& attributes, Callback done) override;

private:
    std::string session_;
    int resets_ = 0;
};

}  // namespace lark::platform
