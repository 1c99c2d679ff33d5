#include "sandbox/faults.h"

#include <nlohmann/json.hpp>

#include "sandbox/backend.h"

namespace lark::sandbox {
namespace {

constexpr std::string_view kControlPath = "/control/faults";

}  // namespace

void Faults::AddControlRoutes(Backend& backend) {
    backend.Route("POST", kControlPath, [this](const Request& request, Database&) {
        rules_.push_back(Parse(request.JsonBody()));
        return Response::Of(Json::object());
    });
    backend.Route("DELETE", kControlPath, [this](const Request&, Database&) {
        rules_.clear();
        return Response::Of(Json::object());
    });
}

Faults::Rule Faults::Parse(const Json& json) {
    const std::map<std::string, Mode> modes{{"fail", Mode::Fail}, {"stall", Mode::Stall}, {"garble", Mode::Garble}};
    const auto mode = modes.find(json.at("mode").get<std::string>());
    if (mode == modes.end()) throw Refusal{400, "The mode is fail, stall or garble"};
    return {.path = json.at("path"),
            .contains = json.value("contains", ""),
            .mode = mode->second,
            .status = json.value("status", 503),
            .skip = json.value("skip", 0),
            .count = json.value("count", 1)};
}

const Faults::Rule* Faults::Strike(const Request& request) {
    if (request.path == kControlPath) return nullptr;
    for (Rule& rule : rules_) {
        if (rule.count == 0 || !request.path.starts_with(rule.path)) continue;
        if (request.body.find(rule.contains) == std::string::npos) continue;
        if (rule.skip > 0) {
            --rule.skip;
            continue;
        }
        if (rule.count > 0) --rule.count;
        return &rule;
    }
    return nullptr;
}

Response Faults::Apply(const Request& request, const std::function<Response()>& carryOut) {
    const Rule* rule = Strike(request);
    if (!rule) return carryOut();
    if (rule->mode == Mode::Fail) return Response::Error(rule->status, "The sandbox was told to fail this call");
    if (rule->mode == Mode::Stall) return {.stalls = true};

    Response response = carryOut();
    response.body = response.body.substr(0, response.body.size() / 2) + "\xFF<garbled";
    return response;
}

}  // namespace lark::sandbox
