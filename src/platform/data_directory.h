#pragma once

#include <filesystem>
#include <memory>

#include "platform/service.h"

namespace lark::platform {

class Descriptor;

/// The folder of everything that the game keeps, held against a second game for as long as this lives.
class DataDirectory final : public Service<DataDirectory> {
public:
    /// Makes the folder when it is missing. Throws `std::runtime_error` when it cannot be written or is in use.
    explicit DataDirectory(const std::filesystem::path& path);
    /// A new folder that is removed afterwards, and whose files are therefore never synced.
    static std::unique_ptr<DataDirectory> Temporary();
    ~DataDirectory() override;

    /// $XDG_DATA_HOME/larkhollow
    static std::filesystem::path PlayersOwn();

    const std::filesystem::path& path() const { return path_; }
    bool IsTemporary() const { return temporary_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<Descriptor> lock_;
    bool temporary_ = false;
};

}  // namespace lark::platform
