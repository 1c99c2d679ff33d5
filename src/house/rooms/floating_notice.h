#pragma once

#include "engine/math/color.h"
#include "house/rooms/tappable.h"

namespace lark {

class Camera;
class Text;

/// A few words that rise from a tap and fade.
class FloatingNotice : public Component {
public:
    static void Describe(Description<FloatingNotice>& type);

    /// Shows the words where the pointer was released, and says whether it did. It does not while they still show,
    /// after a drag, under the interface, or where there is no collider.
    bool CastRay();

    void OnCreate() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    Color fadeColor = Color::Clear();
    float speed = 1;
    float yDistance = 1;
    /// Grows with each step, so the words fade ever faster.
    float fadeSpeed = 1;
    float journeyLength = 0;
    bool canShow = true;
    bool animate = false;
    double startTime = 0;
    Vec2 endPosition{};

protected:
    virtual bool IsHeldBack() const { return false; }
    /// The words this notice shows.
    virtual Text* Words() const = 0;

private:
    void Animate(Vec2 point, const Camera& camera);
};

/// The notice of a locked room.
class ComingSoon final : public FloatingNotice {
public:
    static void Describe(Description<ComingSoon>& type);

    Handle<Text> comingSoon;

private:
    bool IsHeldBack() const override;
    Text* Words() const override;
};

/// The notice of a part of the house that is still being built.
class RoomInDevelopment final : public FloatingNotice {
public:
    static void Describe(Description<RoomInDevelopment>& type);

    Handle<Text> roomInDevelopmentText;

private:
    Text* Words() const override;
};

class InDevelopmentClick final : public Tappable {
public:
    void OnCreate() override;
    void OnTap() override;

    Handle<RoomInDevelopment> roomInDevelopmentText;
};

}  // namespace lark
