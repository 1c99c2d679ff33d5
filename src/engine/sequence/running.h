#pragma once

#include <memory>

#include "engine/sequence/sequence.h"

namespace lark {

struct SequenceRun;

/// Refers to a started sequence, to stop it or to `co_await` its end. Dropping this leaves it running.
class Running {
public:
    Running() = default;
    explicit Running(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    void Stop();

    auto operator co_await() const;

private:
    std::weak_ptr<SequenceRun> run_;
};

inline auto Running::operator co_await() const {
    struct End : Wait<End> {
        bool IsOver() const { return !running.IsRunning(); }
        bool await_ready() const { return IsOver(); }

        Running running;
    };
    return End{{}, *this};
}

}  // namespace lark
