/*
 * Keeps a stored count of lives that recover with time, and a period of unlimited lives during
 * which recovery waits. OnCreate reads the stored data, and initTimer then works out from the
 * stored times what an absence has brought: at start, on resume and after a very long frame. In
 * between, OnFrame counts down through stepRecoveryTime. The methods that give or take lives save
 * the data and raise the events that displays listen to. `repository` exists just for the first
 * component of an id, and its presence is the test for whether this one may act.
 */
#include "economy/lives/lives_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "app/project.h"
#include "core/collections.h"
#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/time.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark::Brisolt::Common::Quillmoor {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

/// A longer frame is an absence: the device slept.
constexpr double kLongestStep = 5;

/// The device's local clock.
DateTime Now() {
    return DateTime::Now();
}

double SecondsSince(DateTime moment) {
    return LivesManager::Span(Now() - moment).count();
}

/// Wide enough for any two counts: a damaged store may hold the largest.
int64_t Sum(int lives, int given) {
    return int64_t{lives} + given;
}

/// What a scene gives `SetLives`: "3 5" is 3 lives of 5.
struct LivesCounts {
    int lives = 0;
    int maxLives = 0;
};

bool ParseValue(std::string_view text, LivesCounts& counts) {
    const size_t blank = text.find(' ');
    // False when the blank is missing or either half is not a number.
    return blank != std::string_view::npos && lark::ParseValue(text.substr(0, blank), counts.lives) &&
           lark::ParseValue(text.substr(blank + 1), counts.maxLives);
}

constexpr std::string_view kHoursMinutesSeconds = "hh:mm:ss";

/// A span as "hh:mm:ss", whole seconds; a day or more shows all its hours ("25:00:00").
std::string StandardForm(double seconds) {
    // The fraction is cut off, not rounded: 3725.9 seconds become "01:02:05".
    const auto whole = static_cast<int64_t>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / kHour, whole % kHour / kMinute, whole % kMinute);
}

}  // namespace

void LivesManager::Debug::Describe(Description<Debug>& type) {
    type.Field("ResetStoredDataOnPlay", &Debug::ResetStoredDataOnPlay);
}

void LivesManager::Texts::Describe(Description<Texts>& type) {
    type.Field("FullLives", &Texts::FullLives).Field("Infinite", &Texts::Infinite);
}

void LivesManager::AdvancedSettings::Describe(Description<AdvancedSettings>& type) {
    type.Field("Id", &AdvancedSettings::Id)
        .Field("CustomTexts", &AdvancedSettings::CustomTexts)
        .Field("SimpleHourFormat", &AdvancedSettings::SimpleHourFormat)
        .Field("AllOrNothing", &AdvancedSettings::AllOrNothing)
        .Field("DebugOptions", &AdvancedSettings::DebugOptions);
}

void LivesManager::Describe(Description<LivesManager>& type) {
    type.Field("AdvancedSettings", &LivesManager::AdvancedSettings)
        .Field("LocalNotificationSettings", &LivesManager::LocalNotificationSettings)
        .Field("OnLivesChanged", &LivesManager::OnLivesChanged)
        .Field("OnRecoveryTimeChanged", &LivesManager::OnRecoveryTimeChanged)
        .Field("OnMaxLivesChanged", &LivesManager::OnMaxLivesChanged)
        .Action("GiveLives", &LivesManager::GiveLives)
        .Action("FillLives", &LivesManager::FillLives)
        .Action("GiveInifinite", &LivesManager::GiveInifinite)
        .Action<LivesCounts>(
            "SetLives", [](LivesManager& lives, LivesCounts counts) { lives.SetLives(counts.lives, counts.maxLives); })
        .Action("ResetStoredData", &LivesManager::ResetStoredData);
}

bool ParseValue(std::string_view text, LivesStatus& status) {
    int lives = 0;
    char infinite = 0;
    int read = 0;
    const std::string whole(text);
    // "2 0 two left" gives 2 lives, not unlimited, with the text "two left". `%n` stores where the
    // text begins and is not counted in the result, hence the comparison with 2 and the separate
    // test of `read`. Text of another form becomes the label as it stands and leaves the other
    // fields alone.
    if (std::sscanf(whole.c_str(), "%d %c %n", &lives, &infinite, &read) == 2 && (infinite == '0' || infinite == '1') &&
        read > 0) {
        status = {lives, infinite == '1', whole.substr(static_cast<size_t>(read))};
    } else {
        status.LivesText = text;
    }
    return true;
}

void LivesManager::OnCreate() {
    Locator::Add(*this);
    // Taken before the stored data is read, because retrieveStoredData falls back on this default.
    BaseSettings.DefaultMaxLives = CurrentUser::main()[ItemID::lifeslot];
    if (Project::main) BaseSettings.MinutesToRecover = Project::main->refilling_time;
    if (HasTwin()) {
        // Stays inert, so that it cannot overwrite the state of the first.
        Log::Error("More than one LivesManager with Id \"{}\" found in scene.", AdvancedSettings.Id);
        return SetEnabled(false);
    }
    AdvancedSettings.DebugOptions.ResetStoredDataOnPlay = false;
    notificationScheduler =
        LocalNotifications::NotificationSchedulerFactory::CreateScheduler(&LocalNotificationSettings);
    repository = std::make_unique<DataPersistance::LivesManagerDataSettingsRepository>();
    retrieveStoredData();
}

bool LivesManager::HasTwin() const {
    return Utils::Contains(Scenes::FindAll<LivesManager>(), [&](Handle<LivesManager> other) {
        // A component without a repository does not count as a twin. This one has none yet when
        // OnCreate asks, so it cannot find itself, and neither do other inert copies block it.
        return other->repository && other->AdvancedSettings.Id == AdvancedSettings.Id;
    });
}

void LivesManager::OnStart() {
    if (repository) initTimer();
}

void LivesManager::OnFrame() {
    if (!calculateSteps) return;
    const double seconds = Time::RealDelta();
    // A step gives one life at most, so a frame this long is caught up from the stored times instead, unless it is
    // the absence that the catch-up at start or at resume has just counted: the first frame to move after one spans it.
    if (seconds > kLongestStep) {
        if (!std::exchange(caughtUp_, false)) initTimer();
        return;
    }
    // A frame of zero length leaves the flag up, since the one that spans the absence may still be
    // to come.
    if (seconds > 0) caughtUp_ = false;
    stepRecoveryTime(seconds);
}

void LivesManager::OnPause(bool paused) {
    if (!repository) return;
    if (paused) {
        applicationWasPaused = true;
        // Stops the stepping until initTimer turns it on again. The time away is then counted
        // once, from the stored times.
        calculateSteps = false;
    } else if (applicationWasPaused) {
        applicationWasPaused = false;
        initTimer();
    }
}

void LivesManager::OnDestroy() {
    saveStoredData();
}

void LivesManager::retrieveStoredData() {
    remainingSecondsWithInfiniteLives = 0;
    data = repository->Retrieve(AdvancedSettings.Id);
    // A negative count stands for no value. The maximum is settled first, because the lives may be
    // set from it on the next lines.
    if (data.MaxLives < 0) data.MaxLives = BaseSettings.DefaultMaxLives;
    if (data.Lives < 0) {
        data.Lives = data.MaxLives;
    } else if (data.MaxLives < data.Lives) {
        FillLives();
    }
    RaiseRecoveryTimeChanged();
    RaiseLivesChanged();
}

void LivesManager::initTimer() {
    const double length = static_cast<double>(data.InfiniteLivesMinutes) * kMinute;
    const double elapsed = SecondsSince(data.InfiniteLivesStartTime);
    // A period of 60 minutes begun 45 minutes ago leaves 900 seconds; one that has run out leaves
    // 0.
    remainingSecondsWithInfiniteLives = elapsed < length ? length - elapsed : 0;
    // Skipped during unlimited lives, so no life recovers and the recovery start stays as stored.
    if (!HasInfiniteLives()) secondsToNextLife = calculateLifeRecovery() * kMinute;
    calculateSteps = true;
    caughtUp_ = true;
    RaiseRecoveryTimeChanged();
    RaiseLivesChanged();
}

// Gives the lives earned since the stored start and returns the minutes to the next one, or 0 when
// full. With 30 minutes a life, 2 lives of 5 and 70 minutes elapsed, two lives are given, 10
// minutes remain over, and 20 are returned.
double LivesManager::calculateLifeRecovery() {
    double elapsed = SecondsSince(data.RecoveryStartTime) / kMinute;
    if (AdvancedSettings.AllOrNothing && elapsed >= BaseSettings.MinutesToRecover) {
        Refill();
    } else {
        // The start becomes the moment of the catch-up: what is left of the last interval shortens only this
        // countdown.
        while (!HasMaxLives() && elapsed >= BaseSettings.MinutesToRecover) {
            ++data.Lives;
            data.RecoveryStartTime = Now();
            elapsed -= BaseSettings.MinutesToRecover;
        }
    }
    saveStoredData();
    return HasMaxLives() ? 0 : BaseSettings.MinutesToRecover - elapsed;
}

void LivesManager::stepRecoveryTime(double seconds) {
    if (HasInfiniteLives()) {
        remainingSecondsWithInfiniteLives -= seconds;
        if (remainingSecondsWithInfiniteLives < 0) {
            remainingSecondsWithInfiniteLives = 0;
            // Clears the stored period along with the running one, so that the next catch-up finds
            // a length of zero. The event then takes displays from unlimited back to the count.
            data.InfiniteLivesMinutes = 0;
            data.InfiniteLivesStartTime = {};
            RaiseLivesChanged();
        }
    } else if (AdvancedSettings.AllOrNothing) {
        // In this mode nothing recovers while a life is left; the countdown runs from zero lives
        // and then brings them all.
        if (Lives() != 0) return;
        if (secondsToNextLife > 0) secondsToNextLife -= seconds;
        if (secondsToNextLife <= 0) {
            FillLives();
            RaiseLivesChanged();
            secondsToNextLife = 0;
        }
    } else {
        if (HasMaxLives()) return;
        if (secondsToNextLife > 0) secondsToNextLife -= seconds;
        if (secondsToNextLife <= 0) {
            GiveLives(1);
            RaiseLivesChanged();
            // RestartCountdown raises the time event itself, so returning here keeps it from being
            // raised twice.
            if (!HasMaxLives()) return RestartCountdown();
            secondsToNextLife = 0;
        }
    }
    RaiseRecoveryTimeChanged();
}

// True when the player may go on. Unlimited lives cost nothing, and without a life nothing
// changes.
bool LivesManager::ConsumeLife() {
    if (!repository) return false;
    if (HasInfiniteLives()) return true;
    if (Lives() <= 0) return false;
    if (AdvancedSettings.AllOrNothing) {
        // Spending any life but the last starts no countdown here, since recovery in this mode
        // waits for zero.
        if (Lives() != 1) {
            --data.Lives;
            RaiseLivesChanged();
            saveStoredData();
            return true;
        }
        data.RecoveryStartTime = Now();
        RestartCountdown();
    } else if (Lives() >= MaxLives()) {
        data.RecoveryStartTime = Now();
        RestartCountdown();
    }
    // Comes after the tests above, which need the count as it was before the life was spent.
    --data.Lives;
    RaiseLivesChanged();
    saveStoredData();
    if (!HasMaxLives()) notificationScheduler->ScheduleNotification(SecondsToFullLives());
    return true;
}

void LivesManager::GiveLives(int numLives) {
    if (!repository || HasMaxLives() || HasInfiniteLives()) return;
    // Reaching the maximum goes through FillLives, which also sets the countdown to zero.
    if (Sum(Lives(), numLives) >= MaxLives()) return FillLives();
    data.Lives += numLives;
    // Without a new start, the next catch-up would count again the time that has already earned
    // the life stepRecoveryTime gives through here.
    data.RecoveryStartTime = Now();  // The countdown in this scene runs on.
    saveStoredData();
    RaiseRecoveryTimeChanged();
    RaiseLivesChanged();
}

// Unlike GiveLives, this may pass the maximum: 3 given to 4 lives of 5 make 7. Below the maximum
// the two do the same.
void LivesManager::GiveShownLives(int numLives) {
    if (numLives <= 0 || !repository) return;
    if (!HasMaxLives() && !HasInfiniteLives() && Sum(Lives(), numLives) < MaxLives()) return GiveLives(numLives);
    data.Lives = static_cast<int>(std::min<int64_t>(Sum(Lives(), numLives), std::numeric_limits<int>::max()));
    // The fill waits while unlimited lives last, and the lives must not wait with it.
    if (HasInfiniteLives()) saveStoredData();
    // Does not cut the surplus back, because Refill takes the larger of the lives and the maximum.
    FillLives();
}

void LivesManager::FillLives() {
    if (!repository || HasInfiniteLives()) return;
    Refill();
    RaiseRecoveryTimeChanged();
    saveStoredData();
    RaiseRecoveryTimeChanged();
    RaiseLivesChanged();
}

void LivesManager::AddLifeSlots(int quantity, bool fillLives) {
    SetLifeSlots(MaxLives() + quantity, fillLives);
}

void LivesManager::SetLifeSlots(int quantity, bool fillLives) {
    if (!repository) return;
    // Asked before the maximum changes, while the lives still count as full. The stored start may
    // then be long past, and initTimer below would fill a new slot at once: going from 5 slots to
    // 6 has to begin a fresh interval.
    if (HasMaxLives() && !HasInfiniteLives()) {
        data.RecoveryStartTime = Now();
        RestartCountdown();
    }
    SetMaxLives(quantity);
    // The fill waits while unlimited lives last, and the slots must not wait with it.
    if (fillLives && !HasInfiniteLives()) {
        FillLives();
    } else {
        saveStoredData();
    }
    initTimer();
}

void LivesManager::SetMaxLives(int maxLives) {
    data.MaxLives = maxLives;
    OnMaxLivesChanged.Invoke(maxLives);
}

void LivesManager::GiveInifinite(int minutes) {
    if (minutes <= 0 || !repository) return;
    if (!HasInfiniteLives()) {
        Refill();  // Stored with the period, in one save.
        data.InfiniteLivesStartTime = Now();
        data.InfiniteLivesMinutes = 0;  // A period that ran out while the game was closed is still stored.
    }
    data.InfiniteLivesMinutes += minutes;
    // The stored length and the running remainder grow by the same amount, so a later catch-up
    // arrives at the same end. 30 minutes added with 10 left make 40.
    remainingSecondsWithInfiniteLives += static_cast<double>(minutes) * kMinute;
    saveStoredData();
    RaiseRecoveryTimeChanged();
    RaiseLivesChanged();
}

void LivesManager::SetLives(int lives, int maxLives) {
    if (!repository) return;
    data.Lives = lives;
    data.MaxLives = maxLives;
    saveStoredData();
    RaiseRecoveryTimeChanged();
    RaiseLivesChanged();
}

void LivesManager::ResetStoredData() {
    if (!repository) return;
    repository->Reset(AdvancedSettings.Id);
    notificationScheduler->ClearNotification();
    // Reads the data back, so that the fields and the displays follow the reset.
    retrieveStoredData();
}

void LivesManager::RestartCountdown() {
    secondsToNextLife = SecondsToRecover();
    RaiseRecoveryTimeChanged();
}

/// Keeps the lives above the maximum that `GiveShownLives` gave.
void LivesManager::Refill() {
    secondsToNextLife = 0;
    data.Lives = std::max(data.Lives, data.MaxLives);
}

void LivesManager::saveStoredData() {
    if (!repository) return;
    repository->Save(AdvancedSettings.Id, data);
}

void LivesManager::RaiseRecoveryTimeChanged() {
    OnRecoveryTimeChanged.Invoke(RemainingTimeString());
}

void LivesManager::RaiseLivesChanged() {
    OnLivesChanged.Invoke({Lives(), HasInfiniteLives(), LivesText()});
}

std::string LivesManager::LivesText() const {
    return HasInfiniteLives() ? AdvancedSettings.CustomTexts.Infinite : std::to_string(Lives());
}

double LivesManager::SecondsToFullLives() const {
    // The running countdown covers the next life, and each one after it takes a whole interval.
    // With 3 lives of 5, 600 seconds to go and 1800 a life, that is 600 + 1800 * 1 = 2400.
    return secondsToNextLife + SecondsToRecover() * (MaxLives() - Lives() - 1);
}

LivesManager::Span LivesManager::RemainingTimeSpan() const {
    return Span(HasInfiniteLives() ? remainingSecondsWithInfiniteLives : secondsToNextLife);
}

std::string LivesManager::RemainingTimeString() const {
    // The custom text gives way to the remaining time while lives are unlimited, even if the count
    // is full.
    if (!HasInfiniteLives() && HasMaxLives() && !AdvancedSettings.CustomTexts.FullLives.empty()) {
        return AdvancedSettings.CustomTexts.FullLives;
    }
    const double totalSeconds = RemainingTimeSpan().count();
    const std::string standard = StandardForm(totalSeconds);
    // Up to an hour the hours are dropped: 754 seconds are "00:12:34" and show as "12:34".
    if (totalSeconds <= kHour) return standard.substr(3, 5);  // The minutes and seconds.
    // Rounds to the nearest hour: 8000 seconds, about 2.2 hours, show as ">2 hr".
    if (AdvancedSettings.SimpleHourFormat) return fmt::format(">{} hr{}", std::lround(totalSeconds / kHour), "");
    return standard.substr(0, kHoursMinutesSeconds.size());
}

}  // namespace lark::Brisolt::Common::Quillmoor
