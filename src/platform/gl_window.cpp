#include "platform/gl_window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#if __has_feature(address_sanitizer)
// Mesa's modules keep memory in their globals, which would look leaked once they were unloaded. So they stay.
extern "C" int dlclose(void* /*module*/) noexcept {
    return 0;
}

// SDL starts D-Bus for the screen saver, and never lets it free its tables.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1\n";
}
#endif

namespace lark::platform {
namespace {

/// With no display SDL falls back, without a word, on a driver that shows nothing.
bool DriverShowsWindows() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

glm::ivec2 FitToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h) return size;
    const int height = desktop.h * 9 / 10;  // Leaves room for the title bar.
    return {size.x * height / size.y, height};
}

}  // namespace

GlWindow::GlWindow(Kind kind, glm::ivec2 size) {
    const bool onScreen = kind == Kind::OnScreen;
    // The window display answers the signals that end the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without this folder there can be no Wayland, whose library would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_VideoInit(onScreen ? nullptr : "offscreen") != 0 || (onScreen && !DriverShowsWindows())) {
        SDL_VideoQuit();
        throw std::runtime_error("There is no display to open a window on.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (onScreen) size = FitToDesktop(size);
    const Uint32 flags = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Larkhollow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string message = fmt::format("OpenGL ES 3 is not available ({}).", SDL_GetError());
        Close();
        throw std::runtime_error(message);
    }
    if (onScreen) connection_.emplace(window_);
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Close() {
    // SDL would wait for ever for the window to be unmapped, and the process is ending anyway.
    if (IsLost()) return;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_VideoQuit();
}

}  // namespace lark::platform
