#pragma once

#include "match3/pieces/content/capabilities.h"

namespace lark {

/// For the gray bombs, which no match can set off.
class TapLevelsOnly : public ILevelRuleExclusive {
public:
    bool IsCompatibleWith(const LevelRule& rule) const override;

protected:
    ~TapLevelsOnly() = default;
};

}  // namespace lark
