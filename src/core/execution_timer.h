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
    /// `Dispose`, unless that was done.
    ~ExecutionTimer();

    /// Ends a step, which gets a line of its own.
    void Flash(std::string name = {});
    /// Logs the total and the steps, once.
    void Dispose();

    struct Checkpoint {
        double time;  ///< Milliseconds since the start.
        std::string name;
    };

    const platform::Clock::Duration start;
    const std::string title;
    std::vector<Checkpoint> checkpoints;

private:
    double Milliseconds() const;

    bool disposed_ = false;
};

}  // namespace lark
