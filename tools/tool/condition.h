#pragma once

#include "tool/script.h"

namespace lark::tool {

struct Verdict {
    bool holds = false;
    /// What was found, for the message of a failure.
    std::string seen;
};

/// The conditions of `expect` and `until`. Throws `Failure` for words that make none.
Verdict Judge(Words condition);

}  // namespace lark::tool
