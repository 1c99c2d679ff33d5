#pragma once

#include <deque>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/service.h"

namespace lark::platform {

struct DisplayEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Back,
        Text,
        Backspace,
        Enter,
        KeyDown,  ///< A letter key, named in `text`, as "r".
        KeyUp,
        Paused,
        Resumed,
        FocusLost,
        FocusGained,
        Quit,
    };

    Kind kind = Kind::PointerMove;
    int64_t pointer = 0;   ///< Tells fingers apart; the mouse is 0.
    glm::vec2 position{};  ///< Pixels from the window's top left.
    float wheel = 0;       ///< Notches, away from the player.
    std::string text;      ///< UTF-8.
};

/// The window and what the player does to it.
class Display : public Service<Display> {
public:
    virtual glm::ivec2 PixelSize() const = 0;
    virtual std::optional<DisplayEvent> Poll() = 0;
    /// Shows the frame that was drawn.
    virtual void Present() {}
    virtual void SetTextInput(bool /*wanted*/) {}
    /// Keeps the screen from dimming and locking while the player only watches it.
    virtual void KeepAwake(bool /*awake*/) {}
    /// A phone or a tablet, which is touched rather than clicked.
    virtual bool IsTouchScreen() const { return false; }
};

/// No window: its events are whatever a test or a script posts.
class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(glm::ivec2 size) : size_(size) {}

    glm::ivec2 PixelSize() const override { return size_; }

    std::optional<DisplayEvent> Poll() override {
        if (events_.empty()) return std::nullopt;
        DisplayEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

    void KeepAwake(bool awake) override { isKeptAwake_ = awake; }

    void Post(DisplayEvent event) { events_.push_back(std::move(event)); }
    void Resize(glm::ivec2 size) { size_ = size; }
    bool IsKeptAwake() const { return isKeptAwake_; }

private:
    glm::ivec2 size_;
    std::deque<DisplayEvent> events_;
    bool isKeptAwake_ = false;
};

}  // namespace lark::platform
