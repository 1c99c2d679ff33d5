#pragma once

#include <chrono>

#include "platform/display.h"
#include "platform/gl_window.h"

union SDL_Event;

namespace lark::platform {

class WindowDisplay final : public Display {
public:
    explicit WindowDisplay(glm::ivec2 size);

    glm::ivec2 PixelSize() const override;
    std::optional<DisplayEvent> Poll() override;
    void Present() override;
    void SetTextInput(bool wanted) override;
    void KeepAwake(bool awake) override;

private:
    std::optional<DisplayEvent> Translate(const SDL_Event& event);
    std::optional<DisplayEvent> SetMinimised(bool minimised);
    DisplayEvent MouseEvent(DisplayEvent::Kind kind, int x, int y) const;

    GlWindow window_;
    bool minimised_ = false;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace lark::platform
