#include "economy/lives/lives_manager.h"

#include <cmath>

#include "app/labels/item_counter.h"
#include "app/project.h"
#include "core/localization_assistant.h"
#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark::Brisolt::Common::Quillmoor {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

/// A longer gap between two frames is an absence: the device slept, or its clock was set. So is one that goes back.
constexpr double kLongestStep = 5;

/// On UTC, which a change of time zone or of daylight saving does not move.
DateTime Now() {
    return DateTime::UtcNow();
}

double SecondsSince(DateTime moment) {
    return LivesManager::Span(Now() - moment).count();
}

}  // namespace

void LivesManager::Texts::Describe(Description<Texts>& type) {
    type.Field("FullLives", &Texts::FullLives).Field("Infinite", &Texts::Infinite);
}

void LivesManager::Advanced::Describe(Description<Advanced>& type) {
    type.Field("Id", &Advanced::Id)
        .Field("CustomTexts", &Advanced::CustomTexts)
        .Field("SimpleHourFormat", &Advanced::SimpleHourFormat)
        .Field("AllOrNothing", &Advanced::AllOrNothing);
}

void LivesManager::Describe(Description<LivesManager>& type) {
    type.Field("AdvancedSettings", &LivesManager::AdvancedSettings)
        .Field("LocalNotificationSettings", &LivesManager::LocalNotificationSettings)
        .Field("OnLivesChanged", &LivesManager::OnLivesChanged)
        .Field("OnRecoveryTimeChanged", &LivesManager::OnRecoveryTimeChanged)
        .Field("OnMaxLivesChanged", &LivesManager::OnMaxLivesChanged)
        .Action("GiveLives", &LivesManager::GiveLives)
        .Action("FillLives", &LivesManager::FillLives)
        .Action("GiveInifinite", &LivesManager::GiveInifinite);
}

void LivesManager::OnCreate() {
    if (HasTwin()) {
        Log::Error("More than one LivesManager with Id \"{}\" found in scene.", AdvancedSettings.Id);
        return SetEnabled(false);
    }
    Locator::Add(*this);
    BaseSettings.DefaultMaxLives = CurrentUser::main()[ItemID::lifeslot];
    if (Project::main) BaseSettings.MinutesToRecover = Project::main->refilling_time;
    repository = std::make_unique<DataPersistance::LivesManagerDataSettingsRepository>();
    notificationScheduler =
        LocalNotifications::NotificationSchedulerFactory::CreateScheduler(LocalNotificationSettings);

    // Caught up at once, since the level gate and the house's offers may ask before this component starts.
    RetrieveStoredData();
}

bool LivesManager::HasTwin() const {
    return std::ranges::any_of(Scenes::FindAll<LivesManager>(), [&](Handle<LivesManager> other) {
        return other->repository && other->AdvancedSettings.Id == AdvancedSettings.Id;
    });
}

void LivesManager::OnStart() {
    Tell();
}

void LivesManager::OnFrame() {
    if (!calculateSteps) return;
    const double seconds = SecondsSince(std::exchange(lastStep_, Now()));
    if (seconds > kLongestStep || seconds < 0) return InitTimer();
    StepRecoveryTime(seconds);
}

void LivesManager::OnPause(bool paused) {
    calculateSteps = false;
    if (!paused && repository) InitTimer();
}

void LivesManager::OnDestroy() {
    SaveStoredData();
}

void LivesManager::RetrieveStoredData() {
    data = repository->Retrieve(AdvancedSettings.Id);
    if (data.MaxLives < 0) data.MaxLives = BaseSettings.DefaultMaxLives;
    if (data.Lives < 0) data.Lives = data.MaxLives;
    InitTimer();
}

void LivesManager::InitTimer() {
    CalculateInfiniteLives();
    if (!HasInfiniteLives()) CalculateLifeRecovery();
    calculateSteps = true;
    lastStep_ = Now();
    SaveAndTell();
}

// In both, a start after now means that the clock was set back. It becomes now, so that no wait outgrows its length.
void LivesManager::CalculateInfiniteLives() {
    const double length = static_cast<double>(data.InfiniteLivesMinutes) * kMinute;
    if (length > 0) data.InfiniteLivesStartTime = std::min(data.InfiniteLivesStartTime, Now());
    remainingSecondsWithInfiniteLives =
        length > 0 ? std::max(length - SecondsSince(data.InfiniteLivesStartTime), 0.0) : 0;
}

void LivesManager::CalculateLifeRecovery() {
    data.RecoveryStartTime = std::min(data.RecoveryStartTime, Now());
    double elapsed = SecondsSince(data.RecoveryStartTime);
    if (AdvancedSettings.AllOrNothing && elapsed >= SecondsToRecover()) Refill();
    // The start moves on by whole intervals, so that the part of one that has passed is not counted again.
    const auto interval = std::chrono::duration_cast<TimeSpan>(Span(SecondsToRecover()));
    while (!HasMaxLives() && elapsed >= SecondsToRecover()) {
        ++data.Lives;
        data.RecoveryStartTime += interval;
        elapsed -= SecondsToRecover();
    }
    secondsToNextLife = HasMaxLives() ? 0 : SecondsToRecover() - elapsed;
}

void LivesManager::StepRecoveryTime(double seconds) {
    if (HasInfiniteLives()) {
        remainingSecondsWithInfiniteLives -= seconds;
        if (!HasInfiniteLives()) {
            remainingSecondsWithInfiniteLives = 0;
            data.InfiniteLivesMinutes = 0;
            data.InfiniteLivesStartTime = {};
            if (!HasMaxLives()) RestartRecovery();  // A slot that came during the period.
            return SaveAndTell();
        }
    } else {
        if (AdvancedSettings.AllOrNothing ? CanPlay() : HasMaxLives()) return;
        secondsToNextLife -= seconds;
        if (secondsToNextLife <= 0) {
            RestartRecovery();
            if (AdvancedSettings.AllOrNothing) Refill();
            if (!HasMaxLives()) ++data.Lives;
            if (HasMaxLives()) secondsToNextLife = 0;
            return SaveAndTell();
        }
    }
    OnRecoveryTimeChanged.Invoke(RemainingTimeString());
}

bool LivesManager::ConsumeLife() {
    if (HasInfiniteLives()) return true;
    if (!CanPlay()) return false;

    // Lives above the maximum go first, and start no countdown.
    const bool startsRecovery = AdvancedSettings.AllOrNothing ? Lives() == 1 : Lives() == MaxLives();
    if (startsRecovery) RestartRecovery();
    --data.Lives;
    SaveAndTell();
    if (!HasMaxLives() && (startsRecovery || !AdvancedSettings.AllOrNothing)) {
        notificationScheduler->ScheduleNotification(SecondsToFullLives());
    }
    return true;
}

void LivesManager::GiveLives(int numLives) {
    if (numLives <= 0 || !repository) return;
    // Below the maximum, the countdown to the next one runs on, here and in the next scene.
    data.Lives += numLives;
    if (HasMaxLives()) secondsToNextLife = 0;
    SaveAndTell();
}

void LivesManager::FillLives() {
    if (HasInfiniteLives()) return;
    Refill();
    SaveAndTell();
}

void LivesManager::SetLifeSlots(int quantity, bool fillLives) {
    if (!repository) return;
    if (HasMaxLives() && !HasInfiniteLives()) RestartRecovery();
    data.MaxLives = quantity;
    if (fillLives) Refill();
    OnMaxLivesChanged.Invoke(quantity);
    InitTimer();
}

void LivesManager::GiveInifinite(int minutes) {
    if (minutes <= 0 || !repository) return;
    if (!HasInfiniteLives()) {
        Refill();
        data.InfiniteLivesStartTime = Now();
        data.InfiniteLivesMinutes = 0;  // A period that ran out while the game was closed is still stored.
    }
    data.InfiniteLivesMinutes += minutes;
    remainingSecondsWithInfiniteLives += static_cast<double>(minutes) * kMinute;
    SaveAndTell();
}

void LivesManager::SetLives(int lives, int maxLives) {
    if (!repository) return;
    if (HasMaxLives() && lives < maxLives) RestartRecovery();
    data.Lives = lives;
    data.MaxLives = maxLives;
    SaveAndTell();
}

void LivesManager::ResetStoredData() {
    if (!repository) return;
    repository->Reset(AdvancedSettings.Id);
    notificationScheduler->ClearNotification();
    RetrieveStoredData();
}

void LivesManager::RestartRecovery() {
    data.RecoveryStartTime = Now();
    secondsToNextLife = SecondsToRecover();
}

/// Keeps the lives that are above the maximum.
void LivesManager::Refill() {
    data.Lives = std::max(data.Lives, data.MaxLives);
    secondsToNextLife = 0;
}

void LivesManager::SaveStoredData() {
    if (repository) repository->Save(AdvancedSettings.Id, data);
}

void LivesManager::SaveAndTell() {
    SaveStoredData();
    Tell();
}

void LivesManager::Tell() {
    OnRecoveryTimeChanged.Invoke(RemainingTimeString());
    OnLivesChanged.Invoke({Lives(), HasInfiniteLives(), LivesText()});
    ItemCounter::RefreshAll();
}

std::string LivesManager::LivesText() const {
    return HasInfiniteLives() ? Phrase(AdvancedSettings.CustomTexts.Infinite) : std::to_string(Lives());
}

double LivesManager::SecondsToFullLives() const {
    return secondsToNextLife + SecondsToRecover() * (MaxLives() - Lives() - 1);
}

LivesManager::Span LivesManager::RemainingTimeSpan() const {
    return Span(HasInfiniteLives() ? remainingSecondsWithInfiniteLives : secondsToNextLife);
}

std::string LivesManager::RemainingTimeString() const {
    if (!HasInfiniteLives() && HasMaxLives() && !AdvancedSettings.CustomTexts.FullLives.empty()) {
        return Phrase(AdvancedSettings.CustomTexts.FullLives);
    }
    const auto seconds = static_cast<int64_t>(RemainingTimeSpan().count());
    if (seconds < kHour) return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
    if (AdvancedSettings.SimpleHourFormat) return fmt::format(">{} hr", (seconds + kHour / 2) / kHour);
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace lark::Brisolt::Common::Quillmoor
