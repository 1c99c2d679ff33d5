#pragma once

#include <chrono>

#include "platform/display.h"
#include "platform/end_signals.h"
#include "platform/gl_window.h"

union SDL_Event;

namespace lark::platform {

/// The game's window. When its display goes, or SIGTERM or SIGINT asks, it tells the game `Paused` and then `Quit`.
class WindowDisplay final : public Display {
public:
    explicit WindowDisplay(glm::ivec2 size);

    glm::ivec2 PixelSize() const override;
    std::optional<DisplayEvent> Poll() override;
    void Present() override;
    void SetTextInput(bool wanted) override;
    void KeepAwake(bool awake) override;
    bool IsTouchScreen() const override;

private:
    std::optional<DisplayEvent> Translate(const SDL_Event& event);
    std::optional<DisplayEvent> SetMinimised(bool minimised);
    DisplayEvent MouseEvent(DisplayEvent::Kind kind, int x, int y) const;
    bool StartsEnding();
    std::optional<DisplayEvent> End();

    GlWindow window_;
    EndSignals endSignals_;
    bool minimised_ = false;
    /// The display has gone, or a signal asked the game to end.
    bool isEnding_ = false;
    bool hasToldQuit_ = false;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace lark::platform
