#pragma once

#include "rest/frame/exchange.h"
#include "rest/records/news_records.h"

namespace lark::Pelmo {

enum class CATALOG_TYPE { COACHING, ELEARNING, TRAINING };

/// Fetches the video catalogue, and reports single videos as seen.
class Videos final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    static void Describe(Description<Videos>& type);

    void GET_Videos() {
        errorCount = 0;
        StartSequence(IERetrieveVideos());
    }
    void POST_Video(int idVideo, CATALOG_TYPE tipoCatalogo);
    bool GetVideos(std::string_view json);
    bool GetVideo(std::string_view json);

    void OnStart() override { GET_Videos(); }

    std::vector<JsonResponse_Videos> videos;
    JsonResponse_ErrorVideos errorVideos;
    JsonResponse_Videos video;  ///< The one reported last.
    JsonResponse_ErrorVideos errorVideo;

private:
    /// Fixed when the component is created.
    const std::string address_ = ApiAddress("/api/videos");
    Sequence IERetrieveVideos();
    Sequence IEVideo(int idVideo, CATALOG_TYPE tipoCatalogo);
};

}  // namespace lark::Pelmo
