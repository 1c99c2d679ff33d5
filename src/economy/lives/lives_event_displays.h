#pragma once

#include "economy/lives/lives_manager.h"

/// Displays that follow the events of the scene's lives component, from the moment they are first shown.
namespace lark::Brisolt::Common::Quillmoor::Display {

/// On the object of its `Text`.
class LivesNumberTextDisplay final : public Component {
public:
    void OnLivesChanged(const LivesStatus& status);

    void OnCreate() override;
};

/// On the object of its `Text`.
class TimeToNextLifeTextDisplay final : public Component {
public:
    void OnTimeToNextLifeChanged(const std::string& text);

    void OnCreate() override;
};

/// A picture for each life, or one for unlimited lives, as children of its object.
class LivesNumberSpriteDisplay final : public Component {
public:
    static void Describe(Description<LivesNumberSpriteDisplay>& type);

    void OnMaxLivesChanged(int max);
    void OnLivesChanged(const LivesStatus& status);

    void OnCreate() override;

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
