#pragma once

#include <deque>
#include <map>

#include "core/main_instance.h"
#include "engine/render/owned_sprite.h"
#include "online/account/account_layer.h"

namespace lark {

/// The account layer of the start menu and the level. It also makes up the leaderboard's other players, and keeps
/// everyone's picture.
class Online final : public MainInstance<Online, AccountLayer> {
public:
    struct FakeUser {
        static void Describe(Description<FakeUser>& type);

        std::string name;
        Sprite avatar;
    };

    /// The twins of the top-level records.
    template <class T = std::monostate>
    using Result = lark::Result<T>;

    /// The avatar id of a player who is signed out. A generated player's is its position.
    static constexpr const char* kOwnAvatar = "ME";

    static void Describe(Description<Online>& type);

    using AccountLayer::ServerTimeParse;

    /// The same for the same levels, on every device. None in a scene without levels.
    std::vector<FriendUser> GetFakeUsers() const;
    /// Empty until the picture is here, which `onAvatarDownloaded` announces.
    Sprite GetOrOrderAvatar(const std::string& id);
    /// The same, and `callback` of `owner` hears of every picture that arrives from now on, until it removes itself.
    template <std::derived_from<Entity> Owner, class Callback>
    Sprite GetOrOrderAvatar(const std::string& id, Owner& owner, Callback callback) {
        const Sprite picture = GetOrOrderAvatar(id);
        if (!picture && !id.empty()) onAvatarDownloaded.Add(owner, callback);
        return picture;
    }
    /// The generated players wait for the list of levels.
    bool IsGeneratingPlayers() const { return generating_.IsRunning(); }
    /// Queues the picture of this id, unless it is here, waits already, or failed for good.
    void OrderAvatar(const std::string& id);

    void OnPlace() override;
    void OnCreate() override;

    FakeUser me;
    std::vector<FakeUser> fakeUsers;

private:
    struct Avatar {
        Sprite picture;
        OwnedSprite pixels;
    };

    int LevelToShow(const CurrentUser& user) const override;
    Sequence WaitForLevels() override;
    Sequence WaitForTrustedTime() override;
    Sequence FinishConnecting() override;
    void OnConnected(bool progressChanged) override;
    Sequence LoggingOut() override;
    Sequence GeneratePlayers();
    Sequence AvatarDownloader();

    Running generating_;
    std::map<std::string, Avatar> avatars;  ///< Of every id that was asked for.
    std::deque<std::string> avatarOrders;

public:
    /// With the id and its picture.
    Event<const std::string&, Sprite> onAvatarDownloaded;
};

}  // namespace lark
