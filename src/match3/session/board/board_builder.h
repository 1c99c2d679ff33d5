#pragma once

#include <functional>
#include <map>

#include "core/delayed_access.h"
#include "match3/session/board/slot.h"

namespace lark {

/// Makes the cells, pieces and extensions of a level, a slice of the work in each frame.
class BoardBuilder {
public:
    BoardBuilder(LevelDesign& design, Object& folder);

    Sequence Build();

private:
    /// False when the rule draws no board under its slots.
    bool DrawBoard() const;
    Sequence PlaceSlots();
    Slot& EmitSlot(const Slot& prefab, int2 position) const;
    Sequence PlaceBigObjects();
    Sequence SetUpContents();
    /// By cell, the records that pieces of that template take. Throws `LevelError` for two big pieces at one cell.
    std::map<int2, SlotContent*> RecordsOf(const ISlotContent& prefab);
    Sequence EmitExtensions();

    /// Null for a name that is no piece's.
    ISlotContent* EmitContent(const SlotContent& record);
    /// A `LevelError` of the step names this line of the level's file, unless it knows its own.
    void InFile(int line, const std::function<void()>& step) const;
    /// Lets a frame pass if this one has had its share of the work.
    Sequence Breathe();

    LevelDesign& design_;
    Handle<Object> folder_;
    DelayedAccess slice_;
    std::vector<Handle<ISlotContent>> placed_;
};

}  // namespace lark
