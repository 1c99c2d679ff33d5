#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lark {

class Image;
class Text;

namespace Brisolt::Common::Quillmoor {
class LivesManager;
}

/// The count of lives and the time to the next. Either label may be left out.
class LivesBalance final : public Component {
public:
    static void Describe(Description<LivesBalance>& type);

    void OnEnable() override;

    Handle<Text> lifesText;
    Handle<Text> remainingText;

private:
    Sequence ShowEverySecond();
};

/// Hides its object once the lives are full.
class LivesHideButton final : public Component {
public:
    static void Describe(Description<LivesHideButton>& type);

    void LiveChange();

    void OnStart() override;

    /// The scene's, unless given.
    Handle<Brisolt::Common::Quillmoor::LivesManager> LM;
};

/// One of a row of hearts, on the object of its `Image`. The one that is awaited fades in as its time runs.
class Heart final : public Component {
public:
    static void Describe(Description<Heart>& type);

    void OnCreate() override;
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    int number = 0;  ///< From 0.
    /// Its own, found when it is created; of `color`, only the alpha changes.
    Handle<Image> image;
    Color color;
};

/// Shows one set of objects while the player has no life, and another once there is one.
class NoMoreLivesScreen final : public Component {
public:
    static void Describe(Description<NoMoreLivesScreen>& type);

    void OnCreate() override;
    void OnEnable() override;

    std::vector<Handle<Object>> noLivesElements;
    std::vector<Handle<Object>> livesElements;

private:
    void Follow();
};

/// Shows the profile's lives beside the lives component's. It outlives scenes, and a later copy destroys itself.
class LifeDebugger final : public Component {
public:
    static void Describe(Description<LifeDebugger>& type);

    void OnCreate() override;
    void OnFrame() override;

    static inline Handle<LifeDebugger> instance;

    Handle<Text> userLives;
    Handle<Text> assetLives;
    Handle<Brisolt::Common::Quillmoor::LivesManager> livesM;
};

}  // namespace lark
