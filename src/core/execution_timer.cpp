/*
 * Measures the time since its construction and writes it, with the steps ended by `Flash`, as one
 * log entry.
 */
#include "core/execution_timer.h"

#include <utility>

#include <fmt/format.h>

#include "platform/log.h"

namespace lark {

ExecutionTimer::ExecutionTimer(std::string title) : start(platform::Clock::Get().Elapsed()), title(std::move(title)) {}

ExecutionTimer::~ExecutionTimer() {
    Dispose();
}

void ExecutionTimer::Dispose() {
    // The flag is set before the logging, so the destructor adds nothing after an explicit
    // `Dispose`.
    if (std::exchange(disposed_, true)) return;
    std::string text = fmt::format("{}:{}{} ms.", title, checkpoints.empty() ? " " : "\nTotal: ", Milliseconds());
    double previous = 0;
    for (const auto& [time, name] : checkpoints) {
        // Checkpoints hold times since the start, so each step is a difference: 5 and 12 are
        // logged as 5 ms and 7 ms.
        text += fmt::format("\n{}: {} ms.", name, time - std::exchange(previous, time));
    }
    Log::Write(Log::Level::Info, text);
}

void ExecutionTimer::Flash(std::string name) {
    if (name.empty()) name = fmt::format("Checkpoint{}", checkpoints.size());
    checkpoints.push_back({Milliseconds(), std::move(name)});
}

double ExecutionTimer::Milliseconds() const {
    return std::chrono::duration<double, std::milli>(platform::Clock::Get().Elapsed() - start).count();
}

}  // namespace lark
