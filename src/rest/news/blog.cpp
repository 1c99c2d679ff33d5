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
    StartAfresh(IERetrieveBlog());
}

Sequence Blog::IERetrieveBlog() {
    Log::Info("Descargando posts");
    return Sync({"IERetrieveBlog", ApiAddress("/api/blog-list")}, &Blog::GetPosts);
}

bool Blog::GetPosts(std::string_view json) {
    const auto take = [&](const JsonTree& reply) { ReadIfPresent(reply["data"], blog); };
    const ReplyReader reader{
        .name = "GetBlogPosts", .error = &errorBlog, .marker = "catalogType", .logsException = false};
    if (!reader.Accept(json, take)) return false;
    if (!JsonUtilities::WriteBlog(json)) return false;
    if (auto* posts = Get<RetrievePublicData>()) posts->Blog();
    return true;
}

}  // namespace lark::Pelmo
