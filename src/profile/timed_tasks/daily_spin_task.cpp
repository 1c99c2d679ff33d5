#include "profile/timed_tasks/daily_spin_task.h"

#include <pugixml.hpp>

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
        zone && nextFreeSpin ? *nextFreeSpin - *zone + TrueTime::timeZone : GetNextFreeSpin(TrueTime::NowLocal());
    zone = TrueTime::timeZone;
    GrantWhenDue();
    // Due at once: the step runs again at the next tick.
    SetNextCall([this] { GrantWhenDue(); }, TrueTime::Now());
    return nextCall;
}

void DailySpinTask::GrantWhenDue() {
    if (*nextFreeSpin <= TrueTime::NowLocal()) Grant();
    SetNextCall([this] { GrantWhenDue(); }, *nextFreeSpin - *zone);
}

// The spin and the next time are saved together: a kill between two saves would give the spin twice.
void DailySpinTask::Grant() {
    const DateTime next = GetNextFreeSpin(TrueTime::NowLocal());
    nextFreeSpin = next - *nextFreeSpin < kDay / 2 ? next + kDay : next;
    zone = TrueTime::timeZone;
    user.Add(spinID, 1);
    user.Save();
    profile_ports::saveOnlineFromHouse();
    profile_ports::refreshItemCounters();
}

std::string DailySpinTask::GetTimer() const {
    return TrueTime::IsKnown() && nextFreeSpin ? FormatCountdown(*nextFreeSpin - TrueTime::NowLocal()) : "...";
}

void DailySpinTask::Serialize(pugi::xml_node element) const {
    WriteAttributes(element, Serialize());
}

void DailySpinTask::Deserialize(pugi::xml_node element) {
    Deserialize(ReadAttributes(element));
}

ScheduledTask::Dictionary DailySpinTask::Serialize() const {
    return {{"time", TicksOf(nextFreeSpin)}, {"zone", zone ? Ticks(zone->count()) : std::nullopt}};
}

void DailySpinTask::Deserialize(const Dictionary& dictionary) {
    nextFreeSpin = FindTime(dictionary, "time");
    const Ticks offset = Find(dictionary, "zone");
    zone.reset();
    if (offset && TimeSpan(*offset) > -kDay && TimeSpan(*offset) < kDay) zone = TimeSpan(*offset);
}

}  // namespace lark
