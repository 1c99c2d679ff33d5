#include "profile/time/online_time_manager.h"

#include "engine/run_reset.h"
#include "platform/log.h"
#include "profile/date_time.h"
#include "profile/network_time.h"
#include "profile/time_formats.h"

namespace lark {
namespace {

const RunReset kForgetDate{[] { OnlineTimeManager::OnlyDate.clear(); }};

}  // namespace

void OnlineTimeManager::OnEnable() {
    NetworkTime::FetchWebDate([self = Handle<OnlineTimeManager>(this)](const std::string& date, int status) {
        // The request is this component's, and ends with it.
        if (!self || !self->IsActiveAndEnabled()) return;
        // A network error, or a status that says the request failed.
        if (status == 0 || status >= 400) {
            OnlyDate = DateTime::Now().ToShortDateString();
            return Log::Info("{}{}", OnlyDate, "FROM DEVICE");
        }
        try {
            OnlyDate = DateTime::From(ReadHttpDate(date)).ToLocal().ToShortDateString();
        } catch (const std::invalid_argument& error) {
            // Not thrown on: the answer comes outside any hook, where it would end the game. The last date stays.
            return Log::Error("{}", error.what());
        }
        Log::Info("{}{}", OnlyDate, "FROM WEB");
    });
}

}  // namespace lark
