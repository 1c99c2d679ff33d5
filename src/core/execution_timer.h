#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"

namespace lark {

/// Logs how long its scope took.
class ExecutionTimer {
public:
    explicit ExecutionTimer(std::string title);
    ExecutionTimer(const ExecutionTimer&) = delete;
    ExecutionTimer& operator=(const ExecutionTimer&) = delete;
    ~ExecutionTimer();

    /// Ends a step, which gets a line of its own.
    void Flash(std::string name = {});

private:
    struct Checkpoint {
        double time;  ///< Milliseconds since the start.
        std::string name;
    };

    double Milliseconds() const;

    std::string title_;
    platform::Clock::Duration start_;
    std::vector<Checkpoint> checkpoints_;
};

}  // namespace lark
