#pragma once

#include "engine/scene/component.h"
#include "rest/records/news_records.h"

namespace lark::Pelmo {

/// The stored news, as one list for each member of a post.
class RetrievePublicData final : public Component {
public:
    /// Reads them again and says so in the log. A file that is missing or cannot be read is logged, and the lists
    /// stay as they are.
    void Blog();

    JsonResponse_BlogArray blogData;
    std::vector<std::string> PostID, Slug, CategoryName, Title, Description, ThumbImage, BannerImage, CreatedAt,
        TrimmedDescription;
};

}  // namespace lark::Pelmo
