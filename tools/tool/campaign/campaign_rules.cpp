/*
 * Checks a sequence of levels for faults that show only when they are seen together: repeated
 * boards, repeated goals, and features brought in badly. The helpers reduce each level to sets of
 * names, and the checks compare those sets and append a sentence for each problem. The order of
 * the vector is taken as the order of play.
 */
#include "tool/campaign/campaign_rules.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "match3/session/flow/level_rule.h"
#include "match3/session/goals/level_goal.h"

namespace lark::tool {
namespace {

using Levels = std::vector<LevelDesign>;
using Names = std::set<std::string>;
using Problems = std::vector<std::string>;

constexpr std::string_view kDialogue = "Dialogue";
constexpr int kLongestWaitForNews = 10;
/// Their tutorials point at the boosters, which a dialogue hides.
constexpr int kBoosterLevels[] = {8, 16, 21, 30, 44, 65, 79, 88};

// A goal without a prefab has no name and is left out.
Names GoalsOf(const LevelDesign& level) {
    Names names;
    for (const LevelGoalInfo& goal : level.goals) {
        if (goal.prefab) names.insert(goal.prefab->object().name);
    }
    return names;
}

Names ExtensionsOf(const LevelDesign& level) {
    Names names;
    for (const auto& extension : level.extensions) {
        if (extension.prefab) names.insert(extension.prefab->object().name);
    }
    return names;
}

bool HasDialogue(const LevelDesign& level) {
    return ExtensionsOf(level).contains(std::string(kDialogue));
}

/// Every cell, with the names of its pieces. Colours and layers make no new level.
std::map<int2, Names> BoardOf(const LevelDesign& level) {
    std::map<int2, Names> board;
    for (const SlotSettings& slot : level.slots) {
        // Creates the cell even if the slot holds no pieces, so the outline of the board counts in
        // a comparison too.
        Names& pieces = board[slot.position];
        for (const SlotContent& piece : slot.content) pieces.insert(piece.name);
    }
    // A big object adds its name only to the cell at its position, beside any pieces already
    // there.
    for (const BigObjectSettings& big : *level.bigObjects) board[big.position].insert(big.content.name);
    return board;
}

/// All that a player must be told about: the rule, goals, extensions and pieces.
Names FeaturesOf(const LevelDesign& level) {
    Names names = GoalsOf(level);
    names.merge(ExtensionsOf(level));
    // `merge` moves names out of the board's sets, which is harmless because `BoardOf` has built
    // this map for the loop alone.
    for (auto& [cell, pieces] : BoardOf(level)) names.merge(pieces);
    if (level.type) names.insert(level.type->object().name);
    if (level.deep) names.insert("a deep board");
    // A dialogue is the means of presenting news, so it must not count as a feature that needs
    // presenting.
    names.erase(std::string(kDialogue));
    return names;
}

void FindTwins(const Levels& levels, Problems& problems) {
    std::map<std::pair<std::map<int2, Names>, Names>, int> seen;
    for (const LevelDesign& level : levels) {
        // `emplace` keeps the entry that is already there. If levels 4, 9 and 12 are alike, 9 and
        // 12 are both reported as twins of 4.
        if (const auto [twin, isNew] = seen.emplace(std::pair(BoardOf(level), GoalsOf(level)), level.number); !isNew) {
            problems.push_back(fmt::format("level {} is the twin of level {}", level.number, twin->second));
        }
    }
}

void FindMonotony(const Levels& levels, Problems& problems) {
    // Starts at the third entry, as each level is compared with the two before it. Neighbours are
    // taken by position in the vector, so gaps in the level numbers don't matter.
    for (size_t i = 2; i < levels.size(); ++i) {
        for (const std::string& goal : GoalsOf(levels[i])) {
            if (!GoalsOf(levels[i - 1]).contains(goal) || !GoalsOf(levels[i - 2]).contains(goal)) continue;
            problems.push_back(fmt::format("level {} is the third in a row with {}", levels[i].number, goal));
        }
    }
}

void CheckIntroductions(const Levels& levels, Problems& problems) {
    std::map<std::string, int> uses;
    int lastNews = 0;
    for (const LevelDesign& level : levels) {
        for (const std::string& feature : FeaturesOf(level)) {
            // The features are a set, so this counts levels and not pieces. Only the first level
            // with a feature gets past this line.
            if (++uses[feature] > 1) continue;
            if (!HasDialogue(level)) {
                problems.push_back(fmt::format("level {} brings in {} without a dialogue", level.number, feature));
            }
            // After a dialogue at level 12, a new feature at level 22 is in time and one at 23 is
            // reported. `lastNews` changes only after this loop, so a level's own dialogue does
            // not hide the wait before it.
            if (level.number - lastNews > kLongestWaitForNews) {
                problems.push_back(fmt::format("nothing is new for too long before level {}", level.number));
            }
        }
        // Some news, such as a bend, is a new use of something known.
        if (HasDialogue(level)) lastNews = level.number;
    }
    // Must follow the pass over all the levels, when the counts are final.
    for (const auto& [feature, count] : uses) {
        if (count == 1) problems.push_back(fmt::format("{} is never used again", feature));
    }
}

void CheckBoosterLevels(const Levels& levels, Problems& problems) {
    for (const LevelDesign& level : levels) {
        if (std::ranges::count(kBoosterLevels, level.number) == 0 || !HasDialogue(level)) continue;
        problems.push_back(fmt::format("level {} has a dialogue as well as a booster's tutorial", level.number));
    }
}

}  // namespace

std::vector<std::string> FindCampaignProblems(const std::vector<LevelDesign>& levels) {
    Problems problems;
    // The checks share one signature and run in this order, which is also the order of the
    // problems in the result.
    for (const auto check : {FindTwins, FindMonotony, CheckIntroductions, CheckBoosterLevels}) check(levels, problems);
    return problems;
}

}  // namespace lark::tool
