#include "profile/timed_tasks/daily_spin_task.h"

#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

constexpr TimeSpan kDay = std::chrono::days(1);

}  // namespace

DateTime DailySpinTask::GetNextFreeSpin(DateTime now) {
    const DateTime today = now.Date() + eventHour;
    return today < now ? today + kDay : today;
}

std::optional<ScheduledTask::NextCall> DailySpinTask::OnStart(DateTime /*now*/) {
    // The same instant in the present zone, so that changing zones brings no spin forward.
    nextFreeSpin =
        zone && nextFreeSpin ? *nextFreeSpin - *zone + TrueTime::Zone() : GetNextFreeSpin(TrueTime::NowLocal());
    zone = TrueTime::Zone();
    GrantWhenDue();
    return nextCall;
}

void DailySpinTask::GrantWhenDue() {
    if (*nextFreeSpin - *zone <= TrueTime::Now()) Grant();
    SetNextCall([this] { GrantWhenDue(); }, *nextFreeSpin - *zone);
}

// The spin and the next time are saved together: a kill between two saves would give the spin twice.
void DailySpinTask::Grant() {
    const DateTime next = GetNextFreeSpin(TrueTime::NowLocal());
    nextFreeSpin = next - *nextFreeSpin < kDay / 2 ? next + kDay : next;
    zone = TrueTime::Zone();
    user_.Add(ItemID::spin, 1);
    user_.Save();
    profile_ports::saveOnlineFromHouse();
    profile_ports::refreshItemCounters();
}

std::string DailySpinTask::GetTimer() const {
    return TrueTime::IsKnown() && nextFreeSpin ? FormatCountdown(*nextFreeSpin - TrueTime::NowLocal()) : "...";
}

ScheduledTask::StoredFields DailySpinTask::Serialize() const {
    return {{"time", TicksOf(nextFreeSpin)}, {"zone", zone ? Ticks(zone->count()) : std::nullopt}};
}

void DailySpinTask::Deserialize(const FieldReader& read) {
    nextFreeSpin = DateTime::FromTicks(read("time"));
    const Ticks offset = read("zone");
    zone.reset();
    if (offset && TimeSpan(*offset) > -kDay && TimeSpan(*offset) < kDay) zone = TimeSpan(*offset);
}

}  // namespace lark
