#pragma once

#include <cstdio>
#include <functional>

namespace lark::tool {

/// Runs `work` in `count` child processes, each with its index and a stream for its lines, and prints one line of
/// each in turn. False when any of them failed or crashed.
bool RunWorkers(int count, const std::function<bool(int index, std::FILE* lines)>& work);

}  // namespace lark::tool
