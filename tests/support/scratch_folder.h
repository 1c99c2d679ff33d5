#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lark {

/// A folder that outlasts several hosts, for tests of what survives a restart.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "larkhollow-test-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a scratch folder");
        path_ = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace lark
