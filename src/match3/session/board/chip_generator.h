#pragma once

#include "match3/pieces/content/slot_modifier.h"

namespace lark {

/// Refills its cell while the board falls. Only one that a level file describes does so.
class ChipGenerator : public ISlotModifier, public INeedToBeSetup {
public:
    static void Describe(Description<ChipGenerator>& type);

    /// Whether any working generator has yet to fill its cell.
    static bool IsAnySlotEmpty();

    void OnSetup(Slot&) override {}

    float delay = 0.2f;  ///< Seconds between two chips.

protected:
    void StartGenerating();
    /// Puts a piece into the empty cell.
    virtual void Generate() = 0;

private:
    Sequence Generation();

    static inline std::vector<Handle<ChipGenerator>> working_;
};

}  // namespace lark
