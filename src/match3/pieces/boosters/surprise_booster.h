#pragma once

#include "match3/pieces/boosters/booster.h"

namespace lark {

/// Turns out to be one of the boosters inside it that suit the level. At least one of them should suit every level.
class SurpriseBooster final : public ISingleUseBooster {
public:
    static void Describe(Description<SurpriseBooster>& type);

    void Initialize() override;
    void OnKill() override;

    Sequence Logic() override;
    std::string FirstMessage() const override { return logic ? logic->FirstMessage() : IBooster::FirstMessage(); }

    std::vector<Handle<IBooster>> boostersInside;
    Handle<IBooster> logic;
};

}  // namespace lark
