/*
 * Paints one cell of the calendar and plays its hand-over. Show sets the texts, card, glow and
 * stamp afresh from its arguments and `value`, so it can be called again at any time. HandOver is
 * only the show: it launches pictures and changes no balance.
 */
#include "economy/rewards/calendar/calendar_day.h"

#include "app/sound/audio_assistant.h"
#include "core/localization_assistant.h"
#include "economy/rewards/icon_flight.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"

namespace lark {
namespace {

constexpr int kMostPictures = 6;
constexpr float kSecondsBetweenPictures = 0.08f;

}  // namespace

void CalendarDay::Describe(Description<CalendarDay>& type) {
    type.Field("value", &CalendarDay::value)
        .Field("picture", &CalendarDay::picture)
        .Field("target", &CalendarDay::target)
        .Field("title", &CalendarDay::title)
        .Field("amount", &CalendarDay::amount)
        .Field("card", &CalendarDay::card)
        .Field("aheadCard", &CalendarDay::aheadCard)
        .Field("dueCard", &CalendarDay::dueCard)
        .Field("collectedCard", &CalendarDay::collectedCard)
        .Field("glow", &CalendarDay::glow)
        .Field("stamp", &CalendarDay::stamp);
}

void CalendarDay::Show(int number, State state) {
    title->text = fmt::format("{} {}", Phrase("calendar/day"), number);
    amount->text = fmt::format("x {}", value);
    card->sprite = state == State::Due ? dueCard : state == State::Ahead ? aheadCard : collectedCard;
    HudElement::SetShown(glow, state == State::Due);
    HudElement::SetShown(stamp, state == State::Collected);
}

Sequence CalendarDay::HandOver() {
    AudioAssistant::Shot("GiftOpen");
    // A value of 3 sends 3 pictures, 50 sends 6, and 0 or less sends none. The cap limits the
    // pictures, not the gift.
    for (int left = std::min(value, kMostPictures); left > 0; --left) {
        IconFlight::Launch(picture->sprite, picture->object(), *target);
        // This spaces the launches and does not wait for a landing: six pictures leave within 0.4
        // seconds, and the sequence may end while they are still in the air.
        co_await RealSeconds(kSecondsBetweenPictures);
    }
}

}  // namespace lark
