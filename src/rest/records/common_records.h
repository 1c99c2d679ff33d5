#pragma once

#include "rest/json/record.h"

namespace lark::Pelmo {

/// How the back end says no.
struct ErrorReply {
    std::string error, message;
    LARK_JSON_MEMBERS(error, message)
};

/// How the back end sends a list.
template <class Entry>
struct DataList {
    std::vector<Entry> data;
    LARK_JSON_MEMBERS(data)
};

}  // namespace lark::Pelmo
