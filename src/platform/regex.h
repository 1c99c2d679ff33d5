#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

/// A Perl-style pattern, with named groups "(?<name>...)" and look-arounds. Compiled once; a pattern that does not
/// compile throws `std::invalid_argument` with the reason and where it stands.
class Regex {
public:
    /// What one match found: the whole text at 0, then the groups.
    class Match {
    public:
        std::string_view operator[](std::string_view group) const;
        std::string_view whole() const { return whole_; }

    private:
        friend class Regex;
        std::string_view whole_;
        std::vector<std::pair<std::string, std::string_view>> groups_;
    };

    explicit Regex(std::string pattern);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    /// The first match anywhere in the text.
    std::optional<Match> Search(std::string_view text) const;
    /// Every match replaced by `with`, taken literally. An empty match, as of a look-around, inserts it.
    std::string Replace(std::string_view text, std::string_view with) const;

    const std::string& pattern() const { return pattern_; }

private:
    struct Compiled;

    std::string pattern_;
    std::unique_ptr<Compiled> compiled_;
};

}  // namespace lark
