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
    return Sync({.success = "*** IERetrieveBlog correcto , LOG : {0} ",
                 .failure = "*** IERetrieveBlog incorrecto , LOG : {0} ",
                 .url = address_,
                 .eachTry = "Descargando posts"},
                &Blog::GetPosts);
}

bool Blog::GetPosts(std::string_view json) {
    const auto take = [&](const JsonTree& reply) { ReadIfPresent(reply["data"], blog); };
    bool unreadable = false;
    const ReplyReader reader{.refusal = "*** Error at GetBlogPosts : {0}",
                             .error = &errorBlog,
                             .marker = "catalogType",
                             .unreadable = &unreadable};
    const bool good = reader.Accept(json, take);
    // The stored news are shown when the list cannot be had: a reply that cannot be read does not replace them.
    const bool kept = good && !unreadable && JsonUtilities::WriteBlog(json);
    // The lists are read after every reply, so that an error reply still shows the stored news.
    if (auto* posts = Get<RetrievePublicData>()) posts->Blog();
    return kept;
}

}  // namespace lark::Pelmo
