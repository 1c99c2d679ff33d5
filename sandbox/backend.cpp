#include "sandbox/backend.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace lark::sandbox {
namespace {

/// Decodes after splitting, so that an encoded slash stays inside its step.
std::vector<std::string> Steps(std::string_view path) {
    std::vector<std::string> steps(1);
    for (size_t i = 0; i < path.size(); ++i) {
        const char* digits = path.data() + i + 1;
        uint8_t byte = 0;
        if (path[i] == '/') {
            steps.emplace_back();
        } else if (path[i] == '%' && i + 2 < path.size() &&
                   std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            steps.back() += static_cast<char>(byte);
            i += 2;
        } else {
            steps.back() += path[i];
        }
    }
    return steps;
}

bool Fits(const std::string& patternStep, const std::string& step) {
    return patternStep.starts_with(':') || patternStep == step;
}

Database OpenSound(const std::filesystem::path& file, bool durable, const std::vector<const char*>& schema) {
    Database database(file, durable);
    database.CheckPages();
    database.Transact([&] {
        for (const char* statement : schema) database.Run(statement);
    });
    return database;
}

/// Keeps a damaged database, with its log, as "sandbox.db.damaged-N". `Files` is the main thread's alone.
void SetAside(const std::string& file) {
    std::string ending;
    int number = 0;
    do {
        ending = ".damaged-" + std::to_string(++number);
    } while (std::filesystem::exists(file + ending));

    // The log first: left behind, it would be played into the new database.
    for (const std::string& part : {file + "-wal", file}) {
        if (std::filesystem::exists(part)) std::filesystem::rename(part, part + ending);
    }
}

}  // namespace

Backend::Backend(const std::filesystem::path& directory, bool durable)
    : file_(directory / "sandbox.db"), durable_(durable) {
    faults_.AddControlRoutes(*this);
}

void Backend::Route(std::string method, std::string_view pattern, Handler handler) {
    routes_.push_back({std::move(method), Steps(pattern), std::move(handler)});
}

Response Backend::Answer(Request request) {
    const std::lock_guard lock(mutex_);
    return faults_.Apply(request, [&] { return Dispatch(request); });
}

Response Backend::Dispatch(Request& request) {
    const auto steps = Steps(request.path);
    for (const Entry& route : routes_) {
        if (route.method != request.method || !std::ranges::equal(route.steps, steps, Fits)) continue;
        for (size_t i = 0; i < steps.size(); ++i) {
            if (route.steps[i].starts_with(':')) request.parameters[route.steps[i].substr(1)] = steps[i];
        }
        return Run(route.handler, request);
    }
    return Response::Error(404, "No such call");
}

Response Backend::Run(const Handler& handler, const Request& request) {
    try {
        if (!database_) Open();
        Response response;
        database_->Transact([&] { response = handler(request, *database_); });
        if (request.method != "GET") database_->Sync();
        return response;
    } catch (const Refusal& refusal) {
        return Response::Error(refusal.status, refusal.message);
    } catch (const Json::exception&) {
        return Response::Error(400, "The body is not the JSON that this call takes");
    } catch (const std::exception& error) {
        return Response::Error(500, error.what());
    }
}

void Backend::Open() {
    try {
        database_ = OpenSound(file_, durable_, schema_);
    } catch (const Database::Error& error) {
        if (!error.damaged) throw;
        SetAside(file_);
        database_ = OpenSound(file_, durable_, schema_);
    }
}

}  // namespace lark::sandbox
