#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace lark::bench {

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Counts only the time that this thread has run, so other work on the machine does not show in it.
class WorkWatch {
public:
    double Milliseconds() const { return Now() - start_; }

private:
    static double Now();

    double start_ = Now();
};

/// The median, which other work on the machine disturbs least.
double MedianMilliseconds(int runs, const std::function<void()>& work);

/// The most that this process has held in memory so far.
double PeakMegabytes();

/// How often this thread calls `new` during `work`.
int64_t CountAllocations(const std::function<void()>& work);

}  // namespace lark::bench
