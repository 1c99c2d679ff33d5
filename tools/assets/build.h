#pragma once

#include <mutex>
#include <set>

#include "cache.h"

namespace lark::assets {

/// One run of the asset build: its jobs, the files they made and the faults they met.
class Build {
public:
    Build(fs::path sources, fs::path output) : sources_(std::move(sources)), output_(std::move(output)) {}

    const fs::path& sources() const { return sources_; }
    const Cache& cache() const { return cache_; }

    /// Does a step now. What it throws is noted as a fault of `subject`, and the build goes on.
    bool Try(const std::string& subject, const std::function<void()>& step);
    /// Queues a step. Jobs start in the order they were added.
    void Add(std::string subject, std::function<void()> step);
    /// Runs the queued jobs on every core.
    void RunJobs();

    /// Puts a cached file among the game's resources, unless it is there already.
    void Publish(const fs::path& cached, const fs::path& name);
    /// Removes whatever lies at or under `name` and was not published in this run.
    void RemoveStale(const fs::path& name) const;

    const std::set<std::string>& faults() const { return faults_; }

private:
    struct Job {
        std::string subject;
        std::function<void()> step;
    };

    fs::path sources_;
    fs::path output_;
    Cache cache_;
    std::vector<Job> jobs_;

    std::mutex mutex_;
    std::set<fs::path> published_;
    std::set<std::string> faults_;
};

}  // namespace lark::assets
