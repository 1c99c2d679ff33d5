#include "profile/timed_tasks/life_system_task.h"

#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

constexpr int kDefaultRefillMinutes = 30;
constexpr std::chrono::seconds kRecheckDelay{1};

}  // namespace

std::optional<ScheduledTask::NextCall> LifeSystemTask::OnStart(DateTime now) {
    cooldownTime_ = std::chrono::minutes(profile_ports::minutesToRefillLife().value_or(kDefaultRefillMinutes));
    if (unlimitedLivesEnd && unlimitedHours_) {
        unlimitedLivesEnd = std::min(*unlimitedLivesEnd, now + std::chrono::hours(*unlimitedHours_));
    }
    if (!LacksLives()) return CallAt(now + kRecheckDelay);
    if (unlimitedLivesEnd) return CallAt(*unlimitedLivesEnd);
    if (!nextLifeTime) {
        nextLifeTime = now + cooldownTime_;
        user_.Save();
    }
    return CallAt(*nextLifeTime);
}

ScheduledTask::NextCall LifeSystemTask::CallAt(DateTime time) {
    return {[this] { EndUnlimitedLivesWhenDue(); }, time};
}

void LifeSystemTask::EndUnlimitedLivesWhenDue() {
    if (!CurrentUser::HasMain() || &CurrentUser::main() != &user_) return TrueTime::Unschedule(*this);
    if (!unlimitedLivesEnd) return;
    if (*unlimitedLivesEnd <= TrueTime::Now()) {
        unlimitedLivesEnd.reset();
        unlimitedHours_.reset();
    }
    nextCall = CallAt(unlimitedLivesEnd.value_or(TrueTime::Now() + kRecheckDelay));
    user_.Save();
}

bool LifeSystemTask::LacksLives() const {
    return user_[ItemID::life] < user_[ItemID::lifeslot];
}

bool LifeSystemTask::HasLife() const {
    return GetUnlimitedHours() > 0 || user_[ItemID::life] > 0;
}

bool LifeSystemTask::IsFull() const {
    const auto lives = profile_ports::lives();
    return lives ? lives->hasMaxLives : !nextLifeTime;
}

void LifeSystemTask::BurnLife() {
    const auto lives = profile_ports::lives();
    if (lives && !lives->hasInfiniteLives && user_[ItemID::life] > 0) profile_ports::consumeLife();
}

void LifeSystemTask::Refuel() {
    profile_ports::fillLives();
}

void LifeSystemTask::SetUnlimitedLives(int hours) {
    unlimitedLivesEnd = TrueTime::Now() + std::chrono::hours(hours);
    unlimitedHours_ = hours;
    nextCall = CallAt(*unlimitedLivesEnd);
    Refuel();
    user_.Save();
}

float LifeSystemTask::GetUnlimitedHours() const {
    if (!TrueTime::IsKnown() || !unlimitedLivesEnd) return 0;
    return static_cast<float>(TotalSeconds(*unlimitedLivesEnd - TrueTime::Now()) / TotalSeconds(std::chrono::hours(1)));
}

std::optional<TimeSpan> LifeSystemTask::TimeToNextLife() const {
    if (const auto lives = profile_ports::lives()) {
        return lives->hasMaxLives || lives->hasInfiniteLives ? std::nullopt : std::optional(lives->remaining);
    }
    if (!nextLifeTime || !LacksLives() || *nextLifeTime <= TrueTime::Now()) return std::nullopt;
    return *nextLifeTime - TrueTime::Now();
}

std::string LifeSystemTask::GetTimer() const {
    if (!TrueTime::IsKnown()) return "...";
    if (GetUnlimitedHours() > 0) return FormatCountdown(*unlimitedLivesEnd - TrueTime::Now());
    const auto lives = profile_ports::lives();
    if (lives && lives->hasInfiniteLives) return FormatCountdown(lives->remaining);
    return IsFull() ? "..." : FormatCountdown(TimeToNextLife().value_or(cooldownTime_));
}

float LifeSystemTask::GetLifeProgression() const {
    if (!TrueTime::IsKnown()) return 0;
    const std::optional<TimeSpan> left = TimeToNextLife();
    if (!left || cooldownTime_ <= TimeSpan{}) return 1;
    return Clamp01(static_cast<float>(1 - TotalSeconds(*left) / TotalSeconds(cooldownTime_)));
}

ScheduledTask::StoredFields LifeSystemTask::Serialize() const {
    StoredFields fields{{"time", TicksOf(nextLifeTime)}, {"unlimited", TicksOf(unlimitedLivesEnd)}};
    if (unlimitedLivesEnd && unlimitedHours_) fields.emplace_back("hours", unlimitedHours_);
    return fields;
}

void LifeSystemTask::Deserialize(const FieldReader& read) {
    nextLifeTime = DateTime::FromTicks(read("time"));
    unlimitedLivesEnd = DateTime::FromTicks(read("unlimited"));
    unlimitedHours_ = read("hours");
}

}  // namespace lark
