/*
 * Registers the account and social components, grouped by use: signing in, profile elements,
 * friends and leaderboards, then sharing and rating. The types are template arguments, so renaming
 * or removing a class stops the build here instead of surfacing when a scene loads.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "online/account/facebook_manager.h"
#include "online/account/online.h"
#include "online/account/online_design.h"
#include "online/account/sign_in_sheet.h"
#include "online/account/widgets.h"
#include "online/social/friend_notice.h"
#include "online/social/friend_rows.h"
#include "online/social/friends_container.h"
#include "online/social/friends_manager.h"
#include "online/social/leaderboard.h"
#include "online/social/rate_level.h"
#include "online/social/screenshot_manager.h"
#include "online/social/share_buttons.h"

namespace lark {

void RegisterAccountTypes() {
    RegisterTypes<Online, OnlineDesign, FacebookManager, SignInSheet>();
    RegisterTypes<FacebookModeMask, FBProfileElements, FacebookButtonEnabler, UserAvatar>();
    // FriendUI and ReceiveLife have no header of their own name above; they arrive through one of
    // the others, so an include that seems unneeded may still be needed.
    RegisterTypes<FriendsManager, FriendsContainer, FriendNotice, FriendUI, ReceiveLife, Leaderboard, LeaderboardItem,
                  LeaderboardInvite>();
    RegisterTypes<ShareButton, DiscordButton, ScreenshotManager, RateLevel>();
}

}  // namespace lark
