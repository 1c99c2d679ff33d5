/*
 * Checks that a music track obeys the channel that started it last: an older channel can neither
 * change its volume nor end it, while removing the owner with its scene stops it.
 */
#include "engine/audio/audio_channel.h"

#include "platform/sound_device.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

using AudioChannels = EngineFixture;

TEST_F(AudioChannels, OnlyTheChannelThatStartedTheTrackControlsIt) {
    const auto& device = static_cast<platform::SilentSoundDevice&>(platform::SoundDevice::Get());
    LoadScene(R"(<Object name="Old"><AudioChannel clip="Menu" playOnEnable="true"/></Object>
                 <Object name="New"><AudioChannel clip="Level" volume="0.2" playOnEnable="true"/></Object>)");
    auto& old = Named("Old").Require<AudioChannel>();
    // The new volume reaches only this channel's own effect, played at 0.7, while the other
    // channel's track stays at 0.2.
    old.SetVolume(0.7f);
    old.PlayOneShot("UIButton");
    Named("Old").Destroy();

    EXPECT_EQ(device.music, "Level");
    EXPECT_EQ(device.musicVolume, 0.2f);
    EXPECT_EQ(device.effects.at(0).volume, 0.7f);

    display().Post({platform::DisplayEvent::Kind::Paused});
    RunFrames();
    EXPECT_TRUE(device.paused);

    LoadScene("");
    EXPECT_EQ(device.music, "");
}

}  // namespace
}  // namespace lark
