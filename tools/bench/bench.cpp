/*
 * Runs registered benchmarks, each in a forked child, which sends its figures back through a
 * temporary file. The one named kBare goes first, so that later children start with its figures
 * and AddBeside can compare against them. A child that crashes or reports a fault fails the run
 * but does not stop the others.
 */
#include "bench/bench.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"

namespace lark::bench {
namespace {

using Measure = void (*)(Report&);

// Built on first use, so that Benchmark objects in other files can register during static
// initialisation, whose order across files is not fixed.
std::map<std::string, Measure>& Benchmarks() {
    static std::map<std::string, Measure> benchmarks;
    return benchmarks;
}

[[noreturn]] void MeasureAndExit(Measure measure, Report report, std::FILE* figures) {
    try {
        measure(report);
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
    }
    for (const auto& [name, value] : report.figures()) fmt::print(figures, "{} {}\n", value, name);
    // _Exit does not flush, so the figures and the printed report would be lost without this.
    std::fflush(nullptr);
    std::_Exit(report.failed() || Log::FaultCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS);
}

/// Adds what the child process measured to `figures`. False when it failed.
bool MeasureInChild(Measure measure, Report::Figures& figures) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = file ? fork() : -1;
    // The child gets a copy of the figures so far; what it adds reaches the parent only through
    // the file.
    if (child == 0) MeasureAndExit(measure, Report(figures), file.get());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;

    // Parent and child share one file position, which the child's writing left at the end.
    if (std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
    double value = 0;
    std::array<char, 200> name{};
    while (std::fscanf(file.get(), "%lf %199[^\n]", &value, name.data()) == 2) figures[name.data()] = value;
    // Figures read above are kept even if the child failed.
    return status == 0;
}

}  // namespace

void Report::Add(const std::string& name, double value, std::string_view unit) {
    Record(name, value, unit);
}

void Report::AddBeside(const std::string& name, double value, std::string_view unit, const std::string& bareName) {
    // The bare figure must be there already, or at() throws. A value of 30 beside 20 prints 1.50.
    Record(name, value, fmt::format("{:<3} {:.2f} times the bare loop's", unit, value / figures_.at(bareName)));
}

void Report::AddCount(const std::string& name, double value, double limit) {
    // A value equal to the limit passes, and one failure stays set whatever follows.
    failed_ |= value > limit;
    Record(name, value, fmt::format("    {} {}", value > limit ? "FAILED: more than" : "at most", limit));
}

void Report::Record(const std::string& name, double value, std::string_view remark) {
    figures_[name] = value;
    fmt::print("{:<48}{:>10.2f} {}\n", name, value, remark);
}

Benchmark::Benchmark(std::string name, Measure measure) {
    Benchmarks().emplace(std::move(name), measure);
}

int Run(const std::vector<std::string>& names) {
    // Names are checked before anything runs, so a misspelt one costs no measuring time.
    for (const std::string& name : names) {
        if (Benchmarks().contains(name)) continue;
        Log::Error("There is no benchmark '{}'", name);
        return EXIT_FAILURE;
    }

    Report::Figures figures;
    bool passed = MeasureInChild(Benchmarks().at(kBare), figures);
    for (const auto& [name, measure] : Benchmarks()) {
        const bool wanted = names.empty() || std::ranges::count(names, name) > 0;
        // &= still calls the right-hand side after a failure, so the remaining benchmarks run.
        if (wanted && name != kBare) passed &= MeasureInChild(measure, figures);
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace lark::bench
