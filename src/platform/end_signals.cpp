/*
 * Turns SIGTERM and SIGINT into a note the game can ask for: the constructor swaps the handlers
 * in, Note stores the signal's number, Received names it, and the destructor puts the former
 * handlers back.
 */
#include "platform/end_signals.h"

#include <array>
#include <atomic>
#include <csignal>

namespace lark::platform {
namespace {

constexpr std::array kSignals{SIGTERM, SIGINT};

// A lock-free atomic is all that a signal handler may touch.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);
std::array<struct sigaction, kSignals.size()> previous{};

void Note(int signal) {
    received = signal;
}

}  // namespace

EndSignals::EndSignals() {
    received = 0;
    struct sigaction action{};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action as Note is entered, so a repeat of the same signal
    // kills the process.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

EndSignals::~EndSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

std::string_view EndSignals::Received() {
    switch (received) {
        case 0: return {};
        case SIGTERM: return "SIGTERM";
        default: return "SIGINT";
    }
}

}  // namespace lark::platform
