#pragma once

#include "match3/pieces/boosters/aimed_booster.h"

namespace lark {

/// Swaps two chips that touch, by an edge or a corner, whether or not that makes a match. It costs no move.
class MagicHand final : public AimedBooster {
public:
    Sequence Logic() override;

    std::vector<std::string> RequriedLocalizationKeys() const override;
    std::vector<std::string> GetAnimationNames() const override;

private:
    Sequence Swap(Handle<Slot> first, Handle<Slot> second);
};

}  // namespace lark
