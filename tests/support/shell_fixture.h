#pragma once

#include "platform/sound_device.h"
#include "support/game_fixture.h"

namespace lark {

class ShellFixture : public GameFixture {
protected:
    /// Loads the shell's services and a canvas with this content, and plays a frame.
    void LoadInterface(const std::string& content = "") {
        LoadScene(R"(<Use template="shell/services"/><Object name="Interface"><Canvas/>)" + content + "</Object>");
        RunFrames();
    }

    static platform::SilentSoundDevice& speakers() {
        return static_cast<platform::SilentSoundDevice&>(platform::SoundDevice::Get());
    }
};

}  // namespace lark
