#include "core/execution_timer.h"

#include <utility>

#include <fmt/format.h>

#include "platform/log.h"

namespace lark {

ExecutionTimer::ExecutionTimer(std::string title)
    : title_(std::move(title)), start_(platform::Clock::Get().Elapsed()) {}

ExecutionTimer::~ExecutionTimer() {
    std::string text = fmt::format("{}:{}{} ms.", title_, checkpoints_.empty() ? " " : "\nTotal: ", Milliseconds());
    double previous = 0;
    for (const auto& [time, name] : checkpoints_) {
        text += fmt::format("\n{}: {} ms.", name, time - std::exchange(previous, time));
    }
    Log::Write(Log::Level::Info, text);
}

void ExecutionTimer::Flash(std::string name) {
    if (name.empty()) name = fmt::format("Checkpoint{}", checkpoints_.size());
    checkpoints_.push_back({Milliseconds(), std::move(name)});
}

double ExecutionTimer::Milliseconds() const {
    return std::chrono::duration<double, std::milli>(platform::Clock::Get().Elapsed() - start_).count();
}

}  // namespace lark
