#include "match3/session/level/level_check.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/collections.h"
#include "core/content.h"
#include "engine/scene/markup.h"
#include "match3/pieces/blocks/layer_object_block.h"
#include "match3/pieces/chips/chip.h"
#include "match3/pieces/chips/ingredient_chip.h"
#include "match3/pieces/content/big_object.h"
#include "match3/pieces/content/block.h"
#include "match3/pieces/modifiers/gummy_bear.h"
#include "match3/pieces/modifiers/ingredient_holder.h"
#include "match3/pieces/modifiers/teleport.h"
#include "match3/session/board/slot_generator.h"
#include "match3/session/board/slot_generator_extended.h"
#include "match3/session/bonuses/complete_bonus.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/goals/collection_goal.h"
#include "match3/session/goals/color_collection_goal.h"
#include "match3/session/goals/flood_goal.h"
#include "match3/session/goals/gummy_bear_goal.h"
#include "match3/session/goals/ingredients_goal.h"
#include "match3/session/goals/timer_goal.h"
#include "match3/session/level/chip_routes.h"

namespace lark {
namespace {

/// With one colour every refill would match again, for ever.
constexpr int kFewestColors = 2;

// The parameters of the goals.
constexpr const char* kCount = "count";
constexpr const char* kTimer = "timer";
constexpr const char* kTarget = "target";
constexpr const char* kActive = "active";

class LevelCheck {
public:
    explicit LevelCheck(const LevelDesign& level) : level_(level) {}

    std::vector<LevelProblem> Run() && {
        // The colours first: the goals are judged by them.
        CheckColors();
        CheckTemplates();
        CheckFigures();
        for (const SlotSettings& slot : level_.slots) CheckCell(slot);
        for (const BigObjectSettings& big : *level_.bigObjects) CheckBigObject(big);
        // The falls are followed from cell to cell of the board, which a cell off it would leave for good.
        const auto onBoard = [&](const SlotSettings& slot) { return level_.area().IsItInclude(slot.position); };
        if (!std::ranges::all_of(level_.slots, onBoard)) return std::move(problems_);
        // Chips that fall in a circle with no generator on it never come to rest, and the board never waits for a move
        // again. A generator fills the gap that goes round, and the circle comes to rest full.
        if (const auto cell = FindEndlessFall(level_)) {
            Refuse(LineOfCell(*cell), "chips fall in a circle through {}", cell->ToString());
        }
        return std::move(problems_);
    }

private:
    /// What is wrong, with the line of the file that says it.
    template <class... Args>
    void Note(int line, fmt::format_string<Args...> format, Args&&... args) {
        problems_.push_back({.reason = fmt::format(format, std::forward<Args>(args)...), .line = line});
    }

    template <class... Args>
    void Refuse(int line, fmt::format_string<Args...> format, Args&&... args) {
        Note(line, format, std::forward<Args>(args)...);
        problems_.back().isFatal = true;
    }

    int LineOfCell(int2 position) const {
        const auto found = std::ranges::find(level_.slots, position, &SlotSettings::position);
        return found != level_.slots.end() ? found->line : level_.line;
    }

    void CheckTemplates() {
        for (const auto& [name, line] : level_.unknownNames) Note(line, "'{}' is no template of the kind wanted", name);
        // With no rule nothing runs the level: the game crashed as it started.
        if (!level_.type) Refuse(level_.LineOf("type"), "it has no known rule: type=\"{}\"", level_.typeName);
        // With nothing to reach, a level is won at once.
        if (level_.goals.empty()) Note(level_.line, "it has no goal");
        for (const LevelGoalInfo& goal : level_.goals) {
            if (!goal.prefab) {
                // A goal that is not there crashed the game as the level started.
                Refuse(goal.line, "its goal '{}' is unknown", goal.name);
            } else {
                CheckGoal(goal);
            }
        }
        if (level_.bonus) CheckSuitsRule(*level_.bonus, level_.LineOf("bonus"), /*isFatal=*/true);
    }

    /// What a goal asks for, judged by its kind. The game plays a goal that asks for nothing, or for what the level
    /// cannot give, as the goal says; only colours beyond those in play would stop it.
    void CheckGoal(const LevelGoalInfo& goal) {
        const ILevelGoal& prefab = *goal.prefab;
        const std::string& name = prefab.object().name;
        if (prefab.Is<ColorCollectionGoal>()) {
            CheckColorsAsked(goal, name);
        } else if (const auto* collection = prefab.As<CollectionGoal>()) {
            const int asked = collection->toDestroyAllTargets ? CountCellsNaming(collection->target->object().name)
                                                              : goal[kCount].Int();
            if (asked < 1) Note(goal.line, "{} asks for nothing", name);
        } else if (prefab.Is<FloodGoal>()) {
            const int start = goal[kCount].Int();
            if (start < 0 || start >= level_.area().size.y) {
                Note(goal.line, "{} must start on the board, below its top", name);
            }
        } else if (prefab.Is<GummyBearGoal>()) {
            if (!Utils::Contains(*level_.bigObjects, [](const BigObjectSettings& big) {
                    return Content::GetPrefab<GummyBear>(big.content.name) != nullptr;
                })) {
                Note(goal.line, "{} has no bear to find", name);
            }
        } else if (prefab.Is<DeliveryGoal>()) {
            CheckIngredients(goal, name);
        } else if (prefab.Is<TimerGoal>() && goal[kTimer].Int() < 1) {
            Note(goal.line, "{} grants no time", name);
        }
    }

    void CheckColorsAsked(const LevelGoalInfo& goal, const std::string& name) {
        const auto lineOf = [&](const LevelParameter& parameter) {
            return parameter.line ? parameter.line : goal.line;
        };
        const LevelParameter& count = goal[kCount];
        // A colour beyond those in play has none in the mask to be shown as: the goal would stop the game at its start.
        if (count.Int() > level_.colorCount) {
            return Refuse(goal.line, "{} asks for more colours than are in play", name);
        }
        if (count.Int() < 1) return Note(lineOf(count), "{} asks for nothing: {}=\"{}\"", name, kCount, count.Int());
        int total = 0;
        for (int i = 0; i < count.Int(); ++i) {
            const std::string key = fmt::format("{}_{}", kCount, i);
            const LevelParameter& asked = goal[key];
            if (asked.Int() < 0) {
                return Note(lineOf(asked), "{} asks for fewer than none: {}=\"{}\"", name, key, asked.Int());
            }
            total += std::min(asked.Int(), 1);
        }
        if (total > 0) return;
        const std::string asked = count.Int() == 1 ? fmt::format("{}_0 is", kCount)
                                                   : fmt::format("{0}_0 to {0}_{1} are", kCount, count.Int() - 1);
        Note(goal.line, "{} asks for nothing: {} 0 or missing", name, asked);
    }

    void CheckIngredients(const LevelGoalInfo& goal, const std::string& name) {
        const int asked = goal[kTarget].Int();
        if (asked < 1) return Note(goal.line, "{} asks for nothing", name);
        if (CountCellsWith<IngredientHolder>() == 0) return Note(goal.line, "{} has no holder", name);

        const bool isGenerated = goal.prefab->Is<IngredientsGoal>() && goal[kActive].Int() > 0 &&
                                 Utils::Contains(level_.slots, &IngredientChip::IsTagVisible);
        const bool mayBeSupplied = isGenerated || CountCellsWith<SlotGeneratorExtended>() > 0;
        if (!mayBeSupplied && CountCellsWith<IngredientChip>() < asked) {
            Note(goal.line, "{} asks for more ingredients than the level supplies", name);
        }
    }

    template <class Piece>
    ptrdiff_t CountCellsWith() const {
        const auto isPiece = [](const SlotContent& content) {
            return Content::GetPrefab<Piece>(content.name) != nullptr;
        };
        return Utils::Count(level_.slots,
                            [&](const SlotSettings& slot) { return Utils::Contains(slot.content, isPiece); });
    }

    ptrdiff_t CountCellsNaming(const std::string& piece) const {
        return Utils::Count(level_.slots, [&](const SlotSettings& slot) { return slot.HasContent(piece); });
    }

    /// A bonus its rule does not take sticks at the end of the level; a piece is played all the same.
    void CheckSuitsRule(const ILiveContent& prefab, int line, bool isFatal = false) {
        const auto* exclusive = prefab.As<ILevelRuleExclusive>();
        if (exclusive && level_.type && !exclusive->IsCompatibleWith(*level_.type)) {
            Note(line, "{} does not suit its rule {}", prefab.object().name, level_.typeName);
            problems_.back().isFatal = isFatal;
        }
    }

    void CheckFigures() {
        const auto [shorter, longer] = std::minmax({level_.width(), level_.height()});
        if (shorter < LevelDesign::minSize || longer > LevelDesign::maxSize) {
            Note(level_.LineOf("size"), "its sides must be {} to {} cells, not size=\"{}\"", LevelDesign::minSize,
                 LevelDesign::maxSize, level_.fieldSize.ToString());
        }
        // A deep board lower than the rows in sight crashed the game as the level started.
        if (level_.deep && level_.deepHeight < level_.height())
            Refuse(level_.LineOf("deepHeight"), "deepHeight=\"{}\" is less than its height", level_.deepHeight);
        if (level_.deep && level_.deepHeight > LevelDesign::maxDeepHeight) {
            Note(level_.LineOf("deepHeight"), "deepHeight=\"{}\" is over {}", level_.deepHeight,
                 LevelDesign::maxDeepHeight);
        }
        // With no cell there is no move: the level was lost at once with every move left, and burnt a life.
        if (level_.slots.empty()) Refuse(level_.line, "it has no cell");
        // Nor is there one with every cell off the board that its size gives.
        const auto onBoard = [&](const SlotSettings& slot) { return level_.area().IsItInclude(slot.position); };
        if (!level_.slots.empty() && std::ranges::none_of(level_.slots, onBoard)) {
            Refuse(level_.LineOf("size"), "none of its cells is on its board: size=\"{}\"",
                   level_.fieldSize.ToString());
        }
        if (!level_.slots.empty() && !HasKnownPiece()) Note(level_.line, "none of its cells holds a known piece");
        if (level_.movesCount < 1) Note(level_.LineOf("moves"), "it grants no move: moves=\"{}\"", level_.movesCount);
        if (level_.firstStarScore < 1 || level_.secondStarScore <= level_.firstStarScore ||
            level_.thirdStarScore <= level_.secondStarScore) {
            Note(level_.LineOf("star1"), "its star scores must be above 0 and ascend: {}, {}, {}",
                 level_.firstStarScore, level_.secondStarScore, level_.thirdStarScore);
        }
    }

    void CheckColors() {
        const auto most = std::ssize(ItemColorUtils::physiscalColors);
        // None, or more colours than there are, crashed the game as the level started; one matched for ever.
        if (level_.colorCount < kFewestColors || level_.colorCount > most) {
            Refuse(level_.LineOf("color"), "it must have {} to {} colours, not color=\"{}\"", kFewestColors, most,
                   level_.colorCount);
        }
        if (level_.randomizeColors || level_.mask->empty()) return;

        // A colour in play beyond the mask has none to be shown as: the game crashed as the level started. Colours
        // listed past those in play are never shown.
        if (std::ssize(*level_.mask) < level_.colorCount) {
            Refuse(level_.LineOf("mask"), "its mask must list {} to {} colours: mask=\"{}\"", level_.colorCount, most,
                   MaskText());
        } else if (std::ssize(*level_.mask) > most) {
            Note(level_.LineOf("mask"), "its mask must list {} to {} colours: mask=\"{}\"", level_.colorCount, most,
                 MaskText());
        }
        for (const ItemColor color : *level_.mask) {
            const bool isRepeated = !ItemColorUtils::IsUnknown(color) && std::ranges::count(*level_.mask, color) > 1;
            if (EnumName(color).empty() || !ItemColorUtils::IsColored(color)) {
                return Note(level_.LineOf("mask"), "its mask names a colour that is none: mask=\"{}\"", MaskText());
            }
            if (isRepeated) {
                return Note(level_.LineOf("mask"), "its mask must list different colours: mask=\"{}\"", MaskText());
            }
        }
    }

    void CheckCell(const SlotSettings& slot) {
        if (!level_.area().IsItInclude(slot.position)) {
            Note(slot.line, "the cell {} is off the board", slot.position.ToString());
        }
        if (CountCellsAt(slot.position) > 1) Note(slot.line, "the cell {} is given twice", slot.position.ToString());
        for (const SlotContent& content : slot.content) CheckSmallPiece(content, slot.position);
    }

    void CheckBigObject(const BigObjectSettings& big) {
        CheckPiece(big.content, big.position);
        const ISlotContent* prefab = Content::GetPrefab<ISlotContent>(big.content.name);
        if (!prefab) return;

        // A big piece that is none, or that stands on a hole, stops the board halfway built: the level sticks.
        const std::string piece = fmt::format("{} at {}", big.content.name, big.position.ToString());
        if (!prefab->Is<IBigObject>()) return Refuse(big.content.line, "{} is no big object", piece);
        for (const int2 offset : prefab->As<IBigObject>()->Shape()) {
            const int2 cell = big.position + offset;
            if (CountCellsAt(cell) == 0) return Refuse(big.content.line, "{} stands on a hole", piece);
            if (prefab->Is<IBlock>() && !blocked_.insert(cell).second)
                return Note(big.content.line, "{} overlaps a block", piece);
        }
    }

    void CheckSmallPiece(const SlotContent& content, int2 position) {
        CheckPiece(content, position);
        const ISlotContent* prefab = Content::GetPrefab<ISlotContent>(content.name);
        if (!prefab) return;

        if (prefab->Is<IBigObject>()) {
            Note(content.line, "{} at {} must be listed as a big object", content.name, position.ToString());
        } else if (prefab->Is<IBlock>() && !blocked_.insert(position).second) {
            Note(content.line, "{} at {} overlaps a block", content.name, position.ToString());
        }
    }

    void CheckPiece(const SlotContent& content, int2 position) {
        const auto piece = [&] { return fmt::format("{} at {}", content.name, position.ToString()); };
        const ISlotContent* prefab = Content::GetPrefab<ISlotContent>(content.name);
        if (!prefab) return Note(content.line, "{} is no piece", piece());

        CheckSuitsRule(*prefab, content.line);
        if (!HasGoalFor(*prefab)) Note(content.line, "{} serves none of its goals", piece());
        if (prefab->Is<Teleport>() && CountCellsAt(content[Teleport::kTarget].Coordinate) == 0) {
            Note(content.line, "{} leads to no cell", piece());
        }
        if (prefab->Is<SlotGeneratorExtended>()) CheckCases(content, position);
        if (const auto type = SlotContent::GetContentType(*prefab); type != content.type) {
            Note(content.line, "{} must have type=\"{}\"", piece(), static_cast<int>(type));
        }
        if (const ILayered* layered = prefab->layered(); layered && content.HasParameter("layer")) {
            const int layers = content["layer"].Int();
            const int most = layered->GetLayerCount();
            // A piece plays the layers it is given: one with more than it shows looks as thick as it can, and one
            // with none goes at its first hit. Only a block that keeps a piece for each layer, given fewer than none,
            // would take away pieces below its first, and crash.
            const auto* pieces = prefab->As<LayerObjectBlock>();
            const bool isPlayed = layers >= 0 || !pieces || pieces->KeepsAllPieces();
            if ((layers < 1 || layers > most) && isPlayed) {
                Note(content.line, "{} must have 1 to {} layers", piece(), most);
            } else if (layers < 1 || layers > most) {
                Refuse(content.line, "{} must have 1 to {} layers", piece(), most);
            }
        }
        const ItemColor color = content["color"].ItemColor;
        // A colour that is none keeps the template's picture, and matches only its own kind.
        if (EnumName(color).empty()) {
            Note(content.line, "{} has no known colour", piece());
        } else if (ItemColorUtils::IsPhysicalColor(color) && static_cast<int>(color) >= level_.colorCount) {
            Note(content.line, "{} has a colour that is not in play", piece());
        }
    }

    bool HasKnownPiece() const {
        const auto isKnown = [](const SlotContent& content) {
            return Content::GetPrefab<ISlotContent>(content.name) != nullptr;
        };
        return Utils::Contains(*level_.bigObjects,
                               [&](const BigObjectSettings& big) { return isKnown(big.content); }) ||
               Utils::Contains(level_.slots,
                               [&](const SlotSettings& slot) { return Utils::Contains(slot.content, isKnown); });
    }

    bool HasGoalFor(const ISlotContent& prefab) const {
        const auto* exclusive = prefab.As<IGoalExclusive>();
        return !exclusive || Utils::Contains(level_.goals, [&](const LevelGoalInfo& goal) {
            return goal.prefab && exclusive->IsCompatibleWithGoal(*goal.prefab);
        });
    }

    void CheckCases(const SlotContent& generator, int2 position) {
        for (const LevelParameter& parameter : generator.parameters) {
            if (parameter.Text.empty()) continue;
            try {
                SlotContent made = SlotContent::Parse(parameter.Text);
                made.line = generator.line;
                if (!Content::GetPrefab<IChip>(made.name)) {
                    Note(generator.line, "{} of the generator at {}: {} is no chip", parameter.name,
                         position.ToString(), made.name);
                    continue;
                }
                CheckPiece(made, position);
            } catch (const LevelError& error) {
                // A case that does not read stops the board halfway built: the level sticks.
                Refuse(generator.line, "{} of the generator at {}: {}", parameter.name, position.ToString(),
                       error.reason());
            }
        }
    }

    std::string MaskText() const {
        std::vector<int> numbers;
        for (const ItemColor color : *level_.mask) numbers.push_back(static_cast<int>(color));
        return fmt::format("{}", fmt::join(numbers, ","));
    }

    ptrdiff_t CountCellsAt(int2 position) const {
        return std::ranges::count(level_.slots, position, &SlotSettings::position);
    }

    const LevelDesign& level_;
    std::set<int2> blocked_;
    std::vector<LevelProblem> problems_;
};

}  // namespace

std::vector<LevelProblem> FindProblems(const LevelDesign& level) {
    return LevelCheck(level).Run();
}

void RequirePlayable(const LevelDesign& level) {
    for (const LevelProblem& problem : FindProblems(level)) {
        if (problem.isFatal) throw LevelError(problem.reason, problem.line, level.file);
    }
}

}  // namespace lark
