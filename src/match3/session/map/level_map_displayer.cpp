#include "match3/session/map/level_map_displayer.h"

#include "app/labels/item_counter.h"
#include "app/pages/ui_assistant.h"
#include "core/plugin_extension.h"
#include "engine/scene/description.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/map/level_map_assistant.h"
#include "match3/session/map/map_location.h"
#include "match3/session/view/line.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr float kStepsPerSecond = 60;
/// A finger reports its way unevenly, so each frame of a drag decides only this share of the fling.
constexpr float kLatestStepWeight = 0.5f;
/// A press on a map that moves faster than this step stops it and opens nothing.
constexpr float kRushingStep = 4;
constexpr float kStepForEachNotch = 16;
constexpr float kLongestStep = 150;

constexpr int kAbove = -1;
constexpr int kBelow = 1;

float StepsInThisFrame() {
    return Time::MotionDelta(Timebase::Real) * kStepsPerSecond;
}

int LevelToShow() {
    const int level = LevelDesign::selected ? LevelDesign::selected->number : CurrentUser::main().currentLevel;
    return std::min(level, static_cast<int>(LevelAssistant::main->designs.size()));
}

}  // namespace

void LevelMapDisplayer::Describe(Description<LevelMapDisplayer>& type) {
    type.Field("content", &LevelMapDisplayer::content)
        .Field("line", &LevelMapDisplayer::line)
        .Field("spawnOffset", &LevelMapDisplayer::spawnOffset)
        .Field("friction", &LevelMapDisplayer::friction);
}

void LevelMapDisplayer::RefreshAll() {
    if (!main || !main->IsActiveAndEnabled()) return;
    main->SetEnabled(false);
    main->SetEnabled(true);
}

void LevelMapDisplayer::OnCreate() {
    ItemCounter::refresh.Add(*this, &LevelMapDisplayer::UpdateMap);
    UIAssistant::onScreenResize.Add(*this, [](LevelMapDisplayer& map) { map.Move(0); });
}

void LevelMapDisplayer::OnEnable() {
    const int level = LevelToShow();
    content->transform().position = {};
    MapLocation* location = LevelMapAssistant::main->CreateNewLocationByLevelNumber(level, *content);
    if (!location) return;
    location->CreateButtons();
    locations_.emplace_back(location);

    const Object* place = location->GetLevelButton(level);
    Move(place ? -PlaceOf(*place).y : 0);
    UpdateLine();
}

void LevelMapDisplayer::OnDisable() {
    for (MapLocation& location : Alive(std::vector(locations_.begin(), locations_.end()))) location.object().Destroy();
    locations_.clear();
    inertion_ = 0;
    drag_ = false;
}

void LevelMapDisplayer::UpdateMap() {
    for (const Handle<MapLocation> location : locations_) location->CreateButtons();
    UpdateLine();
}

bool LevelMapDisplayer::IsRushing() const {
    return std::abs(inertion_) > kRushingStep;
}

void LevelMapDisplayer::OnDrag(const PointerEvent& event) {
    if (const float steps = StepsInThisFrame(); steps > 0) {
        inertion_ = Lerp(inertion_, event.delta.y / steps, kLatestStepWeight);
    }
    Move(event.delta.y);
}

void LevelMapDisplayer::OnWheel(float notches) {
    inertion_ -= notches * kStepForEachNotch;
}

void LevelMapDisplayer::OnLateFrame() {
    if (drag_ || inertion_ == 0) return;
    inertion_ = std::clamp(inertion_, -kLongestStep, kLongestStep);
    Move(inertion_ * StepsInThisFrame());
    inertion_ = MoveTowards(inertion_, 0, friction * Time::MotionDelta(Timebase::Real));
}

void LevelMapDisplayer::Move(float delta) {
    if (locations_.empty()) return;
    PluginExtension::MoveLocalY(content->transform(), delta);
    StreamLocations();

    if (const float back = Overshoot(); back != 0) {
        inertion_ = 0;
        PluginExtension::MoveLocalY(content->transform(), back);
        StreamLocations();
    }
}

float LevelMapDisplayer::Overshoot() const {
    const Rect view = transform().LocalRect();
    const float bottom = PlaceOf(*locations_.front()->previousLocationConnector).y;
    const float top = PlaceOf(*locations_.back()->nextLocationConnector).y;
    return bottom > view.min.y ? view.min.y - bottom : std::max(view.max.y - top, 0.f);
}

Vec2 LevelMapDisplayer::PlaceOf(const Object& object) const {
    return transform().ToWorld().Inverse().Point(object.transform().WorldPosition());
}

int LevelMapDisplayer::IsVisible(const Object& object) const {
    const Rect view = transform().LocalRect();
    const float margin = spawnOffset * std::max(view.Size().x, view.Size().y);
    const float y = PlaceOf(object).y;
    if (y < view.min.y - margin) return kBelow;
    return y >= view.max.y + margin ? kAbove : 0;
}

void LevelMapDisplayer::StreamLocations() {
    bool hasChanged = false;
    while (ShowNextLocation() || ShowPreviuosLocation()) hasChanged = true;

    for (; locations_.size() > 1 && IsVisible(*locations_.front()->nextLocationConnector) == kBelow;
         hasChanged = true) {
        locations_.front()->object().Destroy();
        locations_.pop_front();
    }
    for (; locations_.size() > 1 && IsVisible(*locations_.back()->previousLocationConnector) == kAbove;
         hasChanged = true) {
        locations_.back()->object().Destroy();
        locations_.pop_back();
    }
    if (hasChanged) UpdateLine();
}

bool LevelMapDisplayer::ShowNextLocation() {
    const MapLocation& top = *locations_.back();
    if (IsVisible(*top.nextLocationConnector) == kAbove) return false;
    MapLocation* next = LevelMapAssistant::main->CreateNewLocation(top.order + 1, *content);
    if (!next) return false;
    Attach(*next, *next->previousLocationConnector, *top.nextLocationConnector);
    locations_.emplace_back(next);
    return true;
}

bool LevelMapDisplayer::ShowPreviuosLocation() {
    const MapLocation& bottom = *locations_.front();
    if (IsVisible(*bottom.previousLocationConnector) == kBelow) return false;
    MapLocation* previous = LevelMapAssistant::main->CreateNewLocation(bottom.order - 1, *content);
    if (!previous) return false;
    Attach(*previous, *previous->nextLocationConnector, *bottom.previousLocationConnector);
    locations_.emplace_front(previous);
    return true;
}

void LevelMapDisplayer::Attach(MapLocation& location, const Object& connector, const Object& neighbours) {
    PluginExtension::MoveLocalXYZ(location.transform(), PlaceOf(neighbours) - PlaceOf(connector));
    location.CreateButtons();
}

void LevelMapDisplayer::UpdateLine() const {
    line->Clear();
    for (const Handle<MapLocation> location : locations_) {
        for (const Object& place : Alive(location->waypoints)) line->AddPoint(PlaceOf(place) - PlaceOf(line->object()));
    }
    line->Refresh();
}

}  // namespace lark
