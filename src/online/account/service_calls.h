#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/owned_sprite.h"
#include "engine/sequence/sequence.h"
#include "online/account/friend_user.h"
#include "online/account/result.h"
#include "platform/social_network.h"

namespace lark {

class CurrentUser;
using platform::SocialNetwork;

// The calls to the two services, as sequences. Each ends within the services' time limit.

/// The hide callback that the network is started with: the game stands still while the network's screens cover it.
void StillWhileCovered(bool isGameShown);

SequenceOf<SocialNetwork::Reply> AskGraph(std::string path);
/// Empty after a failure, which is logged.
SequenceOf<OwnedSprite> DownloadPicture(std::string id, std::string size = "/picture?type=square&height=128&width=128");
/// Reads the network's record of the player; one that is not there is an error.
Result<std::string> FirstNameIn(const std::string& record);
SequenceOf<Result<std::string>> AskFirstName();

/// Opens a session of the back end, and gives the player's id there.
SequenceOf<Result<std::string>> Authenticate(std::string accessToken);
using LoadedUser = Result<std::shared_ptr<CurrentUser>>;
/// An account that has never saved gives a fresh profile. One that cannot be read is an error. `onComplete`, when
/// given, hears the outcome too, and `carriesProfile` whether the reply held a copy at all.
SequenceOf<LoadedUser> LoadUser(std::function<void(const LoadedUser&)> onComplete = {}, bool* carriesProfile = nullptr);
/// Uploads the current profile. An error is logged, and `onComplete`, when given, hears the outcome.
void SaveUser(std::function<void(const Result<>&)> onComplete = {});
SequenceOf<Result<std::vector<FriendUser>>> GetFriends();

}  // namespace lark
