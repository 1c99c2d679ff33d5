#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace lark::platform {

/// Addresses, keys and switches that whoever runs the game chooses. The game never writes them to disk.
class Settings final : public Service<Settings> {
public:
    Settings() = default;
    /// In the JSON file, {"time": {"server": ...}} and {"time.server": ...} mean the same. The "KEY=VALUE" texts
    /// hold over it. Throws `std::runtime_error` when either is malformed.
    Settings(const std::filesystem::path& file, std::span<const std::string> assignments);

    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    double Number(std::string_view key, double fallback) const;
    /// Whether the value is "true" or "1".
    bool Flag(std::string_view key) const;

    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace lark::platform
