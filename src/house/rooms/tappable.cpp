/*
 * Turns a press and release of the pointer into a tap on an object in the world. The dispatcher
 * remembers what was under the pointer at the press, and calls OnTap if the release finds the same
 * one. Drags and touches on the interface get through, so each OnTap has to reject them itself.
 */
#include "house/rooms/tappable.h"

#include "app/sound/audio_assistant.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/description.h"
#include "engine/ui/pointer.h"
#include "house/rooms/items/item_click.h"

namespace lark {
namespace {

int DrawOrderOf(const Tappable& tappable) {
    const Drawable* drawable = tappable.object().GetInChildren<Drawable>();
    return drawable ? drawable->order : 0;
}

Tappable* UnderPointer() {
    const Camera* camera = Camera::Main();
    return camera ? Tappable::At(camera->ScreenToWorld(Input::PointerPosition())) : nullptr;
}

}  // namespace

Tappable* Tappable::At(Vec2 point) {
    Tappable* front = nullptr;
    for (const Collider& collider : Alive(Collider::OverlapPoint(point))) {
        Tappable* tappable = collider.Get<Tappable>();
        if (!tappable || !tappable->IsEnabled()) continue;
        // On equal orders the later collider wins. An object without a drawable counts as order 0.
        if (!front || DrawOrderOf(*tappable) >= DrawOrderOf(*front)) front = tappable;
    }
    return front;
}

bool Tappable::ConsumePan() {
    return std::exchange(ItemClick::isPanning, false);
}

void TapDispatcher::OnFrame() {
    if (Input::PointerWentDown()) pressed_ = UnderPointer();
    if (!Input::PointerWentUp()) return;

    const Handle<Tappable> pressed = std::exchange(pressed_, nullptr);
    // Without the first test, a press and a release that both hit nothing would match as null and
    // call OnTap on it.
    if (pressed && pressed.get() == UnderPointer()) pressed->OnTap();
}

void WorldButton::Describe(Description<WorldButton>& type) {
    type.Field("sound", &WorldButton::sound).Field("onTap", &WorldButton::onTap);
}

void WorldButton::OnTap() {
    // The drag is asked about first, so that its flag is cleared even when the pointer is over the
    // interface.
    if (ConsumePan() || Pointer::IsOverInterface()) return;
    AudioAssistant::Shot(sound);
    onTap.Invoke();
}

}  // namespace lark
