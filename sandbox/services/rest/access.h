#pragma once

#include <string>

namespace lark::platform {
class Settings;
}

namespace lark::sandbox {

/// The OAuth client and the service account that the REST back end knows. While they are empty it grants no token.
struct RestAccess {
    static RestAccess From(const platform::Settings& settings);
    /// For a sandbox inside the game: makes up what the settings lack, and sets it there for the game to find.
    /// When the game is pointed at another back end, nothing is made up.
    static RestAccess MakeUp(platform::Settings& settings);

    std::string clientId;
    std::string clientSecret;
    std::string serviceUser;
    std::string servicePassword;
};

}  // namespace lark::sandbox
