#include <nlohmann/json.hpp>

#include "sandbox/backend.h"
#include "sandbox/services.h"

namespace lark::sandbox {
namespace {

/// The sandbox lives in the player's data directory, so it must not grow for ever.
constexpr int64_t kEventsKept = 10'000;

Response Record(const Request& request, Database& database) {
    const Json event = request.JsonBody();
    if (!event.at("parameters").is_object()) throw Refusal{400, "The parameters are not an object"};
    database.Run("INSERT INTO analytics_events (name, event) VALUES (?, ?)",
                 {event.at("name").get<std::string>(), event.dump()});
    database.Run("DELETE FROM analytics_events WHERE id <= last_insert_rowid() - ?", {kEventsKept});
    return Response::Of(Json::object());
}

/// Oldest first; with ?name=, only the events of that name.
Response List(const Request& request, Database& database) {
    Json events = Json::array();
    for (const auto& row : database.Run("SELECT event FROM analytics_events WHERE ? IN ('', name) ORDER BY id",
                                        {request.Parameter("name", "")})) {
        events.push_back(Json::parse(std::get<std::string>(row[0])));
    }
    return Response::Of(events);
}

}  // namespace

void AddAnalytics(Backend& backend) {
    backend.Schema("CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY, name TEXT, event TEXT)");
    backend.Route("POST", "/analytics/events", Record);
    backend.Route("GET", "/analytics/events", List);
}

}  // namespace lark::sandbox
