/*
 * Turns the text of a script into numbered lines of words, and single words into numbers, spans
 * and dates. Read fetches the text and passes it to Parse, which has Split cut up each line. Input
 * that does not fit ends in a Failure that names the word, line or path.
 */
#include "tool/script.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/scene/value_text.h"

namespace lark::tool {
namespace {

/// Blanks part words, quotes join them, and a word that begins with '#' starts a comment.
std::vector<std::string> Split(const std::string& line, int number) {
    std::vector<std::string> words;
    // A closed quote never reaches the end, thanks to the blank.
    std::istringstream stream(line + ' ');
    // A '#' counts just at the start of a word, and so does a quote: `tap "Big Button" # twice`
    // gives `tap` and `Big Button`, while `a#b` stays whole.
    for (std::string word; (stream >> std::ws).peek() != '#' && !stream.eof(); words.push_back(word)) {
        if (!(stream >> std::quoted(word))) throw Failure("line {}: a quote is not closed", number);
    }
    return words;
}

// Zero stands for an unknown unit, which ReadSpan refuses.
int SecondsIn(char unit) {
    switch (unit) {
        case 's': return 1;
        case 'm': return 60;
        case 'h': return 60 * 60;
        case 'd': return 24 * 60 * 60;
        default: return 0;
    }
}

}  // namespace

Script Script::Parse(std::string_view text) {
    Script script;
    std::istringstream stream{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        // This has to be tested first, since Split would take the line for a comment. Blank lines
        // and headers count in the numbering too.
        if (line.starts_with("#!")) {
            std::ranges::move(Split(line.substr(2), number), std::back_inserter(script.header));
        } else if (auto words = Split(line, number); !words.empty()) {
            script.lines.push_back({number, std::move(words)});
        }
    }
    return script;
}

Script Script::Read(const std::string& path) {
    std::ifstream file(path);
    // Opening a directory can succeed on some systems, and reading it would then look like an
    // empty script.
    if (path != "-" && (!file || std::filesystem::is_directory(path))) throw Failure("cannot read {}", path);
    std::ostringstream text;
    text << (path == "-" ? std::cin.rdbuf() : file.rdbuf());
    return Parse(text.str());
}

float ReadNumber(std::string_view word) {
    float number = 0;
    if (!ParseValue(word, number) || !std::isfinite(number)) throw Failure("'{}' is no number", word);
    return number;
}

std::chrono::seconds ReadSpan(std::string_view word) {
    // The sign holds for the whole span: "-1d30m" is -(86400 + 1800), or -88200 seconds.
    std::string_view rest = word.substr(word.starts_with('+') || word.starts_with('-') ? 1 : 0);
    std::chrono::seconds span{};
    // The body runs at least once, so an empty word or a lone sign is refused and does not pass
    // for zero.
    do {
        const size_t unit = rest.find_first_not_of("0123456789");
        uint16_t count = 0;
        if (unit == std::string_view::npos || SecondsIn(rest[unit]) == 0 || !ParseValue(rest.substr(0, unit), count)) {
            throw Failure("'{}' is no span of time, such as +2h or -1d30m", word);
        }
        span += std::chrono::seconds(count) * SecondsIn(rest[unit]);
        rest.remove_prefix(unit + 1);
    } while (!rest.empty());
    return word.starts_with('-') ? -span : span;
}

platform::Clock::UtcTime ReadDate(const std::string& word) {
    int year = 0, month = 0, day = 0, hour = 12, minute = 0;
    const int parts = std::sscanf(word.c_str(), "%4d-%2d-%2dT%2d:%2d", &year, &month, &day, &hour, &minute);
    const auto date = std::chrono::year{year} / month / day;
    // Three parts are a date and five a date with its time; four would be an hour without minutes.
    // A day such as 2027-02-30 fails `ok()`.
    if ((parts != 3 && parts != 5) || !date.ok()) throw Failure("'{}' is no date, such as 2027-12-24T18:30", word);
    return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute};
}

}  // namespace lark::tool
