/*
 * Plays small boards written as rows of text and checks how chips fall, come to rest, answer a
 * blast and are made by generators. A test lays out its board, runs frames until a condition holds
 * or a limit is reached, and then compares the picture of the board or reads a chip's position and
 * falling flag. The generator tests take chips from the generator's cell one after another and
 * count what comes in their place. The time scale is shared by the whole game, so tests that
 * change it set it back to 1.
 */
#include <fmt/format.h>

#include "match3/session/board/slot_generator.h"
#include "support/board_fixture.h"

namespace lark {
namespace {

class GravityTest : public BoardFixture {
protected:
    /// Takes away so many chips from a generator's cell, and counts them by name.
    std::map<std::string, int> Harvest(int2 cell, int count) {
        std::map<std::string, int> made;
        // The loop also ends when RunUntil gives up waiting for a chip, so the counts may add up
        // to less than was asked for.
        for (; count > 0 && RunUntil([&] { return At(cell).chip() != nullptr; }); --count) {
            ++made[At(cell).chip()->object().name];
            At(cell).chip()->Hide();
        }
        return made;
    }
};

// The pair of bombs in each board is a move, which keeps the board from being shuffled.

TEST_F(GravityTest, ChipsFallAcrossHolesAndComeToRestAtAnyFrameTime) {
    // The scales span a hundredfold, so the same fall is cut into many small steps or into few
    // large ones.
    for (const float timeScale : {0.4f, 1.f, 4.f, 40.f}) {
        Start(
            {.rows =
                 "r g _ _ \n b # _ _ \n _ _ _ _ \n # _ _ _ \n _ _ _ _ \n _ # _ _ \n _ _ _ _ \n _ _ _ _ \n _ # Hy Hp"});
        ASSERT_TRUE(RunUntil([] { return session().isPlaying; }));
        // Set once play has begun, so that just the fall runs at this pace.
        Time::SetScale(timeScale);
        Settle();
        Time::SetScale(1);
        // The last line of the rows is y = 0. The g starts at (1, 8), passes the holes at y = 7
        // and y = 3, and rests at y = 1 because (1, 0) is a hole too.
        EXPECT_TRUE(Picture().ends_with("\nr g _ _\nb # Hy Hp")) << Picture();
        for (const IChip& chip : Alive(ILiveContent::GetAll<IChip>())) EXPECT_EQ(chip.transform().position, Vec2(0));
    }
}

// At full speed a chip crosses most of its cell's catch zone in a frame; wherever it stands when it comes in, and
// whatever the frame rate, it must stop in the middle rather than swing across it for ever.
TEST_F(GravityTest, AChipComingInAtFullSpeedStopsInTheMiddleAtAnyFrameRate) {
    Play({.rows = "b y g p \n g g b o \n y p r b \n r r o y"});
    IChip& chip = *At({0, 0}).chip();
    for (const int framesPerSecond : {10, 30, 60, 144}) {
        // The scale stands in for the frame rate: 60 / 10 makes each step six times as long, 60 /
        // 144 about 0.42 of it.
        Time::SetScale(60.f / framesPerSecond);
        for (int tenth = 1; tenth <= 10; ++tenth) {
            chip.transform().position = {0, 0.05f * tenth};
            chip.velocity = Project::main->chip_max_velocity;
            chip.falling = true;
            EXPECT_TRUE(RunUntil([&] { return !chip.falling; }, 2))
                << framesPerSecond << " fps from " << 0.05f * tenth << ": " << chip.transform().position.y;
        }
    }
    Time::SetScale(1);
}

// A level that stops playing, as it ends, leaves no chip halfway between two cells.
TEST_F(GravityTest, AChipOnItsWayWhenPlayStopsStillComesHome) {
    Play({.rows = "b y g p \n g g b o \n y p r b \n r r o y"});
    IChip& chip = *At({0, 0}).chip();
    chip.transform().position = {0, 0.5f};
    chip.falling = true;
    // One frame with play still on, so that the fall is under way when play stops.
    RunFrames(1);
    session().isPlaying = false;
    EXPECT_TRUE(RunUntil([&] { return !chip.falling; }, 2)) << chip.transform().position.y;
    EXPECT_EQ(chip.transform().position, Vec2(0));
}

TEST_F(GravityTest, OnlyRealisticPhysicsFillsAPocket) {
    // The empty cell at (0, 1) has a hole above it, so a chip can come in only slantwise, from (1,
    // 2). With realistic physics b does so, and g drops into its place.
    const char* pocket = "# g # # \n # b # # \n _ y Hy Hp \n p o r g";
    Play({.rows = pocket});
    EXPECT_FALSE(At({0, 1}).chip());
    Play({.rows = pocket, .physic = "Realistic"});
    EXPECT_EQ(Picture(), Rows("# _ # # \n # g # # \n b y Hy Hp \n p o r g"));
}

TEST_F(GravityTest, ABlastShakesTheChipsNearItAndTheySettleWhereTheyWere) {
    Play({.rows = "b y g p o b y \n g g b o y p o \n y p r b p o b \n r r o y b p y"});
    const std::string before = Picture();
    IChip::Explode(At({0, 0}).Center(), 3, 100);
    RunFrames(5);
    EXPECT_GT(At({1, 0}).chip()->transform().position.x, 0.05f);
    // The chip in the very middle of the blast and the one six cells away are not set falling.
    EXPECT_FALSE(At({0, 0}).chip()->falling);
    EXPECT_FALSE(At({6, 0}).chip()->falling);

    ASSERT_TRUE(RunUntil([] { return !IChip::IsAnyFalling(); }, 2));
    EXPECT_EQ(At({1, 0}).chip()->transform().position, Vec2(0));
    EXPECT_EQ(Picture(), before);
}

TEST_F(GravityTest, AGeneratorMakesItsChargeFirst) {
    Play({.rows = "_+G # # # \n _ # # # \n _ # # # \n _ # Hy Hp",
          .legend = R"(<c symbol="G" name="Generator" type="2"><p name="charge">4;0;2;1</p></c>)"});
    SlotGenerator& generator = *At({0, 3}).modifiers.at(0)->As<SlotGenerator>();
    EXPECT_TRUE(generator.charge.empty()) << "the level's record names no charge of a generator";

    // The first of the charge falls deepest, so the column reads purple, red, blue, green from the
    // bottom up.
    generator.charge = {ItemColor::Purple, ItemColor::Red, ItemColor::Blue, ItemColor::Green};
    for (int y = 0; y < 4; ++y) At({0, y}).chip()->Hide();
    Settle();
    EXPECT_EQ(Picture(), Rows("g # # # \n b # # # \n r # # # \n p # Hy Hp"));
}

TEST_F(GravityTest, AWeightedGeneratorDrawsItsCasesByWeight) {
    const auto weighted = [](std::string_view name, int weight) {
        return fmt::format(
            R"(<p name="{0}"><![CDATA[<c name="{0}" type="0"><p name="_weight" value="{1}"/></c>]]></p>)", name,
            weight);
    };
    Play({.rows = "_+W # # # \n # # # # \n # # # # \n # # Hy Hp",
          .legend = fmt::format(R"(<c symbol="W" name="GeneratorExtended" type="2">{}{}{}</c>)", weighted("Cake", 1),
                                weighted("RocketChip", 0), weighted("SimpleBomb", 3))});

    std::map<std::string, int> made = Harvest({0, 3}, 200);
    // Checked before the map is indexed, which would add missing names. A weight of 0 yields
    // nothing, and 3 against 1 gives 200 * 3 / 4 = 150 bombs.
    EXPECT_EQ(made.size(), 2u);
    EXPECT_NEAR(made["SimpleBomb"], 150, 20);
}

TEST_F(GravityTest, AGeneratorAsksItsConditionsBeforeItsProbabilities) {
    const auto harvest = [&](float stoneChance, std::string goals) {
        Play({.rows = "_+W # # # \n # # # # \n # # # HD \n GIN+X # Hy Hp",
              .goals = std::move(goals),
              .legend = fmt::format(R"(<c symbol="W" name="Generator" type="2">
                                         <p name="probability_StoneChip" value="{}"/>
                                         <p name="condition_Ingredient" value="1"/></c>)",
                                    stoneChance)});
        ++rule().matchDate;  // No ingredient comes before the first move.
        return Harvest({0, 3}, 200);
    };

    std::map<std::string, int> made = harvest(0.25f, Collect({999}));
    EXPECT_EQ(made.size(), 2u);
    EXPECT_NEAR(made["StoneChip"], 50, 20);
    EXPECT_EQ(made["StoneChip"] + made["SimpleChip"], 200);

    // With a stone chance of 1, a generator that asked its probabilities first would make no
    // ingredient at all.
    made = harvest(1, R"(<goal type="IngredientsGoal"><param name="target" value="9"/>
                                                      <param name="active" value="1"/></goal>)");
    EXPECT_NEAR(made["Ingredient"], 120, 20);
    EXPECT_EQ(made["Ingredient"] + made["StoneChip"], 200);
}

}  // namespace
}  // namespace lark
