/*
 * Moves a record tree between memory and a file, and turns an nrbf::Error on the way into a log
 * line, so that the caller sees only false or an empty result.
 */
#include "profile/save_data.h"

#include "platform/files.h"
#include "platform/log.h"
#include "profile/nrbf/reader.h"
#include "profile/nrbf/writer.h"

namespace lark::Corvale::SaveSystem {

using platform::Files;

std::string SaveData::FileName(std::string_view key) {
    return fmt::format("saves/{}.vantor", key);
}

bool SaveData::Write(const nrbf::Value& root, std::string_view fileName) {
    try {
        // Serialising ends before Replace is called, so an nrbf::Error leaves the file untouched.
        return Files::Get().Replace(fileName, nrbf::Write(root));
    } catch (const nrbf::Error& error) {
        Log::Error("Save failed. Error: {}", error.what());
        return false;
    }
}

void SaveData::Read(std::string_view fileName, std::span<const std::string_view> knownClasses,
                    const std::function<void(const nrbf::Value&)>& take) {
    Files& files = Files::Get();
    if (!files.Exists(fileName)) return;
    try {
        // Far more than any save holds: a damaged size would otherwise be allocated whole, and end the game.
        constexpr std::uintmax_t kLargestSave = 64 << 20;
        // A size that cannot be told counts as 0 and passes, which leaves the decision to the read
        // below. The limit is 67,108,864 bytes.
        if (files.SizeOf(fileName).value_or(0) > kLargestSave) throw nrbf::Error("The file is too large");
        const auto bytes = files.Read(fileName);
        if (!bytes) throw nrbf::Error("The file cannot be read");
        // Runs inside the try, so a tree that parses but does not fit what the taker expects is
        // logged as well.
        take(nrbf::Read(*bytes, knownClasses));
    } catch (const nrbf::Error& error) {
        Log::Error("Load failed. Error: {}", error.what());
    }
}

}  // namespace lark::Corvale::SaveSystem
