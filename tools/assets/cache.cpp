/*
 * Keeps the results of costly steps in folders named by a digest of the recipe that made them. Get
 * returns an entry, making it first if need be under a lock that other threads and processes
 * respect. New entries are built as a draft and renamed when complete, so an entry that exists is
 * a finished one. Prune removes those that have gone unused for long.
 */
#include "cache.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace lark::assets {
namespace {

constexpr std::chrono::days kKeepUnused{14};

fs::path CacheHome() {
    // A variable that is set but empty counts as not set.
    if (const char* folder = std::getenv("XDG_CACHE_HOME"); folder && *folder) return folder;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache";
    throw std::runtime_error("no place for the cache: set XDG_CACHE_HOME");
}

/// Makes others who want the same entry wait for it. The system lifts it if the holder is killed.
class Lock {
public:
    // Each open gives a lock of its own, so threads of one process exclude each other too.
    // O_CLOEXEC keeps programs started meanwhile from inheriting the descriptor and holding the
    // lock on.
    explicit Lock(const fs::path& path) : descriptor_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0) throw std::runtime_error("cannot write " + path.string());
        flock(descriptor_, LOCK_EX);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { close(descriptor_); }

private:
    int descriptor_;
};

}  // namespace

std::string Digest(std::string_view text) {
    // FNV-1a, 128 bits.
    constexpr __uint128_t kPrime = (__uint128_t{1} << 88) + 0x13b;
    __uint128_t hash = (__uint128_t{0x6c62272e07bb0142} << 64) + 0x62b821756295c58d;
    // The byte must be unsigned, or values from 0x80 up would be sign-extended and change the
    // upper bits. The product wraps at 128 bits, as the hash requires.
    for (const unsigned char byte : text) hash = (hash ^ byte) * kPrime;
    return fmt::format("{:016x}{:016x}", static_cast<uint64_t>(hash >> 64), static_cast<uint64_t>(hash));
}

Cache::Cache() : root_(fs::absolute(CacheHome()) / "larkhollow" / "assets") {
    fs::create_directories(root_);
}

fs::path Cache::Get(std::string_view recipe, const std::function<void(const fs::path&)>& make) const {
    const fs::path entry = root_ / Digest(recipe);
    if (fs::exists(entry)) {
        // Renews the time that Prune goes by, so entries in use are kept.
        fs::last_write_time(entry, fs::file_time_type::clock::now());
        return entry;
    }

    const fs::path lockFile = entry.string() + ".lock";
    const Lock lock(lockFile);
    // Looked up again, since another holder may have made the entry during the wait.
    if (!fs::exists(entry)) {
        const fs::path draft = entry.string() + ".draft";
        // If make throws or the process is killed, the draft stays behind and is cleared here on
        // the next try.
        fs::remove_all(draft);
        fs::create_directory(draft);
        make(draft);
        fs::rename(draft, entry);
    }
    fs::remove(lockFile);
    return entry;
}

void Cache::Prune() const {
    const auto limit = fs::file_time_type::clock::now() - kKeepUnused;
    for (const auto& entry : fs::directory_iterator(root_)) {
        std::error_code gone;  // Another build may be renaming or pruning it.
        // On an error the time returned is the earliest possible, which would pass for very old,
        // so the error is tested as well.
        if (entry.last_write_time(gone) >= limit || gone) continue;
        // Renamed first, so that half an entry never passes for a whole one.
        const fs::path doomed = fs::path(entry.path()).replace_extension(".old");
        fs::rename(entry, doomed, gone);
        fs::remove_all(doomed, gone);
    }
}

}  // namespace lark::assets
