/*
 * Keeps typed values under text keys in memory and writes the changed ones to an SQLite file.
 * Setters and deletions touch only values_ and note the key in changed_; Flush then writes those
 * keys in one transaction, and Sync makes the flushed data durable. The constructor loads the
 * whole file once, so later reads need no disk. The database is opened there or, for a new player,
 * by the first flush that has something to write.
 */
#include "platform/store.h"

#include <utility>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/log.h"

namespace lark::platform {

Store::Store(Files& files) : files_(files) {
    if (!files_.Exists(kFileName)) return;
    try {
        Load();
    } catch (const Database::Error& error) {
        if (!error.damaged) throw std::runtime_error(fmt::format("Cannot read the saved game: {}", error.what()));
        SetDamagedAside(error.what());
    }
}

Store::~Store() {
    Flush();
    Sync();
}

void Store::Open() {
    database_ = std::make_unique<Database>(*files_.Locate(kFileName), files_.IsDurable());
}

void Store::Load() {
    Open();
    database_->CheckPages();
    if (database_->Run("SELECT 1 FROM sqlite_schema").empty()) return;  // The first flush never finished.

    // A value of another kind, such as a null, matches none of the three types and leaves its key
    // out.
    for (Database::Row& row : database_->Run("SELECT key, value FROM entries")) {
        const auto* key = std::get_if<std::string>(&row[0]);
        if (!key) throw Database::Error("a key is not a text", true);
        if (const auto* integer = std::get_if<int64_t>(&row[1])) values_[*key] = static_cast<int>(*integer);
        if (const auto* real = std::get_if<double>(&row[1])) values_[*key] = static_cast<float>(*real);
        if (auto* text = std::get_if<std::string>(&row[1])) values_[*key] = std::move(*text);
    }
}

void Store::SetDamagedAside(std::string_view reason) {
    database_.reset();
    // Load may have taken in some rows before it met the damage.
    values_.clear();
    // SQLite could otherwise apply the old write-ahead log to the new file that a later flush
    // creates under the same name.
    files_.SetAside(fmt::format("{}-wal", kFileName));
    const auto aside = files_.SetAside(kFileName);
    Log::Error("The store is damaged ({}). It is kept as {}", reason, aside.value_or(std::string(kFileName)));
}

template <class T>
const T* Store::Find(std::string_view key) const {
    const auto found = values_.find(key);
    // get_if gives null for another type, so to the getters a wrong type looks like a missing key.
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Store::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void Store::Set(std::string_view key, Value value) {
    // An equal value returns early, so setting it again costs no write. The type counts too: int 1
    // and float 1 differ.
    if (const auto found = values_.find(key); found == values_.end()) {
        values_.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    if (!changed_.contains(key)) changed_.emplace(key);
}

void Store::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        // The key is copied before erase destroys it. WriteChanges will find no value for it and
        // so delete its row.
        changed_.insert(found->first);
        values_.erase(found);
    }
}

void Store::DeleteAll() {
    for (const auto& [key, value] : values_) changed_.insert(key);
    values_.clear();
}

bool Store::Flush() {
    if (changed_.empty()) return true;
    try {
        if (!database_) Open();
        database_->Transact([this] { WriteChanges(); });
    } catch (const Database::Error& error) {
        Log::Error("Cannot write the store: {}", error.what());
        return false;
    }
    changed_.clear();
    needsSync_ = true;
    return true;
}

void Store::WriteChanges() {
    // The value column has no declared type, so SQLite converts nothing: a float 2.0 stays a real
    // and does not come back as an int.
    database_->Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
    for (const std::string& key : changed_) {
        if (const auto found = values_.find(key); found != values_.end()) {
            const auto value = std::visit([](const auto& held) { return Database::Value(held); }, found->second);
            database_->Run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, value});
        } else {
            database_->Run("DELETE FROM entries WHERE key = ?", {key});
        }
    }
}

void Store::Sync() {
    // Only a successful flush sets the flag, so database_ is not null below.
    if (!std::exchange(needsSync_, false)) return;
    try {
        database_->Sync();
    } catch (const Database::Error& error) {
        Log::Error("Cannot sync the store: {}", error.what());
    }
}

}  // namespace lark::platform
