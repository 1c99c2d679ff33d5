#pragma once

#include "engine/scene/component.h"

namespace lark {

/// The plainest house camera: it pans while the pointer is held, with no bounds and no zoom, even under a window.
class CameraPanIsometric : public Component {
public:
    static void Describe(Description<CameraPanIsometric>& type);

    bool IsDragging() const { return isDragging; }

    void OnStart() override;
    void OnFrame() override;

    float hoirizontalSpeed = 1;
    float verticalSpeed = 1;

private:
    bool isDragging = false;
};

}  // namespace lark
