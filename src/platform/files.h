#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace lark::platform {

class DataDirectory;

/// The files of the data directory, by relative name: "saves/TaskData.vantor". A name that starts with "/" or has
/// an empty, "." or ".." step is refused. Failures are logged.
class Files final : public Service<Files> {
public:
    explicit Files(const DataDirectory& directory);

    bool Exists(std::string_view name) const;
    /// Empty when the file is missing (which is not logged) or cannot be read.
    std::optional<std::string> Read(std::string_view name) const;
    /// In bytes; none for a file that is not there or whose size cannot be read.
    std::optional<std::uintmax_t> SizeOf(std::string_view name) const;
    /// Makes missing folders. Whatever happens meanwhile, the file is afterwards the old one or the new one.
    bool Replace(std::string_view name, std::string_view content);
    /// Renames a file to NAME.damaged-N, never over an earlier one, and returns that name.
    std::optional<std::string> SetAside(std::string_view name);
    /// True when the file is gone, or never was there.
    bool Remove(std::string_view name);

    /// For libraries that open files themselves, and for telling the player. Empty when the name is refused.
    std::optional<std::filesystem::path> Locate(std::string_view name) const;
    /// False when nothing here needs to survive a power cut.
    bool IsDurable() const { return durable_; }

private:
    std::filesystem::path root_;
    bool durable_;
};

}  // namespace lark::platform
