/*
 * Registers the components of the rest folders so that scene files can name them. The four calls
 * roughly follow the folders: account and community, news, achievements and minigames, then
 * screens.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "rest/account/create_user.h"
#include "rest/account/login_user.h"
#include "rest/account/retrieve_user.h"
#include "rest/achievements/answers.h"
#include "rest/achievements/bubbles.h"
#include "rest/achievements/won_minigames.h"
#include "rest/community/notifications.h"
#include "rest/community/retrieve_top_ten.h"
#include "rest/community/send_feedback.h"
#include "rest/minigames/dynamic_minigames.h"
#include "rest/news/blog.h"
#include "rest/news/blogtest.h"
#include "rest/news/retrieve_public_data.h"
#include "rest/news/videos.h"
#include "rest/screens/login_manager.h"
#include "rest/screens/user_manager_db.h"
#include "rest/screens/user_menu.h"

namespace lark {

void RegisterRestTypes() {
    using namespace Pelmo;
    // The qualifier picks Pelmo's Notifications even where another type of that name is visible;
    // RegisterStoreTypes registers a different Notifications.
    RegisterTypes<LoginUser, CreateUser, RetrieveUser, RetrieveTopTen, SendFeedback, Pelmo::Notifications>();
    RegisterTypes<Blog, RetrievePublicData, blogtest, newsItem, Videos>();
    RegisterTypes<AnswerQuestion, AnsweredQuestions, BurstBubble, BurstedBubbles, WinMinigame, WonMinigames,
                  DynamicMinigames>();
    RegisterTypes<LoginManager, CountryButton, userManagerDB, UserMenu, VideoCard>();
}

}  // namespace lark
