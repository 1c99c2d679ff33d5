/*
 * The constructor makes the folder, tests that it can be written and then locks it. The lock lasts
 * as long as `lock_` holds the open descriptor. A temporary folder goes through the same
 * constructor and is marked only afterwards, which makes the destructor delete it.
 */
#include "platform/data_directory.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "platform/descriptor.h"

namespace lark::platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowUnwritable(const fs::path& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot write to the data directory {}: {}", path.native(), reason));
}

}  // namespace

// Made absolute, so that a later change of the working directory does not move it.
DataDirectory::DataDirectory(const fs::path& path) : path_(fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) ThrowUnwritable(path_, error.message());
    if (access(path_.c_str(), W_OK | X_OK) != 0) ThrowUnwritable(path_, std::strerror(errno));

    // Locking the folder itself needs no room on the disk, and leaves nothing behind after a crash.
    lock_ = std::make_unique<Descriptor>(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!*lock_) ThrowUnwritable(path_, std::strerror(errno));
    if (flock(**lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Larkhollow is already running on {}", path_.native()));
    }
}

std::unique_ptr<DataDirectory> DataDirectory::Temporary() {
    std::string path = fs::temp_directory_path() / "larkhollow-XXXXXX";
    // `mkdtemp` replaces the six X in place, so `path` must be a string that can be written to.
    if (!mkdtemp(path.data())) ThrowUnwritable(path, std::strerror(errno));
    auto directory = std::make_unique<DataDirectory>(path);
    directory->temporary_ = true;
    return directory;
}

DataDirectory::~DataDirectory() {
    std::error_code ignored;
    // The error code overload keeps the destructor from throwing. Members are destroyed after this
    // body, so the folder is still locked while it is removed.
    if (temporary_) fs::remove_all(path_, ignored);
}

fs::path DataDirectory::PlayersOwn() {
    // A relative value such as "data" is passed over, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "larkhollow";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/larkhollow";
    throw std::runtime_error("There is no home directory to save the game in: name a folder with --data-dir");
}

}  // namespace lark::platform
