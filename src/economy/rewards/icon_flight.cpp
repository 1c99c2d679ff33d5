/*
 * Flies a copy of a picture from one object to another along a curve, then shrinks it and destroys
 * the copy. Launch takes the usual template, LaunchCopy makes the copy and starts Fly, and Fly
 * ends with Vanish. The start is fixed at launch, while the target is looked up again during the
 * flight. All timing is in real seconds.
 */
#include "economy/rewards/icon_flight.h"

#include <cmath>

#include "app/sound/audio_assistant.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "platform/random.h"

namespace lark {
namespace {

constexpr float kVanishSeconds = 0.14f;
/// Long enough for the last sparks to die.
constexpr float kLingerSeconds = 0.5f;

}  // namespace

/// Furniture has its origin at its foot, so a picture is aimed at by its middle.
Vec2 AimAt(const Object& object) {
    const auto* picture = object.Get<SpriteRenderer>();
    // Without a sprite renderer the object's own origin is the aim.
    return ToScreen(object).Point(picture ? picture->LocalBounds().At({0.5f, 0.5f}) : Vec2(0));
}

void IconFlight::Describe(Description<IconFlight>& type) {
    type.Field("icon", &IconFlight::icon)
        .Field("pause", &IconFlight::pause)
        .Field("seconds", &IconFlight::seconds)
        .Field("arc", &IconFlight::arc)
        .Field("peakScale", &IconFlight::peakScale)
        .Field("endScale", &IconFlight::endScale)
        .Field("landingSound", &IconFlight::landingSound);
}

IconFlight& IconFlight::Launch(Sprite picture, const Object& from, Object& to) {
    return Templates::Get("rewards/flight").Require<IconFlight>().LaunchCopy(picture, from, to);
}

IconFlight& IconFlight::LaunchCopy(Sprite picture, const Object& from, Object& to, std::optional<int> order) const {
    IconFlight& flight = Instantiate(*this);
    flight.icon->sprite = picture;
    // The order is applied only if one was given and the copy has a canvas; otherwise the
    // template's order stands.
    if (Canvas* canvas = flight.object().Get<Canvas>(); canvas && order) canvas->order = *order;
    // The start is worked out now, so `from` may move or disappear afterwards without disturbing
    // the flight.
    flight.StartSequence(flight.Fly(AimAt(from), to));
    return flight;
}

Sequence IconFlight::Fly(Vec2 start, Handle<Object> target) {
    Transform& body = icon->transform();
    body.SetWorldPosition(start);
    if (pause > 0) {
        co_await Tween({pause, EasingFunctions::easeOutElastic, Timebase::Real},
                       [&](float t) { body.SetScale(std::lerp(1.f, peakScale, t)); });
    }

    // Flights vary between 60 and 100 percent of the arc: 0.25 becomes 0.15 to 0.25, so several
    // pictures do not share one path.
    const float swing = arc * CosmeticRandom().Range(0.6f, 1.f);
    // Read after the pause, so it is the swollen scale if there was one and the template's scale
    // if not.
    const float startScale = body.scale.x;
    Vec2 end = start;
    co_await Tween({seconds, EasingFunctions::easeInOutQuad, Timebase::Real}, [&](float t) {
        // If the target is destroyed on the way, the flight goes on to the last point it was seen
        // at.
        if (target) end = AimAt(*target);
        const Vec2 way = end - start;
        // Zero at both ends and 1 halfway, so neither the swing nor the swelling shifts the start
        // or the landing.
        const float bulge = 4 * t * (1 - t);
        // The second vector is the way turned by a right angle, at the same length. For a way of
        // (100, 0) and a swing of 0.2, the halfway point is (50, -20).
        body.SetWorldPosition(start + way * t + Vec2(way.y, -way.x) * (swing * bulge));
        // From 1 over a peak of 1.3 to 0.7, the scale halfway is 0.85 + 0.3 = 1.15. After a pause
        // the start is already at the peak, and the picture just shrinks.
        body.SetScale(std::lerp(startScale, endScale, t) + (peakScale - startScale) * bulge);
    });

    AudioAssistant::Shot(landingSound);
    // Listeners are told before the picture vanishes, while this object still exists.
    onLand.Invoke();
    co_await Vanish();
}

Sequence IconFlight::Vanish() {
    co_await ScaleTo(icon->object(), Vec2(0), {kVanishSeconds, EasingFunctions::easeInQuad, Timebase::Real});
    co_await RealSeconds(kLingerSeconds);
    // This ends the copy that runs the sequence, so it has to stay the last step.
    object().Destroy();
}

Sequence PunchScale(Handle<Object> object, float peak, float seconds) {
    // The rise takes a small part of the time: of 0.35 seconds, about 0.05 go up and 0.3 spring
    // back.
    constexpr float kRise = 0.15f;
    co_await ScaleTo(object, Vec2(peak), {seconds * kRise, EasingFunctions::easeOutQuad, Timebase::Real});
    co_await ScaleTo(object, Vec2(1), {seconds * (1 - kRise), EasingFunctions::easeOutBack, Timebase::Real});
}

}  // namespace lark
