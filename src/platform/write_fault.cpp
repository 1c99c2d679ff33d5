/*
 * Counts down this thread's writes and makes the chosen one fail with ENOSPC or kill the process.
 * The constructor routes SQLite's positioned writes through Write, and they stay routed after the
 * fault is gone: Write then passes them on whole.
 */
#include "platform/write_fault.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include <sqlite3.h>
#include <unistd.h>

namespace lark::platform {
namespace {

thread_local WriteFault* active = nullptr;

/// SQLite uses one of the two calls, according to how it was built.
void RouteSqliteWrites() {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"}) {
        system->xSetSystemCall(system, call, reinterpret_cast<sqlite3_syscall_ptr>(&WriteFault::Write));
    }
}

}  // namespace

WriteFault::WriteFault(Kind kind, int nth) : kind_(kind), remaining_(nth) {
    RouteSqliteWrites();
    active = this;
}

WriteFault::~WriteFault() {
    active = nullptr;
}

bool WriteFault::Allows() {
    if (!active || --active->remaining_ > 0) return true;
    if (active->kind_ == Kind::Glitch && active->remaining_ < 0) return true;
    if (active->kind_ == Kind::Kill) std::raise(SIGKILL);
    errno = ENOSPC;
    return false;
}

long WriteFault::Write(int descriptor, const void* bytes, size_t size, long offset) {
    const bool torn = active && active->remaining_ == 1;
    // A count of 1 means that this write is the one to strike, so half goes out first: 2048 bytes
    // of 4096. Allows then takes the count to 0.
    if (torn && pwrite(descriptor, bytes, size / 2, offset) < 0) return -1;
    return Allows() ? pwrite(descriptor, bytes, size, offset) : -1;
}

}  // namespace lark::platform
