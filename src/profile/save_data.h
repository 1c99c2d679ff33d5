#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "profile/nrbf/value.h"

namespace lark::Corvale::SaveSystem {

/// Keeps a value in a binary file of its own. Its type gives `KnownClasses`, `FromRecord` and, to be saved,
/// `ToRecord`; `TaskList` is the example. File names are relative to the data directory.
class SaveData {
public:
    /// The file is written whole beside the old one and then takes its place, so that a kill leaves one of the two.
    /// False when it could not be written; a failure to serialise is logged and leaves the old file.
    template <class T>
    static bool Save(const T& value, std::string_view key) {
        return SaveToFile(value, FileName(key));
    }
    /// Empty when there is no file, and, after logging it, when the file cannot be read.
    template <class T>
    static std::optional<T> Load(std::string_view key) {
        return LoadFromFile<T>(FileName(key));
    }

    template <class T>
    static bool SaveToFile(const T& value, std::string_view fileName) {
        return Write(value.ToRecord(), fileName);
    }
    template <class T>
    static std::optional<T> LoadFromFile(std::string_view fileName) {
        std::optional<T> value;
        Read(fileName, T::KnownClasses(), [&](const nrbf::Value& root) { value = T::FromRecord(root); });
        return value;
    }

    static std::string FileName(std::string_view key);

private:
    static bool Write(const nrbf::Value& root, std::string_view fileName);
    static void Read(std::string_view fileName, std::span<const std::string_view> knownClasses,
                     const std::function<void(const nrbf::Value&)>& take);
};

}  // namespace lark::Corvale::SaveSystem
