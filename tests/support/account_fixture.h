#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "online/account/account_layer.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "support/game_fixture.h"
#include "support/sandbox_control.h"

namespace lark {

/// An account as another device uses it, by direct calls to the sandbox.
class RemotePlayer {
public:
    using Json = nlohmann::json;

    explicit RemotePlayer(const std::string& name) {
        const Json login = Call("/social/login", "", {{"name", name}});
        id = login["user_id"];
        token_ = login["access_token"];
        session_ = Call("/backend/authenticate", token_, Json::object())["authToken"];
    }

    /// The cloud form of a player who has won every level before this one.
    static Json ProfileAt(int level, int score = 100) {
        CurrentUser user;
        user.hardwareID = "elsewhere";
        user.currentLevel = level;
        for (int number = 1; number < level; ++number) user.sessions[number].bestScore = score;
        Json profile = Json::parse(user.SerializeJSON());
        profile["Tasks"] = Json::object();
        return profile;
    }

    void Upload(const Json& profile) { Call("/backend/events/SaveUser", session_, {{"Data", profile.dump()}}); }
    Json Download() { return Call("/backend/events/LoadUser", session_, Json::object())["scriptData"]["profile"]; }
    Json Graph(const std::string& path) { return Call("/social/graph" + path, token_, {}); }
    void Send(const RemotePlayer& to, const std::string& message) {
        Call("/social/apprequests", token_, {{"to", Json::array({to.id})}, {"message", message}});
    }

    std::string id;

private:
    static Json Call(const std::string& path, const std::string& bearer, const Json& body) {
        const std::string url = platform::Settings::Get().Text(platform::kSandboxAddressKey) + path;
        auto request =
            body.is_null() ? platform::HttpRequest::Get(url) : platform::HttpRequest::PostJson(url, body.dump());
        request.headers.emplace_back("Authorization", "Bearer " + bearer);
        return Json::parse(Fetch(request).body);
    }

    std::string token_;
    std::string session_;
};

/// A game at the title screen, whose player Ada has an account and is signed out.
class AccountFixture : public GameFixture {
protected:
    explicit AccountFixture(Player player = Player::Regular) : GameFixture(player) { StartGame(); }

    static CurrentUser& user() { return CurrentUser::main(); }
    static FacebookMode mode() { return AccountLayer::current->mode; }

    /// From any page that has a sign-in button. It returns once the connection has ended or asks a question.
    void SignIn() { RunScript("tap SignIn\n tap AccountRow\n wait 1"); }

    RemotePlayer ada_{"Ada"};
};

}  // namespace lark
