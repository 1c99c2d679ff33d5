#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace lark::platform {

/// The analytics service. Nobody hears whether an event arrived, and a lost one is not sent again.
class Analytics : public Service<Analytics> {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<int, float, std::string>>>;

    struct Event {
        std::string name;
        std::optional<int> level;  ///< Only the standard level events have one.
        Parameters parameters;
    };

    void Custom(std::string name, Parameters parameters = {}) { Report({std::move(name), {}, std::move(parameters)}); }
    void LevelStart(int level, Parameters parameters = {}) { Report({"level_start", level, std::move(parameters)}); }
    void LevelComplete(int level, Parameters parameters) { Report({"level_complete", level, std::move(parameters)}); }
    void LevelFail(int level, Parameters parameters) { Report({"level_fail", level, std::move(parameters)}); }

private:
    virtual void Report(const Event& event) = 0;
};

/// Posts each event to the service "analytics", and drops it when that has no address.
class HttpAnalytics final : public Analytics {
    void Report(const Event& event) override;
};

}  // namespace lark::platform
