#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rest/records/news_records.h"

namespace lark::Pelmo {

/// One video of the catalogue, with a button that reports it as seen.
class VideoCard final : public Component {
public:
    static void Describe(Description<VideoCard>& type);

    void SetVideo(const JsonResponse_Videos& video);
    void Report();

    Handle<Text> title;
    Handle<Text> description;
    Handle<Button> reportButton;
    Handle<Object> tick;

private:
    void OnVideosSynced();

    JsonResponse_Videos video_;
};

}  // namespace lark::Pelmo
