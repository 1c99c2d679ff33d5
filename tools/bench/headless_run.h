#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "platform/host.h"

namespace lark::bench {

/// The engine at 720x1280 on a virtual clock, with a data directory that is removed afterwards.
class HeadlessRun {
public:
    HeadlessRun();

    /// A sixtieth of a second, without drawing.
    void Update();
    /// The same, drawn to the last pixel.
    void Frame();

private:
    struct DataDirectory {
        ~DataDirectory();
        std::filesystem::path path;
    };

    DataDirectory data_;
    platform::Host host_;
    Engine engine_;
};

}  // namespace lark::bench
