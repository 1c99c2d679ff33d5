#pragma once

#include <string>
#include <vector>

#include "app/sound/audio_assistant.h"
#include "app/sound/effect_name.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class AudioChannel;
class Image;

/// Makes the button or toggle of its object audible.
class ButtonSound final : public Component {
public:
    void OnStart() override;
};

/// Shows in its object's `Image` whether a volume is up, each time its object's `Toggle` is switched. It changes
/// none itself: the toggle's own calls do.
class VolumeToggle : public Component {
public:
    static void Describe(Description<VolumeToggle>& type);

    Sprite toggleOnSprite;
    Sprite toggleOffSprite;

    void OnStart() override;

private:
    virtual float Volume() const = 0;
    void Refresh();

    Handle<Image> image_;
};

class MusicToggle final : public VolumeToggle {
public:
    static void Describe(Description<MusicToggle>& type);

    /// Whose music volume it shows.
    Handle<AudioAssistant> audioAssistant;

private:
    float Volume() const override;
};

class SFXToggle final : public VolumeToggle {
public:
    static void Describe(Description<SFXToggle>& type);

    /// Whose effects volume it shows.
    Handle<AudioAssistant> audioAssistant;

private:
    float Volume() const override;
};

/// Sets its object's slider to a stored number, whenever it is enabled or refreshed.
class SliderValueFromMemory final : public Component {
public:
    static void Describe(Description<SliderValueFromMemory>& type);

    void Refresh();

    std::string key;

    void OnEnable() override { Refresh(); }
};

/// Gives its object's own channel the player's music volume.
class MusicVolumeGet final : public Component {
public:
    void OnStart() override;
};

/// Background music for a scene without an `AudioAssistant`: one track of a list, picked at random.
class AudioManager final : public Component {
public:
    static void Describe(Description<AudioManager>& type);

    std::vector<std::string> backgroundMusic;
    Handle<AudioChannel> musicPlayer;

    void OnCreate() override;
};

}  // namespace lark
