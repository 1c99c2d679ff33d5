/*
 * Connects buttons, toggles, sliders and channels to the sound settings. The toggles and the
 * slider only show a stored value; changing it is left to other calls. `AudioManager` works apart
 * from these and starts a tune of its own when created.
 */
#include "app/sound/sound_controls.h"

#include "app/sound/audio_assistant.h"
#include "app/utils/lists.h"
#include "core/locator.h"
#include "engine/audio/audio_channel.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "platform/random.h"
#include "platform/store.h"

namespace lark {

void ButtonSound::OnStart() {
    // Not tied to this component: a click that destroys its own button is still heard.
    if (auto* button = Get<Button>()) button->onClick.Add([] { AudioAssistant::Shot("UIButton"); });
}

void VolumeToggle::Describe(Description<VolumeToggle>& type) {
    type.Field("toggleOnSprite", &VolumeToggle::toggleOnSprite)
        .Field("toggleOffSprite", &VolumeToggle::toggleOffSprite);
}

void VolumeToggle::OnStart() {
    image_ = Get<Image>();
    // `Refresh` reads the volume at the moment of the switch, so the call that changes it has to
    // come earlier for the new state to show.
    Require<Toggle>().onValueChanged.Add(*this, [](VolumeToggle& self, bool) { self.Refresh(); });
    Refresh();
}

void VolumeToggle::Refresh() {
    // Anything above 0 counts as on, the same test by which `AudioAssistant` toggles a volume. The
    // image is optional, the toggle is not.
    if (image_) image_->sprite = Volume() > 0 ? toggleOnSprite : toggleOffSprite;
}

void MusicToggle::Describe(Description<MusicToggle>& type) {
    type.Base<VolumeToggle>().Field("audioAssistant", &MusicToggle::audioAssistant);
}

float MusicToggle::Volume() const {
    // The value comes from the store, so it is the same whichever assistant is set.
    return audioAssistant->musicVolume();
}

void SFXToggle::Describe(Description<SFXToggle>& type) {
    type.Base<VolumeToggle>().Field("audioAssistant", &SFXToggle::audioAssistant);
}

float SFXToggle::Volume() const {
    return audioAssistant->sfxVolume();
}

void SliderValueFromMemory::Describe(Description<SliderValueFromMemory>& type) {
    type.Field("key", &SliderValueFromMemory::key).Action("Refresh", &SliderValueFromMemory::Refresh);
}

void SliderValueFromMemory::Refresh() {
    Require<Slider>().value = platform::Store::Get().GetFloat(key);
}

void MusicVolumeGet::OnStart() {
    // Read once, and without the cap that `AudioAssistant` applies: a stored 0.5 gives 0.5 here,
    // but 0.2 there under the default cap of 0.4.
    Require<AudioChannel>().SetVolume(AudioAssistant::musicVolume());
}

void AudioManager::Describe(Description<AudioManager>& type) {
    type.Field("backgroundMusic", &AudioManager::backgroundMusic).Field("musicPlayer", &AudioManager::musicPlayer);
}

void AudioManager::OnCreate() {
    Locator::Add(*this);
    // A random pick needs at least one track. The manager is registered even when the list is
    // empty.
    if (backgroundMusic.empty()) return;
    musicPlayer->clip = CUtils::GetRandom(backgroundMusic);
    musicPlayer->Play();
}

}  // namespace lark
