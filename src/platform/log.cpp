#include "platform/log.h"

#include <array>
#include <cstdio>
#include <vector>

namespace lark {
namespace {

Log::Level printedLevel = Log::Level::Info;
int faultCount = 0;
bool notifying = false;

/// Never freed: a subscription may be a static that ends after this file's own.
std::vector<const Log::Listener*>& Listeners() {
    static auto* listeners = new std::vector<const Log::Listener*>;
    return *listeners;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "fault: "};
    if (level == Level::Fault) ++faultCount;
    if (level >= printedLevel) {
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<size_t>(level)], static_cast<int>(line.size()),
                     line.data());
    }

    if (notifying) return;
    notifying = true;
    for (size_t i = 0; i < Listeners().size(); ++i) (*Listeners()[i])(level, line);
    notifying = false;
}

void Log::SetPrintedLevel(Level level) {
    printedLevel = level;
}

int Log::FaultCount() {
    return faultCount;
}

Log::Subscription::Subscription(Listener listener) : listener_(std::move(listener)) {
    Listeners().push_back(&listener_);
}

Log::Subscription::~Subscription() {
    std::erase(Listeners(), &listener_);
}

}  // namespace lark
