/*
 * Prints log lines to standard error, counts faults and hands each line on to the subscribed
 * listeners. The templates in the header format their text and end in `Write`, which does all the
 * work. Its state is plain globals without a lock, so it relies on being called from one thread.
 */
#include "platform/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <execinfo.h>

namespace lark {
namespace {

Log::Level printedLevel = Log::Level::Info;
int faultCount = 0;
bool notifying = false;
int tracersOfEveryLine = 0;
std::string stackTrace;

/// Leaves out the frames of the log itself, which are never inlined so that they are always the same two.
[[gnu::noinline]] std::string TraceOfCaller() {
    constexpr int kDeepest = 64;
    // This function and `Write`, which must call it directly: a helper between them would show up
    // in the trace. Of 10 frames, 2 to 9 are kept.
    constexpr int kOwnFrames = 2;
    std::array<void*, kDeepest> frames{};
    const int depth = backtrace(frames.data(), kDeepest);
    char** names = backtrace_symbols(frames.data(), depth);
    if (!names) return {};
    std::string trace;
    for (int i = kOwnFrames; i < depth; ++i) {
        if (!trace.empty()) trace += '\n';
        trace += names[i];
    }
    // The names lie in one block with their array, so a single free releases them all.
    std::free(names);
    return trace;
}

/// Never freed: a subscription may be a static that ends after this file's own.
std::vector<const Log::Listener*>& Listeners() {
    static auto* listeners = new std::vector<const Log::Listener*>;
    return *listeners;
}

}  // namespace

[[gnu::noinline]] void Log::Write(Level level, std::string_view line) {
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "fault: "};
    if (level == Level::Fault) ++faultCount;
    if (level >= printedLevel) {
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<size_t>(level)], static_cast<int>(line.size()),
                     line.data());
    }

    // A line logged by a listener stops here, already counted and printed, which prevents endless
    // recursion.
    if (notifying || Listeners().empty()) return;
    notifying = true;
    if (level >= Level::Warning || tracersOfEveryLine > 0) stackTrace = TraceOfCaller();
    // Goes by index because a listener may subscribe another, and the growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < Listeners().size(); ++i) (*Listeners()[i])(level, line);
    stackTrace.clear();
    notifying = false;
}

std::string_view Log::StackTrace() {
    return stackTrace;
}

Log::EveryLineTraced::EveryLineTraced() {
    ++tracersOfEveryLine;
}

Log::EveryLineTraced::~EveryLineTraced() {
    --tracersOfEveryLine;
}

void Log::SetPrintedLevel(Level level) {
    printedLevel = level;
}

int Log::FaultCount() {
    return faultCount;
}

Log::Subscription::Subscription(Listener listener) : listener_(std::move(listener)) {
    // The list holds this member's address, so a subscription must never be copied or moved.
    Listeners().push_back(&listener_);
}

Log::Subscription::~Subscription() {
    std::erase(Listeners(), &listener_);
}

}  // namespace lark
