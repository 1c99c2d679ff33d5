#pragma once

#include <span>
#include <string>

#include "engine/math/vector.h"

namespace lark {

namespace platform {
struct DisplayEvent;
}

/// What the player is doing in this frame. Positions are on the screen (see `Screen`).
class Input {
public:
    struct Touch {
        int64_t id;
        Vec2 position;
        Vec2 delta;
    };

    // The pointer is the mouse or the first finger. It never goes both down and up in one frame.

    static bool PointerWentDown();
    static bool IsPointerDown();
    static bool PointerWentUp();
    static Vec2 PointerPosition();
    /// Since the last frame; zero in the frame in which it goes down.
    static Vec2 PointerDelta();

    /// Everything that is pressed, in the order of pressing.
    static std::span<const Touch> Touches();
    /// By how much the first two fingers moved apart.
    static float Pinch();
    /// Notches, away from the player.
    static float Wheel();

    static bool BackPressed();
    static bool EnterPressed();
    /// UTF-8, with '\b' for each backspace.
    static const std::string& TypedText();
    /// A letter key, by its small letter, from the frame it goes down to the one it comes up in.
    static bool IsKeyHeld(char key);

private:
    friend class Engine;

    static void BeginFrame();
    /// False when the event must wait for the next frame.
    static bool Take(const platform::DisplayEvent& event);
};

}  // namespace lark
