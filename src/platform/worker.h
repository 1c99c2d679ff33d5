#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace lark::platform {

/// Runs blocking jobs one after another, on a thread that exists only while there are any.
class Worker {
public:
    /// Runs on the main thread.
    using Answer = std::function<void()>;
    /// Runs on the worker's thread and may outlive the worker, so it owns all that it touches, and never logs.
    using Job = std::function<Answer()>;

    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Drops the jobs that have not begun, and does not wait for the one that has.
    ~Worker();

    void Post(Job job);
    /// Returns when every job is done, or after `limit`.
    void Wait(std::chrono::milliseconds limit);
    /// Runs the answers of the jobs that are done.
    void Deliver();
    bool IsIdle() const { return unanswered_ == 0; }

private:
    struct Queues;

    std::shared_ptr<Queues> queues_;
    size_t unanswered_ = 0;
};

}  // namespace lark::platform
