#include "match3/pieces/chips/chip.h"

#include "app/project.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"

namespace lark {
namespace {

constexpr float kSpring = 90;
constexpr float kDamping = 6;

/// A falling chip looks at its way this often, however long the frame is.
constexpr float kStrideSeconds = 1.f / 40;
/// World units a second.
constexpr float kLongestStride = 20;
/// An offset beyond this on both axes is travelled at 45 degrees.
constexpr float kAlignedWithin = 0.1f;

Vec2 HeadingHome(Vec2 offset) {
    const auto along = [](float away) { return std::abs(away) > kAlignedWithin ? std::copysign(1.f, -away) : -away; };
    return Normalized({along(offset.x), along(offset.y)});
}

}  // namespace

void IChip::Explode(Vec2 center, float radius, float force) {
    const float strength = Project::main->explosion_multiplier * force;
    for (const Slot& cell : Slot::allActive) {
        IChip* chip = cell.chip();
        if (!chip || cell.block) continue;
        const Vec2 away = cell.Center() + chip->transform().position - center;
        const float nearness = 1 - Length(away) / radius;
        if (nearness > 0) chip->AddImpuls(away * strength * nearness * nearness);
    }
}

bool IChip::IsAnyFalling() {
    for (const Slot& cell : Slot::all) {
        if (const IChip* chip = cell.chip(); chip && (chip->falling || chip->IsHeld())) return true;
    }
    return false;
}

void IChip::ParentRemove() {
    if (slot) slot->SetChip(nullptr);
}

void IChip::OnFrame() {
    if (destroying() || Time::Delta() == 0) return;
    // Only a chip at rest waits for play: one on its way when play stops still comes home to its cell.
    if (!falling && !RunningLevel::IsPlaying()) return;
    if (!slot) return Kill();

    if (!falling) {
        slot->GravityReaction();
        falling = !IsAtRest();
        if (!falling) return;
    }
    if (isApproaching_) {
        Approach(Time::Delta());
    } else if (IsZero(impuls)) {
        Fall(Time::Delta());
    } else {
        Shake(Time::Delta());
    }
}

void IChip::Fall(float seconds) {
    const Project& project = *Project::main;
    if (velocity == 0) velocity = project.chip_start_velosity;
    velocity = std::min(velocity + project.chip_acceleration * seconds, project.chip_max_velocity);

    // In strides short enough that a fast chip notices every cell's middle that it passes, and is handed on. The
    // middle is caught within sqrt(seconds) of it, so no stride is longer than that: a longer one can swing a chip
    // across the middle and back for ever.
    const float catchRadius = std::sqrt(seconds);
    for (float remaining = velocity; remaining > 0;) {
        const float step = std::min(
            {velocity * std::min(1.f, kStrideSeconds / seconds), remaining, kLongestStride, catchRadius / seconds});
        if (slot && SquaredLength(transform().position) < seconds && !slot->GravityReaction()) {
            isApproaching_ = true;
            return Approach(seconds);
        }
        Vec2& offset = transform().position;
        offset += HeadingHome(offset) * step * seconds;
        remaining -= step;
    }
}

void IChip::Approach(float seconds) {
    Vec2& offset = transform().position;
    if (!IsZero(offset)) {
        offset = MoveTowards(offset, Vec2{}, seconds * velocity);
        return;
    }
    isApproaching_ = false;
    Arrive();
}

void IChip::Arrive() {
    transform().position = {};
    falling = false;
    velocity = 0;
    if (std::exchange(toLand, false)) OnLand();
}

void IChip::Shake(float seconds) {
    Vec2& offset = transform().position;
    if (SquaredLength(offset) < RunningLevel::SlotOffset() / 2) slot->GravityReaction();
    if (SquaredLength(impuls) > maxImpuls * maxImpuls) impuls = Normalized(impuls) * maxImpuls;

    offset += impuls * seconds;
    offset -= offset * seconds;
    impuls -= impuls * seconds + offset * kSpring * seconds;
    impuls *= std::max(0.f, 1 - kDamping * seconds);

    if (SquaredLength(offset) < seconds && SquaredLength(impuls) < minImpuls * minImpuls) impuls = {};
}

void IChip::OnLand() {
    if (isActiveContent()) {
        Perform("Landing");
    } else {
        Animate("Landing");
    }
}

}  // namespace lark
