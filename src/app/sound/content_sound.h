#pragma once

#include <string>
#include <vector>

#include "app/sound/effect_name.h"
#include "core/name_table.h"
#include "engine/scene/component.h"

namespace lark {

class ContentVibration;

/// A component that plays events on the `ContentSound` of its object.
class ISounded {
public:
    virtual std::vector<std::string> GetSoundNames() const = 0;

protected:
    ~ISounded() = default;
};

/// Gives the events of a piece or an effect their sounds: `<ContentSound clips="Press=ChipPress, Landing=Landing"/>`.
class ContentSound final : public Component {
public:
    struct Sound {
        std::string name;  ///< Of the event.
        EffectName clip;

        bool operator==(const Sound& other) const { return name == other.name; }
    };

    static void Describe(Description<ContentSound>& type);

    /// An event that has no sound plays nothing.
    void Play(std::string_view name) const;
    /// The events that the object's components may play: sorted, each once.
    std::vector<std::string> GetClipNames() const;

    std::vector<Sound> clips;
    bool onlyDuringSession = true;
    /// The object's own, if it has one, taken when it is created.
    Handle<ContentVibration> vibration;

    void OnCreate() override;

private:
    NameTable<EffectName> _clips;  ///< From `clips`.
};

/// "Event=Effect"
bool ParseValue(std::string_view text, ContentSound::Sound& sound);

}  // namespace lark
