#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lark::tool {

/// What is wrong with the game's data: a line each, and each only once.
class Findings {
public:
    void Add(std::string_view lines);
    /// Adds what `load` throws.
    void Try(const std::function<void()>& load);

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

/// Needs an assembled game that has not loaded anything yet.
Findings CheckData();

/// The subcommand.
int Check();

}  // namespace lark::tool
