#include "profile/time/online_time_manager.h"

#include "engine/run_reset.h"
#include "platform/log.h"
#include "profile/date_time.h"
#include "profile/network_time.h"

namespace lark {
namespace {

const RunReset kForgetDate{[] { OnlineTimeManager::OnlyDate.clear(); }};

}  // namespace

void OnlineTimeManager::OnEnable() {
    NetworkTime::FetchWebDate([](std::optional<NetworkTime::UtcTime> webDate, int status) {
        // A network error, or a status that says the request failed.
        if (status == 0 || status >= 400) {
            OnlyDate = DateTime::Now().ToShortDateString();
            return Log::Info("{}{}", OnlyDate, "FROM DEVICE");
        }
        // A date that does not read leaves the last one.
        if (!webDate) return;
        OnlyDate = DateTime::From(*webDate).ToLocal().ToShortDateString();
        Log::Info("{}{}", OnlyDate, "FROM WEB");
    });
}

}  // namespace lark
