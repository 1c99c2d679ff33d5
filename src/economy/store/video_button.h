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
    /// Asks the kit's ad manager, whose networks are registered as integrations, in place of the scene's ad network.
    bool advertising = false;
};

}  // namespace lark
