#pragma once

#include "match3/pieces/boosters/aimed_booster.h"

namespace lark {

/// Shuffles the board, once a tap on it has confirmed that.
class TornadoBooster final : public AimedBooster {
public:
    Sequence Logic() override;

    std::vector<std::string> RequriedLocalizationKeys() const override;
};

}  // namespace lark
