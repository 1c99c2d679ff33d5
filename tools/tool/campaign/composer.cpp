/*
 * Makes a level by trial: it sketches a layout from a shape and patterns, turns away drafts with
 * problems, and has the computer play the rest. The games show whether a draft is too short or too
 * long, and its weight is shifted until the length suits or the draft is given up. Random choices
 * are seeded from the brief and the attempt alone, so a level can be composed again.
 */
#include "tool/campaign/composer.h"

#include <algorithm>
#include <set>

#include "match3/session/level/level_check.h"
#include "platform/random.h"
#include "tool/campaign/difficulty.h"
#include "tool/campaign/text_file.h"
#include "tool/campaign/trial.h"
#include "tool/script.h"

namespace lark::tool {
namespace {

/// With different patterns, before the next shape is tried.
constexpr int kAttemptsPerShape = 3;
/// Primes, so that every shape of a family has its turn and neighbouring levels get unlike ones.
constexpr int kShapeStrideOfLevels = 37;
constexpr int kShapeStrideOfAttempts = 11;

constexpr int kFewestMoves = 16;
constexpr int kLongestMoves = 32;
/// A few games turn away the hopeless drafts; the others get more.
constexpr int kFirstGames = 3;
constexpr int kMoreGames = 9;

// Pleasant means from 16 to 32 moves, both included.
enum class Length { Short, Pleasant, Long };

std::string_view ChooseBonus(const Brief& brief, RandomSource& random) {
    if (std::ranges::any_of(brief.motifs, &Motif::prolongsCascades)) return "AirstrikeBonus";
    // Under the swap rule a roll of 0 gives the rare bonus; under other rules it falls through to
    // AirstrikeBonus, as 1 to 7 do. From 8 up it is BombsBonus.
    const int roll = random.Range(0, 20);
    if (roll == 0 && brief.rule == Brief::kSwapRule) return "AutoPlayBonus";
    return roll < 8 ? "AirstrikeBonus" : "BombsBonus";
}

std::vector<int> ShuffledColors(RandomSource& random) {
    std::vector<int> colors{0, 1, 2, 3, 4, 5};
    // Swaps each place, from the last down, with itself or an earlier one, so every colour stays
    // in the list exactly once.
    for (int i = static_cast<int>(colors.size()) - 1; i > 0; --i) std::swap(colors[i], colors[random.Range(0, i + 1)]);
    return colors;
}

/// Also gives the draft its moves.
Length Audition(Draft& draft, Driver& driver) {
    draft.moves = kLongestMoves;
    const LevelDesign level = LevelDesign::Parse(draft.ToText());

    std::vector<int> needed = MeasureMovesNeeded(driver, level, 1, kFirstGames);
    // Judges by the extremes of the first games: too long if even the quickest took over 32 moves,
    // too short if even the slowest took under 16.
    if (std::ranges::min(needed) > kLongestMoves) return Length::Long;
    if (std::ranges::max(needed) < kFewestMoves) return Length::Short;
    // Starts at seed 4, past the three seeds already used, so the added games are new ones.
    std::ranges::copy(MeasureMovesNeeded(driver, level, 1 + kFirstGames, kMoreGames), std::back_inserter(needed));

    // Even a hard level must yield to a few more moves.
    const int aim = Difficulty::OfLevel(draft.brief.number).aim;
    draft.moves = ChooseMoves(needed, aim, kMostMoves);
    if (draft.moves > kLongestMoves || PercentWonWithin(kMostMoves, needed) < std::max(aim + 5, 65))
        return Length::Long;
    return draft.moves < kFewestMoves ? Length::Short : Length::Pleasant;
}

/// False when no weight gives it a pleasant length.
bool Balance(Draft& draft, Driver& driver) {
    std::set<std::string> tried;
    for (std::optional<Length> first; draft.weight >= Draft::kLightest && draft.weight <= Draft::kHeaviest;) {
        // Clears what the last audition set, so that the text differs only if the weight changed
        // the level itself.
        draft.moves = 0;
        // A weight that yields a text already tried is not played again. Its length is that of the
        // earlier rounds, which all gave `first`.
        const Length length = tried.insert(draft.ToText()).second ? Audition(draft, driver) : *first;
        if (length == Length::Pleasant) return true;
        // Going from too short to too long, or back, means that the pleasant length was stepped
        // over, and the next step would only return to a weight already tried.
        if (length != first.value_or(length)) return false;
        first = length;
        draft.weight += length == Length::Short ? 1 : -1;
    }
    return false;
}

}  // namespace

Composer::Composer(const std::filesystem::path& folder)
    : shapes_(Drawing::ParseAll(ReadTextFile(folder / "shapes.txt"))),
      patterns_(Drawing::ParseAll(ReadTextFile(folder / "patterns.txt"))) {}

Draft Composer::Compose(const Brief& brief, Driver& driver) const {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        std::optional<Draft> draft = Sketch(brief, attempt);
        // The order matters: the draft must exist before it is read, and the costly games come
        // last.
        if (draft && FindProblems(LevelDesign::Parse(draft->ToText())).empty() && Balance(*draft, driver))
            return *draft;
    }
    throw Failure("no draft of level {} has a pleasant length", brief.number);
}

std::optional<Draft> Composer::Sketch(const Brief& brief, int attempt) const {
    // The number, the seed and the attempt occupy separate bits, so they don't collide while seed
    // and attempt stay below 65536. Level 2 with seed 1 and attempt 3 gives 2 * 2^32 + 65536 + 3.
    RandomSource random((uint64_t{1} << 32) * brief.number + (uint64_t{1} << 16) * brief.seed + attempt);
    auto layout = Layout::Arrange(brief, Shape(ShapeFor(brief, attempt), brief.chipsRise), patterns_, random);
    if (!layout) return std::nullopt;
    // The layout, the colours and the bonus draw from one random source in this order; changing
    // the order would change the composed levels.
    return Draft{.brief = brief,
                 .layout = std::move(*layout),
                 .colors = ShuffledColors(random),
                 .bonus = ChooseBonus(brief, random),
                 .moves = kLongestMoves};
}

const Drawing& Composer::ShapeFor(const Brief& brief, int attempt) const {
    std::vector<const Drawing*> choices;
    for (const Drawing& shape : shapes_) {
        // A shape named in the brief overrides the family.
        if (brief.shape.empty() ? shape.family == brief.family : shape.name == brief.shape) choices.push_back(&shape);
    }
    if (choices.empty()) throw Failure("there is no shape for level {}", brief.number);

    const int turn = brief.seed + attempt / kAttemptsPerShape;
    // With 8 choices, level 5 and seed 0, attempts 0 to 2 take choice 185 % 8 = 1, and attempts 3
    // to 5 take 196 % 8 = 4.
    return *choices[(brief.number * kShapeStrideOfLevels + turn * kShapeStrideOfAttempts) % choices.size()];
}

}  // namespace lark::tool
