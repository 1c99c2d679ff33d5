/*
 * Shows one video and sends its report through the scene's Videos component. The card does not
 * mark itself when pressed: it waits for the shared success event and then checks whether the
 * reported video is its own.
 */
#include "rest/screens/video_card.h"

#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "rest/news/translation.h"
#include "rest/news/videos.h"

namespace lark::Pelmo {

void VideoCard::Describe(Description<VideoCard>& type) {
    type.Field("title", &VideoCard::title)
        .Field("description", &VideoCard::description)
        .Field("reportButton", &VideoCard::reportButton)
        .Field("tick", &VideoCard::tick)
        .Action("Report", &VideoCard::Report);
}

void VideoCard::SetVideo(const JsonResponse_Videos& video) {
    video_ = video;
    ShowTranslated(*title, TextKind::Title, video.title);
    ShowTranslated(*description, TextKind::Content, video.description);
    Videos::SyncSuccessfull.Add(*this, &VideoCard::OnVideosSynced);
}

void VideoCard::Report() {
    // A name that is not in CATALOG_TYPE falls back to COACHING.
    const auto catalogue = ParseEnum<CATALOG_TYPE>(video_.catalogType).value_or(CATALOG_TYPE::COACHING);
    Scenes::Find<Videos>()->POST_Video(ToInt(video_.id), catalogue);
}

void VideoCard::OnVideosSynced() {
    const JsonResponse_Videos& reported = Scenes::Find<Videos>()->video;
    // The event goes to every card, and also follows a fetch of the catalogue. Id and catalogue
    // must both match, so an equal id in another catalogue does not tick this card.
    if (reported.id != video_.id || reported.catalogType != video_.catalogType) return;
    reportButton->interactable = false;
    tick->SetActive(true);
}

}  // namespace lark::Pelmo
