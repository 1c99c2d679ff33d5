#include <gmock/gmock.h>

#include "engine/scene/templates.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/level/level_check.h"
#include "support/level_fixture.h"
#include "tool/check_levels.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kWrittenOut =
    R"xml(<level type="MatchThreeSwapRule" bonus="BombsBonus" number="7" deep="true"
    deepHeight="12" color="4" size="(4, 5)" star1="10" star2="20" star3="30" moves="9" path="note" mask=" 3, 100,1,0">
  <parameters><anything name="half" value="2.5" coord="(1, -2)">words</anything></parameters>
  <goals><goal type="TimerGoal"><param name="timer" value="3.5"/></goal></goals>
  <extensions><exten/></extensions>
  <slots>
    <slot position="(0, 0)"><c name="SimpleChip" type="0"><p name="color" color="2"/></c><c name="Generator" type="2"/></slot>
  </slots>
</level>)xml";

std::string Changed(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

std::vector<std::string> NamesIn(const SlotSettings& slot) {
    std::vector<std::string> names;
    for (const SlotContent& content : slot.content) names.push_back(content.name);
    return names;
}

class LevelFile : public LevelFixture {
protected:
    LevelFile() { Templates::Get("level/content").Instantiate(); }

    const std::string drawn_ = TextOf({.rows = ". . . .\n. . . .\n. . . .\n. . . r", .colors = 4});
};

TEST_F(LevelFile, IsReadAndSurvivesBeingWritten) {
    const LevelDesign first = LevelDesign::Parse(kWrittenOut);
    for (const LevelDesign& level : {first, LevelDesign::Parse(first.Serialize())}) {
        EXPECT_TRUE(level.type && level.bonus);
        EXPECT_FALSE(level.deep);
        EXPECT_TRUE(level.randomizeColors);
        EXPECT_EQ(level.fieldSize, (int2{4, 5}));
        EXPECT_THAT(level.mask, ElementsAre(ItemColor::Yellow, ItemColor::Unknown, ItemColor::Green, ItemColor::Red));
        EXPECT_EQ(level["half"].Int(), 2);
        EXPECT_EQ(level["half"].Coordinate, (int2{1, -2}));
        EXPECT_EQ(level["half"].Text, "words");
        EXPECT_EQ(level.goals.at(0)["timer"].Int(), 4);
        EXPECT_TRUE(level.extensions.empty());
        EXPECT_EQ(level.slots.at(0).content.at(0)["color"].ItemColor, ItemColor::Blue);
        EXPECT_THAT(NamesIn(level.Clone().slots.at(0)), ElementsAre("Generator", "SimpleChip"));
    }
}

TEST_F(LevelFile, IsPreloadedByItsOpeningTagAlone) {
    const LevelDesign broken = LevelDesign::Preload(Changed(std::string(kWrittenOut), "</goals>", ""));
    EXPECT_EQ(broken.number, 7);
    EXPECT_EQ(broken.thirdStarScore, 30);
    EXPECT_THROW(broken.Load(), LevelError);

    EXPECT_TRUE(LevelDesign::Preload("<?xml version=\"1.0\"?>" + std::string(kWrittenOut)).IsLoaded());
}

TEST_F(LevelFile, DrawsItsBoardFromTheTopRowDown) {
    const LevelDesign level = LevelDesign::Parse(TextOf({
        .rows = "#  Hb\n"
                "_  g+G2\n"
                "W3 S",
        .generators = true,
        .legend = R"(<c symbol="G" name="Glass" type="2"/> <c symbol="W" name="Box" type="1" solid="1" number="hits"/>
                     <c symbol="S" name="Safe" type="1" solid="1" big="1"/>)",
    }));

    std::map<int2, SlotSettings> cells;
    for (const SlotSettings& slot : level.slots) cells[slot.position] = slot;
    EXPECT_FALSE(cells.contains({0, 2}));
    EXPECT_THAT(NamesIn(cells.at({1, 2})), ElementsAre("HorizontalBomb", "Generator"));
    EXPECT_THAT(NamesIn(cells.at({0, 1})), ElementsAre("Generator"));
    EXPECT_THAT(NamesIn(cells.at({1, 1})), ElementsAre("SimpleChip", "Glass"));
    EXPECT_THAT(NamesIn(cells.at({0, 0})), ElementsAre("Box"));
    EXPECT_EQ(cells.at({1, 2}).content[0]["color"].ItemColor, ItemColor::Blue);
    EXPECT_EQ(cells.at({1, 1}).content[1]["layer"].Int(), 2);
    EXPECT_EQ(cells.at({0, 0}).content[0]["hits"].Int(), 3);
    EXPECT_EQ(level.bigObjects.at(0).position, (int2{1, 0}));
}

TEST_F(LevelFile, ThatCannotBePlayedIsRefusedWithItsReason) {
    const struct {
        std::string_view from, to, reason;
    } kFaults[] = {
        {"moves=", "turns=", "<level> needs 'moves'"},
        {"star2=\"200\"", "star2=\"many\"", "star2=\"many\" of <level> is not an integer"},
        {"<parameters/>", "", "needs <parameters>"},
        {"</slots>", "", "line "},
        {". r", "r", "row 4 has 3 cells, not 4"},
        {". r", ". Q", "no symbol 'Q'"},
        {". r", ". Hx", "'Hx' is not a symbol"},
        {"MatchThreeSwapRule", "Chess", "no known rule"},
        {"ColorCollectionGoal", "SimpleChip", "goals is unknown"},
        {"color=\"4\"", "color=\"7\"", "2 to 6 colours"},
        {"path=", "mask=\"0,1,1,2\" path=", "different colours"},
        {"value=\"1\"", "value=\"5\"", "more colours than are in play"},
        {"</slots>", "<slot position=\"(4, 0)\"/></slots>", "(4, 0) is off the board"},
        {"</slots>", "<slot position=\"(3, 0)\"/></slots>", "(3, 0) is given twice"},
    };
    EXPECT_TRUE(FindProblems(LevelDesign::Parse(drawn_)).empty());
    for (const auto& fault : kFaults) {
        EXPECT_THAT([&] { RequirePlayable(LevelDesign::Parse(Changed(drawn_, fault.from, fault.to))); },
                    testing::ThrowsMessage<LevelError>(HasSubstr(fault.reason)));
    }
}

TEST_F(LevelFile, IsNamedByTheCheckAlsoForWhatTheGameWouldForgive) {
    AddResource("Levels/odd.xml", Changed(Changed(drawn_, "bonus=\"\"", "bonus=\"Fanfare\""), ". r", ". o"));
    tool::Findings findings;
    tool::CheckLevels(findings);
    EXPECT_THAT(findings.lines(), ElementsAre(HasSubstr("Levels/odd.xml: 'Fanfare' is no template"),
                                              HasSubstr("SimpleChip at (3, 0) has a colour that is not in play"),
                                              HasSubstr("its number is also that of Levels/001.xml")));
}

}  // namespace
}  // namespace lark
