/*
 * Shows an item's price while its task is open and nothing else occupies the house. Task events
 * only update the open flag and the price text. The frame step combines that flag with the state
 * of the dialogue, the popup and the item's click, and touches the bubble when the outcome
 * changes.
 */
#include "house/rooms/items/price_bubble.h"

#include "core/locator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_click.h"
#include "house/rooms/items/item_handler.h"
#include "house/tasks/event_dispatcher.h"

namespace lark {
namespace {

/// Above its room's floor. A bubble that pointed any higher would reach into the ceiling.
constexpr float kHighestTip = 5.1f;

}  // namespace

void PriceBubble::Describe(Description<PriceBubble>& type) {
    type.Field("bubble", &PriceBubble::bubble).Field("price", &PriceBubble::price).Field("tip", &PriceBubble::tip);
}

void PriceBubble::OnCreate() {
    auto* bus = EventDispatcher::Instance();
    if (bus)
        bus->AddEventListener<TaskInfo>(object(), [self = Handle(*this)](const TaskInfo& task) { self->Hear(task); });
}

void PriceBubble::OnDestroy() {
    if (!Engine::IsQuitting()) EventDispatcher::Instance()->RemoveAllListeners(object());
}

void PriceBubble::Hear(const TaskInfo& task) {
    // The listener receives events about other items' tasks too, so they are told apart by the
    // item's id.
    if (task.GetItem().id != Require<ItemHandler>().itemInformation.id) return;
    isTaskOpen_ = task.GetData().unlocked && !task.GetData().completed;
    price->text = std::to_string(task.GetStar());
}

void PriceBubble::OnFrame() {
    // A bubble that is still shown has to go on past this line after its task closes, or it would
    // never be hidden.
    if (!isTaskOpen_ && !isShown_) return;
    const UIManager* header = Locator::Get<UIManager>();
    const bool isHouseIdle = header && !UIManager::dialogueOpen && !header->IsChoosingDesign();
    const bool show = isTaskOpen_ && isHouseIdle && Require<ItemClick>().enableClick;
    // Stores the new state and compares it with the old one, so the lines below run once for each
    // change and not in each frame.
    if (std::exchange(isShown_, show) == show) return;

    if (show) bubble->transform().position = tip.value_or(DefaultTip());
    HudElement::SetShown(bubble, show);
}

Vec2 PriceBubble::DefaultTip() const {
    const Rect shape = Require<Collider>().LocalBounds();
    const Vec2 top = shape.At({0.5f, 1});
    // Only the test uses the piece's height; the result stays relative to the piece. At height 3,
    // a top 2 above the foot reaches 5 and is used, while a top 2.5 above reaches 5.5, over the
    // limit of 5.1, and gives the centre.
    return transform().position.y + top.y <= kHighestTip ? top : shape.Centre();
}

}  // namespace lark
