#pragma once

namespace lark::platform {

struct HostOptions;

/// The part of `Host` that is neither seen nor heard: storage, the network and the device.
class SystemServices {
public:
    explicit SystemServices(const HostOptions& options);
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;
    ~SystemServices();

    static void Poll();
};

}  // namespace lark::platform
