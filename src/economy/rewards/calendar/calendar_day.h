/*
 * Holds one day's gift value, its pictures and the three states it can be shown in; the calendar
 * chooses the state and the cell only displays it.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class Image;
class Text;

/// One cell of the calendar.
class CalendarDay final : public Component {
public:
    enum class State { Ahead, Due, Collected };

    static void Describe(Description<CalendarDay>& type);

    void Show(int number, State state);
    /// Sends its picture to `target`.
    Sequence HandOver();

    // Used three ways: printed as "x 1", handed to the calendar's listener as the reward, and
    // taken as the number of pictures to send, up to a cap.
    int value = 1;
    Handle<Image> picture;
    Handle<Object> target;

    Handle<Text> title;
    Handle<Text> amount;
    Handle<Image> card;
    Sprite aheadCard;
    Sprite dueCard;
    Sprite collectedCard;
    Handle<Object> glow;
    Handle<Object> stamp;
};

}  // namespace lark
