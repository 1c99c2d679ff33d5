/*
 * Makes a new folder under the system's temporary directory and removes it with its contents when
 * the object goes.
 */
#pragma once

#include <cstring>
#include <filesystem>

#include "tool/script.h"

namespace lark::tool {

/// Removed with this. Children leave by `exit`, which spares it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the final name over the X's in path_, so path() gives the real folder.
        if (!mkdtemp(path_.data())) throw Failure("cannot make {}: {}", path_, std::strerror(errno));
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "larkhollow-run-XXXXXX";
};

}  // namespace lark::tool
