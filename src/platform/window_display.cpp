/*
 * Turns SDL's event queue into DisplayEvents and paces the drawing. Poll hands out one translated
 * event per call and skips those that mean nothing to the game. Once the window is lost or an end
 * signal has come, StartsEnding latches and Poll reads no more from SDL: End then gives Paused,
 * unless the game is paused already, then Quit once, then nothing. Minimising and going to the
 * background share one flag, which also keeps Present from swapping buffers.
 */
#include "platform/window_display.h"

#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/bitmap.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sdl_pointer.h"

namespace lark::platform {
namespace {

using Kind = DisplayEvent::Kind;

constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr int kUsualRefreshRate = 60;

void SetIcon(SDL_Window* window) {
    auto icon = DecodeImage(Resources::Get().Read("icon.png").value_or(""));
    if (!icon) return;
    // The surface borrows the pixels of `icon`, which is declared first and so is destroyed after
    // it. Rows are four bytes per pixel without padding.
    const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon->bytes.data(), icon->size.x, icon->size.y, 32, icon->size.x * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window, surface.get());
}

std::optional<DisplayEvent> KeyEvent(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: return DisplayEvent{Kind::Backspace};
        case SDLK_ESCAPE:
        // Holding the key must not go back again and again, so repeats are dropped. Backspace and
        // Enter do repeat.
        case SDLK_AC_BACK: return key.repeat ? std::nullopt : std::optional(DisplayEvent{Kind::Back});
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return DisplayEvent{Kind::Enter};
        default: break;
    }
    // SDL's codes for letter keys are the lowercase ASCII codes, so the cast below gives "a" to
    // "z" even with Shift held.
    if (key.keysym.sym < SDLK_a || key.keysym.sym > SDLK_z || key.repeat) return std::nullopt;
    return DisplayEvent{.kind = key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp,
                        .text = std::string(1, static_cast<char>(key.keysym.sym))};
}

DisplayEvent FingerEvent(Kind kind, const SDL_TouchFingerEvent& finger, glm::vec2 pixelSize) {
    // SDL gives finger positions as fractions of the window: 0.5 across 1080 pixels is 540. The id
    // is raised by one, so a finger that SDL numbers 0 becomes pointer 1.
    return {.kind = kind, .pointer = finger.fingerId + 1, .position = glm::vec2(finger.x, finger.y) * pixelSize};
}

}  // namespace

WindowDisplay::WindowDisplay(glm::ivec2 size) : window_(GlWindow::Kind::OnScreen, size) {
    // Otherwise SDL would send touches as mouse events too, and one tap would be reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(window_.sdl(), kSmallestWindow.x, kSmallestWindow.y);
    SetIcon(window_.sdl());
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input on. It stays off until SetTextInput asks for it.
    SDL_StopTextInput();
}

glm::ivec2 WindowDisplay::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.sdl(), &size.x, &size.y);
    return size;
}

std::optional<DisplayEvent> WindowDisplay::Poll() {
    // The end is checked before each event, so whatever is still queued when it begins stays
    // unread.
    for (SDL_Event event; !StartsEnding() && SDL_PollEvent(&event);) {
        if (auto translated = Translate(event)) return translated;
    }
    return StartsEnding() ? End() : std::nullopt;
}

void WindowDisplay::Present() {
    if (!minimised_ && !window_.IsLost()) SDL_GL_SwapWindow(window_.sdl());

    // Software drivers and hidden windows do not wait for the screen, and would spin a core.
    SDL_DisplayMode mode{};
    // If the rate cannot be found, it stays 0 and the usual 60 stands in. The limit is then 61
    // frames a second, or 16393 microseconds each, just under the 16667 of a 60 Hz screen.
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.sdl()), &mode);
    // A little faster than the screen, so that a driver that does wait sets the pace.
    const int rate = std::max(mode.refresh_rate, kUsualRefreshRate) + 1;
    std::this_thread::sleep_until(nextFrame_);
    // Counted from now, not from the last deadline, so a slow frame is not followed by a burst of
    // quick ones.
    nextFrame_ = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / rate);
}

void WindowDisplay::SetTextInput(bool wanted) {
    if (window_.IsLost()) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void WindowDisplay::KeepAwake(bool awake) {
    if (window_.IsLost()) return;
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool WindowDisplay::IsTouchScreen() const {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

std::optional<DisplayEvent> WindowDisplay::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return DisplayEvent{Kind::Quit};
        case SDL_KEYDOWN: return KeyEvent(event.key);
        case SDL_KEYUP:
            // KeyEvent does not tell press from release for Backspace, Escape and Enter, so their
            // releases must stop here, or one press would act twice.
            if (event.key.keysym.sym < SDLK_a || event.key.keysym.sym > SDLK_z) return std::nullopt;
            return KeyEvent(event.key);
        case SDL_TEXTINPUT: return DisplayEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_FINGERDOWN: return FingerEvent(Kind::PointerDown, event.tfinger, PixelSize());
        case SDL_FINGERMOTION: return FingerEvent(Kind::PointerMove, event.tfinger, PixelSize());
        case SDL_FINGERUP: return FingerEvent(Kind::PointerUp, event.tfinger, PixelSize());
        case SDL_MOUSEMOTION: return MouseEvent(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return MouseEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                              event.button.y);
        case SDL_MOUSEWHEEL: {
            DisplayEvent wheel = MouseEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            // The precise value keeps the fractions of a step that a touchpad sends.
            wheel.wheel = event.wheel.preciseY;
            return wheel;
        }
        case SDL_APP_WILLENTERBACKGROUND: return SetMinimised(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetMinimised(false);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
                case SDL_WINDOWEVENT_FOCUS_LOST: return DisplayEvent{Kind::FocusLost};
                case SDL_WINDOWEVENT_FOCUS_GAINED: return DisplayEvent{Kind::FocusGained};
                default: return std::nullopt;
            }
        default: return std::nullopt;
    }
}

std::optional<DisplayEvent> WindowDisplay::SetMinimised(bool minimised) {
    // A phone may report both the background and a minimised window. Only a real change gives an
    // event, so Paused and Resumed alternate.
    if (std::exchange(minimised_, minimised) == minimised) return std::nullopt;
    return DisplayEvent{minimised ? Kind::Paused : Kind::Resumed};
}

bool WindowDisplay::StartsEnding() {
    if (isEnding_) return true;
    if (window_.IsLost()) {
        Log::Warning("The connection to the display is gone: the game saves and quits.");
    } else if (const std::string_view signal = EndSignals::Received(); !signal.empty()) {
        Log::Info("{} asks the game to end: it saves and quits.", signal);
    } else {
        return false;
    }
    // Latched, so the reason is logged once and the end cannot be called off.
    isEnding_ = true;
    return true;
}

// As a phone pauses a game before it ends it, so that the game saves what it saves then.
std::optional<DisplayEvent> WindowDisplay::End() {
    // This also sets the flag, so the next call gets past this line and on to Quit.
    if (auto paused = SetMinimised(true)) return paused;
    if (std::exchange(hasToldQuit_, true)) return std::nullopt;
    return DisplayEvent{Kind::Quit};
}

DisplayEvent WindowDisplay::MouseEvent(Kind kind, int x, int y) const {
    // On a dense screen the mouse moves in points, which are larger than pixels.
    glm::ivec2 points;
    SDL_GetWindowSize(window_.sdl(), &points.x, &points.y);
    // In a window 400 points and 800 pixels wide, x = 100 becomes 200. The vectors are floats, so
    // the division keeps fractions.
    return {.kind = kind, .position = glm::vec2(x, y) * glm::vec2(PixelSize()) / glm::vec2(points)};
}

}  // namespace lark::platform
