#include "engine/run_reset.h"

#include <vector>

namespace lark {
namespace {

// Built on first use, since resets are named while statics are still being made.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

RunReset::RunReset(void (*reset)()) {
    Resets().push_back(reset);
}

void RunReset::All() {
    for (void (*reset)() : Resets()) reset();
}

}  // namespace lark
