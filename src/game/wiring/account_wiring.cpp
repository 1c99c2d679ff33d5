#include "engine/scene/scenes.h"
#include "game/wiring/wiring.h"
#include "house/ports.h"
#include "match3/ports.h"
#include "online/account/online.h"
#include "online/account/online_design.h"
#include "online/account/widgets.h"
#include "platform/social_network.h"
#include "profile/ports.h"

namespace lark {
namespace {

using platform::SocialNetwork;

/// A level's end and the pages that save upload through the menu's and the level's layer; a house has none, and its
/// own saves go up through its layer.
void Save() {
    if (Online::main) Online::main->Save();
}

bool IsAccountOffline() {
    if (!AccountLayer::current) return false;
    const FacebookMode mode = AccountLayer::current->mode;
    return mode == FacebookMode::NA || mode == FacebookMode::Offline;
}

void AskGraph(std::string_view path, std::function<void(const house_ports::GraphResult&)> answer) {
    SocialNetwork::Get().Graph(std::string(path), [answer = std::move(answer)](const SocialNetwork::Reply& reply) {
        answer({reply.raw, reply.error});
    });
}

std::vector<match3_ports::PlayerFacts> KnownPlayers() {
    std::vector<match3_ports::PlayerFacts> facts;
    if (!AccountLayer::current) return facts;
    for (const auto& user : AccountLayer::current->players) facts.push_back({user->level(), user->facebookID});
    return facts;
}

bool GiveAvatar(Object& place, std::string_view id) {
    UserAvatar* avatar = place.GetInChildren<UserAvatar>();
    if (!avatar) return false;
    // The player's own id is empty while signed out, and shows the default picture.
    avatar->facebookUserID = id;
    avatar->Refresh();
    return true;
}

}  // namespace

void WireAccount() {
    profile_ports::saveOnline.Connect(Save);
    profile_ports::saveOnlineFromHouse.Connect(OnlineDesign::SaveFromLastHouse);
    house_ports::isAccountOffline.Connect(IsAccountOffline);
    house_ports::isSignedIn.Connect([] { return SocialNetwork::Get().IsLoggedIn(); });
    house_ports::askGraph.Connect(AskGraph);
    match3_ports::knownPlayers.Connect(KnownPlayers);
    match3_ports::giveAvatar.Connect(GiveAvatar);
}

}  // namespace lark
