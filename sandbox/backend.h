#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/database.h"
#include "sandbox/faults.h"
#include "sandbox/message.h"

namespace lark::sandbox {

using platform::Database;

/// The services' routes and their database. It answers one call at a time, each in one transaction.
class Backend {
public:
    /// Runs off the main thread, so it may use neither `Log` nor the platform's services.
    using Handler = std::function<Response(const Request&, Database&)>;

    /// The database is opened by the first call. A damaged one is set aside, and an empty one takes its place.
    Backend(const std::filesystem::path& directory, bool durable);

    /// A step of the pattern that starts with a colon matches anything, and names a parameter: "/users/:id".
    void Route(std::string method, std::string_view pattern, Handler handler);
    /// A statement to run whenever the database is opened: "CREATE TABLE IF NOT EXISTS ...".
    void Schema(const char* sql) { schema_.push_back(sql); }

    /// From any thread.
    Response Answer(Request request);

private:
    struct Entry {
        std::string method;
        std::vector<std::string> steps;
        Handler handler;
    };

    Response Dispatch(Request& request);
    Response Run(const Handler& handler, const Request& request);
    void Open();

    std::filesystem::path file_;
    bool durable_;
    std::mutex mutex_;
    std::optional<Database> database_;
    std::vector<const char*> schema_;
    std::vector<Entry> routes_;
    Faults faults_;
};

}  // namespace lark::sandbox
