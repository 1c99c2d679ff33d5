#include "platform/host.h"

#include <random>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/random.h"
#include "platform/resources.h"

namespace lark::platform {

Host::Host(const HostOptions& options) {
    SeedRandom(options.seed ? *options.seed : std::random_device{}());
    Resources::Install(std::make_unique<Resources>());
    if (options.headless) {
        Clock::Install(std::make_unique<VirtualClock>());
    } else {
        Clock::Install(std::make_unique<SystemClock>());
    }
    Display::Install(std::make_unique<HeadlessDisplay>(options.pixelSize));
}

Host::~Host() {
    Display::Uninstall();
    Clock::Uninstall();
    Resources::Uninstall();
}

void Host::Poll() {}

}  // namespace lark::platform
