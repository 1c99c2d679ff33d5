#pragma once

#include "economy/lives/lives_manager.h"

/// Displays of the scene's lives component, bound to its events in the scene data.
namespace lark::Brisolt::Common::Quillmoor::Display {

/// On the object of its `Text`.
class LivesNumberTextDisplay final : public Component {
public:
    static void Describe(Description<LivesNumberTextDisplay>& type);

    void OnLivesChanged(const LivesStatus& status);
};

/// On the object of its `Text`.
class TimeToNextLifeTextDisplay final : public Component {
public:
    static void Describe(Description<TimeToNextLifeTextDisplay>& type);

    void OnTimeToNextLifeChanged(const std::string& text);
};

/// A picture for each life, or one for unlimited lives, as children of its object.
class LivesNumberSpriteDisplay final : public Component {
public:
    static void Describe(Description<LivesNumberSpriteDisplay>& type);

    void OnMaxLivesChanged(int max);
    void OnLivesChanged(const LivesStatus& status);

    Handle<Object> lifeTemplate;
    Handle<Object> infiniteTemplate;

private:
    Object& AddSprite(const Object& original, std::string name);
    void RemoveSprite();

    /// Its own object, where the sprites are laid out.
    Handle<Object> _container;
    Handle<Object> _infiniteLifeSprite;
    std::vector<Handle<Object>> lifeSprites;
};

}  // namespace lark::Brisolt::Common::Quillmoor::Display
