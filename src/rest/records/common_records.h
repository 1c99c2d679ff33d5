#pragma once

#include "rest/json/record.h"

namespace lark::Pelmo {

/// How the back end says no, where it explains.
struct ErrorReply {
    std::string error, message;
    LARK_JSON_MEMBERS(error, message)
};

/// An error record that holds the error alone.
#define LARK_ERROR_RECORD(Name)  \
    struct Name {                \
        std::string error;       \
        LARK_JSON_MEMBERS(error) \
    }

/// How the back end sends a list.
template <class Entry>
struct DataList {
    std::vector<Entry> data;
    LARK_JSON_MEMBERS(data)
};

}  // namespace lark::Pelmo
