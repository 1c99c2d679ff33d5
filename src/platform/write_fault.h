#pragma once

#include <cstddef>

namespace lark::platform {

/// For tests: while it lives, it strikes the Nth write (from 1) that this thread makes through `Files` or `Store`.
/// Every system call that changes a file counts, SQLite's own too. Raise N until `HasStruck` stays false.
class WriteFault {
public:
    enum class Kind {
        DiskFull,  ///< That write and all later ones fail.
        Glitch,    ///< Only that write fails.
        Kill,      ///< The process dies by SIGKILL with half of that write done.
    };

    WriteFault(Kind kind, int nth);
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
    ~WriteFault();

    bool HasStruck() const { return remaining_ <= 0; }
    int WritesToGo() const { return remaining_; }

    /// Asked before a step that writes no bytes, such as a rename. False sets `errno`.
    static bool Allows();
    /// `pwrite`, subject to the fault.
    static long Write(int descriptor, const void* bytes, size_t size, long offset);

private:
    Kind kind_;
    int remaining_;
};

}  // namespace lark::platform
