/*
 * Serves one quiz as a mini-game and keeps which targets a player has reached. ReachTarget writes
 * rows to rest_targets and nothing else is stored: RunsOf builds the player's run from those rows
 * at each read, so score and total follow from the row count. UserMinigames and UserMinigame both
 * read through RunsOf, for the caller's own id alone. The catalogue handlers answer from Quiz and
 * touch no table.
 */
#include "sandbox/services/rest/rest.h"

namespace lark::sandbox::rest {
namespace {

constexpr size_t kPointsPerTarget = 20;

/// The catalogue's only entry. A player's run of it has the player's id, and begins with the first target.
Json Quiz() {
    return Json::parse(R"({
        "id": 1, "name": "Birds of the hollow", "maturityDate": "2099-12-31", "duration": 60, "isActive": true,
        "gameType": 0, "unitNumber": 3, "unitType": 0, "nameGameType": "ANSWER_LIFE",
        "questions": [{"id": 1, "text": "Which bird sings as it climbs?", "dynamic_minigame_catalogue_id": 1, "answers": [
            {"id": 1, "text": "The lark", "isAnswer": true, "minigame_question_id": 1},
            {"id": 2, "text": "The owl", "isAnswer": false, "minigame_question_id": 1}]}]})");
}

// The id is compared as text with the dumped number, so "1" matches and "01" does not.
Response CatalogueEntry(const Request& request, Database&) {
    if (request.Parameter("id") != Quiz()["id"].dump()) throw Refusal{404, "No such mini-game"};
    return Data(Quiz());
}

Json RunsOf(int64_t user, Database& database) {
    const Json targets = Rows(database.Run(
        "SELECT json_object('id', id, 'targetId', target) FROM rest_targets WHERE user = ? ORDER BY id", {user}));
    // An empty list stands for a run not yet begun, and UserMinigame then ends in its 404.
    if (targets.empty()) return Json::array();

    Json quiz = Quiz();
    quiz.erase("questions");
    // Player 7 with two targets gets run id 7, score 2 * 20 = 40 and totalTargets 2.
    const Json run{{"id", user},
                   {"unitType", 0},
                   {"score", targets.size() * kPointsPerTarget},
                   {"totalTargets", targets.size()},
                   {"unitTypeName", "answers"},
                   {"dynamic_minigame_catalogue", quiz},
                   {"targets", targets}};
    return Json::array({run});
}

Response UserMinigames(const Request& request, Database& database) {
    return Data(RunsOf(UserOf(request, database), database));
}

Response UserMinigame(const Request& request, Database& database) {
    // RunsOf gives at most one run, the caller's own, so another player's id ends in the 404.
    for (const Json& run : RunsOf(UserOf(request, database), database)) {
        if (run["id"].dump() == request.Parameter("id")) return Data(run);
    }
    throw Refusal{404, "No such mini-game"};
}

Response ReachTarget(const Request& request, Database& database) {
    const int64_t user = UserOf(request, database);
    if (Quiz()["nameGameType"] != request.Parameter("gameType")) throw Refusal{422, "No such game type"};
    // A target sent twice still has one row, by UNIQUE (user, target). The update changes nothing
    // but makes RETURNING give the kept row, with its first created_at; DO NOTHING would return no
    // row and at(0) would throw.
    const Json reached = Rows(database.Run(
        "INSERT INTO rest_targets (user, target) VALUES (?, ?) ON CONFLICT DO UPDATE SET target = target "
        "RETURNING json_object('id', id, 'targetId', target, 'wasAchieved', 1, 'dynamic_minigames_id', user, "
        "'created_at', created_at, 'updated_at', CURRENT_TIMESTAMP)",
        {user, request.Parameter("targetId")}));
    return Response::Of(reached.at(0), 201);
}

}  // namespace

void AddMinigames(Backend& backend) {
    backend.Schema(R"(CREATE TABLE IF NOT EXISTS rest_targets (id INTEGER PRIMARY KEY, user INTEGER, target TEXT,
        created_at TEXT DEFAULT CURRENT_TIMESTAMP, UNIQUE (user, target)))");

    backend.Route("GET", "/rest/api/dynamic-minigames-catalogue",
                  [](const Request&, Database&) { return Data(Json::array({Quiz()})); });
    backend.Route("GET", "/rest/api/dynamic-minigames-catalogue/:id", CatalogueEntry);
    backend.Route("GET", "/rest/api/dynamic-minigames", UserMinigames);
    backend.Route("GET", "/rest/api/dynamic-minigames/:id", UserMinigame);
    backend.Route("POST", "/rest/api/targets", ReachTarget);
}

}  // namespace lark::sandbox::rest
