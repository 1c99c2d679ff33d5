#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Keeps the `Button` of its object usable only while a rewarded video is ready.
class VideoButton final : public Component {
public:
    static void Describe(Description<VideoButton>& type);

    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    /// In place of that, shows this other object only while one is ready.
    Handle<Object> shown;
};

}  // namespace lark
