/*
 * Reads, replaces, renames and removes files below one root folder. Locate is the gate: it turns a
 * relative name into a path or refuses it, and the other methods go through it, directly or by way
 * of Exists, before they touch the disk. Replace writes a draft beside the target and renames it
 * into place, with syncs in between when the directory is not a temporary one.
 */
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include <fcntl.h>

#include "platform/data_directory.h"
#include "platform/descriptor.h"
#include "platform/log.h"
#include "platform/write_fault.h"

namespace lark::platform {

namespace fs = std::filesystem;

namespace {

/// A relative name of a file, without "." or ".." steps. A doubled separator inside it stands for one, as it does to
/// the system.
bool StaysInside(std::string_view name) {
    // The added slashes let one search find a step at the start, in the middle or at the end:
    // "../x" becomes "/../x/" and is refused, while "a..b" becomes "/a..b/" and passes.
    const std::string steps = fmt::format("/{}/", name);
    return !name.empty() && !name.starts_with('/') && !name.ends_with('/') && name.find('\0') == std::string::npos &&
           std::ranges::none_of(std::array{"/./", "/../"},
                                [&](const char* step) { return steps.find(step) != std::string::npos; });
}

// A write may take fewer bytes than it was given, so the loop goes on from `done`, and an
// interrupted call is simply repeated. A false result can leave a partial file behind, which the
// caller has to remove.
bool WriteWhole(const fs::path& path, std::string_view content, bool sync) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!file) return false;
    for (size_t done = 0; done < content.size();) {
        const long count = WriteFault::Write(*file, &content[done], content.size() - done, static_cast<long>(done));
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) done += count;
    }
    // The data must reach the disk before the caller renames the file, or a power cut could leave
    // the new name on missing content.
    return WriteFault::Allows() && (!sync || fdatasync(*file) == 0);
}

bool Rename(const fs::path& from, const fs::path& to) {
    return WriteFault::Allows() && rename(from.c_str(), to.c_str()) == 0;
}

void SyncFolder(const fs::path& path) {
    if (const Descriptor folder{open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}) fsync(*folder);
}

}  // namespace

Files::Files(const DataDirectory& directory) : root_(directory.path()), durable_(!directory.IsTemporary()) {}

std::optional<fs::path> Files::Locate(std::string_view name) const {
    if (StaysInside(name)) return root_ / name;
    Log::Error("\"{}\" does not name a file inside the data directory", name);
    return std::nullopt;
}

bool Files::Exists(std::string_view name) const {
    const auto path = Locate(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::uintmax_t> Files::SizeOf(std::string_view name) const {
    if (!Exists(name)) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(root_ / name, error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::string> Files::Read(std::string_view name) const {
    if (!Exists(name)) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(root_ / name, error);
    std::string content(error ? 0 : size, '\0');
    // Reading fewer bytes than `size` fails the stream, so a file that shrank meanwhile counts as
    // unreadable. An empty file gives an empty string, not nullopt.
    if (!error && std::ifstream(root_ / name, std::ios::binary).read(content.data(), std::ssize(content))) {
        return content;
    }
    Log::Error("Cannot read {}: {}", name, std::strerror(errno));
    return std::nullopt;
}

bool Files::Replace(std::string_view name, std::string_view content) {
    const auto path = Locate(name);
    if (!path) return false;

    std::error_code ignored;  // A folder that could not be made shows when the file is opened.
    fs::create_directories(path->parent_path(), ignored);
    // The draft lies in the target's own folder, hence on the same file system, where rename swaps
    // the two in one step.
    const fs::path draft = path->native() + ".draft";
    if (!WriteWhole(draft, content, durable_) || !Rename(draft, *path)) {
        Log::Error("Cannot write {}: {}", name, std::strerror(errno));
        fs::remove(draft, ignored);
        return false;
    }
    // The rename is an entry in the folder, so it survives a power cut once the folder is synced
    // too.
    if (durable_) SyncFolder(path->parent_path());
    return true;
}

std::optional<std::string> Files::SetAside(std::string_view name) {
    if (!Exists(name)) return std::nullopt;
    std::string aside;
    int number = 0;
    do {
        // With "a.damaged-1" already there, "a" becomes "a.damaged-2".
        aside = fmt::format("{}.damaged-{}", name, ++number);
    } while (Exists(aside));

    if (Rename(root_ / name, root_ / aside)) return aside;
    Log::Error("Cannot set {} aside: {}", name, std::strerror(errno));
    return std::nullopt;
}

bool Files::Remove(std::string_view name) {
    const auto path = Locate(name);
    if (!path) return false;
    if (WriteFault::Allows() && (unlink(path->c_str()) == 0 || errno == ENOENT)) return true;
    Log::Error("Cannot remove {}: {}", name, std::strerror(errno));
    return false;
}

}  // namespace lark::platform
