#pragma once

#include "rest/frame/exchange.h"
#include "rest/records/news_records.h"

namespace lark::Pelmo {

/// Fetches the news, and has the `RetrievePublicData` beside it read them.
class Blog final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    static void Describe(Description<Blog>& type);

    void GET_POSTS();
    bool GetPosts(std::string_view json);

    void OnStart() override { GET_POSTS(); }

    std::vector<JsonResponse_Blog> blog;
    JsonResponse_ErrorBlog errorBlog;

private:
    /// Fixed when the component is created.
    const std::string address_ = ApiAddress("/api/blog-list");
    Sequence IERetrieveBlog();
};

}  // namespace lark::Pelmo
