/*
 * Plays small hand-written levels through the running game and checks what they leave behind: the
 * session, the user's coins, lives and statistics, the saved game, the counters and the page on
 * show. A test usually writes its board as rows of text, starts it with Play, moves with Drag or
 * Tap, lets the board come to rest with Settle, and hands page steps to RunScript. Settings made
 * through rule() and session() belong to the level just started, so they are changed after Play
 * and before the move that depends on them. The user outlives a level, so tests that play several,
 * or replay one, compare with values read beforehand.
 */
#include <gmock/gmock.h>

#include "app/pages/ui_assistant.h"
#include "app/scenes/screen_fader.h"
#include "core/content.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/pieces/blocks/ice.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/pieces/modifiers/gummy_bear.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/slot.h"
#include "match3/session/bonuses/bombs_bonus.h"
#include "match3/session/flow/feedback.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/hud/score_bar.h"
#include "match3/session/rules/match_chain_rule.h"
#include "match3/session/view/slot_highlight.h"
#include "platform/store.h"
#include "profile/check_sum.h"
#include "profile/current_user.h"
#include "support/level_fixture.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

/// Has a move that takes three red chips and starts no cascade, and a spare one at the bottom.
constexpr const char* kRows = R"(r r g r b
                                 b y p o g
                                 y g b y o
                                 p p o p g)";

// Shares the first move of kRows and a few readings of the user and the store. The helpers use
// fixed cells, so a board passed to them needs its reds in the same places of row 3.
class LevelFlow : public LevelFixture {
protected:
    // Cells are {x, y} with y counted up from the bottom, so y = 3 is the top of four rows. The
    // swap turns "r r g r b" into "r r r g b" and so completes the match in columns 0 to 2.
    void TakeThreeRed() {
        Drag({3, 3}, {2, 3});
        Settle();
    }

    static CurrentUser& user() { return CurrentUser::main(); }
    /// Meets the goals with the first move and opens the pause while the bonus plays.
    void MeetTheGoalsAndPause() {
        // Not TakeThreeRed: its Settle would let the bonus play on before the pause could be
        // opened.
        Drag({3, 3}, {2, 3});
        // A level starts with 20 moves unless told otherwise. The drag leaves 19, so a count below
        // 19 means that the bonus has begun to spend the rest.
        ASSERT_TRUE(RunUntil([] { return session().GetMovesCount() < 19; }));
        RunScript("wait 1\n tap PauseButton");
    }
    static bool IsSessionSaved() { return platform::Store::Get().HasKey(SessionInfo::sessionSaveKey); }
    // Counts how far the lives are below the slots for them, so it equals the lives lost only
    // while the user began with all slots full.
    static int LivesLost() { return user()[ItemID::lifeslot] - user()[ItemID::life]; }
};

TEST_F(LevelFlow, TheLastMoveWinsThoughItsChipsAreStillFlyingToTheGoal) {
    Play({.rows = kRows, .moves = 1, .goals = Collect({3})});
    // With no offers to make, running out of moves leads straight to a result page and not to the
    // page that sells more.
    rule().movesOfferCount = 0;
    const int stars = user().stars;
    TakeThreeRed();

    RunScript("expect YouWin");
    EXPECT_EQ(user().stars, stars + 1);
    EXPECT_EQ(user().currentLevel, 2);
    EXPECT_EQ(user().consecutiveWins, 1);
    // The three chips are worth a point each, and without a bonus nothing adds to them.
    EXPECT_EQ(user().GetScore(1), 3);
    EXPECT_EQ(user().sessions[1].successedCount, 1);
    EXPECT_EQ(LivesLost(), 0);
    EXPECT_FALSE(IsSessionSaved());
    // A won level must leave no piece behind, the chips in flight included.
    EXPECT_TRUE(ILiveContent::all().empty());
}

// A bomb may be tapped in any mode: one tapped as the board comes to rest is the last move, and its blast meets the
// goals.
TEST_F(LevelFlow, TheLastMoveMadeAsTheBoardComesToRestIsPlayedOut) {
    // Five reds are needed and no single move gives them: the swap takes three from the top row,
    // and the bomb at {0, 0} clears the bottom row with its two, at x = 1 and x = 3.
    Play({.rows = "r r g r b \n b y p o g \n y g b y o \n H r o r g", .moves = 2, .goals = Collect({5})});
    rule().movesOfferCount = 0;
    Drag({3, 3}, {2, 3});
    // The tap has to come after the first match and before the board waits again, which is the
    // moment this mode marks.
    ASSERT_TRUE(RunUntil([] { return rule().GetMode() == PlayingMode::Reaction; }));
    Tap({0, 0});
    ASSERT_TRUE(RunUntil([] { return session().GetMovesCount() == 0; }));
    // Proves that the second move was spent before the board came to wait. Were it waiting
    // already, the test would pass without meeting its case.
    ASSERT_NE(rule().GetMode(), PlayingMode::Wait);
    Settle();

    RunScript("expect YouWin");
    EXPECT_EQ(user().sessions[1].failedCount, 0);
}

TEST_F(LevelFlow, EveryBonusSpendsTheMovesLeftWhichArePaidOnce) {
    for (const char* bonus : {"BombsBonus", "AirstrikeBonus", "AutoPlayBonus"}) {
        SCOPED_TRACE(bonus);
        // A win moves the user on to level 2, so the next pass puts level 1 back to start alike.
        // On the first pass there may be no user yet, hence the check.
        if (CurrentUser::HasMain()) user().currentLevel = 1;
        Play({.rows = kRows, .moves = 11, .goals = Collect({3}), .generators = true, .bonus = bonus});
        // Raises the limit on how long a bonus may run, so that the moves are spent to the last
        // and not cut short.
        rule().maxLevelBonus = 1000;
        const int coins = user()[ItemID::coin];
        TakeThreeRed();

        // One of the 11 moves makes the match and 10 are left, at 2 coins each: +20. The coins are
        // checked again below, as paying at both the bonus and the page would give 40.
        RunScript("expect YouWin\n expect text CoinReward +20");
        EXPECT_EQ(session().GetMovesCount(), 0);
        // The match gives only 3 points, so a score above 10 has to come from the bonus.
        EXPECT_GT(session().score, 10);
        EXPECT_EQ(user()[ItemID::coin], coins + 20);
        // A bonus may not leave the game's clock running at another speed.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(LevelFlow, ALevelThatIsWonAgainPaysAsAFirstWinButLeavesTheLevelReached) {
    // The user exists once the scene is open, and currentLevel has to be 2 before level 1 starts
    // for this to count as a level won again.
    OpenScene();
    user().currentLevel = 2;
    Play({.rows = "r GBr g r b \n b y p o g \n y g b y o \n p p o p g",
          .goals = Collect({2}),
          .generators = true,
          .bonus = "BombsBonus"});
    // Adds up the five kinds, so the check below holds whichever of them the box gives.
    const auto boosters = [] {
        return user()[ItemID::glove] + user()[ItemID::firework] + user()[ItemID::magichammer] +
               user()[ItemID::magichand] + user()[ItemID::atomicbomb];
    };
    const int coins = user()[ItemID::coin];
    const int stars = user().stars;
    const int wins = user().consecutiveWins;
    const int before = boosters();
    TakeThreeRed();
    RunScript("expect YouWin");
    // One of the 20 moves is spent, and the 19 left pay 2 coins each, 38 in all, just as on a
    // first win.
    EXPECT_EQ(user()[ItemID::coin], coins + 19 * 2);
    EXPECT_EQ(user().stars, stars + 1);
    EXPECT_EQ(user().consecutiveWins, wins + 1);
    EXPECT_EQ(user().currentLevel, 2);
    EXPECT_EQ(boosters(), before + 1);
}

TEST_F(LevelFlow, LeavingOnceTheGoalsAreMetTakesTheWin) {
    Play({.rows = kRows, .goals = Collect({3}), .generators = true, .bonus = "BombsBonus"});
    const int wins = user().sessions[1].successedCount;
    MeetTheGoalsAndPause();
    RunScript("tap Pause/Home\n until YouWin");
    // Going home here takes the win the player has earned: the count goes up once and no life is
    // lost, though the bonus was still playing.
    EXPECT_EQ(user().sessions[1].successedCount, wins + 1);
    EXPECT_EQ(LivesLost(), 0);
}

// The player asked to play it again, won or not.
TEST_F(LevelFlow, ARestartOnceTheGoalsAreMetPlaysTheLevelAgain) {
    Play({.rows = kRows, .goals = Collect({3}), .generators = true, .bonus = "BombsBonus"});
    const int wins = user().sessions[1].successedCount;
    MeetTheGoalsAndPause();
    RunScript("tap Pause/Restart\n until LevelSelectedPopup");
    EXPECT_EQ(LevelDesign::selected->number, 1);
    // The restart drops the win that was due, so the count stays as it was before the level.
    EXPECT_EQ(user().sessions[1].successedCount, wins);
}

TEST_F(LevelFlow, ASkipWhileTheBonusBombsFlySetsNoneOff) {
    Play({.rows = kRows, .moves = 11, .goals = Collect({3}), .generators = true, .bonus = "BombsBonus"});
    Drag({3, 3}, {2, 3});
    // The last of eight bombs has just left the moves counter.
    ASSERT_TRUE(RunUntil([] { return session().GetMovesCount() == 2; }));
    // Skips at the worst moment: the bombs have been paid for with moves, but are still to be set
    // off or in flight.
    SessionAssistant::main->SkipRewards();

    bool wentOff = false;
    ASSERT_TRUE(RunUntil([&] {
        // Looks in each frame and remembers what it saw, since a bomb that went off would be gone
        // by the time the page appears.
        for (const ISlotContent& bomb : Alive(BombsBonus::FindPowerups())) wentOff |= bomb.destroying();
        return UIAssistant::main->IsCurrentPage("YouWin");
    }));
    EXPECT_FALSE(wentOff);

    // The skip and the bonus's coins were for that level: the next, in the same scene, is played out and shows none.
    SessionAssistant::main->StartSession();
    session().settings.sBoostersEnable = false;
    Settle();
    EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
    EXPECT_FALSE(FieldAssistant::main->CoinBonus->IsActiveSelf());
}

TEST_F(LevelFlow, BonusBombsEndWhenNoPlainChipIsLeftToTurn) {
    // No generators: once the reds have gone, the last plain chip becomes the only bomb, and moves are left.
    Play({.rows = "r r r g\n# # # #\n# # # #\n# # # #",
          .moves = 11,
          .goals = Collect({3}),
          .rule = "MatchClickRule",
          .bonus = "BombsBonus"});
    // Under this rule a single tap takes the whole group of touching reds, which meets the goal
    // and leaves 10 moves for the bonus.
    Tap({0, 3});
    // A bonus that waited for another chip to turn would never reach the page, and RunUntil would
    // give up.
    EXPECT_TRUE(RunUntil([] { return UIAssistant::main->IsCurrentPage("YouWin"); }));
}

TEST_F(LevelFlow, ABonusThatRunsTooLongIsCutShort) {
    Play({.rows = kRows, .moves = 500, .goals = Collect({3}), .generators = true, .bonus = "AirstrikeBonus"});
    // The limit is set far too low for the 499 moves left after the match. The win still has to
    // come, with most of those moves unspent.
    rule().maxLevelBonus = 3;
    TakeThreeRed();
    RunScript("expect YouWin");
    EXPECT_GT(session().GetMovesCount(), 400);
}

TEST_F(LevelFlow, MovesAreSoldOnlyToWhoCanPayAndGivingUpLoses) {
    Play({.rows = kRows, .moves = 1});
    // Five more moves cost 10 coins, so 19 pays for one offer and not for two: 19 - 10 = 9.
    user().Set(ItemID::coin, 19);
    // Starts from a run of wins, so that the loss has something to reset.
    user().consecutiveWins = 4;
    TakeThreeRed();
    RunScript("wait 1\n tap Answer0\n wait 1\n expect Field");
    EXPECT_EQ(session().GetMovesCount(), 5);
    EXPECT_EQ(user()[ItemID::coin], 9);

    Settle();
    // Burns four of the five bought moves. The drag below spends the fifth on the three purple
    // chips of the bottom row, which brings the second offer.
    for (int i = 0; i < 4; ++i) session().BurnMove();
    Drag({3, 0}, {2, 0});
    // The same answer as before, but with 9 coins it leads to the store and takes nothing.
    RunScript("tap Answer0\n wait 1");
    UIAssistant::main->ShowPage("Field");  // Back from the store, with nothing bought.
    RunScript("tap Answer1\n until YouLose");
    EXPECT_EQ(user()[ItemID::coin], 9);
    EXPECT_EQ(LivesLost(), 1);
    EXPECT_EQ(user().consecutiveWins, 0);
    EXPECT_EQ(user().currentLevel, 1);
    EXPECT_EQ(user().sessions[1].failedCount, 1);
}

TEST_F(LevelFlow, TheTimerStopsForThePauseAndLosesWithMovesLeft) {
    Play({.rows = kRows, .goals = Collect({999}) + Goal("TimerGoal", "timer", 65)});
    // The pause lasts longer than the whole 65 seconds, so a clock that ran on would lose the
    // level there. After it, 57 of the 59 seconds go by, leaving about two in which the level must
    // still be playing.
    RunScript("until text 0:59\n tap PauseButton\n wait 100\n expect text 0:59\n tap Continue\n wait 57");
    EXPECT_TRUE(session().isPlaying);
    RunScript("until YouLose within 5");
    // The loss comes from the clock alone: no move was made.
    EXPECT_EQ(session().GetMovesCount(), 20);

    RunScript("wait 1");
    UIAssistant::main->ShowPage("Settings");
    // A page opened over the result and closed again must bring the result back with its counters
    // still filled in.
    RunScript("tap Settings/Close\n wait 1\n expect text YouLose/Counter[1] 999");
}

TEST_F(LevelFlow, GoalsCountTheirOwnPiecesAndReportTheirProgress) {
    Play({.rows = "r r g r b\n b y p o g\n y g b y o\n p p o Hp g",
          .goals = Collect({4, 0}) + Goal("HorizontalBombGoal", "count", 2) + Goal("StarsGoal")});
    TakeThreeRed();
    const auto& goals = session().goals;
    // Three of the four reds are in. The second colour asks for none and so adds nothing to the
    // whole.
    EXPECT_FLOAT_EQ(goals[0]->GoalProgress(), 0.75f);
    EXPECT_EQ(goals[1]->GoalProgress(), 0);
    // Script counters are numbered from 1 and goals from 0, and the colour goal owns two counters.
    // So Counter[1] shows 4 - 3 = 1, Counter[2] is ticked from the start, Counter[3] is the bombs'
    // and Counter[4] the stars'.
    RunScript("expect text Hud/Counter[1] 1\n expect visible Hud/Counter[2]/Tick");

    // Sets off the bomb in the bottom row, the first of the two asked for.
    Tap({3, 0});
    Settle();
    EXPECT_FLOAT_EQ(goals[1]->GoalProgress(), 0.5f);

    int announcements = 0;
    Project::onReachedTheStar.Add(rule(), [&](LevelRule&) { ++announcements; });
    // Adds the difference, so the score lands on exactly 200 whatever the moves have earned. That
    // leaves one star of three to earn, as the counter shows, and is announced once.
    session().AddScorePoint(200 - session().score);
    EXPECT_EQ(announcements, 1);
    RunScript("expect text Hud/Counter[4] 1");
    // One bomb, one red and one star are still missing, so reporting progress must not be taken
    // for completion.
    EXPECT_FALSE(session().IsCompleteTarget());
}

// Once the level is over the stars counter shows the whole ask again, not the stars still to earn.
TEST_F(LevelFlow, TheStarsCounterShowsThreeOnceTheLevelIsNotPlaying) {
    Play({.rows = kRows, .goals = Collect({999}) + Goal("StarsGoal")});
    // Reaches the first star exactly, which has to count as earned: two of three are left.
    session().AddScorePoint(session().design().firstStarScore - session().score);
    RunScript("wait 1\n expect text Hud/Counter[2] 2");

    session().isPlaying = false;
    // The flag is set by hand and not by the end of a level, so the counter is asked to refresh
    // itself. goals[1] is the stars goal.
    session().goals[1]->ForceUpdateCounters();
    RunScript("expect text Hud/Counter[2] 3");
}

// Every chip of the pass that takes a colour's last ones is counted, and goes towards the whole.
TEST_F(LevelFlow, AColourTakenPastItsCountAddsToTheProgress) {
    Play({.rows = "r r g r b\n b y p o g\n y g b y o\n p p o y g", .goals = Collect({2, 5})});
    TakeThreeRed();
    // The goal asks for 2 + 5 = 7 chips. The match takes three reds where two were asked, and all
    // three count: 3/7, not 2/7.
    EXPECT_FLOAT_EQ(session().goals[0]->GoalProgress(), 3.0f / 7);
}

// Ice that spreads is more to break: a goal of breaking all of it counts it again when the board next waits.
TEST_F(LevelFlow, AGoalOfBreakingAllTheIceCountsTheIceThatSpread) {
    Play({.rows = "r r g r b\n b y p o g\n y g b y o\n p p o IC g", .goals = Goal("IceGoal")});
    RunScript("expect text Hud/Counter[1] 1");
    TakeThreeRed();
    // The match is in the top row, away from the ice at {3, 0}, so it breaks none. The second
    // piece comes from spreading.
    ASSERT_EQ(ILiveContent::Count<Ice>(), 2);
    RunScript("expect text Hud/Counter[1] 2");
}

// A bear flies to its counter looking as it did on the board, and without the flight's own set-off clip.
TEST_F(LevelFlow, ABearFliesToItsCounterAsItLookedOnTheBoard) {
    Play({.rows = "b y p o g\n y g b y o\n p p o y g\n r+BEAR r g r b", .goals = Goal("GummyBearGoal")});
    GummyBear& bear = *ILiveContent::Find<GummyBear>();
    ASSERT_TRUE(bear.icon);
    Transform& shown = bear.icon->transform();
    // An odd angle and an uneven scale, so a flight that started with default values could not
    // pass by chance.
    shown.rotation = 30;
    shown.scale = {0.5f, 0.75f};
    // Copies are taken before the move: the bear may be gone by the time its flight is found, and
    // the reference to its transform with it.
    const Vec2 worldScale = shown.WorldScale();
    const float worldRotation = shown.WorldRotation();
    const Sprite sprite = bear.icon->sprite;

    // Completes the reds along the bottom row, one of which shares its cell with the bear.
    Drag({3, 0}, {2, 0});
    CollectionEffect* flight = nullptr;
    // Steps in small amounts and looks after each, so the flight is found as it starts, before it
    // has moved on from the look it took over. The limit ends the test if no flight appears.
    for (int frame = 0; frame < 300 && !flight; ++frame) {
        RunFrames();
        flight = ILiveContent::Find<CollectionEffect>();
    }
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->icon->sprite, sprite);
    EXPECT_NEAR(flight->icon->transform().WorldRotation(), worldRotation, 1e-3);
    EXPECT_NEAR(flight->icon->transform().WorldScale().x, worldScale.x, 1e-4);
    EXPECT_NEAR(flight->icon->transform().WorldScale().y, worldScale.y, 1e-4);
    EXPECT_FALSE(flight->IsAnimating("OnAwake"));
    Settle();
    EXPECT_TRUE(session().IsCompleteTarget());
}

// One jump of the score past two stars lights both of them, not only the second.
TEST_F(LevelFlow, AScorePastTwoStarsAtOnceLightsBoth) {
    Play({.rows = kRows});
    session().AddScorePoint(session().design().secondStarScore - session().score);
    RunScript("wait 1");
    std::vector<StarType> lit;
    for (ScoreBarStar& star : Alive(Scenes::FindAll<ScoreBarStar>())) {
        if (star.Require<Image>().IsEnabled()) lit.push_back(star.starType);
    }
    // Puts the stars in order, so the check does not rest on the order in which the scene gives
    // them.
    std::ranges::sort(lit);
    EXPECT_THAT(lit, ElementsAre(StarType::First, StarType::Second));
}

// A cell without gravity lets nothing fall: the board would go from waiting to falling for ever.
TEST_F(LevelFlow, ChipsAboveAGapInCellsWithoutGravityLeaveTheBoardWaiting) {
    Play({.rows = "b y p o g\n y g b y o\n p p o p g\n r r g r b", .moves = 5});
    // The reds lie in the bottom row, so their match opens a gap under full columns, which would
    // fall if any cell had gravity.
    for (Slot& slot : Slot::all) slot.gravity = false;
    Drag({3, 0}, {2, 0});
    RunScript("wait 5");
    EXPECT_EQ(rule().GetMode(), PlayingMode::Wait) << Picture();
    EXPECT_EQ(session().GetMovesCount(), 4);
    EXPECT_THAT(Picture(), HasSubstr("_")) << "Nothing fell into the gap";
}

TEST_F(LevelFlow, ABoardWithoutAMoveIsShuffledOrGivenABomb) {
    Play({.rows = "r g b y\n b y r g\n r g b y\n b y r g"});
    // The board as written offers no swap that matches, so a move here can only come from the
    // shuffle made as the level starts.
    EXPECT_TRUE(rule().IsThereAnyMoves());
    EXPECT_EQ(session().score, 0) << "The shuffle left a ready match";

    // No swap at all: the bomb is the way forward, and the board waits for the player however long it takes.
    Play({.rows = "r", .moves = 7});
    // K is how the picture shows the bomb. On a board of one cell it has to take the place of the
    // only chip.
    EXPECT_THAT(Picture(), HasSubstr("K"));
    RunScript("wait 20");
    ASSERT_TRUE(session().isPlaying);
    EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
    Tap({0, 0});
    Settle();
    // The bomb is a move like any other: 7 - 1 = 6.
    EXPECT_EQ(session().GetMovesCount(), 6);

    // Every chip gone and nothing to fill the cells: there is no chip to turn into the bomb, so an empty cell takes it.
    Play({.rows = "IC _\n _ _", .moves = 7});
    EXPECT_THAT(Picture(), HasSubstr("K"));
    RunScript("wait 20");
    ASSERT_TRUE(session().isPlaying);
    EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
}

// A chain sets a bomb off only beside a chip of its colour: a board drained to lone chips, or to nothing, would
// otherwise have no move however many it has left.
TEST_F(LevelFlow, AChainBoardWithoutAMoveGetsABombItCanLink) {
    // The first board holds two chips that do not touch and the second no chip at all, so neither
    // can form a chain without help.
    for (const char* rows : {"r _ g", "IC _ _\n _ _ _"}) {
        SCOPED_TRACE(rows);
        Play({.rows = rows, .moves = 7, .rule = "MatchChainRule"});
        RunScript("wait 20");
        ASSERT_TRUE(session().isPlaying);
        EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
        // The rule must itself see the move, or it would take the board for one that is stuck
        // again.
        ASSERT_TRUE(rule().IsThereAnyMoves()) << Picture();

        const auto bombs = Slot::allActive.Where([](const Slot& slot) { return slot.chip() && slot.chip()->bomb(); });
        ASSERT_FALSE(bombs.empty());
        Slot& bomb = *bombs.front();
        auto& chain = rule().Require<MatchChainRule>();
        chain.StartFillingStack();
        chain.AddSlotToStack(bomb);
        // Offers all the neighbours, since the test does not know on which side the chip of the
        // bomb's colour stands. A side beyond the edge has no slot and is skipped.
        for (const Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
            if (bomb[side]) chain.AddSlotToStack(*bomb[side]);
        }
        chain.ReleaseStack();
        Settle();
        // The release was accepted as one move. A chain too short, or of the wrong colour, would
        // have left 7.
        EXPECT_EQ(session().GetMovesCount(), 6);
    }
}

TEST_F(LevelFlow, ColoursAreMaskedAlikeOnTheBoardAndInTheGoal) {
    OpenScene();
    LevelDesign level = LevelDesign::Parse(TextOf({.rows = kRows, .goals = Collect({3})}));
    *level.mask = {ItemColor::Blue,    ItemColor::Unknown, ItemColor::Red,
                   ItemColor::Unknown, ItemColor::Unknown, ItemColor::Unknown};
    // Taken before the session starts, as a preview of the level would be. The colours left
    // Unknown are settled here, and the session must settle them the same way.
    const ColorMask previewed = SessionInfo::GetMask(level);
    SessionAssistant::main->StartSession(level);
    session().boosterSelected = true;
    Settle();

    EXPECT_EQ(session().colorMask, previewed);
    // The mask's first entry turns the first colour, written r, into Blue, so the top row that
    // begins "r r" appears as "b b".
    EXPECT_TRUE(Picture().starts_with("b b"));
    TakeThreeRed();
    // The goal asks for three of the first colour, and the chips taken are blue. The win shows
    // that the goal went through the same mask.
    RunScript("expect YouWin");
}

TEST_F(LevelFlow, ADeepLevelIsBakedWithItsWholeAreaFromTheRowOfItsStartingDepth) {
    const std::string glass =
        "p p o p \n b y g b+G \n y g b y \n g b y g \n b y g b \n p p o p \n y g b y \n g+G b y g";
    const std::string colours = std::string("g b y p o\n b y p o b\n y p o b y\n o b y p g\n") + kRows;
    // Both boards are eight rows high with a window of four. The colour goal begins at the bottom,
    // row 0. The glass goal begins at row 4, the upper half, where the topmost glass stands in row
    // 6.
    for (const auto& [rows, goals, row] : std::initializer_list<std::tuple<std::string, std::string, int>>{
             {colours, Collect({3, 50}), 0}, {glass, Goal("GlassGoal"), 4}}) {
        SCOPED_TRACE(goals);
        // Start, unlike Play, returns before the board has settled, which is the only time the
        // whole area can be seen.
        Start({.rows = rows, .goals = goals, .height = 4});
        ASSERT_TRUE(SessionInfo::current);
        const int width = session().design().area().size.x;
        EXPECT_EQ(session().deepIndex, row);
        // An area is its corner and its size: eight rows from the starting depth while the level
        // is built, then four once it has settled.
        EXPECT_EQ(session().activeArea(), (area{{0, row}, {width, 8}}));
        Settle();
        EXPECT_EQ(session().activeArea(), (area{{0, row}, {width, 4}}));
    }
}

TEST_F(LevelFlow, ADeepLevelClimbsOnceForEachColourCompleted) {
    Play({.rows = std::string("g b y p o\n b y p o b\n y p o b y\n o b y p g\n") + kRows,
          .goals = Collect({3, 50}),
          .height = 4});
    EXPECT_EQ(session().activeArea(), (area{{0, 0}, {5, 4}}));
    // Refreshing the counters completes nothing, so the calls before and after the match must not
    // add to the one climb.
    session().goals[0]->ForceUpdateCounters();
    TakeThreeRed();
    session().goals[0]->ForceUpdateCounters();
    // Three reds complete the first colour and the window goes from row 0 to row 4. The second
    // still needs its 50, so asking again finds no reason to climb.
    EXPECT_FALSE(session().DeepIndexUpdate());
    EXPECT_EQ(session().activeArea(), (area{{0, 4}, {5, 4}}));
    // Row 3 was the top of the lower window. Slots left below stop being active and do not
    // disappear.
    EXPECT_FALSE(Slot::all.Find({0, 3})->isActiveSlot);
}

// Shared by all the kinds of Noted and outlives a level, so the test empties it before use.
std::vector<std::string> reactionsRun;

// Priority and type are template arguments because reactions are registered by type: each pair
// makes a class of its own.
template <int kPriority, ReactionType kType>
class Noted final : public Reaction {
    int GetPriority() const override { return kPriority; }
    ReactionType GetReactionType() const override { return kType; }

    Sequence React() override {
        reactionsRun.push_back(fmt::format("{} {}", EnumName(kType), kPriority));
        // The size is read after the entry is added, so just the first reaction of the whole test
        // asks the board to fall and react again. The others end without a result, or the repeats
        // would not stop.
        if (reactionsRun.size() == 1) co_yield ReactionResult::GravityAndRepeate;
    }
};

TEST_F(LevelFlow, ReactionsRunByPriorityAndOnceForEachMoveSpent) {
    reactionsRun.clear();
    // The two Move reactions are registered with priority 2 first, so an order of 1, 2 can only
    // come from sorting.
    Reaction::Register<Noted<2, ReactionType::Move>, Noted<1, ReactionType::Move>, Noted<9, ReactionType::Match>>();
    Play({.rows = kRows});
    EXPECT_TRUE(reactionsRun.empty());

    // Spends a move without a match. With the swap that follows, two moves are owed when the board
    // reacts.
    session().BurnMove();
    TakeThreeRed();
    // The first "Match 9" asks for a repeat, which gives the second. Then the Move reactions run
    // in two full rounds, one for each move spent, and not 1, 1, 2, 2.
    EXPECT_THAT(reactionsRun, ElementsAre("Match 9", "Match 9", "Move 1", "Move 2", "Move 1", "Move 2"));
}

TEST_F(LevelFlow, TheNotchesStandAtTheirScoresAndTheLastAtTheEndOfTheBar) {
    Play({.rows = kRows});
    std::vector<float> notches;
    Named("Rail").ForEachInChildren<ScoreBarNotch>(
        [&](ScoreBarNotch& notch) { notches.push_back(notch.transform().position.x); });
    const float width = Named("Rail").transform().LocalRect().Size().x;
    // The constant has to follow the rail: if the rail is made wider or narrower in the scene,
    // kRightmost must change with it.
    EXPECT_FLOAT_EQ(width / 2, ScoreBarNotch::kRightmost);
    // Positions are measured from the middle of the bar. The first star stands at a third of it,
    // -width/2 + width/3 = -width/6, the second at two thirds, width/6, and the last at the very
    // end, width/2.
    EXPECT_THAT(notches, ElementsAre(FloatNear(-width / 6, 0.01f), FloatNear(width / 6, 0.01f), width / 2));
}

TEST_F(LevelFlow, OverlappingPraiseAddsAllItsPointsUnderTheFirstBanner) {
    Play({.rows = kRows});
    // The banner shows the entry's text as it is written, even where it reads like the key of a phrase.
    rule().scoreBonus = {{"A", 5, "", "menu/play"}, {"B", 7, "", "second"}, {"C", 0, "", "nothing"}};
    // All three are played with no frame between them. The points add up, 5 + 7 = 12, and a name
    // without an entry gives none, while the banner keeps the first text and its +5.
    for (const char* name : {"A", "B", "unknown"}) Feedback::Play(name);
    EXPECT_EQ(session().score, 12);
    EXPECT_EQ(Feedback::main->text->text, "menu/play\n<size=60%>+5</size>");
    RunScript("wait 0.5\n expect text menu/play\n wait 2\n expect not text menu/play");

    // The first banner has gone by now, so a new one may show, even for an entry worth nothing.
    Feedback::Play("C");
    EXPECT_EQ(session().score, 12);
    EXPECT_EQ(Feedback::main->text->text, "nothing\n<size=60%>+0</size>");
}

TEST_F(LevelFlow, HighlightedCellsGoOutWithTheNextMove) {
    Play({.rows = kRows});
    SlotHighlight& highlight = *Content::Emit<SlotHighlight>("SlotHighlight");
    highlight.StartSequence(highlight.Show({{2, 3}, {3, 3}}));
    // Long enough to show that the highlight does not go out by itself. Only the move below ends
    // it.
    RunSeconds(2);
    EXPECT_TRUE(highlight.IsShown());
    TakeThreeRed();
    EXPECT_FALSE(highlight.IsShown());
}

TEST_F(LevelFlow, TheSessionIsSavedAfterEachMoveUnlessADialogueForbidsIt) {
    const platform::Store& store = platform::Store::Get();
    Play({.rows = kRows});
    TakeThreeRed();
    const std::string saved = store.GetString(SessionInfo::sessionSaveKey);
    EXPECT_THAT(saved,
                testing::StartsWith(R"(<session level_number="1" score="3" moves_count="19" color_mask="0:0,1:1,)"));
    // A level without goals of its own asks for 999 chips, and the save holds what is left: 999 -
    // 3 = 996.
    EXPECT_THAT(saved, HasSubstr(R"(<ColorCollectionGoal count="996" />)"));
    // The checksum is made from the exact text stored, so the two keys have to be written
    // together.
    EXPECT_EQ(store.GetString(SessionInfo::sessionCheckSumKey), Utils::CheckSumText(saved));

    session().settings.allowsToSave = false;
    Drag({3, 0}, {2, 0});
    Settle();
    // The move is played and spent as usual. Only the store keeps the text of the move before.
    EXPECT_EQ(session().GetMovesCount(), 18);
    EXPECT_EQ(store.GetString(SessionInfo::sessionSaveKey), saved);
}

TEST_F(LevelFlow, LeavingCostsALifeOnlyDuringPlay) {
    OpenScene();
    // Closing the popup leaves before any play began, so neither a life nor a session is counted.
    RunScript("tap LevelSelectedPopup/Close\n until scene = HouseOne");
    EXPECT_EQ(LivesLost(), 0);
    EXPECT_EQ(user().sessionCount, 0);

    RunScript("wait 1");
    Play({.rows = kRows});
    RunScript("tap PauseButton\n tap Pause/Home");
    SessionAssistant::main->Quit();  // A second press while the house loads counts no second escape.
    RunScript("until scene = HouseOne");
    EXPECT_EQ(LivesLost(), 1);
    EXPECT_EQ(user().sessions[1].escapedCount, 1);
    EXPECT_EQ(user().sessionCount, 1);
    EXPECT_FALSE(IsSessionSaved());
}

// The level left behind stops: no board plays on under the popup.
TEST_F(LevelFlow, ARestartFromThePauseCoversTheBoardAndOffersTheLevelAgain) {
    Play({.rows = kRows});
    // The handle turns false when the rule is destroyed, so it can tell whether the old board is
    // really gone or merely hidden.
    const Handle<LevelRule> left = session().rule;
    RunScript("tap PauseButton\n tap Pause/Restart\n until LevelSelectedPopup\n wait 0.5");
    EXPECT_FALSE(SessionInfo::IsPlaying());
    EXPECT_FALSE(left);
    RunScript("tap Play");
    EXPECT_EQ(ScreenFader::instance->status, ScreenFader::Status::Clear);
}

// A timed level left running under the popup would run out there: a life lost, and "YouLose" over the popup.
TEST_F(LevelFlow, ATimedLevelRestartedFromThePauseIsNotLostUnderThePopup) {
    Play({.rows = kRows, .goals = Collect({999}) + Goal("TimerGoal", "timer", 5)});
    // Waits twice the 5 seconds of the timer, so a clock still running under the popup would have
    // lost the level.
    RunScript("tap PauseButton\n tap Pause/Restart\n until LevelSelectedPopup\n wait 10");
    EXPECT_TRUE(UIAssistant::main->IsCurrentPage("LevelSelectedPopup"));
    EXPECT_EQ(LivesLost(), 0);
    EXPECT_EQ(user().sessions[1].failedCount, 0);

    // The level left behind is no longer played, so leaving from here burns no life, though it is an escape.
    SessionAssistant::main->Quit();
    RunScript("until scene = HouseOne");
    EXPECT_EQ(LivesLost(), 0);
    EXPECT_EQ(user().sessions[1].escapedCount, 1);
}

TEST_F(LevelFlow, HomeFromAResultPageLeavesWithoutAnEscape) {
    // One move takes three reds: enough for a goal of 3, too few for a goal of 9. So the same play
    // leads to either page.
    for (const auto& [page, asked] : {std::pair{"YouWin", 3}, std::pair{"YouLose", 9}}) {
        SCOPED_TRACE(page);
        Play({.rows = kRows, .moves = 1, .goals = Collect({asked}), .generators = true});
        rule().movesOfferCount = 0;
        // A copy, not a reference: the second pass plays the same level, whose statistics already
        // hold the first.
        const User::LevelStatistic before = user().sessions[1];
        TakeThreeRed();
        RunScript(fmt::format("until {0}\n tap {0}/Home\n until scene = HouseOne", page));
        EXPECT_EQ(user().sessions[1].totalCount, before.totalCount + 1);
        EXPECT_EQ(user().sessions[1].escapedCount, before.escapedCount);
    }
}

TEST_F(LevelFlow, TheScreenStaysOnFromTheFirstLevelOpened) {
    EXPECT_FALSE(display().IsKeptAwake());
    OpenScene();
    EXPECT_TRUE(display().IsKeptAwake());
}

TEST_F(LevelFlow, LevelsAreRenumberedAndOneThatCannotBeReadLeadsHome) {
    std::string errors;
    const Log::Subscription listener([&](Log::Level, std::string_view line) { errors += line; });
    AddResource("Levels/001.xml", "<level number=");
    // The 77 moves mark this level, so it can be recognised after its number has changed.
    std::string last = TextOf({.rows = kRows, .moves = 77});
    // Nine characters, number="1, are replaced and the closing quote stays. With the number 9000
    // the level sorts last, though its file name comes first. Both resources are added before the
    // scene opens and reads them.
    AddResource("Levels/000.xml", last.replace(last.find("number=\"1"), 9, "number=\"9000"));
    OpenScene();

    const int count = static_cast<int>(LevelAssistant::main->designs.size());
    EXPECT_EQ(LevelAssistant::main->LoadDesign(count)->movesCount, 77);
    // The level has lost its 9000 and carries its place in the list instead.
    EXPECT_EQ(LevelAssistant::main->LoadDesign(count)->number, count);
    EXPECT_THAT(errors, HasSubstr("Levels/001.xml can't be read: line 1"));
    RunScript("expect LevelUnreadable");

    // One past the last level leads to a page of its own and not to the unreadable one.
    LevelAssistant::SelectDesign(count + 1);
    RunScript("wait 1\n expect MoreLevels");
    LevelAssistant::SelectDesign(1);
    RunScript("wait 1\n tap Home\n until scene = HouseOne");
    EXPECT_EQ(LivesLost(), 0);
    // No session was ever started for the level that could not be read, so leaving it costs
    // nothing.
    EXPECT_FALSE(SessionInfo::current);
}

}  // namespace
// Once the level is decided the pause offers nothing: its Home would count an escape for a level already lost.
TEST_F(LevelFlow, ThePauseButtonDoesNothingOnceTheLevelIsDecided) {
    Play({.rows = kRows, .goals = Collect({999}) + Goal("TimerGoal", "timer", 2)});
    // Stops at the moment the timer decides the level, before the result page covers the pause
    // button.
    ASSERT_TRUE(RunUntil([] { return !SessionInfo::IsPlaying(); }));
    RunScript("tap PauseButton\n wait 0.2");
    EXPECT_FALSE(UIAssistant::main->IsCurrentPage("Pause"));
    RunScript("until YouLose");
    // The level counts as one loss and nothing else: the tap has added no escape.
    EXPECT_EQ(user().sessions[1].failedCount, 1);
    EXPECT_EQ(user().sessions[1].escapedCount, 0);
}

}  // namespace lark
