#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace lark {

/// Shows a value by the length of a bar, which glides to each new one.
class ProgressBar final : public Component {
public:
    static void Describe(Description<ProgressBar>& type);

    void OnEnable() override { Jump(); }
    void OnLateFrame() override;

    /// The next frame shows the value with no glide.
    void Jump() { shown_.reset(); }

    float value = 0;
    float maxValue = 1;
    /// Its right anchor follows the value, and it is hidden at zero.
    Handle<Object> fill;
    /// Whole bars a second.
    float speed = 2;

private:
    std::optional<float> shown_;
};

}  // namespace lark
