/*
 * Joins the endpoint components to the widgets of the user menu. Success events lead to the Show
 * methods, which read the fetched records from the components. Failures of the four fetching
 * endpoints all lead to the offline banner. `offline_` remembers that something is still to be
 * retried, so that an arriving token starts Retry only then.
 */
#include "rest/screens/user_menu.h"

#include "core/localization_assistant.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "rest/account/login_user.h"
#include "rest/community/notifications.h"
#include "rest/community/retrieve_top_ten.h"
#include "rest/community/send_feedback.h"
#include "rest/news/blog.h"
#include "rest/news/blogtest.h"
#include "rest/news/translation.h"
#include "rest/news/videos.h"
#include "rest/screens/show.h"

namespace lark::Pelmo {

void UserMenu::Describe(Description<UserMenu>& type) {
    type.Field("videoCard", &UserMenu::videoCard)
        .Field("videoHolder", &UserMenu::videoHolder)
        .Field("notice", &UserMenu::notice)
        .Field("sendButton", &UserMenu::sendButton)
        .Field("finishedButton", &UserMenu::finishedButton)
        .Field("offlineBanner", &UserMenu::offlineBanner)
        .Action("Retry", &UserMenu::Retry);
}

void UserMenu::OnStart() {
    Blog::SyncSuccessfull.Add(*this, &UserMenu::ShowArrivedNews);
    Videos::SyncSuccessfull.Add(*this, &UserMenu::ShowVideos);
    Notifications::SyncSuccessfull.Add(*this, &UserMenu::ShowNotice);
    for (Event<>* failure :
         {&RetrieveTopTen::SyncError, &Blog::SyncError, &Videos::SyncError, &Notifications::SyncError}) {
        failure->Add(*this, &UserMenu::ShowOffline);
    }
    LoginUser::LoginSuccessfull.Add(*this, &UserMenu::OnToken);
    // Fills the notice before the request goes out, so the label has a text while the reply is
    // awaited.
    ShowNotice();
    Require<Notifications>().POST_Notification();
}

void UserMenu::OnFrame() {
    const SendFeedback& feedback = Require<SendFeedback>();
    // Spaces and line breaks alone do not count as words: " \n" finds nothing and keeps the button
    // off, while "\n hi" finds the "h" at 2.
    const bool hasWords = feedback.texto->text.find_first_not_of(" \n") != std::string::npos;
    sendButton->interactable = hasWords && !feedback.IsSending();
    finishedButton->interactable = !feedback.IsSending();
}

void UserMenu::OnLateFrame() {
    // The exchange clears the flag as it is read, so several arrivals within a frame fill the list
    // once.
    if (std::exchange(newsArrived_, false)) Require<blogtest>().PopulateNews();
}

void UserMenu::Retry() {
    Show(offlineBanner, false);
    // What goes out without a token is refused: ask for one, and try again once it is here.
    offline_ = true;
    // `offline_` stays true on this way out, so that OnToken calls Retry again. Without a
    // LoginUser in the scene, the requests go out at once.
    if (auto* holder = Scenes::Find<LoginUser>(); holder && holder->AccesToken.empty()) return holder->Login();
    // Cleared before the requests start, so that a failure of one of them can set it again.
    offline_ = false;
    Require<RetrieveTopTen>().SyncTopTenFromDB();
    Require<Blog>().GET_POSTS();
    Require<Videos>().GET_Videos();
    Require<Notifications>().POST_Notification();
}

void UserMenu::ShowVideos() {
    const std::vector<JsonResponse_Videos>& videos = Require<Videos>().videos;
    const std::string listed = ToTree(videos).Write();
    // The new text is stored and compared with the old one in one step. The success event also
    // follows a report, when the list is unchanged, and the cards then stay with their ticks.
    if (std::exchange(shownVideos_, listed) == listed) return;

    Utils::DestroyChilds(*videoHolder);
    for (const JsonResponse_Videos& video : videos) Instantiate(*videoCard, videoHolder.get()).SetVideo(video);
}

void UserMenu::ShowNotice() {
    const std::string& message = Require<Notifications>().notification.message;
    if (message.empty()) {
        notice->text = Phrase("user-menu/no-notice");
    } else {
        ShowTranslated(*notice, TextKind::Content, message);
    }
}

void UserMenu::OnToken() {
    // A token that arrives when nothing has failed starts no second round of requests.
    if (offline_) Retry();
}

void UserMenu::ShowOffline() {
    offline_ = true;
    Show(offlineBanner, true);
}

}  // namespace lark::Pelmo
