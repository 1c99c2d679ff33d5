/*
 * Plays small boards drawn as text and compares the picture once they rest, to see how walls,
 * arrows and teleports steer the chips. Cells are counted from the lower left, so the last row
 * drawn is y = 0, and an extension is drawn over the same cells as the board. Faulty levels are
 * never played: they are parsed and checked, and the reason given is compared. The test of the
 * entry list needs no scene and works on parsed XML alone.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "match3/pieces/modifiers/teleport.h"
#include "match3/session/board/border_renderer.h"
#include "match3/session/board/slot_renderer.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/level/level_check.h"
#include "match3/session/level/level_extension.h"
#include "match3/session/view/deep_level_edges.h"
#include "support/board_fixture.h"

namespace lark {
namespace {

using testing::HasSubstr;

class Extensions : public BoardFixture {
protected:
    // The rows go into the XML as they are, so they may hold only signs that need no escaping.
    static std::string Drawn(const std::string& type, const std::string& rows) {
        return "<exten type=\"" + type + "\">" + rows + "</exten>";
    }

    /// What the game or the check says against a level.
    static std::string Complaints(const Level& level) {
        // A level can be turned down in two ways: parsing throws, or it succeeds and the check
        // lists problems. Both end up in one text, and an empty one means that nothing is wrong.
        std::string all;
        try {
            for (const LevelProblem& problem : FindProblems(LevelDesign::Parse(TextOf(level)))) all += problem.reason;
        } catch (const LevelError& error) {
            all = error.what();
        }
        return all;
    }
};

TEST_F(Extensions, AWallStopsFallsMatchesAndSwapsButNotAtAHole) {
    // The g at (0, 3) stays above an empty cell because a wall lies under it. The y beside it has
    // the same wall, but below it is a hole, so it falls through to (1, 1). In the bottom row the
    // wall between the first two p leaves only two together, and no match is made.
    Play({.rows = R"(g y b o p
                     _ # g y b
                     r _ y b o
                     p p p o p)",
          .extensions = Drawn("Wall", R"(_ _ . . .
                                         . # . . .
                                         . . . . .
                                         . | . . .)")});
    const std::string settled = Rows(R"(g _ b o p
                                        _ # g y b
                                        r y y b o
                                        p p p o p)");
    EXPECT_EQ(Picture(), settled);
    // The wall cuts the link between the two cells from both sides, so neither can be reached from
    // the other.
    EXPECT_EQ(At({0, 0})[Side::Right], nullptr);
    EXPECT_EQ(At({1, 0})[Side::Left], nullptr);
    EXPECT_THAT(session().ToXml(), HasSubstr("<Wall>"));
}

TEST_F(Extensions, ThePreviewOfTheLastLevelDrawsTheCellsAndWallsThatItsPlayDraws) {
    Play({.rows = R"(g y b o
                     _ # g y
                     r b y b)",
          .extensions = Drawn("Wall", R"(_ | . .
                                         . # . .
                                         . | _ .)")});
    // Both renderers are taken before the preview exists, so the first one found is sure to belong
    // to the board in play.
    const BorderRenderer& played = *Scenes::FindAll<BorderRenderer>().at(0);
    const SlotRenderer& board = *Scenes::FindAll<SlotRenderer>().at(0);
    // The preview draws the last design in this list, so the level in play is appended to it.
    LevelAssistant::main->designs.push_back(LevelDesign::selected);
    Object& preview = Object::Create("Preview");
    auto& cells = Templates::Get("content/board/SlotRenderer").Instantiate(&preview).Require<SlotRenderer>();
    auto& walls = Templates::Get("content/extensions/Wall").Instantiate(&preview).Require<BorderRenderer>();
    cells.LoadLevel();
    walls.LoadLevel();

    // Only the set of cells matters, so both lists are brought into one order, by column and then
    // by row.
    const auto sorted = [](std::vector<int2> list) {
        std::ranges::sort(list, {}, [](int2 cell) { return std::pair(cell.x, cell.y); });
        return list;
    };
    // Without this, two empty lists would compare as equal and prove nothing.
    ASSERT_FALSE(played.verticalBorders.empty());
    EXPECT_EQ(sorted(walls.verticalBorders), sorted(played.verticalBorders));
    EXPECT_EQ(sorted(walls.horizontalBorders), sorted(played.horizontalBorders));
    EXPECT_EQ(sorted(cells.slots), sorted(board.slots));
}

TEST_F(Extensions, ChipsFollowTheArrowsAndHangWhereThereIsNone) {
    // The r climbs from (0, 1) to the top, goes right to (2, 3) and down to (2, 2), which has no
    // arrow, so it hangs there. The b and the g start on cells without arrows and never move,
    // though the cells below them are empty.
    Play({.rows = R"(_ _ _ g
                     _ b _ _
                     r _ _ _
                     p p o p)",
          .extensions = Drawn("AntiGravitation", R"(→ → ↓ .
                                                    ↑ . . .
                                                    ↑ . . .
                                                    . . . .)")});
    EXPECT_EQ(Picture(), Rows(R"(_ _ _ g
                                 _ b r _
                                 _ _ _ _
                                 p p o p)"));
}

TEST_F(Extensions, ATeleportEmptiesItsColumnInOrderBeforeTheBoardRests) {
    // TP1 leads from (0, 1) to @1 at (2, 3). The b goes through first and falls to (2, 1), the g
    // lands above it and the r stays at the way out. The y on TP2 cannot leave, as its way out at
    // (3, 2) is taken.
    Start({.rows = R"(r     # _+@1 y+TP2
                      g     # _    _+BUp+@2
                      b+TP1 # _    #
                      p     p o    p)"});
    // The run stops at the first moment the game waits for the player, so a board that rests with
    // chips still in the first column shows up in the picture.
    ASSERT_TRUE(RunUntil([] { return rule().GetMode() == PlayingMode::Wait; }));
    EXPECT_EQ(Picture(), Rows(R"(_    # r y+TP
                                 _    # g BUp
                                 _+TP # b #
                                 p    p o p)"));
    EXPECT_THAT(session().ToXml(), HasSubstr(R"x(<Teleport target="(2, 3)")x"));

    const Teleport& teleport = *At({0, 1}).modifiers.at(0)->As<Teleport>();
    EXPECT_EQ(teleport.exit->parent(), &At({2, 3}).object());
    EXPECT_EQ(teleport.exit->transform().position, Vec2(0)) << "the mark of the way out stands on its cell";
}

TEST_F(Extensions, TheEdgesFollowADeepLevelDown) {
    // Eight rows are seen four at a time, so the view starts with its bottom edge at row 4 and its
    // top at 8. The upper four rows hold one G, at (3, 6), and the lower four another, at (0, 0).
    PlayPinned({.rows = "p p o p \n b y g b+G \n y g b y \n g b y g \n b y g b \n p p o p \n y g b y \n g+G b y g",
                .goals = Goal("GlassGoal"),
                .height = 4});
    const DeepLevelEdges& edges = *ILiveContent::Find<DeepLevelEdges>();
    const float cell = Project::main->slot_offset;
    EXPECT_FLOAT_EQ(edges.bottom->transform().position.y, 4 * cell);
    EXPECT_FLOAT_EQ(edges.top->transform().position.y, 8 * cell);

    // The hit clears the upper G without a match, so the test counts the match date up by hand.
    // Settling then brings the view down by four rows, to edges at 0 and 4.
    At({3, 6}).Hit();
    ++rule().matchDate;
    Settle();
    EXPECT_FLOAT_EQ(edges.bottom->transform().position.y, 0);
    EXPECT_FLOAT_EQ(edges.top->transform().position.y, 4 * cell);
    EXPECT_FLOAT_EQ(edges.top->transform().position.x, 2.5f);
}

TEST_F(Extensions, LevelsThatMisuseThemAreNamedWithTheReason) {
    OpenScene();
    // The two signs go to the ends of the first column, (0, 3) and (0, 0), so a chip entering at
    // the top falls straight to the bottom one.
    const auto board = [](const std::string& top, const std::string& bottom = ".") {
        return top + " . . . \n . . . . \n . . . . \n" + bottom + " . . .";
    };
    // The inner XML is wrapped as character data, so that even a broken piece reaches the
    // generator's own parser without spoiling the legend around it.
    const auto chute = [](const std::string& made) {
        return R"(<c symbol="Z" name="GeneratorExtended" type="2"><p name="a"><![CDATA[)" + made + "]]></p></c>";
    };
    // In the first circle a chip falls from @1 to TP1 and comes out at the top again; in the
    // second, two arrows send it to and fro. In the third the way out is one column beside the
    // teleport, so the circle closes only with a physic that lets chips move sideways.
    const std::pair<Level, std::string_view> kFaults[] = {
        {{.rows = board("@1", "TP1")}, "fall in a circle"},
        {{.rows = board("."), .extensions = Drawn("AntiGravitation", "→ ← . . \n . . . . \n . . . . \n . . . .")},
         "fall in a circle"},
        {{.rows = ". @1 . . \n . . . . \n . . . . \n TP1 . . .", .physic = "Realistic"}, "fall in a circle"},
        {{.rows = board("TP1", "@1"), .goals = Goal("FloodGoal")}, "fall in a circle"},
        {{.rows = board(".", "TP1")}, "one cell must be @1"},
        {{.rows = board("."), .extensions = Drawn("Wall", board("↑"))}, "Wall has no sign"},
        {{.rows = board("DY100")}, "1 to 99 layers"},
        {{.rows = board("LB")}, "serves none of its goals"},
        {{.rows = board("."), .goals = Goal("FloodGoal", "count", 4)}, "must start on the board"},
        {{.rows = board("IN"), .goals = Goal("IngredientsGoal", "target", 1)}, "has no holder"},
        {{.rows = board("IN", "HD"), .goals = Goal("IngredientsGoal", "target", 2)}, "more ingredients"},
        {{.rows = board("Z"), .legend = chute(R"(<c name="Anvil" type="0"/>)")}, "Anvil is no chip"},
        {{.rows = board("Z"), .legend = chute("<c")}, "a of the generator at (0, 3)"},
    };
    for (const auto& [level, reason] : kFaults) EXPECT_THAT(Complaints(level), HasSubstr(reason));
    // The counterpart to the first fault: a wall under the top cell interrupts the fall, so the
    // same pair of signs makes no circle.
    EXPECT_EQ(Complaints({.rows = board("@1", "TP1"), .extensions = Drawn("Wall", board("_"))}), "");
    EXPECT_EQ(Complaints({.rows = board("@1+W", "TP1"), .legend = R"(<c symbol="W" name="Generator" type="2"/>)"}), "")
        << "a generator on the circle fills the gap that goes round it";
}

TEST(ExtensionInfo, KeepsOneEntryACellThroughItsIndex) {
    pugi::xml_document document;
    // Cell (1, 0) comes twice, first with v and then with h, to show which entry is kept.
    document.load_string(R"xml(<exten type="Wall"><slot coord="(1, 0)"><param name="v" value="1"/></slot>
                            <slot coord="(2, 0)"/><slot coord="(1, 0)"><param name="h" value="1"/></slot></exten>)xml");
    auto info = *ILevelExtension::LevelExtensionInfo::CteateAndDeserialize(document.first_child());
    // Goes through the list itself rather than the index, so it shows duplicates as long as they
    // are there.
    const auto coords = [&] {
        std::vector<int2> all;
        for (const SlotExtension& entry : info) all.push_back(entry.coord);
        return all;
    };
    const auto isVertical = [](const SlotExtension& entry) { return entry["v"].Bool(); };
    const auto isHorizontal = [](const SlotExtension& entry) { return entry["h"].Bool(); };
    // The search sees one entry a cell, and for (1, 0) that is the first. The h of the second
    // stays unseen although the list still has all three.
    EXPECT_FALSE(info.ContainsSlot(isHorizontal));
    EXPECT_EQ(coords(), (std::vector<int2>{{1, 0}, {2, 0}, {1, 0}}));

    // Asking for an entry also tidies the list: the first one for (1, 0) stays and the later one
    // is dropped.
    ASSERT_TRUE(info.Entry({1, 0}));
    EXPECT_TRUE(info.Entry({1, 0})->HasParameter("v"));
    EXPECT_EQ(coords(), (std::vector<int2>{{1, 0}, {2, 0}}));
    // Asking for an unknown cell gives nothing and adds nothing, unless the second argument is
    // true: then an entry with that coordinate is put at the end.
    EXPECT_FALSE(info.Entry({5, 5}));
    EXPECT_EQ(info.Entry({5, 5}, true)->coord, (int2{5, 5}));
    EXPECT_EQ(coords(), (std::vector<int2>{{1, 0}, {2, 0}, {5, 5}}));

    SlotExtension replaced;
    replaced.coord = {1, 0};
    replaced["h"].SetBool(true);
    info.SetEntry({1, 0}, replaced);
    // The entry handed over still says (1, 0), yet the list must end up with one entry for each of
    // the two cells. An empty value, as below, removes the cell.
    info.SetEntry({2, 0}, replaced);
    info.SetEntry({5, 5}, std::nullopt);
    // Setting entries does not keep the list's order, so callers cannot rely on positions.
    EXPECT_EQ(coords(), (std::vector<int2>{{2, 0}, {1, 0}}));
    EXPECT_EQ(info.FindSlot(isHorizontal), info.Entry({1, 0}));
    EXPECT_FALSE(info.ContainsSlot(isVertical));

    // This goes past the index and puts a second (1, 0) into the list. After a refresh the cell is
    // found and the list again has one entry for it.
    info.slotParameters.push_back(replaced);
    info.Refresh();
    EXPECT_TRUE(info.Entry({1, 0}));
    EXPECT_EQ(coords(), (std::vector<int2>{{2, 0}, {1, 0}}));
    info.ClearSlots();
    // Clearing has to empty the index along with the list, or this lookup would still find the old
    // entry.
    EXPECT_FALSE(info.Entry({2, 0}));
    EXPECT_TRUE(coords().empty());
}

}  // namespace
}  // namespace lark
