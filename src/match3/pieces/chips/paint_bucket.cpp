/*
 * A bucket hits its own cell when a matched chip goes there or beside it, and its reaction lets
 * buckets take over other cells.
 */
#include "match3/pieces/chips/paint_bucket.h"

#include "app/project.h"
#include "engine/run_reset.h"
#include "match3/pieces/chips/stone_chip.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/slot.h"

namespace lark {
namespace {

const RunReset kForgetCrush{[] { PaintBucket::crushed = false; }};

}  // namespace

void PaintBucket::Initialize() {
    IChip::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(*this, &PaintBucket::OnContentDestroy);
}

void PaintBucket::OnContentDestroy(ISlotContent& content) {
    // A bucket that is going or has no cell fails the test, so `slot` is set here.
    if (IsMatchBeside(*this, content)) slot->HitAndScore();
}

Sequence PaintBucket::Destroying() {
    // Raised before the clip, not after it as lava does.
    crushed = true;
    Perform("Destroying");
    co_await ClipEnd("Destroying");
}

bool PaintBucketReaction::IsSource(const Slot& slot) const {
    return slot.FreeChip() && slot.chip()->Is<PaintBucket>();
}

void PaintBucketReaction::SpreadTo(Slot& slot) const {
    FieldAssistant::main->Add<PaintBucket>(&slot);
}

}  // namespace lark
