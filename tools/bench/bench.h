#pragma once

#include <map>
#include <string>
#include <vector>

namespace lark::bench {

/// Takes a benchmark's figures, and prints a line for each.
class Report {
public:
    using Figures = std::map<std::string, double>;

    explicit Report(Figures earlier) : figures_(std::move(earlier)) {}

    void Add(const std::string& name, double value, std::string_view unit);
    /// Also prints how many times the bare loop's figure `bareName` it is.
    void AddBeside(const std::string& name, double value, std::string_view unit, const std::string& bareName);
    /// For a count that does not depend on the machine: above `limit` the command fails.
    void AddCount(const std::string& name, double value, double limit);

    const Figures& figures() const { return figures_; }
    bool failed() const { return failed_; }

private:
    void Record(const std::string& name, double value, std::string_view remark);

    Figures figures_;
    bool failed_ = false;
};

// The figures of the bare loop, which runs first.
inline const std::string kBare = "bare";
inline const std::string kBareFirstFrame = "bare loop: first frame";
inline const std::string kBareFrame = "bare loop: frame";
inline const std::string kBareMemory = "bare loop: peak memory";

/// A file in benchmarks/ adds its figures by defining one of these. Each runs in a process of its own, so it starts
/// cold and has its memory to itself.
struct Benchmark {
    Benchmark(std::string name, void (*measure)(Report&));
};

/// Runs the named benchmarks, or all of them, and gives the exit code.
int Run(const std::vector<std::string>& names);

}  // namespace lark::bench
