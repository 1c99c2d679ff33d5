/*
 * Keeps what a player has answered or finished, and works out scores from it. Record and EntriesOf
 * share one table, rest_progress, for the three kinds, told apart by idField. No score is stored:
 * the view rest_records counts the rows at each read, and User and TopTen take their records from
 * it, so they follow each Record without a further step. Feedback has a table of its own and
 * touches no score.
 */
#include "sandbox/services/rest/rest.h"

namespace lark::sandbox::rest {
namespace {

// idField does three jobs: name of the request parameter, value of the kind column and key in the
// JSON reply. The view rest_records spells the same values out, so a changed name must change
// there too.
struct Kind {
    const char* path;
    const char* idField;
    bool hasAnswer = false;
};

constexpr Kind kKinds[] = {
    {"/rest/api/questions", "idQuestion", true},
    {"/rest/api/bubbles", "idBubble"},
    {"/rest/api/minigames", "idMinigame"},
};

Json EntriesOf(const Kind& kind, int64_t user, Database& database) {
    // ?1 is both the JSON key and the filter, so a question comes out as {"id": 5, "idQuestion":
    // 12, "answer": 1, "user_id": 3}.
    Json entries = Rows(
        database.Run("SELECT json_object('id', id, ?1, item, 'answer', answer, 'user_id', user) FROM rest_progress "
                     "WHERE kind = ?1 AND user = ?2 ORDER BY id",
                     {kind.idField, user}));
    for (Json& entry : entries) {
        if (!kind.hasAnswer) entry.erase("answer");
    }
    return entries;
}

/// Sending an entry again changes nothing but its answer, so a lost reply does no harm.
Response Record(const Kind& kind, const Request& request, Database& database) {
    const int64_t user = UserOf(request, database);
    const int64_t item = NumberOf(request, kind.idField);
    // REPLACE removes the old row for this kind, user and item and inserts one with the highest
    // id, so the last entry of EntriesOf is the one just written. Kinds without an answer store 1.
    database.Run("INSERT OR REPLACE INTO rest_progress (kind, user, item, answer) VALUES (?, ?, ?, ?)",
                 {kind.idField, user, item, kind.hasAnswer ? NumberOf(request, "answer") : 1});
    return Response::Of(EntriesOf(kind, user, database).back(), 201);
}

Response User(const Request& request, Database& database) {
    const int64_t user = UserOf(request, database);
    Json record = Rows(database.Run("SELECT record FROM rest_records WHERE id = ?", {user})).at(0);
    // json_quote turns the plain text into JSON, which Rows needs to parse it.
    record["email"] = Rows(database.Run("SELECT json_quote(email) FROM rest_users WHERE id = ?", {user})).at(0);
    record["user_id"] = user;
    return Response::Of(record);
}

Response TopTen(const Request& request, Database& database) {
    UserOf(request, database);
    // Of two equal scores, the lower id comes first.
    return Data(Rows(database.Run(
        "SELECT record FROM rest_records WHERE role != 'service' ORDER BY record ->> 'score' DESC, id LIMIT 10")));
}

Response TakeFeedback(const Request& request, Database& database) {
    const Json kept = Rows(database.Run(
        "INSERT INTO rest_feedback (user, text) VALUES (?, ?) RETURNING json_object('id', id, 'user_id', user)",
        {UserOf(request, database), request.Parameter("feedback")}));
    return Response::Of(kept.at(0), 201);
}

/// For developers: the game never reads it back.
Response ListFeedback(const Request& request, Database& database) {
    return Data(Rows(database.Run("SELECT json_quote(text) FROM rest_feedback WHERE user = ? ORDER BY id",
                                  {UserOf(request, database)})));
}

}  // namespace

// In rest_records a villager with id 2 has start 7 and so 10 * 28 + 5 * 35 + 50 * 7 = 805 points.
// A player with three questions whose answer is not 0, two bubbles and one mini-game has 30 + 10 +
// 50 = 90. The LEFT JOIN keeps users without progress, at their start. A database that already has
// the view keeps its old definition when this text changes.
void AddProgress(Backend& backend) {
    backend.Schema(R"(CREATE TABLE IF NOT EXISTS rest_progress (
        id INTEGER PRIMARY KEY, kind TEXT, user INTEGER, item INTEGER, answer INTEGER, UNIQUE (kind, user, item)))");
    backend.Schema("CREATE TABLE IF NOT EXISTS rest_feedback (id INTEGER PRIMARY KEY, user INTEGER, text TEXT)");
    // Villagers play no games, so each has a head start that follows from the id.
    backend.Schema(R"(CREATE VIEW IF NOT EXISTS rest_records AS
        WITH players AS (SELECT *, iif(role = 'villager', 9 - id, 0) AS start FROM rest_users),
        scores AS (
            SELECT players.*,
                   10 * (4 * start + count(*) FILTER (WHERE kind = 'idQuestion' AND answer)) AS questions,
                   5 * (5 * start + count(*) FILTER (WHERE kind = 'idBubble')) AS bubbles,
                   50 * (start + count(*) FILTER (WHERE kind = 'idMinigame')) AS minigames
            FROM players LEFT JOIN rest_progress ON user = players.id GROUP BY players.id)
        SELECT id, role, json_object('id', id, 'name', name, 'questionsScore', questions, 'bubbleScore', bubbles,
            'minigamesScore', minigames, 'score', questions + bubbles + minigames, 'created_at', created_at,
            'drovva', 0, 'remaining_time', 0, 'rol', role) AS record FROM scores)");

    for (const Kind& kind : kKinds) {
        backend.Route("POST", kind.path, std::bind_front(Record, kind));
        backend.Route("GET", kind.path, [kind](const Request& request, Database& database) {
            return Data(EntriesOf(kind, UserOf(request, database), database));
        });
    }
    backend.Route("GET", "/rest/api/user", User);
    backend.Route("GET", "/rest/api/topten", TopTen);
    backend.Route("POST", "/rest/api/feedbacks", TakeFeedback);
    backend.Route("GET", "/rest/api/feedbacks", ListFeedback);
}

}  // namespace lark::sandbox::rest
