#include "rest/news/blog.h"

#include "engine/scene/description.h"
#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"
#include "rest/news/retrieve_public_data.h"

namespace lark::Pelmo {

void Blog::Describe(Description<Blog>& type) {
    type.Action("GET_POSTS", &Blog::GET_POSTS);
}

void Blog::GET_POSTS() {
    Log::Info("Conecntando con DB");
    errorCount = 0;
    StartSequence(IERetrieveBlog());
}

Sequence Blog::IERetrieveBlog() {
    const Reply reply = co_await Exchange({.success = "*** IERetrieveBlog correcto , LOG : {0} ",
                                           .failure = "*** IERetrieveBlog incorrecto , LOG : {0} ",
                                           .url = address_,
                                           .eachTry = "Descargando posts"},
                                          TriesOf(*this, &Blog::IERetrieveBlog));
    if (reply.withdrawn) co_return;
    if (reply.text) GetPosts(*reply.text);
    (reply.text ? SyncSuccessfull : SyncError).Invoke();
    // After every reply, so that one that says no still leaves the stored news read.
    if (auto* posts = Get<RetrievePublicData>(); reply.text && posts) posts->Blog();
}

bool Blog::GetPosts(std::string_view json) {
    const auto take = [&](const JsonTree& reply) { blog = Read<decltype(blog)>(reply["data"]); };
    bool unreadable = false;
    const ReplyReader reader{.refusal = "*** Error at GetBlogPosts : {0}",
                             .error = &errorBlog,
                             .marker = "catalogType",
                             .unreadable = &unreadable};
    const bool good = reader.Accept(json, take);
    // The stored news are shown when the list cannot be had: a reply that cannot be read does not replace them.
    return good && !unreadable && JsonUtilities::WriteBlog(json);
}

}  // namespace lark::Pelmo
