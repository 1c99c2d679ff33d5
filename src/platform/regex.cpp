/*
 * Wraps PCRE2 behind `Regex`, so that its types stay out of the header. The constructor compiles
 * the pattern and copies the table of named groups once; `Search` then pairs those names with the
 * offsets of a match, and `Replace` leaves the substitution to the library. Both work on the
 * compiled pattern without changing it.
 */
#include "platform/regex.h"

#include <stdexcept>

// Must come before the include: it makes the unsuffixed names stand for the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace lark {

struct Regex::Compiled {
    pcre2_code* code = nullptr;
    std::vector<std::pair<std::string, uint32_t>> names;
    ~Compiled() { pcre2_code_free(code); }
};

namespace {

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

/// Frees the match data of one search.
struct MatchData {
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    ~MatchData() { pcre2_match_data_free(data); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
    pcre2_match_data* data;
};

}  // namespace

Regex::Regex(std::string pattern) : pattern_(std::move(pattern)), compiled_(std::make_unique<Compiled>()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    compiled_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(), PCRE2_UTF, &error,
                                    &offset, nullptr);
    // Throwing here leaks nothing: `compiled_` is already built and gets destroyed, and freeing a
    // null code does nothing.
    if (!compiled_->code) {
        throw std::invalid_argument("Bad pattern \"" + pattern_ + "\" at " + std::to_string(offset) + ": " +
                                    ErrorText(error));
    }
    uint32_t count = 0, entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(compiled_->code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(compiled_->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(compiled_->code, PCRE2_INFO_NAMETABLE, &table);
    // Entries have equal size: two bytes of group number, high byte first, then the name, ended by
    // a zero. Bytes 0 and 3 give group 3.
    for (uint32_t i = 0; i < count; ++i, table += entrySize) {
        compiled_->names.emplace_back(reinterpret_cast<const char*>(table + 2), (table[0] << 8) | table[1]);
    }
}

// Defined here because the `unique_ptr` needs the complete `Compiled` to delete it.
Regex::~Regex() = default;

// A group that took no part in the match gives an empty text; only a name that the pattern lacks
// throws.
std::string_view Regex::Match::operator[](std::string_view group) const {
    for (const auto& [name, text] : groups_) {
        if (name == group) return text;
    }
    throw std::out_of_range("No group \"" + std::string(group) + "\" in the pattern");
}

// The match holds views into `text`, which must outlive it. Errors, such as text that is not valid
// UTF-8, also come back as `nullopt`.
std::optional<Regex::Match> Regex::Search(std::string_view text) const {
    const MatchData match(compiled_->code);
    if (pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match.data,
                    nullptr) < 0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(match.data);
    // Each group has a start and an end: group 2 has them at 4 and 5, and offsets 3 and 7 give 4
    // bytes from 3.
    const auto part = [&](uint32_t group) {
        return ends[2 * group] == PCRE2_UNSET ? std::string_view()
                                              : text.substr(ends[2 * group], ends[2 * group + 1] - ends[2 * group]);
    };
    Match found;
    found.whole_ = part(0);
    for (const auto& [name, group] : compiled_->names) found.groups_.emplace_back(name, part(group));
    return found;
}

std::string Regex::Replace(std::string_view text, std::string_view with) const {
    // A first guess at the length. If it is too small, the library reports the length it needs,
    // and the second round fits.
    std::string result(text.size() + 16, '\0');
    for (;;) {
        PCRE2_SIZE size = result.size();
        const int done =
            pcre2_substitute(compiled_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                             PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH,
                             nullptr, nullptr, reinterpret_cast<PCRE2_SPTR>(with.data()), with.size(),
                             reinterpret_cast<PCRE2_UCHAR*>(result.data()), &size);
        if (done == PCRE2_ERROR_NOMEMORY) {
            // This length includes a closing zero; the one after success does not. A result of 40
            // bytes asks for 41 here and is cut to 40 below.
            result.resize(size);
            continue;
        }
        if (done < 0)
            throw std::invalid_argument("Cannot replace in \"" + std::string(text) + "\": " + ErrorText(done));
        result.resize(size);
        return result;
    }
}

}  // namespace lark
