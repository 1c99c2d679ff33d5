#pragma once

#include <cstdint>
#include <string>

namespace lark::tool {

struct CrashOptions {
    std::string script;
    int kills = 0;
    /// 1 strikes each write of the journey, 10 every tenth, 0 none.
    int every = 1;
    uint64_t seed = 1;
};

/// The subcommand. It plays a journey over and over, cuts it short or fails its writes, and starts the game on what
/// is left. That game must have the books from just before the blow or later ones, and every purchase that was paid.
int Crash(const CrashOptions& options);

}  // namespace lark::tool
