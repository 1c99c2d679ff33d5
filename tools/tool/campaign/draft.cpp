/*
 * Turns a composed level into the XML text of its level file. ToText works out the attributes of
 * the outer tag, Goals, Extensions and SlotsElement write the parts inside it, and
 * LevelFromDrawing takes the whole. The pieces are already laid at this point: goals count what
 * lies in the layout's figures and combine it with the draft's weight and moves, so both must be
 * set before ToText is called.
 */
#include "tool/campaign/draft.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "tool/campaign/draft_board.h"
#include "tool/level_drawing.h"

namespace lark::tool {
namespace {

using Asks = Motif::Asks;

constexpr float kGrowthPerWeight = 1.25f;
/// Larger amounts are rounded to fives.
constexpr int kLargestOddAmount = 12;
constexpr int kCountersOnPanel = 3;
/// Until the level has been played.
constexpr int kThirdStarScore = 160;

constexpr std::string_view kChuteLegend = R"(  <legend>
    <c symbol="CHUTE" name="GeneratorExtended" type="2">
      <p name="chip"><![CDATA[<c name="SimpleChip" type="0"><p name="_weight" value="3"/></c>]]></p>
      <p name="stone"><![CDATA[<c name="StoneChip" type="0"><p name="_weight" value="2"/></c>]]></p>
    </c>
  </legend>
)";

std::string Parameter(std::string_view name, int value) {
    return fmt::format(R"(<param name="{}" value="{}"/>)", name, value);
}

std::string ColorParameters(const Draft& draft, int amount) {
    const auto goals = std::ranges::count_if(draft.brief.motifs, [](const Motif* each) { return !each->goal.empty(); });
    // The colours share the panel with the other goals. `goals` includes this one, hence the + 1:
    // with two goals, 3 + 1 - 2 = 2 colours are asked for, and these and the other goal make three
    // counters. At least one colour is left, however many goals there are.
    const int colors = std::max(kCountersOnPanel + 1 - static_cast<int>(goals), 1);
    std::string text = Parameter("count", colors);
    for (int color = 0; color < colors; ++color) text += Parameter(fmt::format("count_{}", color), amount);
    return text;
}

std::string GoalParameters(const Draft& draft, const Layout::Figure& figure) {
    const int amount = figure.motif->amount;
    const int laid = figure.CountPieces();
    switch (figure.motif->asks) {
        case Asks::Nothing:
        case Asks::Score: return "";
        case Asks::Laid: return Parameter("count", laid);
        // Never fewer than were laid: at weight -2 an amount of 30 comes down to 20, but 24 laid
        // pieces keep the goal at 24.
        case Asks::Amount: return Parameter("count", std::max(draft.Weighed(amount), laid));
        case Asks::Colors: return ColorParameters(draft, draft.Weighed(amount));
        case Asks::Delivery: return Parameter("target", laid);
        case Asks::Windfall:
            // The target is at least one more than what is laid, so the generators have to supply
            // some.
            return Parameter("target", std::max(draft.Weighed(amount), laid + 1)) + Parameter("active", laid);
        // Only a light level changes the amount: 1 becomes 3 at weight -2, and stays 1 from weight
        // 0 up.
        case Asks::Flood: return Parameter("count", amount + std::max(-draft.weight, 0));
        // Rounded up to a multiple of 30: 6 for each of 26 moves is 156, which becomes 180, while
        // 25 moves give exactly 150.
        case Asks::Time: return Parameter("timer", (amount * draft.moves + 29) / 30 * 30);
    }
    return "";
}

std::string Goals(const Draft& draft) {
    std::string text;
    for (const Layout::Figure& figure : draft.layout.figures) {
        if (figure.motif->goal.empty()) continue;
        const std::string parameters = GoalParameters(draft, figure);
        text += fmt::format("    <goal type=\"{}\"{}\n", figure.motif->goal,
                            parameters.empty() ? "/>" : fmt::format(">{}</goal>", parameters));
    }
    return text;
}

std::string Extensions(const Shape& shape) {
    const auto drawn = [](std::string_view type, const std::string& rows) {
        return fmt::format("  <extensions>\n    <exten type=\"{}\">\n{}    </exten>\n  </extensions>\n", type, rows);
    };
    if (shape.HasAnyOf(Shape::kWalls)) return drawn("Wall", DrawSigns(shape));
    if (shape.HasAnyOf(Shape::kArrows)) return drawn("AntiGravitation", DrawSigns(shape));
    return "  <extensions/>\n";
}

/// "The teapot: glass (heart), colours".
std::string Note(const Layout& layout) {
    std::vector<std::string> parts;
    for (const Layout::Figure& figure : layout.figures) {
        parts.emplace_back(figure.motif->word);
        if (!figure.pattern.empty()) parts.back() += fmt::format(" ({})", figure.pattern);
    }
    return fmt::format("The {}: {}", layout.shape.name, fmt::join(parts, ", "));
}

}  // namespace

int Draft::colorCount() const {
    // From 4 to 6. `colors` must hold at least this many, since ToText reads that far into it.
    return (brief.rule == Brief::kSwapRule ? 5 : 4) + (weight == kHeaviest ? 1 : 0);
}

int Draft::Weighed(int amount) const {
    // Each step of weight is a factor of 1.25. At weight 3, 30 grows to 58.6, is rounded to 59 and
    // comes out as 60; at weight -2 it shrinks to 19.2 and comes out as 20. Results up to 12 are
    // kept as they are, but 13 becomes 15.
    const int weighed = static_cast<int>(std::lround(amount * std::pow(kGrowthPerWeight, weight)));
    return weighed > kLargestOddAmount ? (weighed + 2) / 5 * 5 : weighed;
}

std::string Draft::ToText() const {
    const Shape& shape = layout.shape;
    const auto score = std::ranges::find(brief.motifs, Asks::Score, &Motif::asks);
    const int thirdStar = score != brief.motifs.end() ? Weighed((*score)->amount) : kThirdStarScore;
    const bool slides = layout.HasBlocks() || shape.HasAnyOf("_L");
    const bool hasChutes = std::ranges::count(brief.motifs, "CHUTE", &Motif::generator) > 0;

    // The stars stand at a third, two thirds and the whole of the top score, rounded down: 160
    // gives 53, 106 and 160.
    return LevelFromDrawing(fmt::format(
        R"xml(<level number="{}" path="{}"
       type="{}" bonus="{}"{} size="({}, {})" deep="{:d}" deepHeight="{}"
       color="{}" r_colors="0" mask="{}" moves="{}" star1="{}" star2="{}" star3="{}">
  <parameters/>
  <goals>
{}  </goals>
{}{}{}</level>
)xml",
        brief.number, Note(layout), brief.rule, bonus, slides ? " physic=\"Realistic\"" : "", shape.width(),
        shape.rowsInView(), shape.IsDeep(), shape.height(), colorCount(),
        fmt::join(colors.begin(), colors.begin() + colorCount(), ","), moves, thirdStar / 3, thirdStar * 2 / 3,
        thirdStar, Goals(*this), Extensions(shape), hasChutes ? kChuteLegend : "", SlotsElement(*this)));
}

}  // namespace lark::tool
