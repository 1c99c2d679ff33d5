#pragma once

#include "engine/scene/component.h"
#include "rest/records/news_records.h"

namespace lark::Pelmo {

/// The stored news, as one list for each member of a post.
class RetrievePublicData final : public Component {
public:
    /// Reads them again and says so in the log. Without a readable file the lists stay as they are.
    void Blog();
    /// The same without the line. A damaged file is logged unless `quiet`: a screen that shows the lists reads them
    /// after `Blog` has, and leaves the log to it.
    bool ReadStored(bool quiet = false);

    JsonResponse_BlogArray blogData;
    std::vector<std::string> PostID, Slug, CategoryName, Title, Description, ThumbImage, BannerImage, CreatedAt,
        TrimmedDescription;
};

}  // namespace lark::Pelmo
