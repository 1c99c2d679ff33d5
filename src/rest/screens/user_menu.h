#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rest/screens/video_card.h"

namespace lark::Pelmo {

/// Shows what the endpoints on its object fetch, and offers another try when one of them fails.
class UserMenu final : public Component {
public:
    static void Describe(Description<UserMenu>& type);

    void Retry();

    void OnStart() override;
    void OnFrame() override;

    Handle<VideoCard> videoCard;
    Handle<Object> videoHolder;
    Handle<Text> notice;
    Handle<Button> sendButton;
    Handle<Button> finishedButton;
    Handle<Object> offlineBanner;

private:
    void ShowVideos();
    void ShowNotice();
    void ShowStoredNews();
    void ShowOffline();
    /// A failure that came before the token is tried again.
    void OnToken();

    bool offline_ = false;
    std::string shownVideos_;  ///< As JSON. Reporting one video must not rebuild the list under the finger.
};

}  // namespace lark::Pelmo
