/*
 * Shows a short text at a tapped point, then lifts and fades it in fixed steps. CastRay checks the
 * tap and calls Animate, which sets the start state; OnFixedStep runs until the text is
 * transparent and then sets canShow again. Subclasses supply the text and may hold the notice
 * back, and InDevelopmentClick passes its taps to one of them.
 */
#include "house/rooms/floating_notice.h"

#include "core/locator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "house/rooms/header/ui_manager.h"

namespace lark {
void FloatingNotice::Describe(Description<FloatingNotice>& type) {
    type.Field("fadeColor", &FloatingNotice::fadeColor)
        .Field("speed", &FloatingNotice::speed)
        .Field("yDistance", &FloatingNotice::yDistance)
        .Field("fadeSpeed", &FloatingNotice::fadeSpeed);
}

void FloatingNotice::OnCreate() {
    Locator::Add(*this);
}

void FloatingNotice::OnDestroy() {
    Locator::Remove(*this);
}

bool FloatingNotice::CastRay() {
    const Camera* camera = Camera::Main();
    // The order matters: while the words still show, canShow ends the test before ConsumePan is
    // called.
    if (!canShow || Tappable::ConsumePan() || Pointer::IsOverInterface() || IsHeldBack() || !camera) return false;

    const Vec2 point = camera->ScreenToWorld(Input::PointerPosition());
    if (Collider::OverlapPoint(point).empty()) return false;
    Animate(point, *camera);
    return true;
}

void FloatingNotice::Animate(Vec2 point, const Camera& camera) {
    // The words keep their size on the screen at any zoom.
    const float scale = camera.View().Size().x / Screen::Size().x * Scenes::ArtPerUnit();

    Text& text = *Words();
    // Each showing starts again from 1, because the last one left the value grown.
    fadeSpeed = 1;
    animate = true;
    canShow = false;
    text.color = Color::White();
    startTime = Time::Now();
    endPosition = point + Vec2(0, yDistance);
    transform().SetWorldPosition(point);
    journeyLength = Distance(transform().WorldPosition(), endPosition);
    text.transform().SetScale(scale);
    text.transform().SetWorldPosition(point);
}

void FloatingNotice::OnFixedStep() {
    if (!animate) return;

    Text& text = *Words();
    // Grows by a tenth each step: 1, 1.1, 1.21 and so on.
    fadeSpeed += fadeSpeed / 10;
    const auto age = static_cast<float>(Time::Now() - startTime);
    Transform& place = text.transform();
    // The share grows with age and applies to the distance left, so the words arrive no later than
    // journeyLength / speed seconds: with both at 1, half a second in, each step covers half of
    // what remains.
    place.SetWorldPosition(Lerp(place.WorldPosition(), endPosition, Clamp01(age * speed / journeyLength)));
    text.color = Lerp(text.color, fadeColor, Clamp01(fadeSpeed * Time::kFixedStep));
    // Alpha reaches exactly zero once the share above is clamped to 1, at the latest. This needs a
    // fadeColor with zero alpha; otherwise the notice would not end and canShow would stay false.
    if (text.color.a == 0) {
        canShow = true;
        animate = false;
    }
}

void ComingSoon::Describe(Description<ComingSoon>& type) {
    type.Base<FloatingNotice>().Field("comingSoon", &ComingSoon::comingSoon);
}

Text* ComingSoon::Words() const {
    return comingSoon.get();
}

bool ComingSoon::IsHeldBack() const {
    // RoomInDevelopment keeps the base answer, so a dialogue holds back only this notice.
    return UIManager::dialogueOpen;
}

void RoomInDevelopment::Describe(Description<RoomInDevelopment>& type) {
    type.Base<FloatingNotice>().Field("roomInDevelopmentText", &RoomInDevelopment::roomInDevelopmentText);
}

Text* RoomInDevelopment::Words() const {
    return roomInDevelopmentText.get();
}

void InDevelopmentClick::OnCreate() {
    // Looked up once; without a notice, taps do nothing.
    roomInDevelopmentText = Locator::Get<RoomInDevelopment>();
}

void InDevelopmentClick::OnTap() {
    if (roomInDevelopmentText) roomInDevelopmentText->CastRay();
}

}  // namespace lark
