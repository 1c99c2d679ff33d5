/*
 * Loads the stored news and splits them into one list per member. The file is read and parsed in
 * full before a list is touched, so the lists change together or not at all.
 */
#include "rest/news/retrieve_public_data.h"

#include <cerrno>
#include <cstring>

#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"

namespace lark::Pelmo {

void RetrievePublicData::Blog() {
    const JsonUtilities::Stored json = JsonUtilities::ReadBlog();
    if (!json) {
        // ReadBlog gives no reason for an empty result, so the system's text for a missing file is
        // logged.
        Log::Error("*** Exception at SyncVendors :: {}: {}", JsonUtilities::BlogFile, std::strerror(ENOENT));
        return;
    }
    try {
        // Read returns a finished value or throws, so blogData is not left half filled.
        blogData = Read<JsonResponse_BlogArray>(JsonTree::Parse(*json));
    } catch (const JsonError& failure) {
        Log::Error("*** Exception at SyncVendors :: {}", failure.what());
        return;
    }

    // Copies one member of every post in order, so index i means the same post in all the lists. A
    // new list must be filled here as well to stay in step.
    const auto column = [&](std::string JsonResponse_Blog::* member) {
        std::vector<std::string> texts;
        for (const JsonResponse_Blog& post : blogData.data) texts.push_back(post.*member);
        return texts;
    };
    PostID = column(&JsonResponse_Blog::id);
    Slug = column(&JsonResponse_Blog::slug);
    CategoryName = column(&JsonResponse_Blog::category_name);
    Title = column(&JsonResponse_Blog::title);
    Description = column(&JsonResponse_Blog::description);
    ThumbImage = column(&JsonResponse_Blog::thumb_image);
    BannerImage = column(&JsonResponse_Blog::banner_image);
    CreatedAt = column(&JsonResponse_Blog::created_at);
    TrimmedDescription = column(&JsonResponse_Blog::trimed_description);
    Log::Info("READ_BLOG");
}

}  // namespace lark::Pelmo
