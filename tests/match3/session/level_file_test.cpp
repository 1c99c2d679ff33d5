/*
 * Follows a level file from text to game: parsed, written out and parsed again, copied, preloaded,
 * drawn as rows of symbols, and refused or forgiven when faulty. Two sample texts feed most of
 * this, one with unusual forms and one without any problem, and tests change one stretch of them
 * to see what the reader makes of it. The largest test puts each entry of a fault table through
 * the checker and the game's own loading, and the fatal ones through the file reader for play as
 * well. Preloading can leave the body unread until Load, so a fault there shows only then.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/scene/templates.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/level/level_check.h"
#include "platform/log.h"
#include "support/level_fixture.h"
#include "support/scratch_folder.h"
#include "tool/check_levels.h"
#include "tool/play/play.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Several forms here are unusual, and the tests rely on how they are read: deep="true" counts as
// false, the 100 in the mask becomes Unknown, the element <exten/> gives no extension, and
// randomizeColors comes out true though no attribute sets it. The second line holds size and
// deepHeight, which matters where a test expects a line number.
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

// Replaces the first occurrence only. `from` must occur in the text: otherwise find gives npos and
// replace throws std::out_of_range, so a sample edited without its tests fails loudly.
std::string Changed(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

// Keeps the order of the content, so the comparisons below check order as well as names.
std::vector<std::string> NamesIn(const SlotSettings& slot) {
    std::vector<std::string> names;
    for (const SlotContent& content : slot.content) names.push_back(content.name);
    return names;
}

class LevelFile : public LevelFixture {
protected:
    // Done in the constructor, so the content template is there before SetUp and the body of each
    // test.
    LevelFile() { Templates::Get("level/content").Instantiate(); }
};

TEST_F(LevelFile, IsReadAndSurvivesBeingWritten) {
    const LevelDesign first = LevelDesign::Parse(kWrittenOut);
    // The same expectations run on the parsed level and on one that was written out and parsed
    // again, so whatever Serialize dropped or altered among them would fail the second pass.
    for (const LevelDesign& level : {first, LevelDesign::Parse(first.Serialize())}) {
        EXPECT_TRUE(level.type && level.bonus);
        EXPECT_FALSE(level.deep);
        EXPECT_TRUE(level.randomizeColors);
        EXPECT_EQ(level.fieldSize, (int2{4, 5}));
        // The numbers of the file stand for colours: 3 is yellow, 1 green and 0 red. The list
        // keeps its length, with Unknown in the place of a number that is no colour.
        EXPECT_THAT(*level.mask, ElementsAre(ItemColor::Yellow, ItemColor::Unknown, ItemColor::Green, ItemColor::Red));
        EXPECT_EQ(level["half"].Float, 2.5f);
        EXPECT_EQ(level["half"].Int(), 2);  // To the even neighbour.
        EXPECT_EQ(level["half"].Coordinate, (int2{1, -2}));
        EXPECT_EQ(level["half"].Text, "words");
        EXPECT_EQ(level.goals.at(0)["timer"].Float, 3.5f);
        EXPECT_TRUE(level.extensions.empty());
        EXPECT_EQ(level.slots.at(0).content.at(0)["color"].ItemColor, ItemColor::Blue);
        // The file lists SimpleChip first, and so does the parsed level, as the line above relies
        // on; only the clone has Generator in front.
        EXPECT_THAT(NamesIn(level.Clone().slots.at(0)), ElementsAre("Generator", "SimpleChip"));
    }
}

// The colours that a session chooses for the open places of the mask are those that the goal's preview shows.
TEST_F(LevelFile, ACopySharesTheMaskParametersAndBigPiecesButNotTheCells) {
    const LevelDesign loaded = LevelDesign::Parse(kWrittenOut);
    LevelDesign copy = loaded.Clone();
    // The changes are made through the copy and looked for in `loaded`, which is const: the mask,
    // parameters and big pieces are reached through shared storage, while the cells are copied.
    // Place 1 is the one that the file left Unknown.
    copy.mask->at(1) = ItemColor::Orange;
    copy["new"].Float = 4;
    copy.bigObjects->emplace_back();
    copy.slots.at(0).content.clear();

    EXPECT_EQ(loaded.mask->at(1), ItemColor::Orange);
    EXPECT_EQ(loaded["new"].Float, 4);
    // The file has no big pieces, so the one counted here is the one added to the copy.
    EXPECT_EQ(loaded.bigObjects->size(), 1u);
    EXPECT_EQ(loaded.slots.at(0).content.size(), 2u);
}

TEST_F(LevelFile, IsPreloadedByItsOpeningTagAlone) {
    // Without </goals> the text is no longer well-formed, but the break lies behind the opening
    // tag. The attributes are therefore still read, and the error comes only when Load parses the
    // whole.
    const LevelDesign broken = LevelDesign::Preload(Changed(std::string(kWrittenOut), "</goals>", ""));
    EXPECT_EQ(broken.number, 7);
    EXPECT_EQ(broken.thirdStarScore, 30);
    EXPECT_THROW(broken.Load(), LevelError);

    // With an XML declaration in front, the text does not begin with the level's tag, and the
    // preload gives a level that is already loaded.
    EXPECT_TRUE(LevelDesign::Preload("<?xml version=\"1.0\"?>" + std::string(kWrittenOut)).IsLoaded());
}

TEST_F(LevelFile, ASessionReadsAPreloadedLevelWhole) {
    OpenScene();
    LevelDesign preloaded = LevelDesign::Preload(std::string(kWrittenOut));
    ASSERT_FALSE(preloaded.IsLoaded());
    // The session is handed only the opening tag's data, so the slots and the goal found in it
    // show that it loaded the rest by itself.
    SessionInfo::current = std::make_unique<SessionInfo>(preloaded);
    EXPECT_EQ(session().design().slots.size(), preloaded.Load().slots.size());
    EXPECT_EQ(session().goals.size(), 1u);
}

TEST_F(LevelFile, ADrawnBoardIsGivenToTheGameCellByCell) {
    // The top row is y = 2. "#" leaves no cell, "_" an empty one, and a letter after a chip's
    // symbol is its colour. The number behind a legend symbol goes into "layer", as G2 gives two
    // layers, unless `number` names another parameter, as W3 gives three hits.
    const Level drawn{
        .rows =
            "#  Hb\n"
            "_  g+G2\n"
            "W3 S",
        .generators = true,
        .legend = R"(<c symbol="G" name="Glass" type="2"/> <c symbol="W" name="Box" type="1" solid="1" number="hits"/>
                     <c symbol="S" name="Safe" type="1" solid="1" big="1"/>)",
    };
    // The same drawing is turned into text in two ways: DrawnTextOf leaves no cells that the
    // game's parser sees, TextOf spells each of them out.
    EXPECT_TRUE(LevelDesign::Parse(DrawnTextOf(drawn)).slots.empty()) << "the game reads cells given one by one alone";
    const LevelDesign level = LevelDesign::Parse(TextOf(drawn));

    std::map<int2, SlotSettings> cells;
    for (const SlotSettings& slot : level.slots) cells[slot.position] = slot;
    // Cell (0, 2) does not exist, so the generator of column 0 sits in (0, 1), the highest cell
    // that does; column 1 has its own at (1, 2).
    EXPECT_FALSE(cells.contains({0, 2}));
    EXPECT_THAT(NamesIn(cells.at({1, 2})), ElementsAre("HorizontalBomb", "Generator"));
    EXPECT_THAT(NamesIn(cells.at({0, 1})), ElementsAre("Generator"));
    EXPECT_THAT(NamesIn(cells.at({1, 1})), ElementsAre("SimpleChip", "Glass"));
    EXPECT_THAT(NamesIn(cells.at({0, 0})), ElementsAre("Box"));
    EXPECT_EQ(cells.at({1, 2}).content[0]["color"].ItemColor, ItemColor::Blue);
    EXPECT_EQ(cells.at({1, 1}).content[1]["layer"].Int(), 2);
    EXPECT_EQ(cells.at({0, 0}).content[0]["hits"].Int(), 3);
    // A symbol marked big in the legend goes into the list of big pieces instead of a cell's
    // content.
    EXPECT_EQ(level.bigObjects->at(0).position, (int2{1, 0}));

    // Each drawing has one mistake: an unknown symbol, a known one with a wrong ending, a short
    // row, and a teleport without its target cell. Rows are counted from 1 at the top.
    for (const auto& [rows, says] :
         {std::pair{". ZZ\n. .", "the legend has no symbol 'ZZ'"}, std::pair{". Hx\n. .", "'Hx' is not a symbol"},
          std::pair{". .\n.", "row 2 (.) has 1 cells, not 2"},
          std::pair{". TP1\n. .", "one cell must be @1, for 'TP1'"}}) {
        EXPECT_THAT([&] { TextOf({.rows = rows}); }, testing::ThrowsMessage<LevelError>(HasSubstr(says)));
    }
}

/// Lines are counted from 1. The faults below change it.
constexpr std::string_view kSound = R"xml(<level type="MatchThreeSwapRule" bonus="" number="1" deep="0" deepHeight="4"
       color="4" r_colors="0" size="(4, 4)" star1="100" star2="200" star3="300" moves="20" path="" physic="">
  <parameters/>
  <goals><goal type="ColorCollectionGoal"><param name="count" value="1"/><param name="count_0" value="9"/></goal></goals>
  <extensions/>
  <slots>
    <slot position="(0, 3)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(1, 3)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(2, 3)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(3, 3)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(0, 2)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(1, 2)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(2, 2)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(3, 2)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(0, 1)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(1, 1)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(2, 1)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(3, 1)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(0, 0)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(1, 0)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(2, 0)"><c name="SimpleChip" type="0"/></slot>
    <slot position="(3, 0)"><c name="SimpleChip" type="0"><p name="color" color="0"/></c></slot>
  </slots>
</level>)xml";

// The one chip of the sound level that has its colour written out. Its text occurs once, so a
// fault that replaces it changes cell (3, 0) and nothing else.
constexpr std::string_view kRed = R"(<c name="SimpleChip" type="0"><p name="color" color="0"/></c>)";
constexpr std::string_view kRedSlot = R"x(<slot position="(3, 0)">)x";

// The loop ends because "Pebble" does not contain the name searched for; 10 is the length of
// "SimpleChip". The result runs from <slots> up to, but without, </slots>. The fault table holds
// views of this string and the next, so both must be defined before it, as globals of one file are
// initialized in order.
const std::string kAllPebbles = [] {
    std::string text(kSound);
    for (size_t at; (at = text.find("SimpleChip")) != std::string::npos;) text.replace(at, 10, "Pebble");
    return text.substr(text.find("<slots>"), text.find("</slots>") - text.find("<slots>"));
}();
// The same stretch of the unchanged text, so that replacing it swaps all cells at once.
const std::string kAllChips(kSound.substr(kSound.find("<slots>"), kSound.find("</slots>") - kSound.find("<slots>")));

/// A level file with one fault: `from` becomes `to`, and the line that holds `at` (`to` unless given) is at fault.
/// What the game would forgive only `check` names.
struct Fault {
    // `from` must occur in the sound level, and its first occurrence is the one changed: value="1"
    // is the goal's "count", since "count_0" has a 9.
    std::string_view from, to, names;
    // Needed where `to` is empty or begins on another line than the one blamed. A missing
    // attribute is blamed on the <level> tag, and a cell given twice on its first mention, which
    // differs from the added one by its ending.
    std::string_view at = {};
    // When true, the game can't load the level at all; when false, it still gets a design. A mask
    // of two colours is fatal, for example, while one of seven is not.
    bool isFatal = true;

    std::string Text() const { return Changed(std::string(kSound), from, to); }
    int Line() const {
        const std::string text = Text();
        return 1 + static_cast<int>(std::ranges::count(text.substr(0, text.find(at.empty() ? to : at)), '\n'));
    }
    /// "line LINE: ...NAMES...".
    auto Says() const { return testing::AllOf(HasSubstr(fmt::format("line {}: ", Line())), HasSubstr(names)); }
};

// Each row makes one change to the sound level. Similar rows mark where a limit lies or where a
// fault turns fatal: a Sandwich with -1 layers is refused, but one with 5 is only reported.
// 2147483648 is one more than a 32-bit int can hold. In the teleport row a chip reaching (3, 0) is
// sent to (3, 3) and falls down the same column to (3, 0) again, so the circle is blamed on the
// slot at (3, 3).
const Fault kFaults[] = {
    {"moves=\"20\"", "moves=\"abc\"", "moves=\"abc\" of <level> is not an integer"},
    {"moves=\"20\" ", "", "<level> needs 'moves'", "<level"},
    {"star2=\"200\"", "star2=\"many\"", "star2=\"many\""},
    {"<parameters/>", "", "<level> needs <parameters>", "<level"},
    {"  </slots>", "  </slot>", "Start-end tags mismatch"},
    {kRedSlot, "<slot>", "<slot> needs 'position'"},
    {kRedSlot, "<slot position=\"(3; 0)\">", "position=\"(3; 0)\""},
    {kRed, "<c type=\"0\"/>", "<c> needs 'name'"},
    {kRed, "<c name=\"SimpleChip\" type=\"chip\"/>", "type=\"chip\""},
    {kRed, "<c name=\"SimpleChip\" type=\"0\"><p name=\"color\" color=\"red\"/></c>", "color=\"red\""},
    {kRed,
     "<c name=\"SimpleChip\" type=\"0\"/><c name=\"Glass\" type=\"2\"><p name=\"layer\" value=\"7\"/></c>",
     "Glass at (3, 0) must have 1 to 3 layers",
     {},
     false},
    {kRed,
     "<c name=\"Dynamite\" type=\"0\"><p name=\"layer\" value=\"-1\"/></c>",
     "Dynamite at (3, 0) must have 1 to 99 layers",
     {},
     false},
    {kRed, "<c name=\"Sandwich\" type=\"1\"><p name=\"layer\" value=\"-1\"/></c>",
     "Sandwich at (3, 0) must have 1 to 3 layers"},
    {kRed,
     "<c name=\"GellyBlocker\" type=\"1\"><p name=\"layer\" value=\"-1\"/></c>",
     "GellyBlocker at (3, 0) must have 1 to 3 layers",
     {},
     false},
    {kRed,
     "<c name=\"Sandwich\" type=\"1\"><p name=\"layer\" value=\"5\"/></c>",
     "Sandwich at (3, 0) must have 1 to 3 layers",
     {},
     false},
    {kRed,
     "<c name=\"MetalBox\" type=\"1\"><p name=\"layer\" value=\"0\"/></c>",
     "MetalBox at (3, 0) must have 1 to 99 layers",
     {},
     false},
    {"  </slots>",
     "  </slots>\n  <bigObjects><bigObject position=\"(0, 0)\"><c name=\"ColorPaletteBlocker\" type=\"1\">"
     "<p name=\"layer\" value=\"0\"/></c></bigObject></bigObjects>",
     "ColorPaletteBlocker at (0, 0) must have 1 to 99 layers", "ColorPaletteBlocker", false},
    {kRed,
     "<c name=\"SimpleChip\" type=\"0\"/><c name=\"GeneratorExtended\" type=\"2\">"
     "<p name=\"stone\"><![CDATA[<c name=\"Pebble\" type=\"0\"/>]]></p></c>",
     "stone of the generator at (3, 0): Pebble is no chip",
     {},
     false},
    {kRed,
     "<c name=\"SimpleChip\" type=\"0\"/><c name=\"GeneratorExtended\" type=\"2\">"
     "<p name=\"stone\"><![CDATA[<c name=]]></p></c>",
     "stone of the generator at (3, 0): "},
    {kRed,
     "<c name=\"SimpleChip\" type=\"0\"><p name=\"color\" color=\"9\"/></c>",
     "SimpleChip at (3, 0) has no known colour",
     {},
     false},
    {kRed,
     "<c name=\"SimpleChip\" type=\"0\"/><c name=\"Teleport\" type=\"2\"><p name=\"target\" coord=\"(3, 3)\"/></c>",
     "chips fall in a circle through (3, 3)", R"x(<slot position="(3, 3)">)x"},
    {"  </slots>",
     "  </slots>\n  <bigObjects><bigObject position=\"(0, 0)\"><c name=\"Glass\" type=\"2\"/></bigObject></bigObjects>",
     "Glass at (0, 0) is no big object", "<bigObjects>"},
    {"  </slots>",
     "  </slots>\n  <bigObjects><bigObject position=\"(0, 0)\"><c name=\"SafeBoxBlocker\" type=\"1\"/></bigObject>"
     "<bigObject position=\"(1, 1)\"><c name=\"SafeBoxBlocker\" type=\"1\"/></bigObject></bigObjects>",
     "SafeBoxBlocker at (1, 1) overlaps a block", "<bigObjects>", false},
    {R"x(<slot position="(0, 0)"><c name="SimpleChip" type="0"/>)x",
     R"x(<slot position="(0, 0)"><c name="SafeBoxBlocker" type="1"/>)x",
     "SafeBoxBlocker at (0, 0) must be listed as a big object",
     {},
     false},
    {"MatchThreeSwapRule", "Chess", "type=\"Chess\"", "<level"},
    {"MatchThreeSwapRule\" bonus=\"\"", "MatchClickRule\" bonus=\"AutoPlayBonus\"",
     "AutoPlayBonus does not suit its rule MatchClickRule", "<level"},
    {"deep=\"0\" deepHeight=\"4\"", "deep=\"1\" deepHeight=\"3\"", "deepHeight=\"3\" is less than its height",
     "<level"},
    {"ColorCollectionGoal", "Wish", "its goal 'Wish' is unknown"},
    {"value=\"1\"", "value=\"5\"", "ColorCollectionGoal", "<goal"},
    {"value=\"9\"", "value=\"-5\"", "ColorCollectionGoal asks for fewer than none: count_0=\"-5\"", {}, false},
    {"path=", "mask=\"0,,1,2\" path=", "mask=\"0,,1,2\" of <level> is not a list of integers"},
    {"value=\"9\"", "value=\"3e9\"", "count_0 is out of range: 3e9"},
    {"value=\"9\"", "value=\"2147483648\"", "count_0 is out of range: 2147483648"},
    {"value=\"9\"", "value=\"1e30\"", "count_0 is out of range: 1e30"},
    {"value=\"9\"", "value=\"0\"", "ColorCollectionGoal asks for nothing: count_0 is 0 or missing", {}, false},
    {"<param name=\"count_0\" value=\"9\"/>", "", "asks for nothing: count_0 is 0 or missing", "<goal", false},
    {"value=\"1\"", "value=\"0\"", "ColorCollectionGoal asks for nothing: count=\"0\"", {}, false},
    {"value=\"1\"", "value=\"-5\"", "ColorCollectionGoal asks for nothing: count=\"-5\"", {}, false},
    {"color=\"4\"", "color=\"7\"", "color=\"7\""},
    {"color=\"4\"", "color=\"0\"", "it must have 2 to 6 colours, not color=\"0\""},
    {"path=", "mask=\"0,1,1,2\" path=", "mask=\"0,1,1,2\"", {}, false},
    {"path=", "mask=\"0,1\" path=", "its mask must list 4 to 6 colours: mask=\"0,1\""},
    {"path=", "mask=\"0,1,2,3,4,5,1\" path=", "its mask must list 4 to 6 colours: mask=\"0,1,2,3,4,5,1\"", {}, false},
    {"  </slots>", "  <slot position=\"(4, 0)\"/></slots>", "the cell (4, 0) is off the board", {}, false},
    {"size=\"(4, 4)\"", "size=\"(0, 0)\"", "none of its cells is on its board: size=\"(0, 0)\""},
    {"  </slots>", "  <slot position=\"(3, 0)\"/></slots>", "the cell (3, 0) is given twice", kRedSlot, false},
    {"<goal type=\"ColorCollectionGoal\"><param name=\"count\" value=\"1\"/><param name=\"count_0\" "
     "value=\"9\"/></goal>",
     "", "it has no goal", "<level", false},
    {kAllChips, kAllPebbles, "none of its cells holds a known piece", "<level", false},
    {kAllChips, "<slots>\n", "it has no cell", "<level"},
    {kRed, "<c name=\"Pebble\" type=\"0\"/>", "Pebble at (3, 0) is no piece", {}, false},
    {"moves=\"20\"", "moves=\"0\"", "it grants no move: moves=\"0\"", {}, false},
    {"bonus=\"\"", "bonus=\"Fanfare\"", "'Fanfare' is no template", "<level", false},
    {"color=\"0\"/></c>", "color=\"5\"/></c>", "SimpleChip at (3, 0) has a colour that is not in play", {}, false},
};

TEST_F(LevelFile, EachFaultIsNamedWithItsFileAndLineByCheckPlayAndTheGame) {
    // The unchanged text must give no problem, so that what is reported below comes from the
    // fault.
    ASSERT_TRUE(FindProblems(LevelDesign::Parse(kSound)).empty());
    const ScratchFolder folder;
    const std::string file = folder.path() / "broken.xml";
    std::string logged;
    // Collects what is logged for as long as the test runs; `logged` is declared before it and so
    // outlives it.
    const Log::Subscription listener([&](Log::Level, std::string_view line) { logged += line; });

    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.names);
        // Each pass puts its text under the same resource name, so the game and the checker see
        // one broken level at a time.
        AddResource("Levels/broken.xml", fault.Text());
        tool::Findings findings;
        tool::CheckLevels(findings);
        // One finding has to match, and others may stand beside it, such as the shared level
        // number looked for further down.
        EXPECT_THAT(findings.lines(),
                    testing::Contains(testing::AllOf(HasSubstr("Levels/broken.xml: "), fault.Says())));
        // Drops what earlier steps logged, so the message found later comes from this pass opening
        // the scene and loading the level.
        logged.clear();
        OpenScene();
        const auto& designs = LevelAssistant::main->designs;
        const auto broken =
            std::ranges::find(designs, "Levels/broken.xml", [](const auto& design) { return design->file; });
        ASSERT_NE(broken, designs.end());
        // The list is indexed from 0 but LoadDesign counts levels from 1, hence the added one.
        const bool isLoaded =
            LevelAssistant::main->LoadDesign(static_cast<int>(broken - designs.begin()) + 1) != nullptr;
        EXPECT_EQ(isLoaded, !fault.isFatal);
        // A forgiven fault gives no reading error to look for, so the pass ends here. First it
        // checks that the checker went on to compare levels: the sound text has number 1, as
        // Levels/001.xml does.
        if (!fault.isFatal) {
            EXPECT_THAT(
                findings.lines(),
                testing::Contains(HasSubstr("Levels/broken.xml: line 1: its number is also that of Levels/001.xml")));
            continue;
        }
        EXPECT_THAT(logged, testing::AllOf(HasSubstr("Levels/broken.xml can't be read: "), fault.Says()));

        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before it is read back.
        std::ofstream(file) << fault.Text();
        EXPECT_THAT([&] { tool::ReadLevelFile(file); }, testing::ThrowsMessage<tool::Failure>(testing::AllOf(
                                                            HasSubstr(file + " can't be read: "), fault.Says())));
    }
}

// A level that gives its cells one by one may say any size; check names one beyond the limits, and the game plays it.
TEST_F(LevelFile, ABoardBeyondTheLimitsIsNamedAtItsLine) {
    for (const auto& [from, to, says] : {
             std::tuple{"size=\"(4, 5)\"", "size=\"(5, 2000)\"", "its sides must be 4 to 12 cells"},
             std::tuple{"size=\"(4, 5)\"", "size=\"(13, 5)\"", "its sides must be 4 to 12 cells"},
             std::tuple{"deep=\"true\"\n    deepHeight=\"12\"", "deep=\"1\"\n    deepHeight=\"2000\"",
                        "deepHeight=\"2000\" is over 50"},
         }) {
        // The deep case changes deep as well as the height, because "true" would be read as false.
        // Each replaced value stands on the text's second line, which is the line expected below.
        // The sides are tried far over the limit and just over it, with 13 against 12.
        const std::string text = Changed(std::string(kWrittenOut), from, to);
        const auto problems = FindProblems(LevelDesign::Parse(text));
        // All three fields must fit the same problem, so a right reason with a wrong line doesn't
        // pass. Other problems in the list are allowed.
        EXPECT_THAT(problems, testing::Contains(testing::AllOf(testing::Field(&LevelProblem::reason, HasSubstr(says)),
                                                               testing::Field(&LevelProblem::isFatal, false),
                                                               testing::Field(&LevelProblem::line, 2))))
            << to;
    }
}

TEST_F(LevelFile, APreloadedTagMayHoldAQuotedAngleBracket) {
    std::string logged;
    const Log::Subscription listener([&](Log::Level, std::string_view line) { logged += line; });
    // XML allows a bare ">" inside a quoted value, so the search for the end of the opening tag
    // has to pass over it. Cut off there, the tag would end in the middle of path.
    const LevelDesign level = LevelDesign::Preload(Changed(std::string(kSound), "path=\"\"", "path=\"a>b\""));
    EXPECT_FALSE(level.IsLoaded());
    EXPECT_EQ(level.thirdStarScore, 300);
    EXPECT_EQ(level.Load().path, "a>b");
    // Neither the preload nor the full load may have complained on the way.
    EXPECT_EQ(logged, "");
}

}  // namespace
}  // namespace lark
