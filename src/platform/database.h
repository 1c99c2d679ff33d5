#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace lark::platform {

/// One SQLite file, held exclusively. Every failure throws `Database::Error`. For one thread at a time.
class Database {
public:
    using Value = std::variant<std::monostate, int64_t, double, std::string>;
    using Row = std::vector<Value>;

    struct Error : std::runtime_error {
        Error(const char* message, bool damaged) : std::runtime_error(message), damaged(damaged) {}
        bool damaged;  ///< The content is at fault, not the disk.
    };

    /// A commit survives the death of the process at once, and a power cut after the next `Sync`.
    /// A database that is not `durable` never waits for the disk.
    Database(const std::filesystem::path& file, bool durable);

    /// Runs one statement, with `parameters` in the places of its question marks.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    /// Commits what `work` did, or nothing when it throws.
    void Transact(const std::function<void()>& work);
    void Sync();
    /// Reads the whole file, and throws when it is damaged.
    void CheckPages();

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    bool durable_;
};

}  // namespace lark::platform
