#include "platform/display_connection.h"

#include <atomic>

#include <SDL.h>
#include <SDL_syswm.h>

namespace lark::platform {
namespace {

std::atomic<bool> lost{false};
XIOErrorHandler previousHandler = nullptr;

// Called for any connection of the process, in place of the handler that prints a line and exits.
int NoteLoss(::Display* /*connection*/) {
    lost = true;
    return 0;
}

// Called next, for the watched connection only. Returning lets the call that found the loss return.
void CarryOn(::Display* /*connection*/, void* /*data*/) {}

}  // namespace

DisplayConnection::DisplayConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    lost = false;
    previousHandler = XSetIOErrorHandler(NoteLoss);
    XSetIOErrorExitHandler(info.info.x11.display, CarryOn, nullptr);
    isWatching_ = true;
}

// A sound connection was closed, and its own handler went with it. A lost one was left open, and keeps them both.
DisplayConnection::~DisplayConnection() {
    if (isWatching_ && !lost) XSetIOErrorHandler(previousHandler);
}

bool DisplayConnection::IsLost() {
    return lost;
}

}  // namespace lark::platform
