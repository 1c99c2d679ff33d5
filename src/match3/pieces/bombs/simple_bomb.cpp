/*
 * Pushes the chips nearby, then hits the cells around the bomb in a shape that depends on the
 * class and on the stored "Kaboom" value. SimpleBomb strikes its own cell and its neighbours at
 * once, or sends short rays along its sides. GrayBomb waits for a fuse and strikes the neighbours
 * alone. The hits go through BlastSlots or Fire.
 */
#include "match3/pieces/bombs/simple_bomb.h"

#include "engine/scene/description.h"
#include "match3/pieces/bombs/blast.h"
#include "match3/session/board/slot.h"
#include "platform/store.h"

namespace lark {
namespace {

constexpr float kPushRadius = 3;
constexpr float kPushForce = 100;
constexpr int kKaboomReach = 2;
constexpr float kKaboomStepSeconds = 0.006f;
constexpr float kGrayFuseSeconds = 0.1f;

}  // namespace

void SimpleBomb::Describe(Description<SimpleBomb>& type) {
    type.Base<ISlotContent>()
        .Field("offset", &SimpleBomb::offset)
        .Field("top", &SimpleBomb::top)
        .Field("right", &SimpleBomb::right)
        .Field("bottom", &SimpleBomb::bottom)
        .Field("left", &SimpleBomb::left)
        .Field("topright", &SimpleBomb::topright)
        .Field("topleft", &SimpleBomb::topleft)
        .Field("bottomleft", &SimpleBomb::bottomleft)
        .Field("bottomright", &SimpleBomb::bottomright);
}

std::vector<Side> SimpleBomb::Sides() const {
    // The order of this list has no effect on the blast, as the planning of the fronts sorts the
    // sides.
    return SidesThatAreOn({{top, Side::Top},
                           {right, Side::Right},
                           {bottom, Side::Bottom},
                           {left, Side::Left},
                           {bottomleft, Side::BottomLeft},
                           {bottomright, Side::BottomRight},
                           {topleft, Side::TopLeft},
                           {topright, Side::TopRight}});
}

Sequence SimpleBomb::Destroying() {
    IChip::Explode(transform().WorldPosition(), kPushRadius, kPushForce);
    Perform("Destroying");

    // Read as the bomb goes off, so a change of the switch also counts for bombs already on the
    // board.
    const int kaboom = platform::Store::Get().GetInt("Kaboom");
    if (kaboom == 0) {
        std::vector<Handle<Slot>> group = SlotsAround(slot->position);
        // SlotsAround leaves the centre out, so it is added here; the group has nine cells at
        // most.
        group.insert(group.begin(), slot);
        BlastSlots(group);
        co_await ClipEnd("Destroying");
    } else if (kaboom == 1) {
        // With all eight sides on and no offset, the rays strike up to 16 cells, eight at each
        // distance. The cells a knight's move away lie between the rays and are missed.
        co_await Fire({.center = slot->position,
                       .sides = Sides(),
                       .offset = offset,
                       .lastDistance = kKaboomReach,
                       .stepSeconds = kKaboomStepSeconds});
    }
}

Sequence GrayBomb::Destroying() {
    IChip::Explode(transform().WorldPosition(), kPushRadius, kPushForce);
    // Kept from before the fuse, as the blast needs the position after the wait.
    const int2 center = slot->position;
    Perform("Destroying");
    co_await Seconds(kGrayFuseSeconds);
    // Looked up after the fuse, so the cells struck are those in play at that moment.
    BlastSlots(SlotsAround(center));
    co_await ClipEnd("Destroying");
}

}  // namespace lark
