/*
 * Places a copy of a notice under the parent of the friends panel, where it destroys itself once
 * its clip is no longer playing.
 */
#include "online/social/friend_notice.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scenes.h"
#include "online/social/friends_manager.h"

namespace lark {

void FriendNotice::Show(const Handle<FriendNotice>& notice) {
    auto* panel = Scenes::Find<FriendsManager>();
    if (!notice || !panel || !panel->object().parent()) return;
    Instantiate(*notice, panel->object().parent());
}

void FriendNotice::OnFrame() {
    if (!Require<ClipPlayer>().IsPlaying()) object().Destroy();
}

}  // namespace lark
