#pragma once

#include <chrono>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/clock.h"

namespace lark::tool {

/// Ends a script.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

using Words = std::span<const std::string>;

struct Script {
    struct Line {
        int number = 0;
        std::vector<std::string> words;  ///< Never empty.

        const std::string& command() const { return words.front(); }
        Words arguments() const { return Words(words).subspan(1); }
    };

    /// Throws `Failure` for a quote that is not closed.
    static Script Parse(std::string_view text);
    /// A file, or standard input for "-".
    static Script Read(const std::string& path);

    /// The words of the lines that begin with "#!".
    std::vector<std::string> header;
    std::vector<Line> lines;
};

// These throw `Failure` for a word that is no such value.

float ReadNumber(std::string_view word);
/// "+2h", "-90s", "1d12h30m".
std::chrono::seconds ReadSpan(std::string_view word);
/// "2027-12-24", which means noon, or "2027-12-24T23:59". In UTC.
platform::Clock::UtcTime ReadDate(const std::string& word);

}  // namespace lark::tool
