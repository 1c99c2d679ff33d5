/*
 * Animates two chips changing places while both are disabled, from construction to destruction.
 * Cross, Return and Merge only shift positions; Commit makes the cells exchange their chips. The
 * sequences use this object as they run, so it must outlive them.
 */
#include "match3/session/rules/chip_swap.h"

#include "engine/animation/tween.h"

namespace lark {
namespace {

/// How far the chips step aside for each other, in world units.
constexpr float kArcHeight = 0.2f;
/// Just short of a half turn: the chips end their arc a hair to the side, and settle as they land.
constexpr float kArcTurn = 3.14f;

}  // namespace

bool ChipSwap::End::IsIntact() const {
    // `hadChip` tells a cell that was empty from the start from one whose chip has since gone.
    return !slot->block && slot->chip() == chip.get() && (chip ? !chip->destroying() : !hadChip);
}

void ChipSwap::End::Place(Vec2 offset) const {
    if (chip && IsIntact()) chip->transform().position = offset;
}

ChipSwap::ChipSwap(Slot& from, Slot& to, float seconds)
    : from_{from, from.chip(), from.chip() != nullptr}, to_{to, to.chip(), to.chip() != nullptr}, seconds_(seconds) {
    for (const Handle<IChip> chip : {from_.chip, to_.chip}) {
        if (chip) chip->SetEnabled(false);
    }
}

ChipSwap::~ChipSwap() {
    for (const Handle<IChip> chip : {from_.chip, to_.chip}) {
        if (chip) chip->SetEnabled(true);
    }
}

Sequence ChipSwap::Cross() {
    co_await Tween({seconds_, EasingFunctions::easeInOutQuad}, [&](float t) { Pose(t, 1); });
}

Sequence ChipSwap::Return() {
    co_await Tween({seconds_, EasingFunctions::easeInOutQuad}, [&](float t) { Pose(1 - t, -1); });
}

Sequence ChipSwap::Merge() {
    const Vec2 way = to().Center() - from().Center();
    co_await Tween({seconds_, EasingFunctions::easeInOutQuad}, [&](float t) { from_.Place(way * t); });
}

void ChipSwap::Commit() {
    // The handles saved at construction are used, so the first SetChip cannot lose the other chip.
    from().SetChip(to_.chip.get());
    to().SetChip(from_.chip.get());
    for (const Handle<IChip> chip : {from_.chip, to_.chip}) {
        // Offsets count from the chip's own cell, so after the exchange zero is the new centre.
        if (chip) chip->transform().position = {};
    }
}

bool ChipSwap::IsIntact() const {
    return from_.IsIntact() && to_.IsIntact();
}

void ChipSwap::Pose(float progress, float bulge) const {
    const Vec2 aside = from().x() == to().x() ? Vec2(1, 0) : Vec2(0, 1);
    // Halfway, the sine is about 1: each chip has gone half the way and stands 0.2 aside, on
    // opposite sides.
    const Vec2 offset =
        (to().Center() - from().Center()) * progress + aside * bulge * kArcHeight * std::sin(progress * kArcTurn);
    from_.Place(offset);
    to_.Place(-offset);
}

}  // namespace lark
