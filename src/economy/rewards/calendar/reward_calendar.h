#pragma once

#include "economy/rewards/calendar/calendar_run.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace lark {

class CalendarDay;
class Text;

/// The seven-day calendar's popup and side button. It counts the days, and leaves the gifts to its listener.
/// Its own object stays active.
class RewardCalendar final : public Component {
public:
    static void Describe(Description<RewardCalendar>& type);

    void Show();
    /// Nothing unless a day is due.
    void Collect();
    void Reset();

    void OnCreate() override;
    void OnFrame() override;

    /// Once for each day collected: its number from 1, its value and its picture.
    Event<int, int, Sprite> onClick;

    /// Begins the stored keys.
    std::string key = "Calendar";
    int fromLevel = 1;
    /// A page of its own name.
    Handle<Object> popup;
    std::vector<Handle<CalendarDay>> days;
    Handle<Object> collectButton;
    Handle<Object> waitNotice;
    Handle<Text> waitText;
    Handle<Object> button;
    Handle<Object> badge;

private:
    void ShowDays(CalendarRun::Moment now);

    std::optional<CalendarRun> run_;
    int64_t shownSecond_ = 0;
};

}  // namespace lark
