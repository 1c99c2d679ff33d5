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
    void OnLateFrame() override;

    Handle<VideoCard> videoCard;
    Handle<Object> videoHolder;
    Handle<Text> notice;
    Handle<Button> sendButton;
    Handle<Button> finishedButton;
    Handle<Object> offlineBanner;

private:
    void ShowVideos();
    void ShowNotice();
    /// The news of a reply are read from their file just after the reply is told of, so they are shown once the
    /// frame's work is done.
    void ShowArrivedNews() { newsArrived_ = true; }
    /// Without a reply, those of the last one.
    void ShowOffline();
    /// A failure that came before the token is tried again.
    void OnToken();

    bool offline_ = false;
    bool newsArrived_ = false;
    std::string shownVideos_;  ///< As JSON. Reporting one video must not rebuild the list under the finger.
};

}  // namespace lark::Pelmo
