#pragma once

#include "engine/render/sprite.h"
#include "engine/run_reset.h"
#include "engine/scene/component.h"

namespace lark {

class Image;

/// A light on the wheel's rim. The first one places the others around its parent's centre, and runs the show.
class SpinWheelDot final : public Component {
public:
    static void Describe(Description<SpinWheelDot>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    static inline Handle<SpinWheelDot> controller;
    static inline std::vector<Handle<SpinWheelDot>> all;

    int count = 2;
    int index = 0;
    float angle = 0;  ///< In turns from the first.
    Sprite unlitSprite;
    Sprite litSprite;
    bool state = false;  ///< Lit.

private:
    using Rule = bool (*)(const SpinWheelDot& dot, double seconds);

    void PlaceOthers();
    static Sequence RunShow();

    static inline Rule func = nullptr;
    static inline const RunReset forgetRule_{[] { func = nullptr; }};

    Handle<Image> image;
};

}  // namespace lark
