/*
 * Runs posted jobs in order on one detached thread and hands their answers to whoever calls
 * Deliver. Post starts Drain when none is running, and Drain clears `running` under the lock that
 * found the queue empty, so no job is left without a thread. The queues are shared, so they last
 * as long as that thread, even past the Worker.
 */
#include "platform/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace lark::platform {

struct Worker::Queues {
    void Drain() {
        std::unique_lock lock(mutex);
        while (!jobs.empty()) {
            const Job job = std::move(jobs.front());
            jobs.pop_front();
            // Unlocked, so that Post and Deliver need not wait for a slow job.
            lock.unlock();
            Answer answer = job();
            lock.lock();
            answers.push_back(std::move(answer));
        }
        running = false;
        drained.notify_all();
    }

    std::mutex mutex;
    std::condition_variable drained;
    std::deque<Job> jobs;
    std::vector<Answer> answers;
    bool running = false;
};

Worker::Worker() : queues_(std::make_shared<Queues>()) {}

Worker::~Worker() {
    const std::lock_guard lock(queues_->mutex);
    queues_->jobs.clear();
}

void Worker::Post(Job job) {
    ++unanswered_;
    const std::lock_guard lock(queues_->mutex);
    queues_->jobs.push_back(std::move(job));
    if (!std::exchange(queues_->running, true)) std::thread(&Queues::Drain, queues_).detach();
}

void Worker::Wait(std::chrono::milliseconds limit) {
    if (IsIdle()) return;
    std::unique_lock lock(queues_->mutex);
    queues_->drained.wait_for(lock, limit, [this] { return !queues_->running; });
}

void Worker::Deliver() {
    if (IsIdle()) return;
    std::vector<Answer> answers;
    {
        const std::lock_guard lock(queues_->mutex);
        // Swapped out, so the answers run without the lock and may post new jobs.
        answers.swap(queues_->answers);
    }
    unanswered_ -= answers.size();
    for (const Answer& answer : answers) {
        if (answer) answer();
    }
}

}  // namespace lark::platform
