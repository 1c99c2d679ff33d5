#include "match3/pieces/chips/paint_bucket.h"

#include "engine/run_reset.h"
#include "match3/session/board/field_assistant.h"

namespace lark {
namespace {

const RunReset kForgetCrush{[] { PaintBucket::crushed = false; }};

}  // namespace

Sequence PaintBucket::Destroying() {
    crushed = true;
    return BrittleChip::Destroying();
}

bool PaintBucketReaction::IsSource(const Slot& slot) const {
    return slot.FreeChip() && slot.chip()->Is<PaintBucket>();
}

void PaintBucketReaction::SpreadTo(Slot& slot) const {
    FieldAssistant::main->Add<PaintBucket>(&slot);
}

}  // namespace lark
