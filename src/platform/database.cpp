/*
 * Wraps one SQLite connection: `Run` prepares, binds, steps and finalizes a statement, and gives
 * back its rows as values. `Check` turns result codes into `Error`, and the other methods build on
 * these two. The journal is a write-ahead log, and a durable database relies on `Sync` to push
 * that log to the disk.
 */
#include "platform/database.h"

#include <sqlite3.h>

namespace lark::platform {
namespace {

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, place, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, place, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC means that SQLite makes no copy, so the text must outlive the statement.
        // In `Run` it does, because `owner` finalizes before the parameters go.
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, place);
}

Database::Value Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(statement, column);
            // The length is asked for after the text, so that it counts the UTF-8 bytes just
            // fetched. It also keeps zero bytes inside the text.
            return std::string(text, text + sqlite3_column_bytes(statement, column));
        }
        // NULL becomes `monostate`, and so does a blob.
        default: return {};
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file, bool durable)
    : connection_(nullptr, sqlite3_close), durable_(durable) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails. Taking it before `Check` gets it
    // closed, and lets `Check` read its message.
    connection_.reset(connection);
    Check(code);
    // Set before WAL is first used, so that SQLite keeps the log's index in its own memory and
    // needs no shared-memory file.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run(durable ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");
}

void Database::Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_DONE) return;
    // SQLITE_ERROR is what a missing table gives, so it counts as damage; a full disk does not.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(connection_.get()), damaged);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int place = 0;
    // SQLite numbers the places from 1, hence the increment before use.
    for (const Value& parameter : parameters) Check(Bind(statement, ++place, parameter));

    std::vector<Row> rows;
    int code = 0;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
    }
    Check(code);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    // Outside the `try`, because SQLite refuses a BEGIN inside a transaction, and that refusal
    // must not roll back the outer one here.
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Fails harmlessly when SQLite has rolled back by itself.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::CheckPages() {
    // A sound file gives the single row "ok"; the 1 stops the check at the first problem.
    if (Run("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}}) throw Error("its pages do not fit together", true);
}

void Database::Sync() {
    if (!durable_) return;
    sqlite3_file* log = nullptr;
    Check(sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, static_cast<void*>(&log)));
    // Without an open log file there is nothing to sync.
    if (!log || !log->pMethods) return;
    const int code = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    // `xSync` bypasses the connection, whose own message would not describe this error.
    if (code != SQLITE_OK) throw Error(sqlite3_errstr(code), false);
}

}  // namespace lark::platform
