/*
 * Supplies the clocks and counters behind the figures. Replacing the global `new` lets
 * CountAllocations compare a counter before and after the work.
 */
#include "bench/meters.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include <sys/resource.h>

namespace {

// One for each thread, so allocations elsewhere do not show. It stays at 0 where the replacement
// below is left out.
thread_local int64_t allocations = 0;

}  // namespace

// The sanitizer brings its own, and figures are not taken under it.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    ++allocations;
    // malloc may answer null for a size of 0, which would look like a failure here, so at least
    // one byte is asked for.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace lark::bench {

double WorkWatch::Now() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

double MedianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const Stopwatch stopwatch;
        work();
        times.push_back(stopwatch.Milliseconds());
    }
    std::ranges::sort(times);
    // Of 9 runs this is the fifth shortest, and of 200 the upper of the two middle ones. With no
    // runs `at` throws.
    return times.at(times.size() / 2);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

int64_t CountAllocations(const std::function<void()>& work) {
    const int64_t before = allocations;
    work();
    return allocations - before;
}

}  // namespace lark::bench
