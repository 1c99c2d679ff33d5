/*
 * Answers questions about the machine from files and environment variables, and shows dialogs and
 * opens addresses through SDL. The id is looked for in memory, then in the data directory, and is
 * derived only when both are empty. When SDL cannot show a dialog, its text goes to the log
 * instead.
 */
#include "platform/desktop_device.h"

#include <cstdlib>
#include <fstream>

#include <SDL.h>

#include "platform/data_directory.h"
#include "platform/files.h"
#include "platform/log.h"

namespace lark::platform {
namespace {

constexpr std::string_view kIdFile = "device-id";

/// Derived, not drawn, so that it comes out the same again when it could not be saved. The machine's own id must not
/// be given away, and 64 bits of hash cannot hold its 128.
std::string DeriveId() {
    std::string machine;
    // When the file cannot be read, `machine` stays empty and the id depends on the path alone.
    // The path is always part of it, so two data directories on one machine have different ids.
    std::ifstream("/etc/machine-id") >> machine;
    return fmt::format("{:016x}", std::hash<std::string>{}(machine + DataDirectory::Get().path().native()));
}

std::string_view LocaleName() {
    // The first variable that is set and not empty wins: with LANGUAGE empty, the LC variables
    // unset and LANG "de_DE.UTF-8", the answer is "de_DE.UTF-8".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

}  // namespace

std::string DesktopDevice::UniqueId() {
    // An empty file counts as a missing one, and a new id is then written over it.
    if (uniqueId_.empty()) uniqueId_ = Files::Get().Read(kIdFile).value_or("");
    if (uniqueId_.empty()) {
        uniqueId_ = DeriveId();
        Files::Get().Replace(kIdFile, uniqueId_);
    }
    return uniqueId_;
}

std::string DesktopDevice::SystemLanguage() const {
    static constexpr std::pair<std::string_view, const char*> kNames[]{
        {"C", "English"}, {"POSIX", "English"}, {"en", "English"},    {"es", "Spanish"}, {"fr", "French"},
        {"de", "German"}, {"it", "Italian"},    {"pt", "Portuguese"}, {"ru", "Russian"},
    };
    const std::string_view locale = LocaleName();
    for (const auto& [code, name] : kNames) {
        // Cuts off country, encoding and further choices: "pt_BR.UTF-8" becomes "pt" and "de:en"
        // becomes "de". Without a separator the whole name is compared.
        if (locale.substr(0, locale.find_first_of("_.:@")) == code) return name;
    }
    return "Unknown";
}

void DesktopDevice::Alert(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0) {
        Log::Warning("{}: {}", title, message);
    }
}

std::optional<int> DesktopDevice::Alert(const std::string& title, const std::string& message,
                                        const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    // Each button's id is its index, so `pressed` can be returned as it is. The labels are
    // borrowed from `buttons`, which outlives the call.
    for (int place = 0; place < std::ssize(buttons); ++place) data.push_back({0, place, buttons[place].c_str()});
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,    nullptr,     title.c_str(), message.c_str(),
                                 static_cast<int>(data.size()), data.data(), nullptr};
    int pressed = -1;
    // A negative id means that no button was chosen, which is answered like a box that could not
    // be shown.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) {
        Log::Warning("{}: {}", title, message);
        return std::nullopt;
    }
    return pressed;
}

// Reached through `Device::OpenUrl`, which has already checked the scheme.
bool DesktopDevice::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

}  // namespace lark::platform
