#include "match3/session/view/game_camera.h"

#include "app/pages/ui_assistant.h"
#include "app/project.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/view/field_area.h"

namespace lark {
namespace {

constexpr float kHideSeconds = 0.6f;

/// In the world.
Rect ActiveRect() {
    const area& active = SessionInfo::current->activeArea();
    const float cell = Project::main->slot_offset;
    return {active.position.ToVector() * cell, (active.position + active.size).ToVector() * cell};
}

}  // namespace

void GameCamera::OnCreate() {
    UIAssistant::onScreenResize.Add(*this, &GameCamera::OnScreenResize);
}

void GameCamera::OnScreenResize() {
    // After a frame, when the canvas has taken the screen's new shape.
    StartSequence(After(0, [this] { Refit(); }, Timebase::Real));
}

void GameCamera::Refit() {
    if (!isOnField_ || animate_) return;
    camera().orthographicSize = GetTargetSize();
    transform().position = GetTargetPosition();
}

Camera& GameCamera::camera() const {
    return Require<Camera>();
}

Vec2 GameCamera::WorldPointOf(const Object& object) const {
    return camera().ScreenToWorld(ScreenPositionOf(object));
}

float GameCamera::GetTargetSize() const {
    if (!SessionInfo::current) return 0;
    const Vec2 worldPerScreenUnit = ActiveRect().Size() / FieldArea::main->rect().Size();
    return std::max(worldPerScreenUnit.x, worldPerScreenUnit.y) * Screen::Size().y / 2;
}

Vec2 GameCamera::GetTargetPosition() const {
    const float worldPerScreenUnit = 2 * GetTargetSize() / Screen::Size().y;
    return ActiveRect().Centre() - FieldArea::main->rect().Centre() * worldPerScreenUnit;
}

void GameCamera::SetPosition(float y, float size) {
    StopSequences();
    animate_ = isOnField_ = false;
    transform().position = {ActiveRect().Centre().x, y};
    camera().orthographicSize = size;
}

void GameCamera::ShowField(float speed) {
    StartSequence(ShowFieldRoutine(speed));
}

Sequence GameCamera::ShowFieldRoutine(float speed) {
    co_await While([&] { return animate_; });
    animate_ = isOnField_ = true;

    const Vec2 start = transform().position;
    const float startSize = camera().orthographicSize;
    const float seconds = Distance(start, GetTargetPosition()) / (speed * Project::main->slot_offset);
    co_await Tween({seconds, EasingFunctions::easeOutCubic, Timebase::Real}, [&](float t) {
        transform().position = Lerp(start, GetTargetPosition(), t);
        camera().orthographicSize = Lerp(startSize, GetTargetSize(), t);
    });
    animate_ = false;
}

Sequence GameCamera::HideFieldRoutine() {
    co_await While([&] { return animate_; });
    animate_ = true;
    isOnField_ = false;

    const float start = transform().position.x;
    const float end = -camera().View().Size().x / 2 - Project::main->slot_offset;
    co_await Tween({kHideSeconds, EasingFunctions::easeInBack, Timebase::Real},
                   [&](float t) { transform().position.x = Lerp(start, end, t); });
    animate_ = false;
}

}  // namespace lark
