#pragma once

#include "core/ranges.h"
#include "match3/pieces/chips/chip.h"
#include "match3/session/flow/reaction.h"

namespace lark {

/// Turns plain chips into special ones every few moves.
class ChipsProvider final : public IReactionProvider {
public:
    ChipsProvider(IntRange movesPeriod, IntRange chipsCount, std::vector<Handle<IChip>> prefabs);

    Sequence GetReactorLogic() override { return Reaction(); }
    /// A negative count is drawn from `chipsCount`.
    Sequence AddChips(int count);

    std::string_view Name() const override { return "ChipsProvider"; }
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element);

    IntRange movesPeriod;
    IntRange chipsCount;
    std::vector<Handle<IChip>> prefabs;
    int moves;  ///< Until the next drop.

private:
    Sequence Reaction();
};

}  // namespace lark
