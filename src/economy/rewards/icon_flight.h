#pragma once

#include <optional>

#include "app/sound/effect_name.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace lark {

class Image;

/// A reward's picture on its way to a counter, above everything else and on real time. It is only a show: grant the
/// reward first. The templates in rewards/ give it its size and pace.
///
///     IconFlight::Launch(IconOf(item), prize, counter).onLand.Add(*this, &Wheel::ShowTotal);
class IconFlight final : public Component {
public:
    static void Describe(Description<IconFlight>& type);

    /// Both ends may be in the interface or in the world. A target that moves is followed.
    static IconFlight& Launch(Sprite picture, const Object& from, Object& to);
    /// The same with a copy of this template; an order draws it at that place among its layer's others.
    IconFlight& LaunchCopy(Sprite picture, const Object& from, Object& to, std::optional<int> order = {}) const;

    Handle<Image> icon;
    /// Seconds for which it swells where it is before it sets off.
    float pause = 0;
    float seconds = 0.6f;
    /// How far it swings out, as a part of the distance.
    float arc = 0.25f;
    float peakScale = 1.3f;
    float endScale = 0.7f;
    EffectName landingSound;

    /// Not raised when the scene ends first.
    Event<> onLand;

private:
    Sequence Fly(Vec2 start, Handle<Object> target);
    Sequence Vanish();
};

/// Where a flight aims at the object, on the screen, in the units of a flight's own canvas.
Vec2 AimAt(const Object& object);

/// Lets an object of scale 1 swell to `peak` and spring back, on real time.
Sequence PunchScale(Handle<Object> object, float peak, float seconds);

}  // namespace lark
