/*
 * Reads the device's clock once at creation and again in getTime, which splits the formatted text
 * at its slash into date and time.
 */
#include "profile/time/time_manager.h"

#include "platform/log.h"

namespace lark {

void TimeManager::OnCreate() {
    if (sharedInstance) return object().Destroy();
    sharedInstance = this;
    object().KeepAcrossScenes();
    reading_ = DateTime::Now();
}

void TimeManager::OnStart() {
    StartSequence(getTime());
}

Sequence TimeManager::getTime() {
    // Another component may await this, and outlive the manager.
    const Handle<TimeManager> self = this;
    const DateTime now = DateTime::Now();
    _timeData = now.ToString("dd-MM-yyyy/HH:mm:ss");
    co_await NextFrame();
    if (!self) co_return;
    // This is the moment read before the wait, not the one at which the sequence resumes.
    reading_ = now;
    const size_t slash = _timeData.find('/');
    _currentDate = _timeData.substr(0, slash);
    _currentTime = _timeData.substr(slash + 1);
    Log::Info("The date is : {}", _currentDate);
    Log::Info("The time is : {}", _currentTime);
}

// Needs a getTime that has got past its frame: until then the date is empty, and std::stoi throws
// std::invalid_argument.
int TimeManager::getCurrentDateNow() const {
    std::string digits = _currentDate;
    std::erase(digits, '-');
    return std::stoi(digits);
}

std::string TimeManager::getCurrentTimeNow() const {
    return _currentTime;
}

}  // namespace lark
