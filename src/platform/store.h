#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace lark::platform {

class Database;
class Files;

/// Values that are kept between runs. They are read and set in memory, and reach the disk with `Flush`.
/// A key holds one value; asked for as another type, it gives the fallback.
class Store final : public Service<Store> {
public:
    static constexpr std::string_view kFileName = "store.db";

    /// Sets a damaged store aside and starts empty. Throws `std::runtime_error` when a sound one cannot be read,
    /// since playing on would save over it.
    explicit Store(Files& files);
    /// Flushes.
    ~Store() override;

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// Sorted.
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change since the last flush, or none: a failure is logged and they wait for the next flush.
    /// Once it returns true, killing the process loses nothing. It does not wait for the disk.
    bool Flush();
    /// Makes the flushes so far survive a power cut. `Host::Poll` calls it, so those of one frame share one sync.
    void Sync();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Open();
    void Load();
    void SetDamagedAside(std::string_view reason);
    void WriteChanges();

    Files& files_;
    std::unique_ptr<Database> database_;  ///< A new player has none until the first flush.
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;
    bool needsSync_ = false;
};

}  // namespace lark::platform
