#include "online/social/friend_notice.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scenes.h"
#include "online/social/friends_manager.h"

namespace lark {

void FriendNotice::Show(const Handle<FriendNotice>& notice) {
    auto* panel = Scenes::Find<FriendsManager>();
    if (!notice || !panel || !panel->object().parent()) return;
    // Only one says so at a time.
    for (const Object& shown : panel->object().parent()->children()) {
        if (auto* other = shown.Get<FriendNotice>()) other->object().Destroy();
    }
    Instantiate(*notice, panel->object().parent());
}

void FriendNotice::OnFrame() {
    if (!Require<ClipPlayer>().IsPlaying()) object().Destroy();
}

}  // namespace lark
