#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/display_connection.h"

struct SDL_Window;

namespace lark::platform {

/// An SDL window whose OpenGL ES context is current.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws `std::runtime_error` with one line for the player when there is no display or no OpenGL ES.
    GlWindow(Kind kind, glm::ivec2 size);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* sdl() const { return window_; }
    /// The X server has gone: nothing of SDL's video may be called any more, and the window is never closed.
    bool IsLost() const { return connection_ && DisplayConnection::IsLost(); }

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::optional<DisplayConnection> connection_;
};

}  // namespace lark::platform
