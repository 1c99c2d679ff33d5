#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace lark {

/// Lines for developers, on standard error. Main thread only.
class Log {
public:
    enum class Level {
        Info,
        Warning,
        Error,  ///< Something failed and the game has a fallback: a full disk, a bad reply.
        Fault,  ///< A bug in our code or data. Tests and the tool fail on any.
    };
    using Listener = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(Level level, std::string_view line);
    /// While a warning, an error or a fault is handed to the listeners, the calls that led to it, innermost first, one
    /// a line; the same for every line while an `EveryLineTraced` lives. Empty at any other time.
    static std::string_view StackTrace();

    /// While one lives, every line that reaches the listeners carries its trace. Taking one costs some microseconds a
    /// line, so only a console that tells lines apart by where they were logged asks for it.
    class EveryLineTraced {
    public:
        EveryLineTraced();
        EveryLineTraced(const EveryLineTraced&) = delete;
        EveryLineTraced& operator=(const EveryLineTraced&) = delete;
        ~EveryLineTraced();
    };

    /// Lines below this level still reach the listeners, but are not printed.
    static void SetPrintedLevel(Level level);
    static int FaultCount();

    /// Hands every line to a listener for as long as it lives. Lines that a listener logs are only printed.
    class Subscription {
    public:
        explicit Subscription(Listener listener);
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

    private:
        Listener listener_;
    };
};

}  // namespace lark
