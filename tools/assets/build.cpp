/*
 * Runs the queued jobs of an asset build on several threads, collects their faults and puts their
 * files into the output folder. Jobs call Try and Publish at the same time, so the mutex guards
 * the sets of faults and published files. Add and RemoveStale take no lock: jobs are queued before
 * RunJobs, and stale files removed after it.
 */
#include "build.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace lark::assets {
namespace {

bool IsCopyOf(const fs::path& copy, const fs::path& original) {
    // Compares size and time without reading the contents. Cache::Get renews only the time of an
    // entry's folder, so its files still match after a hit.
    return fs::exists(copy) && fs::file_size(copy) == fs::file_size(original) &&
           fs::last_write_time(copy) == fs::last_write_time(original);
}

/// A hard link where the disk allows one: pages are large, and every checkout wants the same ones.
void LinkOrCopy(const fs::path& original, const fs::path& copy) {
    std::error_code refused;
    fs::create_hard_link(original, copy, refused);
    if (!refused) return;
    fs::copy_file(original, copy);
    // Without the original's time, IsCopyOf would see a change in every run.
    fs::last_write_time(copy, fs::last_write_time(original));
}

}  // namespace

bool Build::Try(const std::string& subject, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& fault) {
        const std::lock_guard lock(mutex_);
        faults_.insert(subject + ": " + fault.what());
        return false;
    }
}

void Build::Add(std::string subject, std::function<void()> step) {
    jobs_.push_back({std::move(subject), std::move(step)});
}

void Build::RunJobs() {
    // Emptying the queue first means that a second call does not repeat these jobs.
    const std::vector<Job> jobs = std::exchange(jobs_, {});
    std::atomic<size_t> next = 0;
    // The core count may be reported as 0, hence the minimum of one. Declared last, the workers
    // are joined before the jobs and the counter they use are destroyed.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i; (i = next++) < jobs.size();) Try(jobs[i].subject, jobs[i].step);
        });
    }
}

void Build::Publish(const fs::path& cached, const fs::path& name) {
    const fs::path target = output_ / name;
    if (!IsCopyOf(target, cached)) {
        const fs::path draft = target.string() + ".draft";
        fs::create_directories(target.parent_path());
        // A draft left by an interrupted run would make the link fail.
        fs::remove(draft);
        LinkOrCopy(cached, draft);
        // The target may be a hard link into the cache, so it is replaced and not written to,
        // which would alter the cached file.
        fs::rename(draft, target);
    }
    const std::lock_guard lock(mutex_);
    // Noted even when nothing was copied, or RemoveStale would delete a file that is still wanted.
    published_.insert(target);
}

void Build::RemoveStale(const fs::path& name) const {
    const fs::path path = output_ / name;
    for (const fs::path& file : fs::is_directory(path) ? FindFiles(path, "") : std::vector{path}) {
        if (!published_.contains(file)) fs::remove(file);
    }
}

}  // namespace lark::assets
