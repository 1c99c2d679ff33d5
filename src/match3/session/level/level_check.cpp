#include "match3/session/level/level_check.h"

#include <set>

#include <fmt/core.h>

#include "core/content.h"
#include "match3/pieces/chips/chip.h"
#include "match3/pieces/content/big_object.h"
#include "match3/pieces/content/block.h"
#include "match3/pieces/modifiers/teleport.h"
#include "match3/session/board/slot_generator_extended.h"
#include "match3/session/bonuses/complete_bonus.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/level/chip_routes.h"

namespace lark {
namespace {

/// With one colour every refill would match again, for ever.
constexpr int kFewestColors = 2;

class LevelCheck {
public:
    explicit LevelCheck(const LevelDesign& level) : level_(level) {}

    std::vector<LevelProblem> Run() && {
        CheckTemplates();
        CheckFigures();
        CheckColors();
        for (const SlotSettings& slot : level_.slots) CheckCell(slot);
        for (const BigObjectSettings& big : level_.bigObjects) CheckBigObject(big);
        if (const auto cell = FindEndlessFall(level_)) Refuse("chips fall in a circle through {}", cell->ToString());
        return std::move(problems_);
    }

private:
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        problems_.push_back({fmt::format(format, std::forward<Args>(args)...)});
    }

    template <class... Args>
    void Refuse(fmt::format_string<Args...> format, Args&&... args) {
        Note(format, std::forward<Args>(args)...);
        problems_.back().isFatal = true;
    }

    void CheckTemplates() {
        for (const std::string& name : level_.unknownNames) Note("'{}' is no template of the kind wanted", name);
        if (!level_.type) Refuse("it has no known rule");
        if (level_.goals.empty()) Note("it has no goal");
        for (const LevelGoalInfo& goal : level_.goals) {
            if (!goal.prefab) {
                Refuse("one of its goals is unknown");
            } else if (const std::string reason = goal.prefab->FindProblem(level_, goal); !reason.empty()) {
                Refuse("{} {}", goal.prefab->object().name, reason);
            }
        }
        if (level_.bonus) CheckSuitsRule(*level_.bonus);
    }

    void CheckSuitsRule(const ILiveContent& prefab) {
        const auto* exclusive = prefab.As<ILevelRuleExclusive>();
        if (exclusive && level_.type && !exclusive->IsCompatibleWith(*level_.type)) {
            Refuse("{} does not suit its rule", prefab.object().name);
        }
    }

    void CheckFigures() {
        const auto [shorter, longer] = std::minmax({level_.width(), level_.height()});
        if (shorter < LevelDesign::minSize || longer > LevelDesign::maxSize) {
            Note("its sides must be {} to {} cells", LevelDesign::minSize, LevelDesign::maxSize);
        }
        if (level_.deep && level_.deepHeight < level_.height()) Refuse("deepHeight is less than its height");
        if (level_.deep && level_.deepHeight > LevelDesign::maxDeepHeight) {
            Note("deepHeight is over {}", LevelDesign::maxDeepHeight);
        }
        if (level_.slots.empty()) Refuse("it has no cell");
        if (level_.movesCount < 1) Note("it grants no move");
        if (level_.firstStarScore < 1 || level_.secondStarScore <= level_.firstStarScore ||
            level_.thirdStarScore <= level_.secondStarScore) {
            Note("its star scores must be above 0 and ascend");
        }
    }

    void CheckColors() {
        const auto most = std::ssize(ItemColorUtils::physiscalColors);
        if (level_.colorCount < kFewestColors || level_.colorCount > most) {
            Refuse("it must have {} to {} colours", kFewestColors, most);
        }
        if (level_.randomizeColors || level_.mask.empty()) return;

        if (std::ssize(level_.mask) < level_.colorCount || std::ssize(level_.mask) > most) {
            Refuse("its mask must list {} to {} colours", level_.colorCount, most);
        }
        for (const ItemColor color : level_.mask) {
            const bool isRepeated = !ItemColorUtils::IsUnknown(color) && std::ranges::count(level_.mask, color) > 1;
            if (EnumName(color).empty() || !ItemColorUtils::IsColored(color) || isRepeated) {
                return Refuse("its mask must list different colours");
            }
        }
    }

    void CheckCell(const SlotSettings& slot) {
        if (!level_.area().IsItInclude(slot.position)) Refuse("the cell {} is off the board", slot.position.ToString());
        if (CountCellsAt(slot.position) > 1) Refuse("the cell {} is given twice", slot.position.ToString());
        for (const SlotContent& content : slot.content) CheckSmallPiece(content, slot.position);
    }

    void CheckBigObject(const BigObjectSettings& big) {
        CheckPiece(big.content, big.position);
        const ISlotContent* prefab = Content::GetPrefab<ISlotContent>(big.content.name);
        if (!prefab) return;

        const std::string piece = fmt::format("{} at {}", big.content.name, big.position.ToString());
        if (!prefab->Is<IBigObject>()) return Refuse("{} is no big object", piece);
        for (const int2 offset : prefab->As<IBigObject>()->Shape()) {
            const int2 cell = big.position + offset;
            if (CountCellsAt(cell) == 0) return Refuse("{} stands on a hole", piece);
            if (prefab->Is<IBlock>() && !blocked_.insert(cell).second) return Refuse("{} overlaps a block", piece);
        }
    }

    void CheckSmallPiece(const SlotContent& content, int2 position) {
        CheckPiece(content, position);
        const ISlotContent* prefab = Content::GetPrefab<ISlotContent>(content.name);
        if (!prefab) return;

        if (prefab->Is<IBigObject>()) {
            Refuse("{} at {} must be listed as a big object", content.name, position.ToString());
        } else if (prefab->Is<IBlock>() && !blocked_.insert(position).second) {
            Refuse("{} at {} overlaps a block", content.name, position.ToString());
        }
    }

    void CheckPiece(const SlotContent& content, int2 position) {
        const auto piece = [&] { return fmt::format("{} at {}", content.name, position.ToString()); };
        const ISlotContent* prefab = Content::GetPrefab<ISlotContent>(content.name);
        if (!prefab) return Note("{} is no piece", piece());

        CheckSuitsRule(*prefab);
        if (!HasGoalFor(*prefab)) Note("{} serves none of its goals", piece());
        if (prefab->Is<Teleport>() && CountCellsAt(content[Teleport::kTarget].Coordinate) == 0) {
            Note("{} leads to no cell", piece());
        }
        if (prefab->Is<SlotGeneratorExtended>()) CheckCases(content, position);
        if (const auto type = SlotContent::GetContentType(*prefab); type != content.type) {
            Note("{} must have type=\"{}\"", piece(), static_cast<int>(type));
        }
        if (const ILayered* layered = prefab->layered(); layered && content.HasParameter("layer")) {
            const int layers = content["layer"].Int();
            const int most = layered->GetLayerCount();
            if (layers < 1 || layers > most) Refuse("{} must have 1 to {} layers", piece(), most);
        }
        const ItemColor color = content["color"].ItemColor;
        if (EnumName(color).empty()) {
            Refuse("{} has no known colour", piece());
        } else if (ItemColorUtils::IsPhysicalColor(color) && static_cast<int>(color) >= level_.colorCount) {
            Note("{} has a colour that is not in play", piece());
        }
    }

    bool HasGoalFor(const ISlotContent& prefab) const {
        const auto* exclusive = prefab.As<IGoalExclusive>();
        return !exclusive || std::ranges::any_of(level_.goals, [&](const LevelGoalInfo& goal) {
            return goal.prefab && exclusive->IsCompatibleWithGoal(*goal.prefab);
        });
    }

    void CheckCases(const SlotContent& generator, int2 position) {
        for (const LevelParameter& parameter : generator.parameters) {
            if (parameter.Text.empty()) continue;
            try {
                const SlotContent made = SlotContent::Parse(parameter.Text);
                if (!Content::GetPrefab<IChip>(made.name)) throw LevelError(made.name + " is no chip");
                CheckPiece(made, position);
            } catch (const LevelError& error) {
                Refuse("{} of the generator at {}: {}", parameter.name, position.ToString(), error.what());
            }
        }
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
        if (problem.isFatal) throw LevelError(problem.reason);
    }
}

}  // namespace lark
