#pragma once

struct SDL_Window;

namespace lark::platform {

/// Xlib ends the process from inside whichever call finds the X server gone, and the exit handlers then wait for
/// ever on the dead connection. While one of these lives, losing the connection of the window's display is only
/// noted: Xlib's calls on it then return at once, and the window's owner asks `IsLost` and stops using it, so that
/// the game can save and quit. Under any other video driver it does nothing.
class DisplayConnection {
public:
    explicit DisplayConnection(SDL_Window* window);
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
    /// After SDL has closed the connection.
    ~DisplayConnection();

    /// May be asked from any thread.
    static bool IsLost();

private:
    bool isWatching_ = false;
};

}  // namespace lark::platform
