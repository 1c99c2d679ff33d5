/*
 * Describes blog posts, videos, the notification and their errors, with every value kept as a
 * string.
 */
#pragma once

#include "rest/records/common_records.h"

namespace lark::Pelmo {

struct JsonResponse_Blog {
    std::string id, slug, category_name, title, description, thumb_image, banner_image, created_at, trimed_description;
    LARK_JSON_MEMBERS(id, slug, category_name, title, description, thumb_image, banner_image, created_at,
                      trimed_description)
};

/// `catalogType` is the name of a `CATALOG_TYPE`.
struct JsonResponse_Videos {
    // Videos::GetVideo fills these by position, so a change of order here has to be made there
    // too.
    std::string id, catalogType, user_id, title, description;
    LARK_JSON_MEMBERS(id, catalogType, user_id, title, description)
};

// An empty `message` makes the user menu show its own phrase for no notice.
struct JsonResponse_Notification {
    std::string message;
    LARK_JSON_MEMBERS(message)
};

using JsonResponse_BlogArray = DataList<JsonResponse_Blog>;
LARK_ERROR_RECORD(JsonResponse_ErrorBlog);
LARK_ERROR_RECORD(JsonResponse_ErrorVideos);
LARK_ERROR_RECORD(JsonResponse_ErrorNotification);

}  // namespace lark::Pelmo
