/*
 * Checks the tools that make and judge the campaign's levels. Small levels built from text are
 * held to the rules for the whole campaign, and each line of the real plan is sketched until a
 * draft has no problems. The rest covers how a board's shape is read, and how moves and star
 * scores are chosen from games that a computer player has played.
 */
#include <numeric>
#include <ranges>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/templates.h"
#include "match3/session/level/level_check.h"
#include "support/game_fixture.h"
#include "support/source_files.h"
#include "tool/campaign/campaign_rules.h"
#include "tool/campaign/composer.h"
#include "tool/campaign/difficulty.h"
#include "tool/campaign/text_file.h"
#include "tool/campaign/trial.h"
#include "tool/level_drawing.h"
#include "tool/play/level_game.h"
#include "tool/play/level_stage.h"

namespace lark::tool {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::filesystem::path kDrawings = SourcePath("tools/campaign");

class Campaign : public GameFixture {
protected:
    Campaign() { Templates::Get("level/content").Instantiate(); }

    // The levels differ in number, goal, last row and dialogue, so a test can break one rule and
    // leave the others alone.
    static LevelDesign Level(int number, std::string_view goal, std::string_view lastRow, bool hasDialogue = false) {
        return LevelDesign::Parse(tool::LevelFromDrawing(fmt::format(
            R"xml(<level number="{}" type="MatchThreeSwapRule" bonus="" size="(4, 2)" deep="0" deepHeight="2" color="4"
                         moves="9" star1="1" star2="2" star3="3" path="">
                    <parameters/><goals><goal type="{}Goal"/></goals><extensions>{}</extensions>
                    <slots>. . . .
                           {}</slots>
                  </level>)xml",
            number, goal,
            hasDialogue
                ? R"(<exten type="Dialogue"><level name="actions"><![CDATA[<a><ActionDelay>1</ActionDelay></a>]]></level></exten>)"
                : "",
            lastRow)));
    }
};

TEST_F(Campaign, IsHeldToItsRules) {
    // Each goal first appears in a level with a dialogue and is used again in the next, so this
    // list has no problem of its own.
    const std::vector<LevelDesign> sound = {Level(1, "Glass", "G . . .", true), Level(2, "Glass", ". G . ."),
                                            Level(3, "Stars", ". . . .", true), Level(4, "Stars", "G . . .")};
    EXPECT_THAT(FindCampaignProblems(sound), IsEmpty());

    const struct {
        std::vector<LevelDesign> added;
        const char* problem;
    } kCases[] = {
        {{Level(5, "Glass", "G2 r . .")}, "level 5 is the twin of level 1"},
        {{Level(5, "Stars", ". G . .")}, "level 5 is the third in a row with StarsGoal"},
        {{Level(5, "Glass", "G IC . ."), Level(6, "Glass", "G . IC .")}, "level 5 brings in Ice without a dialogue"},
        {{Level(5, "Glass", "G IC . .", true)}, "Ice is never used again"},
        {{Level(14, "Glass", "G IC . .", true), Level(15, "Glass", "G . IC .")}, "too long before level 14"},
        {{Level(8, "Glass", "G G . .", true)}, "level 8 has a dialogue as well as"},
    };
    // Each case is added to a fresh copy of the four levels and must raise exactly one problem.
    // That is why some cases bring two levels: with level 5 alone, Ice would also be reported as
    // never used again.
    for (const auto& each : kCases) {
        std::vector<LevelDesign> levels = sound;
        levels.insert(levels.end(), each.added.begin(), each.added.end());
        EXPECT_THAT(FindCampaignProblems(levels), ElementsAre(HasSubstr(each.problem)));
    }
}

TEST_F(Campaign, EveryLineOfThePlanGivesALevelThatCanBePlayed) {
    const Composer composer(kDrawings);
    for (const Brief& brief : Brief::ParseAll(ReadTextFile(kDrawings / "plan.txt"))) {
        // An attempt may give no draft at all. A draft is turned into text and parsed again, so
        // what is checked is the level as it would be read from a file.
        const auto givesLevel = [&](int attempt) {
            const std::optional<Draft> draft = composer.Sketch(brief, attempt);
            return draft && FindProblems(LevelDesign::Parse(draft->ToText())).empty();
        };
        // Attempts are made in order and stop at the first that gives a playable level; a failure
        // shows the number of the brief.
        EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, Composer::kMostAttempts), givesLevel)) << brief.number;
    }
}

TEST(Shape, KnowsWhereChipsEnterAndWhereTheyRest) {
    // The first line is the drawing's name. Rows are drawn from the top but y counts from the
    // bottom, so the two sources at y 2 are in the first row drawn. The last cell of that row is
    // no source, although nothing lies above it.
    const Shape shape(Drawing::ParseAll("bend test\n v v # a\n v # # .\n > > > A")[0], false);
    std::vector<int2> sources = shape.Cells(), ends = shape.Cells();
    std::erase_if(sources, [&](int2 cell) { return !shape.IsSource(cell); });
    std::erase_if(ends, [&](int2 cell) { return !shape.IsEnd(cell); });
    EXPECT_THAT(sources, ElementsAre(int2{0, 2}, int2{1, 2}));
    // Not one cell of this board is an end, not even in the bottom row.
    EXPECT_THAT(ends, IsEmpty());
}

TEST(Tuning, TheMovesNeededWithPlentyAreJustEnough) {
    LevelStage stage;
    LevelDesign level = LevelDesign::Parse(ReadTextFile(SourcePath("assets/Levels/012.xml")));
    constexpr uint64_t kSeed = 3;
    // One game is measured, with the seed that is used again below. The two games that follow must
    // repeat it move for move, or the count would say nothing about them.
    const int needed = MeasureMovesNeeded(stage.driver, level, kSeed, 1).front();
    ASSERT_LE(needed, kMostMoves);

    level.movesCount = needed;
    EXPECT_EQ(PlayGame(stage.driver, level, kSeed, PlayerKind::Best).result, GameRecord::Result::Win);
    // One move fewer has to lose; otherwise the measured count was more than needed.
    --level.movesCount;
    EXPECT_EQ(PlayGame(stage.driver, level, kSeed, PlayerKind::Best).result, GameRecord::Result::Lose);
}

TEST(Tuning, ChoosesMovesAndStarsFromTheGamesPlayed) {
    // With 14 moves three of the five games are won, 60 per cent, and with 20 four, 80 per cent; a
    // wish for 65 gives 14. A wish for 99 stops at 20, because 46 is over the limit of 45.
    EXPECT_EQ(ChooseMoves({10, 14, 14, 20, 46}, 65, 45), 14);
    EXPECT_EQ(ChooseMoves({10, 14, 14, 20, 46}, 99, 45), 20);

    std::vector<int> scores(100);
    std::iota(scores.begin(), scores.end(), 100);
    const StarScores stars = StarScores::From(scores);
    // The scores run from 100 to 199: the first star lies below the lowest, and the third is
    // reached by the best 25 games, from 175 up.
    EXPECT_LT(stars.first, 100);
    EXPECT_EQ(stars.third, 175);

    // Equal scores leave no spread to divide, yet the three stars must still be above zero and
    // rise.
    const StarScores alike = StarScores::From({4, 4});
    EXPECT_TRUE(0 < alike.first && alike.first < alike.second && alike.second < alike.third);
}

}  // namespace
}  // namespace lark::tool
