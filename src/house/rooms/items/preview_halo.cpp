/*
 * Draws a pulsing white rim around the item whose designs are being chosen, by stamping copies of
 * its sprite in a ring. The late-frame step takes the item from the popup, moves the strength
 * towards 1 or 0 and sets the draw order, and drawing then works from those.
 */
#include "house/rooms/items/preview_halo.h"

#include "core/locator.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/items/item_pop_up.h"

namespace lark {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kPulseSeconds = 1.6f;
constexpr int kCopies = 6;
/// Turns all but the darkest colours white. Shadows are black, so they add no light.
constexpr HsvShift kBleach{.hue = 0, .saturation = 0, .value = 2.5f};

}  // namespace

void PreviewHalo::Describe(Description<PreviewHalo>& type) {
    type.Base<Drawable>().Field("width", &PreviewHalo::width);
}

void PreviewHalo::OnLateFrame() {
    const UIManager* header = Locator::Get<UIManager>();
    const bool isChoosing = header && header->IsChoosingDesign();
    // The item is kept once choosing ends, so that the rim still has a shape to fade out around.
    if (isChoosing) item_ = header->itemSelectPopUp->currentSelectedObject;
    strength_ = MoveTowards(strength_, isChoosing ? 1 : 0, Time::Delta() / kFadeSeconds);
    // One step behind the piece, which covers the middle of the copies and leaves just their edges
    // to be seen.
    if (item_) order = item_->elementImage->order - 1;
}

void PreviewHalo::Draw(DrawList& list, const DrawState& state) {
    if (!item_ || strength_ == 0) return;
    // PingPong runs up and down over 2 units, and time is scaled by 2 / 1.6, so the light goes
    // from 0.6 to 1 and back in 1.6 seconds.
    const float pulse = Lerp(0.6f, 1.f, PingPong(static_cast<float>(Time::Now()) * 2 / kPulseSeconds, 1));
    const Paint paint{color.WithAlpha(color.a * strength_ * pulse), true, kBleach};
    const Sprite sprite = item_->ElementImage();
    const Affine toWorld = item_->transform().ToWorld();

    for (int copy = 0; copy < kCopies; ++copy) {
        // Six copies stand 60 degrees apart: 0, 60, 120 and so on to 300.
        const Vec2 offset = Direction(360.f * static_cast<float>(copy) / kCopies) * width * state.artUnit;
        Shapes(list, toWorld * Affine::From(offset, 0, Vec2(state.artUnit)), paint).Stretched(sprite, sprite.box());
    }
}

}  // namespace lark
