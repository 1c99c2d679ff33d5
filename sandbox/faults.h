#pragma once

#include <functional>
#include <vector>

#include "sandbox/message.h"

namespace lark::sandbox {

class Backend;

/// Makes chosen calls go wrong. `POST /control/faults` adds a rule, and `DELETE /control/faults` removes them all:
///
///     {"path": "/analytics/", "mode": "fail", "status": 503, "contains": "level_start", "skip": 0, "count": 1}
///
/// A rule strikes calls whose path starts with `path` and whose body holds `contains`: `count` of them (-1 for all),
/// after letting `skip` pass. Only `path` and `mode` are needed. A call told to "fail" or "stall" is not carried out;
/// one told to "garble" is, but its reply is spoiled.
class Faults {
public:
    void AddControlRoutes(Backend& backend);
    Response Apply(const Request& request, const std::function<Response()>& carryOut);

private:
    enum class Mode { Fail, Stall, Garble };

    struct Rule {
        std::string path;
        std::string contains;
        Mode mode;
        int status;
        int skip;
        int count;
    };

    static Rule Parse(const Json& json);
    const Rule* Strike(const Request& request);

    std::vector<Rule> rules_;
};

}  // namespace lark::sandbox
