#include "platform/host.h"

#include <random>

#include <malloc.h>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/sound_device.h"
#include "platform/window_display.h"

namespace lark::platform {
namespace {

/// Glibc raises its threshold for mapping a block to the size of the last mapped block freed, so after the first
/// atlas page every page is decoded on the heap, which keeps what it has once held. A fixed threshold gives each page
/// back when it is freed: a furnished house then peaks some 10 MB lower.
void MapLargeBlocks() {
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void InstallScreenAndSound(const HostOptions& options) {
    if (options.headless) {
        Display::Install(std::make_unique<HeadlessDisplay>(options.pixelSize));
        Graphics::Install(std::make_unique<Graphics>(Graphics::Target::Offscreen));
        SoundDevice::Install(std::make_unique<SilentSoundDevice>());
    } else {
        Display::Install(std::make_unique<WindowDisplay>(options.pixelSize));
        Graphics::Install(std::make_unique<Graphics>(Graphics::Target::Window));
        SoundDevice::Install(OpenSpeakers());
    }
}

}  // namespace

std::vector<std::string> WithoutNetworkTime(std::vector<std::string> others) {
    others.insert(others.begin(), {"time.server=", "time.page="});
    return others;
}

Host::Host(const HostOptions& options) : system_(options) {
    MapLargeBlocks();
    SeedRandom(options.seed ? *options.seed : std::random_device{}());
    Resources::Install(std::make_unique<Resources>());
    if (options.headless) {
        Clock::Install(std::make_unique<VirtualClock>());
    } else {
        Clock::Install(std::make_unique<SystemClock>());
    }
    InstallScreenAndSound(options);
}

Host::~Host() {
    SoundDevice::Uninstall();
    Graphics::Uninstall();
    Display::Uninstall();
    Clock::Uninstall();
    Resources::Uninstall();
}

void Host::Poll() {
    SystemServices::Poll();
}

}  // namespace lark::platform
