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
    co_await NextFrame();
    if (!self) co_return;
    reading_ = now;
    Log::Info("The date is : {}", now.ToString("dd-MM-yyyy"));
    Log::Info("The time is : {}", getCurrentTimeNow());
}

int TimeManager::getCurrentDateNow() const {
    return std::stoi(reading_.ToString("ddMMyyyy"));
}

std::string TimeManager::getCurrentTimeNow() const {
    return reading_.ToString("HH:mm:ss");
}

}  // namespace lark
