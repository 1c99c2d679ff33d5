/*
 * Turns one event into a JSON object and posts it to "/events" under the service's address,
 * without looking at the answer.
 */
#include "platform/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/http.h"
#include "platform/service_address.h"

namespace lark::platform {

void HttpAnalytics::Report(const Event& event) {
    using Json = nlohmann::ordered_json;
    const std::string address = ServiceAddress("analytics");
    if (address.empty()) return;

    Json json{{"name", event.name},
              {"device", Device::Get().UniqueId()},
              {"version", Device::Version()},
              {"parameters", Json::object()}};
    if (event.level) json["level"] = *event.level;
    for (const auto& [key, value] : event.parameters) {
        json["parameters"][key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // The default error handler throws on text that is not valid UTF-8; `replace` puts U+FFFD
    // there, so a broken parameter cannot throw out of `Report`.
    const std::string body = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    Http::Get().Send(HttpRequest::PostJson(address + "/events", body));
}

}  // namespace lark::platform
