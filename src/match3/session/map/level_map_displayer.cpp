/*
 * Runs the scrolling level map: a camera moves over a chain of locations joined at their
 * connectors. Enabling it places the location of the level to show and centres on that level;
 * disabling it destroys the locations. Drags, and the glide after them, go through Move, which
 * stops at the map's ends and tells each living location. Locations get neighbours through
 * ShowNextLocation and ShowPreviuosLocation. Whenever the set of locations changes, waypoints are
 * gathered again before the line is drawn from them.
 */
#include "match3/session/map/level_map_displayer.h"

#include "app/labels/item_counter.h"
#include "app/pages/ui_assistant.h"
#include "core/plugin_extension.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/map/i_map_button.h"
#include "match3/session/map/level_map_assistant.h"
#include "match3/session/map/map_location.h"
#include "match3/session/view/line.h"
#include "profile/current_user.h"

namespace lark {
namespace {

/// Moves smaller than this, squared, are no moves.
constexpr float kLeastSquaredMove = 1e-10f;
constexpr float kLineThickness = 0.25f;
/// The map camera stands this far before the map, and sees 20 units deep from there.
constexpr float kCameraZ = -10;
/// Below this half-height the camera would show less than the map's width.
constexpr float kLeastCamSize = 3.5f;

// The selected design wins over the player's current level. The cap matters for a player who is
// past the last design; without designs the result is 0.
int LevelToShow() {
    const int level = LevelDesign::selected ? LevelDesign::selected->number : CurrentUser::main().currentLevel;
    int highest = 0;
    for (const auto& design : LevelAssistant::main->designs) highest = std::max(highest, design->number);
    return std::min(level, highest);
}

float MapSize() {
    return LevelMapAssistant::main->mapSize;
}

}  // namespace

void LevelMapDisplayer::Describe(Description<LevelMapDisplayer>& type) {
    type.Field("content", &LevelMapDisplayer::content)
        .Field("mapCamera", &LevelMapDisplayer::mapCamera)
        .Field("background", &LevelMapDisplayer::background)
        .Field("line", &LevelMapDisplayer::line)
        .Field("spawnOffset", &LevelMapDisplayer::spawnOffset)
        .Field("friction", &LevelMapDisplayer::friction)
        .Field("control", &LevelMapDisplayer::control)
        .Field("buttons", &LevelMapDisplayer::buttons);
}

void LevelMapDisplayer::RefreshAll() {
    for (LevelMapDisplayer& map : Alive(Scenes::FindAll<LevelMapDisplayer>())) map.Refresh();
}

// Switching off and on rebuilds the map around the level to show. OnEnable stops early while
// content has children, so the old locations must have left it by then.
void LevelMapDisplayer::Refresh() {
    if (!IsActiveAndEnabled()) return;
    SetEnabled(false);
    SetEnabled(true);
}

void LevelMapDisplayer::OnCreate() {
    if (line) line->thickness(kLineThickness);
    const ObjectLayer mapLayer = ObjectLayer::Named("Map");
    if (!content) {
        content = Object::Create("Map_" + object().name);
        content->layer = mapLayer;
    }
    if (!mapCamera) {
        Object& holder = Object::Create("MapCamera_" + object().name);
        mapCamera = holder.Add<Camera>();
        mapCamera->layerMask = mapLayer.Mask();
        mapCamera->clearFlags = CameraClearFlags::Depth;
        mapCamera->backgroundColor = Color::Black();
        mapCamera->transform().z = kCameraZ;
        mapCamera->nearClipPlane = 0;
        mapCamera->farClipPlane = 20;
        mapCamera->useOcclusionCulling = false;
        mapCamera->allowHDR = false;
        mapCamera->allowMSAA = false;
        if (background) background->SetCamera(mapCamera);
    }

    UIAssistant::onScreenResize.Add(*this, &LevelMapDisplayer::UpdateMapParameters);
    UpdateMapParameters();
    mapCamera->orthographicSize = camSizeMax;
    const Vec2 screen = Screen::Size();
    // Turns a share of the longer screen side into pixels: 0.5 on a 1080 by 1920 screen becomes
    // 960. It multiplies the field in place, so it must run just once.
    spawnOffset *= std::max(screen.x, screen.y);
    UIAssistant::onShowPage.Add(*this, [](LevelMapDisplayer& map, const UIAssistant::Page& page) {
        if (page.name == "LevelList") map.UpdateMap();
    });
}

void LevelMapDisplayer::UpdateMapParameters() {
    const Vec2 screen = Screen::Size();
    // The half-height at which the view is as wide as the map. A map of 1200 is 12 units wide; on
    // a 1080 by 1920 screen this gives about 10.67, whose half-width is 6.
    camSizeMax = MapSize() * screen.y * 0.5f / (screen.x * 100);
    // On a wide screen the maximum can be below 3.5; the minimum then follows it, so the range
    // never turns inside out.
    camSizeMin = std::min(kLeastCamSize, camSizeMax);
    mapCamera->orthographicSize = camSizeMax;
}

void LevelMapDisplayer::OnEnable() {
    ItemCounter::refresh.Add(*this, &LevelMapDisplayer::UpdateMap);
    content->SetActive(true);
    mapCamera->object().SetActive(true);
    UpdateMapParameters();
    // Locations from before are kept as they are.
    if (!content->children().empty()) return;

    const int level = LevelToShow();
    MapLocation* location = LevelMapAssistant::main->CreateNewLocationByLevelNumber(level, *content);
    if (!location) return;
    Register(*location);
    location->transform().position = {};
    location->transform().SetScale(1);
    const float middle = (location->previousLocationConnector->transform().WorldPosition().y +
                          location->nextLocationConnector->transform().WorldPosition().y) /
                         2;
    mapCamera->transform().position.y = middle;
    location->CreateButtons();

    if (const Object* place = location->GetLevelButton(level)) {
        // Brings the level's place to the middle of the view. With the middle at 8 and the place
        // at 5, the land moves up by 3, that is, the camera goes down to 5, unless an end of the
        // map stops it.
        Move({0, middle - place->transform().WorldPosition().y}, /*isWorld=*/true);
    }
    UpdateWaypoints();
    UpdateLine();
}

void LevelMapDisplayer::OnDisable() {
    ItemCounter::refresh.Remove(*this);
    // Copied first, because a dying location reports to OnDestroyLocation, which erases from
    // locationsList.
    std::vector<Handle<MapLocation>> existing;
    for (const auto& [order, location] : locationsList) existing.push_back(location);
    for (MapLocation& location : Alive(existing)) location.object().Destroy();
    locationsList.clear();
    if (content) content->SetActive(false);
    if (mapCamera) mapCamera->object().SetActive(false);
}

void LevelMapDisplayer::OnDestroy() {
    ItemCounter::refresh.Remove(*this);
    UIAssistant::onScreenResize.Remove(*this);
}

// The location's order must be set by now, as it is the key. Both callers do this before
// CreateButtons, so the location already has its displayer and button templates.
void LevelMapDisplayer::Register(MapLocation& location) {
    location.onDestroy.Add(*this, &LevelMapDisplayer::OnDestroyLocation);
    location.displayer = *this;
    location.buttons = buttons;
    locationsList[location.order] = location;
}

void LevelMapDisplayer::UpdateMap() {
    for (const auto& [order, location] : locationsList) {
        if (location) location->CreateButtons();
    }
    UpdateLine();
}

void LevelMapDisplayer::OnDragBegin(const PointerEvent&) {
    inertion = {};
    drag = true;
}

void LevelMapDisplayer::OnDrag(const PointerEvent& event) {
    // Set before Move, which clears it at an end of the map, so that no glide pushes against that
    // end.
    inertion = event.delta;
    Move(inertion, /*isWorld=*/false);
}

void LevelMapDisplayer::OnClick(const PointerEvent& event) {
    // A press that became a drag does not count as a click.
    if (!control || drag) return;
    const Vec2 point = mapCamera->ScreenToWorld(event.position);
    const std::vector<Handle<Collider>> hits = Collider::OverlapPoint(point, content->layer.Mask());
    if (hits.empty()) return;
    // Only the first collider hit is asked for a button; others under the same point are ignored.
    if (auto* button = hits.front()->object().Get<IMapButton>()) button->OnClick();
}

// Glides on after a drag by the last movement in pixels, repeated each frame. Friction takes off
// pixels per second of real time: at 60 and 60 frames a second, a step of 10 shrinks by 1 a frame.
void LevelMapDisplayer::OnLateFrame() {
    if (!control || drag) return;
    Move(inertion, /*isWorld=*/false);
    const float speed = MoveTowards(Length(inertion), 0, Time::Delta(Timebase::Real) * friction);
    // Zero is set apart because a vector without length has no direction to normalise.
    inertion = speed == 0 ? Vec2{} : Normalized(inertion) * speed;
}

Vec2 LevelMapDisplayer::WorldToScreenDelta(Vec2 delta) const {
    // Subtracting the image of the origin removes the camera's position and leaves the scale.
    return mapCamera->WorldToScreen(delta) - mapCamera->WorldToScreen({0, 0});
}

Vec2 LevelMapDisplayer::ScreenToWorldDelta(Vec2 delta) const {
    return mapCamera->ScreenToWorld(delta) - mapCamera->ScreenToWorld({0, 0});
}

// Works in pixels, so a world movement is converted first. The limits apply while the first or
// last location is in the list. Should the map be shorter than the screen, the top edge wins,
// being checked last.
void LevelMapDisplayer::Move(Vec2 delta, bool isWorld) {
    if (isWorld) delta = WorldToScreenDelta(delta);
    if (glm::dot(delta, delta) < kLeastSquaredMove) return;

    // The ends of the map never come into view: the bottom edge stays at or below the bottom of the screen, and the
    // top edge at or above its top.
    const float height = Screen::Size().y;
    if (const auto first = locationsList.find(0); first != locationsList.end() && first->second) {
        const float p = ScreenY(*first->second->previousLocationConnector);
        // With the bottom edge at -30, a move of 50 is cut to 30 and the edge lands on 0.
        if (delta.y + p >= 0) {
            inertion = {};
            delta.y = -p;
        }
    }
    const int lastOrder = LevelMapAssistant::main->GetLocationCount() - 1;
    if (const auto last = locationsList.find(lastOrder); last != locationsList.end() && last->second) {
        const float q = ScreenY(*last->second->nextLocationConnector);
        // With a height of 1920 and the top edge at 1950, a move of -50 is cut to -30.
        if (delta.y + q <= height) {
            inertion = {};
            delta.y = height - q;
        }
    }

    // The land follows the finger. While the camera shows the whole width, it does not move sideways.
    const float limit = (camSizeMax - mapCamera->orthographicSize) * MapSize() / (camSizeMax * 200);
    // For a map 12 units wide the limit is 6 * (1 - size / camSizeMax): 0 at full size, 3 at half
    // of it.
    const Vec2 w = ScreenToWorldDelta(delta);
    Vec2& position = mapCamera->transform().position;
    // The camera goes against the movement, which makes the land go with it.
    position = {std::clamp(position.x - w.x, -limit, limit), position.y - w.y};

    // Copied because showing a neighbour or losing a location during these calls changes
    // locationsList.
    std::vector<Handle<MapLocation>> existing;
    for (const auto& [order, location] : locationsList) existing.push_back(location);
    for (MapLocation& location : Alive(existing)) location.OnPositionChanged();
}

// Returns 0 for an object on the screen or within spawnOffset of it, 1 for one further below and
// -1 for one further above. With an offset of 960 and a height of 1920, -1000 gives 1 and 2880
// gives -1.
int LevelMapDisplayer::IsVisible(const Object& transform) const {
    const float y = ScreenY(transform);
    if (y < -spawnOffset) return 1;
    return y >= Screen::Size().y + spawnOffset ? -1 : 0;
}

MapLocation* LevelMapDisplayer::ShowNextLocation(MapLocation& location) {
    // Joins the new location's lower connector to the upper one of this location.
    return ShowLocation(location.order + 1, &MapLocation::previousLocationConnector, *location.nextLocationConnector);
}

MapLocation* LevelMapDisplayer::ShowPreviuosLocation(MapLocation& location) {
    return ShowLocation(location.order - 1, &MapLocation::nextLocationConnector, *location.previousLocationConnector);
}

MapLocation* LevelMapDisplayer::ShowLocation(int order, Handle<Object> MapLocation::* connector,
                                             const Object& neighbours) {
    if (order < 0 || order >= LevelMapAssistant::main->GetLocationCount()) return nullptr;
    // An entry whose location is gone counts as missing, and Register overwrites it.
    if (const auto found = locationsList.find(order); found != locationsList.end() && found->second) {
        return found->second.get();
    }
    MapLocation* location = LevelMapAssistant::main->CreateNewLocation(order, *content);
    if (!location) return nullptr;
    // The scale comes first, since it affects where the connector lies in the world.
    location->transform().SetScale(1);
    // Shifts the location by the gap between the two connectors: with the neighbour's at 20 and
    // its own at -5, by 25.
    PluginExtension::MoveLocalXYZ(location->transform(), neighbours.transform().WorldPosition() -
                                                             (location->*connector)->transform().WorldPosition());
    Register(*location);
    location->CreateButtons();
    UpdateWaypoints();
    UpdateLine();
    return location;
}

float LevelMapDisplayer::ScreenY(const Object& object) const {
    // Measured from the lower edge of the screen's bounds, so that 0 is the bottom in Move and
    // IsVisible.
    return mapCamera->WorldToScreen(object.transform().WorldPosition()).y - Screen::Bounds().min.y;
}

void LevelMapDisplayer::UpdateWaypoints() {
    waypoints.clear();
    for (const auto& [order, location] : locationsList) {
        if (location) waypoints.insert(waypoints.end(), location->waypoints.begin(), location->waypoints.end());
    }
}

void LevelMapDisplayer::OnDestroyLocation(int order) {
    // Erased before the waypoints are gathered, so that the places of the dying location drop out
    // of the line.
    locationsList.erase(order);
    UpdateWaypoints();
    UpdateLine();
}

void LevelMapDisplayer::UpdateLine() {
    if (!line) return;
    line->Clear();
    for (const Object& place : Alive(waypoints)) line->AddPoint(place.transform().WorldPosition());
    line->Refresh();
}

}  // namespace lark
