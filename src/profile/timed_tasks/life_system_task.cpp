#include "profile/timed_tasks/life_system_task.h"

#include <algorithm>

#include <pugixml.hpp>

#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

constexpr int kDefaultRefillMinutes = 30;
constexpr std::chrono::seconds kRecheckDelay{1};
/// More than any grant; a stored count beyond it is damaged, and would overflow the clock's ticks.
constexpr int64_t kLongestGrantHours = 24 * 366 * 100;

}  // namespace

std::optional<ScheduledTask::NextCall> LifeSystemTask::OnStart(DateTime now) {
    cooldownTime = std::chrono::minutes(profile_ports::minutesToRefillLife().value_or(kDefaultRefillMinutes));
    if (unlimitedLivesEnd && unlimitedHours_) {
        const int64_t hours = std::clamp<int64_t>(*unlimitedHours_, 0, kLongestGrantHours);
        unlimitedLivesEnd = std::min(*unlimitedLivesEnd, now + std::chrono::hours(hours));
    }
    if (!LacksLives()) return CallAt(now + kRecheckDelay);
    if (unlimitedLivesEnd) return CallAt(*unlimitedLivesEnd);
    if (!nextLifeTime) {
        nextLifeTime = now + cooldownTime;
        user.Save();
    }
    return CallAt(*nextLifeTime);
}

ScheduledTask::NextCall LifeSystemTask::CallAt(DateTime time) {
    return {[this] { Update(); }, time};
}

void LifeSystemTask::Update() {
    if (!CurrentUser::HasMain() || &CurrentUser::main() != &user) return TrueTime::Unschedule(*this);
    if (!unlimitedLivesEnd) return;
    if (*unlimitedLivesEnd <= TrueTime::Now()) {
        unlimitedLivesEnd.reset();
        unlimitedHours_.reset();
    }
    nextCall = CallAt(unlimitedLivesEnd.value_or(TrueTime::Now() + kRecheckDelay));
    user.Save();
}

bool LifeSystemTask::LacksLives() const {
    return user[lifeID] < user[slotID];
}

bool LifeSystemTask::HasLife() const {
    return GetUnlimitedHours() > 0 || user[lifeID] > 0;
}

bool LifeSystemTask::IsFull() const {
    const auto lives = FindLives();
    return lives ? lives->hasMaxLives : !nextLifeTime;
}

void LifeSystemTask::BurnLife() {
    const auto lives = FindLives();
    if (lives && !lives->hasInfiniteLives && user[lifeID] > 0) profile_ports::consumeLife(livesM);
}

void LifeSystemTask::Refuel() {
    FindLives();
    profile_ports::fillLives(livesM);
}

void LifeSystemTask::SetUnlimitedLives(int hours) {
    unlimitedLivesEnd = TrueTime::Now() + std::chrono::hours(hours);
    unlimitedHours_ = hours;
    Refuel();
}

float LifeSystemTask::GetUnlimitedHours() const {
    if (!TrueTime::IsKnown() || !unlimitedLivesEnd) return 0;
    return static_cast<float>(TotalSeconds(*unlimitedLivesEnd - TrueTime::Now()) / TotalSeconds(std::chrono::hours(1)));
}

std::optional<TimeSpan> LifeSystemTask::TimeToNextLife() const {
    if (const auto lives = FindLives()) {
        return lives->hasMaxLives || lives->hasInfiniteLives ? std::nullopt : std::optional(lives->remaining);
    }
    if (!nextLifeTime || !LacksLives() || *nextLifeTime <= TrueTime::Now()) return std::nullopt;
    return *nextLifeTime - TrueTime::Now();
}

std::string LifeSystemTask::GetTimer() const {
    if (!TrueTime::IsKnown()) return "...";
    if (GetUnlimitedHours() > 0) return FormatCountdown(*unlimitedLivesEnd - TrueTime::Now());
    const auto lives = FindLives();
    if (lives && lives->hasInfiniteLives) return FormatCountdown(lives->remaining);
    return IsFull() ? "..." : FormatCountdown(TimeToNextLife().value_or(cooldownTime));
}

float LifeSystemTask::GetLifeProgression() const {
    if (!TrueTime::IsKnown()) return 0;
    const std::optional<TimeSpan> left = TimeToNextLife();
    if (!left || cooldownTime <= TimeSpan{}) return 1;
    return Clamp01(static_cast<float>(1 - TotalSeconds(*left) / TotalSeconds(cooldownTime)));
}

std::optional<profile_ports::LivesFacts> LifeSystemTask::FindLives() const {
    livesM = profile_ports::findLives();
    if (!livesM) return std::nullopt;
    return profile_ports::livesFacts(livesM);
}

void LifeSystemTask::Serialize(pugi::xml_node element) const {
    WriteAttributes(element, Serialize());
}

void LifeSystemTask::Deserialize(pugi::xml_node element) {
    Deserialize(ReadAttributes(element));
}

ScheduledTask::Dictionary LifeSystemTask::Serialize() const {
    Dictionary fields{{"time", TicksOf(nextLifeTime)}, {"unlimited", TicksOf(unlimitedLivesEnd)}};
    if (unlimitedLivesEnd && unlimitedHours_) fields.emplace("hours", unlimitedHours_);
    return fields;
}

void LifeSystemTask::Deserialize(const Dictionary& dictionary) {
    nextLifeTime = FindTime(dictionary, "time");
    unlimitedLivesEnd = FindTime(dictionary, "unlimited");
    unlimitedHours_ = Find(dictionary, "hours");
}

}  // namespace lark
