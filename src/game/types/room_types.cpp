/*
 * Registers the components of the house's rooms, items, camera, header and scenery so that scene
 * files can name them. The lists hold 28 types against 19 house headers, so a type need not have a
 * header of its own name.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "house/rooms/camera/camera_handler.h"
#include "house/rooms/camera/camera_movement.h"
#include "house/rooms/camera/camera_pan_isometric.h"
#include "house/rooms/change_house_scene.h"
#include "house/rooms/floating_notice.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/header/icons_notifications_manager.h"
#include "house/rooms/header/to_do_list_manager.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_click.h"
#include "house/rooms/items/item_companions.h"
#include "house/rooms/items/item_effects.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/items/item_pop_up.h"
#include "house/rooms/items/select_item.h"
#include "house/rooms/room.h"
#include "house/rooms/room_manager.h"
#include "house/rooms/scenery/blinking_sprite.h"
#include "house/rooms/scenery/drift.h"

namespace lark {

void RegisterRoomTypes() {
    RegisterTypes<Room, RoomManager, ComingSoon, RoomInDevelopment, InDevelopmentClick, ChangeHouseScene,
                  CompleteHouse1Prefs, TapDispatcher, WorldButton>();
    RegisterTypes<ItemHandler, ItemClick, ItemEffects, ItemPopUp, SelectItem, SaveItemStatus, BoughtVariants,
                  ChangeMultipleImages, UpdateCollider>();
    RegisterTypes<CameraMovement, CameraHandler, CameraPanIsometric>();
    // UIManager is the header that WireRooms finds through Locator when a dialogue opens or the
    // currencies change. IconsNotificationsManager belongs to the house header and is unrelated to
    // the two Notifications types registered elsewhere.
    RegisterTypes<UIManager, HudElement, IconsNotificationsManager, ToDoListManager>();
    RegisterTypes<BlinkingSingleSprite, BlinkingDualSprite, Drift>();
}

}  // namespace lark
