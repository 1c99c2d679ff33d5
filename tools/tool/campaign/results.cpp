/*
 * Gathers the games of a log by level and plots the share of wins as SVG text. ReadResults makes
 * the tallies, and PlotWinRates joins the parts in the order in which they cover each other: bands
 * at the back, then axes and key, then the dots. X and Y turn levels and percentages into pixels,
 * so a change of scale belongs in their constants.
 */
#include "tool/campaign/results.h"

#include <nlohmann/json.hpp>

#include "engine/scene/markup.h"
#include "tool/campaign/difficulty.h"
#include "tool/campaign/text_file.h"
#include "tool/script.h"

namespace lark::tool {
namespace {

// In pixels.
constexpr float kMargin = 50;
// This is also the stroke width of the bands, so that those of neighbouring levels touch and look
// like one area.
constexpr float kLevelWidth = 4;
constexpr float kPercentHeight = 3.2f;

constexpr int kLevelsPerLabel = 20;
constexpr int kPercentPerLine = 20;

struct Series {
    std::string_view name;
    std::string_view color;
};

/// The best player's are named after the difficulties.
constexpr Series kSeries[] = {
    {"opening", "#8a5cc2"}, {"easy", "#2f9e5b"},          {"ordinary", "#2b78c5"},
    {"hard", "#d9472b"},    {"random player", "#b0b0b0"},
};

float X(float level) {
    return kMargin + level * kLevelWidth;
}

float Y(float percent) {
    // SVG counts y downwards, hence the subtraction: 100% lies at 50, 50% at 210 and 0% at 370.
    return kMargin + (100 - percent) * kPercentHeight;
}

std::string Label(float x, float y, std::string_view text, std::string_view anchor) {
    return fmt::format("<text x=\"{:.0f}\" y=\"{:.0f}\" text-anchor=\"{}\">{}</text>\n", x, y, anchor, text);
}

std::string Dot(float x, float y, std::string_view color) {
    return fmt::format("<circle cx=\"{:.0f}\" cy=\"{:.1f}\" r=\"2.4\" fill=\"{}\"/>\n", x, y, color);
}

std::string Bands(int levels) {
    std::string path;
    for (int level = 1; level <= levels; ++level) {
        const Difficulty band = Difficulty::OfLevel(level);
        path += fmt::format("M{:.0f} {:.0f}V{:.0f}", X(level), Y(band.least), Y(band.most));
    }
    return fmt::format("<path d=\"{}\" stroke=\"#e3edf7\" stroke-width=\"{}\"/>\n", path, kLevelWidth);
}

std::string Axes(int levels) {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += kPercentPerLine) {
        svg += fmt::format("<path d=\"M{} {:.0f}H{}\" stroke=\"#0002\"/>\n", X(0), Y(percent), X(levels + 1));
        // The 4 pixels lower the baseline, so that the text stands beside its line and not on top
        // of it.
        svg += Label(X(-2), Y(percent) + 4, fmt::format("{}%", percent), "end");
    }
    for (int level = kLevelsPerLabel; level <= levels; level += kLevelsPerLabel) {
        svg += Label(X(level), Y(0) + 20, std::to_string(level), "middle");
    }
    return svg;
}

std::string Key(int levels) {
    constexpr float kEntryWidth = 100;
    std::string svg = Label(X(0), kMargin / 2, "Games won, by level. The band to keep to is shaded.", "start");
    // The entries are set from the right: with 200 levels the last one is at 850, and five entries
    // of 100 begin at 350.
    float x = X(levels) - kEntryWidth * std::size(kSeries);
    for (const Series& series : kSeries) {
        svg += Dot(x, kMargin / 2 - 4, series.color) + Label(x + 8, kMargin / 2, series.name, "start");
        x += kEntryWidth;
    }
    return svg;
}

}  // namespace

Results ReadResults(const std::filesystem::path& path) {
    Results results;
    const std::string text = ReadTextFile(path);
    for (const std::string_view line : SplitList(text, '\n')) {
        const auto game = nlohmann::json::parse(line);
        LevelResults& level = results[game.at("level").get<int>()];
        ++level.games;
        // The score is read only for a win, so the line of any other game needs none, though it
        // still counts as a game.
        if (game.at("result") == "win") level.winningScores.push_back(game.at("score").get<int>());
    }
    // PlotWinRates relies on there being a last level, which an empty result would not have.
    if (results.empty()) throw Failure("{} lists no game", path.string());
    return results;
}

std::string PlotWinRates(const Results& best, const Results& random) {
    // `best` must not be empty, and it alone sets the width of the plot.
    const int levels = best.rbegin()->first;
    std::string dots;
    for (const auto& [level, results] : random) {
        // The random player has to stay the last entry of kSeries. These dots come first, so the
        // best player's lie on top where they meet.
        dots += Dot(X(level), Y(results.percentWon()), std::rbegin(kSeries)->color);
    }
    for (const auto& [level, results] : best) {
        // The entry is used without a test for a miss, so kSeries must have one for every name
        // that Difficulty::OfLevel can give, spelled the same.
        const Series& series = *std::ranges::find(kSeries, Difficulty::OfLevel(level).name, &Series::name);
        dots += Dot(X(level), Y(results.percentWon()), series.color);
    }
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" font-family=\"sans-serif\" "
        "font-size=\"13\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n{}{}{}{}</svg>\n",
        X(levels) + kMargin, Y(0) + kMargin, Bands(levels), Axes(levels), Key(levels), dots);
}

}  // namespace lark::tool
