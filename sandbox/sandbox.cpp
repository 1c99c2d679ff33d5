#include "sandbox/sandbox.h"

#include "platform/data_directory.h"
#include "platform/log.h"
#include "platform/service_address.h"
#include "platform/settings.h"
#include "sandbox/backend.h"
#include "sandbox/server.h"
#include "sandbox/services.h"

namespace lark::sandbox {
namespace {

constexpr const char* kSharePictureKey = "share.picture";

}  // namespace

Sandbox::Sandbox(const std::filesystem::path& directory, int port, bool durable, const RestAccess& access)
    : backend_(std::make_unique<Backend>(directory, durable)) {
    for (const auto add : kServices) add(*backend_);
    AddRest(*backend_, access);
    server_ = std::make_unique<Server>(*backend_, port);
}

Sandbox::~Sandbox() = default;

std::unique_ptr<Sandbox> Sandbox::StartUnlessNamed() {
    auto& settings = platform::Settings::Get();
    if (!settings.Text(platform::kSandboxAddressKey).empty()) return nullptr;
    try {
        const auto& directory = platform::DataDirectory::Get();
        auto sandbox =
            std::make_unique<Sandbox>(directory.path(), 0, !directory.IsTemporary(), RestAccess::MakeUp(settings));
        settings.Set(platform::kSandboxAddressKey, sandbox->address());
        // A post to the feed needs a picture, and a game that plays against its own sandbox shows the sandbox's.
        if (settings.Text(kSharePictureKey).empty())
            settings.Set(kSharePictureKey, sandbox->address() + "/social/share.png");
        return sandbox;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

const std::string& Sandbox::address() const {
    return server_->address();
}

}  // namespace lark::sandbox
