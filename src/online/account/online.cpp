#include "online/account/online.h"

#include <fmt/format.h>

#include "app/c_utils.h"
#include "app/labels/item_counter.h"
#include "core/collections.h"
#include "core/u_random.h"
#include "engine/scene/description.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/flow/session_info.h"
#include "online/account/cloud_save.h"
#include "online/account/device_copy.h"
#include "online/account/service_calls.h"
#include "platform/log.h"
#include "profile/current_user.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

constexpr int kFirstFakeSeed = 2703;
constexpr int kLowestFakeLevel = 4;

FriendUser MakeUpPlayer(int index, const LevelAssistant& levels) {
    URandom random(index + kFirstFakeSeed);
    FriendUser user;
    user.fake = true;
    user.facebookID = std::to_string(index);

    const int highest = static_cast<int>(levels.designs.size()) + 1;
    std::vector<int> reached;
    for (int level = std::min(kLowestFakeLevel, highest); level <= highest; ++level) reached.push_back(level);
    const int level = Utils::GetRandom(reached, random, "Level");
    for (int number = 1; number < level; ++number) {
        const LevelDesign& design = *levels.GetDesign(number);
        const int best = design.thirdStarScore + (design.thirdStarScore - design.firstStarScore) / 2;
        user.sessions[number].bestScore = random.Range(design.firstStarScore, best, std::to_string(number));
    }
    return user;
}

}  // namespace

void Online::FakeUser::Describe(Description<FakeUser>& type) {
    type.Field("name", &FakeUser::name).Field("avatar", &FakeUser::avatar);
}

void Online::Describe(Description<Online>& type) {
    type.Base<AccountLayer>().Field("me", &Online::me).Field("fakeUsers", &Online::fakeUsers);
}

void Online::OnPlace() {
    MainInstance::OnPlace();
    avatars[kOwnAvatar].picture = me.avatar;
    for (size_t i = 0; i < fakeUsers.size(); ++i) avatars[std::to_string(i)].picture = fakeUsers[i].avatar;
}

void Online::OnCreate() {
    if (LevelAssistant::main) generating_ = StartSequence(GeneratePlayers());
    StartSequence(AvatarDownloader());
    StartConnecting();
}

int Online::LevelToShow(const CurrentUser& user) const {
    return user.level();
}

Sequence Online::WaitForLevels() {
    // The generated players are made from them. A scene without levels has none to wait for.
    co_await While([] { return LevelAssistant::main && LevelAssistant::main->designs.empty(); });
}

Sequence Online::WaitForTrustedTime() {
    co_await Until(TrueTime::IsKnown);
}

/// The connection is online only once its upload has been answered, accepted or not.
Sequence Online::FinishConnecting() {
    // Its result is only told: `lastSave` moves with the saves that follow.
    CloudSave::RequestUnstamped();
    const auto answered = std::make_shared<bool>(false);
    CloudSave::WhenUploaded([answered](bool accepted) {
        Log::Info("User Loaded: {}", accepted ? "True" : "False");
        *answered = true;
    });
    co_await Until([answered] { return *answered; });
}

void Online::OnConnected(bool progressChanged) {
    // The level on offer was chosen for the profile that is gone, and may be one this game has not reached.
    if (progressChanged && LevelAssistant::main) CUtils::ReloadScene();
}

/// The device is left to a new player, but only if the cloud has all that this one did.
Sequence Online::LoggingOut() {
    SetMode(FacebookMode::Processing);
    if (CloudSave::HasUnsentProgress()) Save();
    co_await While(CloudSave::IsUploading);
    SignOut();
    // A game that the cloud lacks would be lost to the new one.
    if (CloudSave::HasUnsentProgress()) co_return;
    device_copy::StartAfresh();
    GatherPlayers();
    ItemCounter::RefreshAll();
}

Sequence Online::GeneratePlayers() {
    co_await While([] { return LevelAssistant::main->designs.empty(); });
    generated_ = GetFakeUsers();
    GatherPlayers();
    ItemCounter::RefreshAll();
}

std::vector<FriendUser> Online::GetFakeUsers() const {
    std::vector<FriendUser> users;
    if (!LevelAssistant::main) return users;
    std::vector<std::string> names;
    for (int index = 0; const FakeUser& entry : fakeUsers) {
        users.push_back(MakeUpPlayer(index++, *LevelAssistant::main));
        users.back().name = entry.name;
        names.push_back(fmt::format("{} ({})", entry.name, users.back().level()));
    }
    Log::Info("[{}]FAKEUSERS", fmt::join(names, ", "));
    return users;
}

Sprite Online::GetOrOrderAvatar(const std::string& id) {
    if (id.empty()) return {};
    if (const auto cached = avatars.find(id); cached != avatars.end() && cached->second.picture) {
        return cached->second.picture;
    }
    OrderAvatar(id);
    return {};
}

void Online::OrderAvatar(const std::string& id) {
    if (id.empty() || std::ranges::count(avatarOrders, id) > 0) return;
    if (avatars[id].picture) return;
    avatarOrders.push_back(id);
}

Sequence Online::AvatarDownloader() {
    for (;;) {
        co_await While([&] { return avatarOrders.empty(); });
        // It stays first in the queue while it downloads, so that no one orders it twice.
        const std::string id = avatarOrders.front();
        OwnedSprite pixels = co_await DownloadPicture(id, "/picture?type=large");
        avatarOrders.pop_front();

        Avatar& avatar = avatars[id];
        avatar.pixels = std::move(pixels);
        if (avatar.pixels) {
            avatar.picture = avatar.pixels.sprite();
            onAvatarDownloaded.Invoke(id, avatar.picture);
        } else {
            // Tried again after every other that waits.
            avatarOrders.push_back(id);
        }
    }
}

}  // namespace lark
