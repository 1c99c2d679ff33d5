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
    NetworkTime::FetchWebDate([](std::optional<NetworkTime::UtcTime> webDate) {
        OnlyDate = (webDate ? DateTime::From(*webDate).ToLocal() : DateTime::Now()).ToShortDateString();
        Log::Info("{}{}", OnlyDate, webDate ? "FROM WEB" : "FROM DEVICE");
    });
}

}  // namespace lark
