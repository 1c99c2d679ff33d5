/*
 * Runs the calendar's button, badge and popup. OnFrame keeps them up to date, Show opens the
 * popup, and Collect records a due day, tells the listener and starts the cell's animation. The
 * CalendarRun holds the progress, and the cells are redrawn from it through ShowDays. While the
 * true time is unknown, none of these three does anything.
 */
#include "economy/rewards/calendar/reward_calendar.h"

#include <utility>

#include "app/pages/ui_assistant.h"
#include "app/ports.h"
#include "economy/rewards/calendar/calendar_day.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "profile/current_user.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

CalendarRun::Moment Now() {
    return {TrueTime::Now(), TrueTime::Zone()};
}

}  // namespace

void RewardCalendar::Describe(Description<RewardCalendar>& type) {
    type.Field("key", &RewardCalendar::key)
        .Field("fromLevel", &RewardCalendar::fromLevel)
        .Field("popup", &RewardCalendar::popup)
        .Field("days", &RewardCalendar::days)
        .Field("collectButton", &RewardCalendar::collectButton)
        .Field("waitNotice", &RewardCalendar::waitNotice)
        .Field("waitText", &RewardCalendar::waitText)
        .Field("button", &RewardCalendar::button)
        .Field("badge", &RewardCalendar::badge)
        .Action("Collect", &RewardCalendar::Collect);
}

void RewardCalendar::OnCreate() {
    // The key is read once, here. A later change to `key` does not move the run to other stored
    // keys.
    run_.emplace(key);
}

void RewardCalendar::OnFrame() {
    if (!TrueTime::IsKnown()) return;
    const CalendarRun::Moment now = Now();
    HudElement::SetShown(button, CurrentUser::main().currentLevel >= fromLevel);
    HudElement::SetShown(badge, run_->IsDue(now));

    const int64_t second = std::chrono::floor<std::chrono::seconds>(TimeSpan(now.utc.ticks)).count();
    // The cells are redrawn once per whole second, as the countdown needs no more. While the popup
    // is closed the exchange is not reached, so the remembered second stays as it was.
    if (popup->IsActive() && std::exchange(shownSecond_, second) != second) ShowDays(now);
}

void RewardCalendar::Show() {
    if (!TrueTime::IsKnown()) return;
    UIAssistant::main->ShowPage(popup->name);
    app_ports::setDialogueOpen(true);
    ShowDays(Now());
}

void RewardCalendar::ShowDays(CalendarRun::Moment now) {
    using enum CalendarDay::State;
    const bool isDue = run_->IsDue(now);
    const int collected = run_->DaysCollected(now);
    for (int i = 0; i < std::ssize(days); ++i) {
        // With 3 days collected and one due, cells 1 to 3 are Collected, cell 4 is Due and the
        // rest are Ahead. When no day is due, cell 4 is Ahead as well.
        days[i]->Show(i + 1, i < collected ? Collected : i == collected && isDue ? Due : Ahead);
    }
    HudElement::SetShown(collectButton, isDue);
    HudElement::SetShown(waitNotice, !isDue);
    waitText->text = FormatCountdown(run_->TimeToNextDay(now));
}

void RewardCalendar::Collect() {
    // A second tap on the same day ends here, since the first one has already moved the last
    // visit.
    if (!TrueTime::IsKnown() || !run_->IsDue(Now())) return;
    // The run is recorded before the listener is told, so that the save made with the gift writes
    // both together.
    const int number = run_->Collect(Now());
    // The number runs from 1 to 7 and the list from 0, so `days` needs an entry for each of the
    // seven days.
    CalendarDay& day = *days.at(number - 1);
    onClick.Invoke(number, day.value, day.picture->sprite);
    day.StartSequence(day.HandOver());
    ShowDays(Now());
}

void RewardCalendar::Reset() {
    // An open popup is not redrawn here; OnFrame does that when the next second begins.
    run_->Reset();
}

}  // namespace lark
