/*
 * Uses boosters on small boards, through the runner, the tray, the menu before a level and the
 * store, and checks what they clear, what they cost and whether the player gets the board back. A
 * typical test gives the player a count with `PickUp`, taps a cell with `Aim`, and calls `Finish`
 * to let the runner end and the board settle. Counts, stored switches, the runner and the rule are
 * shared state, so a test sets what it relies on. The scene can outlast a level, which is why
 * several tests start a second level in it.
 */
#include <set>

#include "app/pages/ui_assistant.h"
#include "app/ports.h"
#include "app/project.h"
#include "core/analytics_ports.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "match3/pieces/boosters/aimed_booster.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/boosters/magic_hammer.h"
#include "match3/pieces/boosters/ui/booster_button.h"
#include "match3/pieces/boosters/ui/booster_menu.h"
#include "match3/pieces/chips/pearl.h"
#include "match3/ports.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/view/control_assistant.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "support/board_fixture.h"

namespace lark {
namespace {

/// It has moves, and keeps one whatever a test clears.
constexpr const char* kRows = R"(r g b y p
                                 b y p o g
                                 p o r g b
                                 y y b y o
                                 g g r g p)";

/// What the tray's surprise may turn into.
constexpr std::array kSurprisePrizes{ItemID::extramoves, ItemID::firework, ItemID::glove, ItemID::tornado};

/// What the second row's own panel has buttons for, in its order.
std::vector<std::string> SecondRowOffers() {
    std::vector<std::string> names;
    for (Object& copy : Scenes::FindObject("ForThisRule")->children()) {
        // A child that is no booster button, has no booster set or is inactive is passed over, so
        // the names are those that a player could tap.
        const auto* button = copy.Get<BoosterButton>();
        if (button && button->prefab && copy.IsActiveSelf()) names.push_back(button->prefab->object().name);
    }
    return names;
}

// `runner()`, `user()` and `Prefab()` look their object up at each call, so a test can go on using
// them after a level has been replaced.
class BoostersTest : public BoardFixture {
protected:
    static BoosterAssistant& runner() { return *BoosterAssistant::main; }
    static IBooster& Prefab(std::string_view name) { return *Content::GetPrefab<IBooster>(name); }
    static CurrentUser& user() { return CurrentUser::main(); }

    /// Eight rows seen four at a time, from the top: clearing the glass in them takes the window down.
    void PlayDeepGlass() {
        // Glass lies at (3, 6), in the upper four rows, and at (0, 0), in the lower four. Breaking
        // the first moves the active area from rows 4 to 7 down to rows 0 to 3, while the second
        // keeps the goal open.
        PlayPinned({.rows = "p p o p \n b y g b+G \n y g b y \n g b y g \n b y g b \n p p o p \n y g b y \n g+G b y g",
                    .goals = Goal("GlassGoal"),
                    .height = 4});
    }

    /// A level whose player has `count` surprises and none of what they may turn into.
    void PlayWithSurprises(int count) {
        Play({.rows = kRows, .generators = true});
        session().settings.sBoostersEnable = true;
        // With the prizes at zero, one found in the counts later must have come from a surprise.
        for (const ItemID prize : kSurprisePrizes) user().Set(prize, 0);
        user().Set(ItemID::surprise, count);
    }

    /// What its button does with a booster: hands it to the rule and starts the runner.
    static void Use(std::string_view name) {
        // Nothing here asks `CanRun`, so a test can start a booster at a moment when that check
        // would refuse it.
        session().mBooster = Prefab(name);
        runner().StartSequence(runner().Run(Prefab(name)));
    }

    /// Gives the player `count` of it, and plays on until it waits for a tap or is under way.
    void PickUp(std::string_view name, int count = 2) {
        // The counts do the measuring. Of the usual two, 2 left means that nothing was charged, 1
        // is the common price, and 0 marks a booster that takes another of its own.
        user().Set(Prefab(name).itemID, count);
        Use(name);
        RunScript("wait 0.6");
    }

    /// A tap on the board, and the tenth of a second that a booster may take to see it.
    void Aim(int2 cell) {
        Tap(cell);
        RunScript("wait 0.15");
    }

    void Finish() {
        // A failed `ASSERT_TRUE` leaves this helper and not the test that called it, so the test's
        // later lines still run.
        ASSERT_TRUE(RunUntil([] { return !runner().currentLogic; }));
        Settle();
    }

    /// Up to the menu, for a player who has two of everything that it offers.
    void OpenMenu(const Level& level) {
        Start(level);
        session().settings.sBoostersEnable = true;
        user().currentLevel = 7;
        // The list is the menu's own, so a booster added to the menu gets its two as well.
        for (const IBooster& booster : Alive(BoosterMenu::main->Boosters)) user().Set(booster.itemID, 2);
        RunScript("until BoostersMenu");
    }

    static int CountBombs() {
        return ILiveContent::Count<IChip>([](IChip& chip) { return chip.bomb() != nullptr; });
    }
};

TEST_F(BoostersTest, EachStrikeClearsItsCellsForOneItemAndNoMove) {
    // The three reds of `kRows` are at (0, 4), (2, 2) and (2, 0), and the tap goes to the middle
    // one. The firework and the discoball take the tapped colour, the glove the one cell, and the
    // hammer its row and column.
    const char* const reds = "x . . . . \n . . . . . \n . . x . . \n . . . . . \n . . x . .";
    for (const auto& [name, gaps] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Glove", ". . . . . \n . . . . . \n . . x . . \n . . . . . \n . . . . ."},
             {"Firework", reds},
             {"Discoball", reds},
             {"MagicHammer", ". . x . . \n . . x . . \n x x x x x \n . . x . . \n . . x . ."},
         }) {
        SCOPED_TRACE(name);
        PlayPinned({.rows = kRows});
        PickUp(name);
        Tap({2, 2});
        RunScript("wait 0.1");
        // A tenth of a second after the tap the strike can't be called back: it still clears its
        // cells and costs one of the two.
        runner().Cancel();  // Too late.
        Finish();
        EXPECT_EQ(Gaps(), Rows(gaps));
        EXPECT_EQ(Prefab(name).Count(), 1);
        EXPECT_EQ(session().GetMovesCount(), 20);
    }
}

TEST_F(BoostersTest, EveryBoosterCostsOneOrTwoAndGivesTheBoardBack) {
    // These take one of their own as well as the runner's.
    const std::set<std::string> twice{"ExtraMoves", "PowerItUp", "RainbowBall", "CrissCross", "Kaboom"};
    OpenScene();
    std::vector<std::string> names;
    for (const IBooster& prefab : Alive(Content::GetPrefabList<IBooster>())) names.push_back(prefab.object().name);
    // A booster added to the content fails here first, which is the moment to decide whether it
    // belongs in `twice`.
    ASSERT_EQ(names.size(), 16);

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Play({.rows = kRows, .generators = true});
        // The seven are a marker that shows when another booster spends extra moves. `PickUp`
        // overwrites them with 2 for ExtraMoves itself, and a surprise may turn into them, so
        // those two are left out of the check below.
        user().Set(ItemID::extramoves, 7);
        PickUp(name);
        Aim({2, 2});
        // (3, 3) touches (2, 2) at a corner, so the two taps also serve the hand, which needs a
        // neighbour for its swap. A booster that wants fewer taps has to bear the extra one.
        Aim({3, 3});
        Finish();
        EXPECT_EQ(Prefab(name).Count(), twice.contains(name) ? 0 : 1);
        if (name != "ExtraMoves" && name != "Surprise") EXPECT_EQ(user()[ItemID::extramoves], 7);
        EXPECT_EQ(CountGaps(), 0);
        EXPECT_FALSE(runner().boosterMode);

        const int moves = session().GetMovesCount();
        // One automatic move must cost one move, which shows that the rule takes moves again after
        // the booster.
        RunScript("autoplay 1");
        EXPECT_EQ(session().GetMovesCount(), moves - 1);
    }
}

TEST_F(BoostersTest, ABoosterMovesTheMatchDateOnlyAsItsOwnWorkSays) {
    for (const auto& [name, raises] : std::initializer_list<std::pair<const char*, int>>{
             {"Paint", 0}, {"CrissCross", 1}, {"Kaboom", 1}, {"DoubleTrouble", 1}}) {
        SCOPED_TRACE(name);
        PlayPinned({.rows = kRows, .rule = "MatchChainRule"});
        const int before = rule().matchDate;
        PickUp(name);
        ASSERT_TRUE(RunUntil([] { return !runner().IsActing(); }));
        // The date is read as soon as the booster stops acting. `Finish` comes later, so what the
        // board does to the date while it settles isn't counted.
        EXPECT_EQ(rule().matchDate - before, raises);
        Finish();
    }
}

TEST_F(BoostersTest, AGloveIsChargedOnceItsBlowHasLandedEvenIfPutBackDuringItsWindUp) {
    // The callback captures nothing and so needs a static. It is set to zero by hand, because a
    // static keeps its value when the test is repeated in one process.
    static int completions;
    completions = 0;
    analytics::CompletedPowerUP.Connect([](std::string_view) { ++completions; });
    PlayPinned({.rows = kRows});
    PickUp("Glove");
    Aim({2, 2});
    // The glove is still winding up 0.15 seconds after the tap, and nothing has been charged. The
    // cancel below marks it as canceled but doesn't stop the blow: the cell goes, one glove is
    // paid, and no completion is reported.
    EXPECT_EQ(user()[ItemID::glove], 2);
    runner().Cancel();
    EXPECT_TRUE(runner().currentLogic->Require<IMultipleUseBooster>().IsCanceled());
    Finish();
    EXPECT_EQ(Gaps(), Rows(". . . . . \n . . . . . \n . . x . . \n . . . . . \n . . . . ."));
    EXPECT_EQ(user()[ItemID::glove], 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(BoostersTest, TheHandGivesTheBoardBackAfterItsFirstTapAndSwapsAtTheSecond) {
    PlayPinned({.rows = kRows});
    PickUp("MagicHand");
    Aim({0, 0});
    // The runner is done after the first tap, with the hand paid for and the rule back in `Wait`.
    // The `Click` control mode is what still shows that a second tap is awaited.
    ASSERT_TRUE(RunUntil([] { return !runner().IsRunning(); }));
    EXPECT_EQ(user()[ItemID::magichand], 1);
    ASSERT_TRUE(RunUntil([] { return rule().GetMode() == PlayingMode::Wait; }));
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Click);
    const int date = rule().matchDate;
    const std::pair colors{At({0, 0}).color(), At({0, 1}).color()};
    static std::vector<PlayingMode> modes;
    modes.clear();
    // Listening starts once the rule waits, so the first mode recorded is the one that the second
    // tap causes.
    Project::onPlayingModeChanged.Add(rule(), [](LevelRule&, PlayingMode mode) { modes.push_back(mode); });
    Aim({0, 1});
    ASSERT_TRUE(RunUntil([&] { return !modes.empty(); }));
    EXPECT_EQ(modes.front(), PlayingMode::Matching);
    EXPECT_EQ(rule().matchDate, date);
    // `colors` holds the green of (0, 0) and the yellow of (0, 1). Read in the opposite order
    // after the swap, the pair must be the same.
    EXPECT_EQ(std::pair(At({0, 1}).color(), At({0, 0}).color()), colors);
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
}

TEST_F(BoostersTest, AHandWhoseSecondTapAnotherBoosterTookGivesTheBoardBack) {
    PlayPinned({.rows = kRows});
    PickUp("MagicHand");
    Aim({0, 0});
    ASSERT_TRUE(RunUntil([] { return !runner().IsRunning(); }));
    ASSERT_TRUE(RunUntil([] { return rule().GetMode() == PlayingMode::Wait; }));
    // The hammer's tap lands beside the hand's first cell, so the hand makes its swap as well.
    PickUp("MagicHammer");
    Aim({1, 1});
    Finish();
    // Two boosters have worked on the board here, so the runner must be idle and the rule waiting
    // at the same moment before the control mode is read.
    ASSERT_TRUE(RunUntil([] { return !runner().IsRunning() && rule().GetMode() == PlayingMode::Wait; }));
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
}

TEST_F(BoostersTest, AHandStillTakesItsSecondTapAfterAnotherBoosterHasRun) {
    PlayPinned({.rows = kRows});
    PickUp("MagicHand");
    Aim({0, 0});
    ASSERT_TRUE(RunUntil([] { return !runner().IsRunning() && rule().GetMode() == PlayingMode::Wait; }));
    const std::pair colors{At({0, 0}).color(), At({0, 1}).color()};
    PickUp("Glove");
    // (4, 4) is no neighbour of (0, 0), so the hand doesn't take the glove's tap as its own. Once
    // the glove is done, the control mode must be `Click` again for the hand.
    Aim({4, 4});
    Finish();
    ASSERT_TRUE(RunUntil([] { return rule().GetMode() == PlayingMode::Wait; }));
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Click);

    static std::vector<PlayingMode> modes;
    modes.clear();
    Project::onPlayingModeChanged.Add(rule(), [](LevelRule&, PlayingMode mode) { modes.push_back(mode); });
    Aim({0, 1});
    ASSERT_TRUE(RunUntil([&] { return !modes.empty(); }));
    EXPECT_EQ(std::pair(At({0, 1}).color(), At({0, 0}).color()), colors);
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
}

TEST_F(BoostersTest, NoBoosterStartsWhileTheHandWaitsForItsSecondTap) {
    // A glove on the glass above would take the window down to the rows below, away from every cell of the hand.
    PlayDeepGlass();
    PickUp("MagicHand");
    Aim({1, 5});
    ASSERT_TRUE(RunUntil([] { return !runner().IsRunning(); }));
    EXPECT_FALSE(runner().CanRun());
    user().Set(ItemID::glove, 2);
    // This goes through the tray's button, unlike `Use`. While the hand waits it must start
    // nothing: the window stays over rows 4 to 7 and both gloves are kept.
    RunScript("tap FirstRow/Glove \n wait 0.6");
    Aim({3, 6});
    Settle();
    EXPECT_EQ(user()[ItemID::glove], 2);
    EXPECT_EQ(session().activeArea(), (area{{0, 4}, {4, 4}}));
    // (1, 4) lies right under the hand's cell (1, 5), whose green chip comes down in the swap.
    Aim({1, 4});
    Finish();
    EXPECT_EQ(At({1, 4}).color(), ItemColor::Green);
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
    EXPECT_TRUE(runner().CanRun());
    // No run is left to refresh the tray: a button that the refused tap had put to rest would stay so.
    EXPECT_TRUE(Scenes::FindObject("FirstRow")->FindChild("Glove")->Require<Button>().interactable);
}

TEST_F(BoostersTest, AHandWhoseFirstChipFallsAwayLetsGoAndDropsNothing) {
    Play({.rows = kRows});
    PickUp("MagicHand");
    Aim({2, 2});
    ASSERT_TRUE(RunUntil([] { return !runner().IsRunning(); }));
    const int left = user()[ItemID::magichand];
    // Hitting (2, 1) lets this red chip drop from (2, 2) into the gap. Hitting (2, 3) as well
    // brings the blue of (2, 4) down to (2, 2), so the hand's cell is filled again, but by another
    // chip.
    const Handle<IChip> first = At({2, 2}).chip();
    // As a cascade still under way at the first tap would: the chip taken falls to the cell below.
    At({2, 1}).Hit();
    At({2, 3}).Hit();
    ++rule().matchDate;
    Settle();
    RunScript("wait 1");
    ASSERT_NE(At({2, 2}).chip(), first.get());
    const Handle<IChip> standing = At({2, 2}).chip();
    // (1, 2) is next to the hand's old cell and would have been a valid second tap. With the hand
    // let go it does nothing: the chip that now stands at (2, 2) lives on, and the hand that was
    // paid for is given back.
    Aim({1, 2});
    Settle();
    RunScript("wait 1");
    EXPECT_TRUE(standing);
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
    EXPECT_EQ(user()[ItemID::magichand], left + 1);
}

TEST_F(BoostersTest, AHandWhoseCellsTheWindowLeavesGivesTheBoardAndItselfBack) {
    PlayDeepGlass();
    PickUp("MagicHand");
    Aim({1, 6});
    ASSERT_TRUE(RunUntil([] { return !runner().IsRunning(); }));
    ASSERT_EQ(user()[ItemID::magichand], 1);
    // As a cascade that was still under way at the first tap would: the glass goes, and the window with it.
    At({3, 6}).Hit();
    ++rule().matchDate;
    Settle();
    ASSERT_EQ(session().activeArea(), (area{{0, 0}, {4, 4}}));
    // The hand's cell (1, 6) is now above the window, which shows rows 0 to 3, so a swap there is
    // out of reach. The count goes back from 1 to 2 without a tap or a cancel.
    RunScript("wait 0.2");
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
    EXPECT_EQ(user()[ItemID::magichand], 2);
    EXPECT_TRUE(runner().CanRun());
}

TEST_F(BoostersTest, PuttingOneBackCostsNothingAndNoOtherStartsMeanwhile) {
    PlayPinned({.rows = "r g C y \n y y X y \n b b o b"});
    const std::string before = Picture();
    PickUp("Glove");
    // The glove is still under way, so this one is refused. The atomic bomb needs no aim: had it
    // started, the picture and its count would show it.
    PickUp("AtomicBomb");
    Tap({2, 2});
    Drag({2, 2}, {1, 2});
    ASSERT_TRUE(runner().currentLogic);
    runner().Cancel();
    RunScript("wait 0.5");
    EXPECT_FALSE(runner().currentLogic);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(user()[ItemID::glove], 2);
    EXPECT_EQ(user()[ItemID::atomicbomb], 2);
}

TEST_F(BoostersTest, OnePutBackWhileTheOverlayComesUpNeitherActsNorCosts) {
    for (const char* name : {"AtomicBomb", "PowerItUp"}) {
        SCOPED_TRACE(name);
        PlayPinned({.rows = kRows});
        const std::string before = Picture();
        user().Set(Prefab(name).itemID, 1);
        // `Use` and a single frame take the place of `PickUp`, whose 0.6 seconds would let the
        // overlay come up before the cancel.
        Use(name);
        RunFrames(1);
        runner().Cancel();
        Finish();
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(Prefab(name).Count(), 1);
    }
}

TEST_F(BoostersTest, TheLastOfABoosterThatTakesItsOwnLeavesNoDebt) {
    for (const char* name : {"ExtraMoves", "PowerItUp", "Kaboom"}) {
        SCOPED_TRACE(name);
        PlayPinned({.rows = kRows});
        // With one in hand, the runner's charge and the booster's own would come to two. The count
        // has to stop at 0 and not reach -1.
        PickUp(name, 1);
        Finish();
        // Below nothing, the next one bought would go to pay off the one spent.
        EXPECT_EQ(Prefab(name).Count(), 0);
    }
    PlayPinned({.rows = kRows});
    PickUp("ExtraMoves", 1);
    Finish();
    // The last one still gives its full five moves: 20 and 5.
    EXPECT_EQ(session().GetMovesCount(), 25);
}

TEST_F(BoostersTest, TheHandIsPaidForAtItsFirstTapIgnoresWrongOnesAndSwapsAcrossACorner) {
    PlayPinned({.rows = "r g MB o \n b p+IC o b \n y y b y"});
    PickUp("MagicHand");
    // The metal box at (2, 2) and the iced chip at (1, 1) can't be the first of a swap, so neither
    // tap is charged. The orange chip at (2, 1) can, and it is paid for at once.
    for (const int2 cell : {int2{2, 2}, {1, 1}}) Aim(cell);
    EXPECT_EQ(user()[ItemID::magichand], 2);
    Aim({2, 1});
    EXPECT_EQ(user()[ItemID::magichand], 1);
    runner().Cancel();  // Too late.
    // The metal box can't hold a chip, and the last is no neighbour.
    for (const int2 cell : {int2{2, 2}, {0, 0}}) Tap(cell);
    // (1, 2) touches (2, 1) at a corner, and its green chip trades places with the orange one.
    Tap({1, 2});
    Finish();
    EXPECT_EQ(At({1, 2}).color(), ItemColor::Orange);
    EXPECT_EQ(At({2, 1}).color(), ItemColor::Green);
    EXPECT_EQ(user()[ItemID::magichand], 1);
}

TEST_F(BoostersTest, TheHandSwapsWithAChipUnderIce) {
    PlayPinned({.rows = R"(r g b y p
                           b y p o g
                           p o r g b
                           y y b y o
                           g g+IC r g p)"});
    PickUp("MagicHand");
    // Ice bars a chip from being the first of a swap but not the second, so the free yellow chip
    // is tapped before the iced green one below it.
    Aim({1, 1});
    Aim({1, 0});
    Finish();
    EXPECT_EQ(At({1, 1}).color(), ItemColor::Green);
    EXPECT_EQ(At({1, 0}).chip()->colored()->color(), ItemColor::Yellow);
}

TEST_F(BoostersTest, TheHandTakesNoChipThatHasNoneToBeSwappedWith) {
    PlayPinned({.rows = "r r g r \n g b y p \n # # # # \n X X X o \n X r X o \n X X X b"});
    PickUp("MagicHand");
    // The red chip at (1, 1) has `X` on all eight sides and so no partner, which leaves the count
    // at 2. The orange one at (3, 1) has chips above and below, and after the swap with (3, 0) the
    // blue chip stands in its place.
    Aim({1, 1});
    EXPECT_EQ(user()[ItemID::magichand], 2);
    Aim({3, 1});
    EXPECT_EQ(user()[ItemID::magichand], 1);
    Tap({3, 0});
    Finish();
    EXPECT_EQ(At({3, 1}).color(), ItemColor::Blue);
}

TEST_F(BoostersTest, TheRuleLeavesItsBoosterModeForMatchingAtOnceAndTheTornadoShufflesTheWaitingBoard) {
    Play({.rows = kRows, .generators = true});
    static std::vector<std::pair<PlayingMode, PlayingMode>> modes;  // Entered, and as the rule then reports it.
    modes.clear();
    Project::onPlayingModeChanged.Add(
        rule(), [](LevelRule& rule, PlayingMode mode) { modes.emplace_back(mode, rule.GetMode()); });
    // With this set, the rule reports `Gravity` although it has just entered `Booster`. The
    // listener stores the mode entered and the mode reported side by side, both as they are inside
    // the event.
    runner().boosterMode = PlayingMode::Gravity;
    PickUp("Tornado");
    ASSERT_GE(modes.size(), 2);
    EXPECT_EQ(modes[0], std::pair(PlayingMode::Booster, PlayingMode::Gravity));
    EXPECT_EQ(modes[1].first, PlayingMode::Matching);
    // The rule has let go of the booster while the runner still holds it: the rule goes on to
    // `Wait`, and the tornado is still taking aim there.
    EXPECT_FALSE(session().mBooster);
    ASSERT_TRUE(RunUntil([] { return rule().GetMode() == PlayingMode::Wait; }));
    ASSERT_TRUE(runner().currentLogic->Require<AimedBooster>().IsAiming());

    const std::string before = Picture();
    Tap({2, 2});
    bool travelled = false;
    ASSERT_TRUE(RunUntil([&] {
        // Chips travel for a part of the run, so falling is sampled while the wait goes on and
        // kept once seen. Asked after the wait, it could be over.
        travelled = travelled || IChip::IsAnyFalling();
        return !runner().IsActing();
    }));
    EXPECT_TRUE(travelled);
    EXPECT_FALSE(runner().boosterMode);
    Finish();
    EXPECT_NE(Picture(), before);
    EXPECT_EQ(CountGaps(), 0);
    EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
    EXPECT_EQ(Prefab("Tornado").Count(), 1);
}

TEST_F(BoostersTest, ABoosterUsedWhileTheBoardSettlesIsTakenOnceTheRuleWaitsForThePlayer) {
    Play({.rows = kRows, .generators = true});
    static std::vector<PlayingMode> modes;
    static bool fellIntoBooster;
    modes.clear();
    fellIntoBooster = false;
    Project::onPlayingModeChanged.Add(rule(), [](LevelRule&, PlayingMode mode) {
        // This is asked inside the event, since a fall could begin or end before the test looks.
        if (mode == PlayingMode::Booster) fellIntoBooster = IChip::IsAnyFalling();
        modes.push_back(mode);
    });
    // The drag turns `y y b y` into `y y y b`, a row of three. The booster is then used in the
    // `Gravity` that follows this match.
    Drag({2, 1}, {3, 1});
    ASSERT_TRUE(RunUntil([] { return std::ranges::count(modes, PlayingMode::Gravity) > 0; }));
    user().Set(ItemID::discoball, 2);
    Use("Discoball");
    ASSERT_TRUE(RunUntil(
        [] { return std::ranges::count(modes, PlayingMode::Booster) > 0 && modes.back() != PlayingMode::Booster; }));
    const auto booster = std::ranges::find(modes, PlayingMode::Booster);
    // This assertion, the next one and the one on `booster + 1` keep `booster[-1]` and
    // `booster[1]` inside the vector.
    ASSERT_NE(booster, modes.end());
    ASSERT_NE(booster, modes.begin());
    EXPECT_EQ(booster[-1], PlayingMode::Wait);
    EXPECT_FALSE(fellIntoBooster);
    ASSERT_NE(booster + 1, modes.end());
    EXPECT_EQ(booster[1], PlayingMode::Matching);
    ASSERT_TRUE(RunUntil([] { return runner().currentLogic->Require<AimedBooster>().IsAiming(); }));
    Tap({2, 2});
    Finish();
    EXPECT_EQ(Prefab("Discoball").Count(), 1);
    EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
}

TEST_F(BoostersTest, ABoosterTappedAsTheLastMoveSettlesIsTakenBeforeTheLevelIsDecided) {
    Play({.rows = kRows, .moves = 1, .generators = true});
    // Three, because extra moves take two: the runner's one and one of their own. One must be
    // left.
    user().Set(ItemID::extramoves, 3);
    Drag({2, 1}, {3, 1});
    ASSERT_TRUE(RunUntil([] { return session().GetMovesCount() == 0; }));
    // The last move is spent but the rule isn't in `Wait` yet. In this gap, before the level is
    // decided, the runner must still accept a booster.
    ASSERT_NE(rule().GetMode(), PlayingMode::Wait);
    ASSERT_TRUE(runner().CanRun());
    Use("ExtraMoves");
    Finish();
    EXPECT_EQ(user()[ItemID::extramoves], 1);
    EXPECT_GT(session().GetMovesCount(), 0);
    EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
}

TEST_F(BoostersTest, AHandTakenAsTheLastMoveSettlesHasItsSwapBeforeTheLevelIsDecided) {
    Play({.rows = kRows, .moves = 1, .generators = true});
    // No offer of more moves to stand in the way.
    rule().movesOfferCount = 0;
    Drag({2, 1}, {3, 1});
    ASSERT_TRUE(RunUntil([] { return session().GetMovesCount() == 0; }));
    ASSERT_TRUE(runner().CanRun());
    PickUp("MagicHand");
    Aim({0, 4});
    ASSERT_TRUE(RunUntil([] { return !runner().IsRunning(); }));
    // This gives the level time to fail if the hand didn't hold it back; the failed count must
    // still be 0 after it.
    RunScript("wait 3");
    // Paid for at its first tap, the hand still holds the board: the level waits for its swap.
    EXPECT_EQ(rule().GetMode(), PlayingMode::ResourceChecking);
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Click);
    EXPECT_EQ(CurrentUser::main().sessions[1].failedCount, 0);
    // Its swap made, the level is decided.
    Aim({1, 4});
    EXPECT_TRUE(RunUntil([] { return CurrentUser::main().sessions[1].failedCount == 1; }, 20));
}

TEST_F(BoostersTest, TheHammerAnnouncesItsWholeBlastBeforeItsBlowLands) {
    PlayPinned({.rows = kRows});
    // With an offset of 1 the cross takes the neighbouring lines as well. From the corner (0, 0)
    // that is rows 0 and 1 and columns 0 and 1: 10 cells and 10 more, less the 4 they share, make
    // 16.
    Content::GetPrefab<MagicHammer>("MagicHammer")->offset = 1;
    std::vector<size_t> announced;
    Project::onHitSolution.Add([&](const HitContext& context) { announced.push_back(context.group().size()); });
    PickUp("MagicHammer");
    Tap({0, 0});
    RunScript("wait 0.3");
    // The corner's two rows and two columns.
    EXPECT_EQ(announced, std::vector<size_t>{16});
    // At 0.3 seconds the group has been announced while all the chips still stand. The gaps come
    // later, in `Finish`.
    EXPECT_EQ(Gaps(), Rows(". . . . . \n . . . . . \n . . . . . \n . . . . . \n . . . . ."));
    Finish();
    EXPECT_EQ(Gaps(), Rows("x x . . . \n x x . . . \n x x . . . \n x x x x x \n x x x x x"));
}

TEST_F(BoostersTest, FourBlowsOpenASafeAndMeetItsGoal) {
    using Boosters = std::vector<const char*>;
    for (const Boosters& boosters : {Boosters{"Glove", "MagicHammer", "Glove", "Glove"}, Boosters{"AtomicBomb"}}) {
        // The safe fills the cells from (0, 0) to (1, 1), of which three are written `_`. The goal
        // must still be open before each booster, so the safe has to hold through the first three
        // of the four.
        Play({.rows = "r r g r b \n b y p o g \n _ _ b y o \n SAFE _ o p g",
              .goals = Goal("SafeBoxGoal", "count", 1),
              .generators = true});
        for (const char* name : boosters) {
            ASSERT_FALSE(session().IsCompleteTarget());
            PickUp(name);
            Tap({1, 1});
            Finish();
        }
        RunScript("until YouWin");
    }
}

TEST_F(BoostersTest, TheStoreSellsEveryBoosterThatHasAButton) {
    Play({.rows = kRows});
    user().Set(ItemID::glove, 0);
    RunScript("tap FirstRow/Glove\n until page = Store\n wait 1");
    std::vector<std::string> texts;
    Named("BoostersTab").ForEachInChildren<Text>([&](const Text& label) {
        // The name is the first line of a label. Where a label has no line break, `find` gives
        // `npos` and `substr` takes the whole text.
        texts.push_back(label.text.substr(0, label.text.find('\n')));
    });
    for (const IBooster& booster : Alive(Content::GetPrefabList<IBooster>())) {
        if (booster.itemID == ItemID::doubletrouble) continue;
        const std::string name = Phrase(fmt::format("item/{}/name", EnumName(booster.itemID)));
        // Exactly one: none means that the store lacks the booster, and two that it is on sale
        // twice.
        EXPECT_EQ(std::ranges::count(texts, name), 1) << name;
    }
}

TEST_F(BoostersTest, TheAtomicBombHitsTwice) {
    Play({.rows = "r g b o \n y y b+G3 y", .generators = true});
    // The glass at (2, 0) has three layers, so two hits leave one. The handle is checked before
    // the layer, since it would be empty if the glass were gone.
    const Handle<ISlotModifier> glass = At({2, 0}).modifiers.front();
    PickUp("AtomicBomb");
    Finish();
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->layered()->layer, 1);
}

TEST_F(BoostersTest, PaintGivesTwelveCellsOneColorOfTheLevel) {
    Play({.rows = kRows, .generators = true});
    const Handle<IBooster> paint = Content::Emit(Prefab("Paint"));
    for (Slot& slot : Slot::allActive) slot.Repaint(ItemColor::Red);
    // A board all red and a mask all blue make the result plain. Whichever colour of the level is
    // picked comes out blue, and a blue cell has to be one that was painted.
    for (auto& [color, shown] : session().colorMask) shown = ItemColor::Blue;

    // The copy runs its own logic here, without the runner, so nothing has to be tapped or paid
    // for.
    const Running logic = paint->StartSequence(paint->Logic());
    ASSERT_TRUE(RunUntil([&] { return !logic.IsRunning(); }));
    EXPECT_EQ(Slot::allActive.Where([](Slot& slot) { return slot.color() == ItemColor::Blue; }).size(), 12);
}

TEST_F(BoostersTest, PearlsGoOnDroppingEveryFiveMovesEvenAfterExtraMoves) {
    PlayPinned({.rows = kRows, .rule = "MatchChainRule"});
    PickUp("Pearls");
    Finish();
    EXPECT_EQ(ILiveContent::Count<Pearl>(), 8);
    PickUp("ExtraMoves");
    Finish();
    EXPECT_EQ(session().GetMovesCount(), 25);

    // Five moves are burnt without a swap, which takes the count from 25 to 20. The date is moved
    // on by hand, and as the board settles two more pearls join the eight.
    for (int i = 0; i < 5; ++i) session().BurnMove();
    ++rule().matchDate;
    Settle();
    EXPECT_EQ(ILiveContent::Count<Pearl>(), 10);
}

TEST_F(BoostersTest, TheTraysSurpriseNeedsAndCostsOnlyASurprise) {
    PlayWithSurprises(6);

    // Six surprises last for six rounds. The prizes stand at zero before and after a round, so
    // what the surprise turns into is used up in the same round.
    for (int left = 5; left >= 0; --left) {
        RunScript("tap FirstRow/Surprise \n until BoosterOverlay \n wait 0.6");
        // The prize may be aimed: at whatever chip the board has left in play.
        const auto chips =
            Slot::allActive.Where([](const Slot& slot) { return ItemColorUtils::IsPhysicalColor(slot.color()); });
        ASSERT_FALSE(chips.empty());
        Tap(chips.front()->position);
        Finish();
        EXPECT_EQ(user()[ItemID::surprise], left);
        for (const ItemID prize : kSurprisePrizes) EXPECT_EQ(user()[prize], 0);
    }
}

TEST_F(BoostersTest, ASurpriseWithNoButtonAtItsPrizesPlaceLeavesThePrizeWithThePlayer) {
    PlayWithSurprises(1);
    // The surprise stays at its place, with a bare object before it and no button after it.
    Object& row = *Scenes::FindObject("FirstRow");
    // The buttons of all four prizes go, so whichever prize comes up finds no button of its own in
    // the row.
    for (const char* name : {"ExtraMoves", "Firework", "Glove", "Tornado"}) row.FindChild(name)->Destroy();
    Templates::Get("level/socket").Instantiate(&row).SetSiblingIndex(0);
    RunFrames(1);

    RunScript("tap FirstRow/Surprise \n wait 1 \n expect page = Field");
    EXPECT_FALSE(runner().currentLogic);
    EXPECT_EQ(user()[ItemID::surprise], 0);
    int prizes = 0;
    // Which prize comes up isn't fixed, so the four counts are added: there must be one in all,
    // and it stays with the player.
    for (const ItemID prize : kSurprisePrizes) prizes += user()[prize];
    EXPECT_EQ(prizes, 1);
    const Object& surprise = *row.FindChild("Surprise");
    EXPECT_EQ(surprise.Require<BoosterButton>().counter->text, "0");
    EXPECT_TRUE(surprise.Require<Button>().interactable);
}

TEST_F(BoostersTest, ASurprisesPrizeStillInFlightWhenTheLevelIsLeftIsGoneWhenItComesBack) {
    Play({.rows = kRows, .generators = true});
    session().settings.sBoostersEnable = true;
    user().Set(ItemID::surprise, 1);
    const Object& surprise = *Scenes::FindObject("FirstRow")->FindChild("Surprise");
    const size_t children = surprise.children().size();
    RunScript("tap FirstRow/Surprise \n wait 0.3");
    // After 0.3 seconds the prize in flight is a child of the button, which makes one more than
    // before. The button lives on through the restart, so its children can be counted again
    // through the same reference.
    ASSERT_EQ(surprise.children().size(), children + 1);
    SessionAssistant::main->RestartLevel();
    RunScript("until LevelSelectedPopup \n tap Play \n until BoostersMenu \n tap Start \n wait 2");
    EXPECT_EQ(surprise.children().size(), children);
}

TEST_F(BoostersTest, EachTickInTheMenuStoresBothSwitchesAndTheBoardsBombsFollowAtOnce) {
    OpenMenu({.rows = "r g Hb BUr+Hb p \n b p o r g \n y y b y o", .generators = true});
    const auto hasCrosses = [](int2 at = {2, 2}) {
        return At(at).chip()->object().FindDescendant("Cross")->IsActiveSelf();
    };
    const auto switches = [] {
        return std::pair{platform::Store::Get().GetInt("CrissCross"), platform::Store::Get().GetInt("Kaboom")};
    };
    // Start isn't tapped: the ticks alone write the switches and change the bomb at (2, 2) while
    // the menu is still open. A second tap on CrissCross then stores 0 for it and leaves Kaboom at
    // 1.
    RunScript("tap Choices/CrissCross \n tap Choices/Kaboom");
    EXPECT_EQ(switches(), std::pair(1, 1));
    EXPECT_TRUE(hasCrosses());
    EXPECT_FALSE(hasCrosses({3, 2})) << "a bomb under a block is not the cell's content";
    RunScript("tap Choices/CrissCross");
    EXPECT_EQ(switches(), std::pair(0, 1));
    EXPECT_FALSE(hasCrosses());
}

TEST_F(BoostersTest, ATappedButtonRestsUntilItsBoosterIsDone) {
    Play({.rows = kRows});
    user().Set(ItemID::glove, 2);
    const Object& button = *Scenes::FindObject("FirstRow")->FindChild("Glove");
    const Button& glove = button.Require<Button>();
    // Its row turned away and back, it still follows the counts.
    RunScript("tap More \n wait 1 \n tap More \n wait 1");
    // In this first round the glove is cancelled: the button wakes and both gloves stay. In the
    // second it is used, and the button wakes with its counter at 1.
    RunScript("tap FirstRow/Glove \n until BoosterOverlay/Cancel");
    EXPECT_FALSE(glove.interactable);
    runner().Cancel();
    Finish();
    EXPECT_TRUE(glove.interactable);
    EXPECT_EQ(user()[ItemID::glove], 2);

    RunScript("tap FirstRow/Glove \n until BoosterOverlay/Cancel \n wait 0.5");
    Aim({2, 2});
    Finish();
    EXPECT_TRUE(glove.interactable);
    EXPECT_EQ(button.Require<BoosterButton>().counter->text, "1");
}

TEST_F(BoostersTest, ATrayTapHandsItsBoosterToTheRuleOrLeadsToTheStore) {
    for (const int count : {1, 0}) {
        SCOPED_TRACE(count);
        Play({.rows = kRows});
        user().Set(ItemID::glove, count);
        BoosterButton& glove = Scenes::FindObject("FirstRow")->FindChild("Glove")->Require<BoosterButton>();
        // Called directly and followed by no frame, so that `mBooster` is read before the rule can
        // take it.
        glove.OnClick();
        EXPECT_EQ(session().mBooster.get(), count > 0 ? &Prefab("Glove") : nullptr);
        EXPECT_EQ(glove.object().Require<Button>().interactable, count == 0);
        if (count == 0) RunScript("until page = Store");
        // Taken with no booster under way, it gives the board back.
        Settle();
        EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
        EXPECT_FALSE(session().mBooster);
    }
}

TEST_F(BoostersTest, ATrayButtonWithNoneLeftOpensTheStoreOnItsBoostersTab) {
    // The first row's buttons stand in the scene; the second row's own are copies that its panel makes.
    for (const auto& [item, taps] :
         {std::pair{ItemID::glove, "tap FirstRow/Glove"},
          {ItemID::paint, "tap More \n until MagicHand \n wait 0.5 \n tap ForThisRule/button[1]"}}) {
        // In the second pair `button[1]` is Paint, the first of the row's offers, so the script
        // counts buttons from one.
        SCOPED_TRACE(taps);
        Play({.rows = kRows, .rule = "MatchClickRule"});
        session().settings.sBoostersEnable = true;
        user().Set(item, 0);
        RunScript(taps);
        RunScript("until page = Store \n wait 0.5 \n expect visible BoostersTab \n expect not visible CoinsTab");
        // Its tab is the one lit, so that the coins are a tap away.
        EXPECT_TRUE(Scenes::FindObject("ToBoosters")->Require<Toggle>().isOn);
        RunScript("tap ToCoins \n wait 0.5 \n expect visible CoinsTab \n expect not visible BoostersTab");
    }
}

TEST_F(BoostersTest, ABoosterOfAKindThatTheLevelHasSwitchedOffIsNotUsed) {
    for (const bool singleUse : {true, false}) {
        SCOPED_TRACE(singleUse);
        Play({.rows = kRows});
        // The two flags are set against each other, so a refusal must come from the switch of the
        // booster's own kind: `sBoostersEnable` stops the extra moves and `mBoostersEnable` the
        // glove.
        session().settings.sBoostersEnable = !singleUse;
        session().settings.mBoostersEnable = singleUse;
        user().Set(ItemID::extramoves, 2);
        user().Set(ItemID::glove, 2);
        RunScript(singleUse ? "tap FirstRow/ExtraMoves \n wait 1" : "tap FirstRow/Glove \n wait 1");
        EXPECT_FALSE(runner().currentLogic);
        EXPECT_EQ(user()[singleUse ? ItemID::extramoves : ItemID::glove], 2);
        EXPECT_EQ(session().GetMovesCount(), 20);
    }
}

TEST_F(BoostersTest, TheMenuChargesOneOfEachChoiceAndKeepsItsTicks) {
    const Level level{.rows = "r g Hb o p \n b p o r g \n y y b y o", .generators = true};
    const auto hasCrosses = [] { return At({2, 2}).chip()->object().FindDescendant("Cross")->IsActiveSelf(); };

    OpenMenu(level);
    // The surprise turns into extra moves here, and these take one of their own, so the player has
    // to have some.
    user().Set(ItemID::extramoves, 2);
    const int moves = session().GetMovesCount();
    // Kaboom is tapped twice, on and off again, so it must not be charged nor show its sign.
    RunScript(R"(tap Choices/Surprise
                 tap Choices/PowerItUp
                 tap Choices/RainbowBall
                 tap Choices/CrissCross
                 tap Choices/Kaboom
                 tap Choices/Kaboom
                 tap Start
                 wait 4
                 expect visible CrissCrossSign
                 expect hidden KaboomSign)");
    // The level has one bomb of its own; the chosen boosters bring the other four.
    EXPECT_EQ(CountBombs(), 5);
    EXPECT_TRUE(hasCrosses());
    EXPECT_EQ(platform::Store::Get().GetInt("Kaboom"), 0);
    for (const ItemID item : {ItemID::poweritup, ItemID::rainbowball, ItemID::crisscross}) EXPECT_EQ(user()[item], 1);
    EXPECT_EQ(user()[ItemID::kaboom], 2);
    // The menu's own boosters ran: none was copied onto the board but the surprise's extra moves, and they cost
    // one surprise and the one extra moves that they take of their own.
    EXPECT_EQ(ILiveContent::Count<IBooster>(), 1);
    EXPECT_EQ(user()[ItemID::surprise], 1);
    EXPECT_EQ(user()[ItemID::extramoves], 1);
    EXPECT_EQ(session().GetMovesCount(), moves + 5);

    // The ticks stay as the player left them, and the same start takes them again, once the board has gone as it
    // goes at the end of a level.
    FieldAssistant::main->RemoveField();
    SessionAssistant::main->StartSession();
    RunScript("until BoostersMenu");
    RunScript(
        "wait 1 \n expect visible Choices/CrissCross/Chosen \n expect visible BoostersMenu/Close \n tap Start \n wait "
        "4 \n expect visible CrissCrossSign");
    // A new board with the same ticks comes to five again, and the second of each pair of boosters
    // is spent on it.
    EXPECT_EQ(CountBombs(), 5);
    EXPECT_TRUE(hasCrosses());
    for (const ItemID item : {ItemID::poweritup, ItemID::rainbowball, ItemID::crisscross}) EXPECT_EQ(user()[item], 0);

    // A tick kept from the level before stands for a booster that is gone: it gives nothing.
    FieldAssistant::main->RemoveField();
    SessionAssistant::main->StartSession();
    RunScript("until BoostersMenu \n wait 1 \n tap Start \n wait 4");
    // Just the level's own bomb this time. The count stays at 0 and doesn't fall below it.
    EXPECT_EQ(CountBombs(), 1);
    EXPECT_EQ(user()[ItemID::poweritup], 0);
}

TEST_F(BoostersTest, ATickWhoseBoosterHasRunOutIsOffAtTheNextLevel) {
    OpenMenu({.rows = kRows});
    // One of each pays for one level. With none left, the next menu has to take both ticks off and
    // store 0 for both switches.
    user().Set(ItemID::crisscross, 1);
    user().Set(ItemID::kaboom, 1);
    RunScript("tap Choices/CrissCross \n tap Choices/Kaboom \n tap Start \n wait 4");
    ASSERT_EQ(user()[ItemID::crisscross], 0);
    ASSERT_EQ(user()[ItemID::kaboom], 0);

    FieldAssistant::main->RemoveField();
    SessionAssistant::main->StartSession();
    RunScript(R"(until BoostersMenu
                 wait 1
                 expect hidden Choices/CrissCross/Chosen
                 expect hidden Choices/Kaboom/Chosen
                 tap Start
                 wait 4
                 expect hidden CrissCrossSign
                 expect hidden KaboomSign)");
    EXPECT_EQ(platform::Store::Get().GetInt("CrissCross"), 0);
    EXPECT_EQ(platform::Store::Get().GetInt("Kaboom"), 0);
}

TEST_F(BoostersTest, ASignStandsOnTheTrayOnlyForATickThatStood) {
    OpenMenu({.rows = kRows});
    user().Set(ItemID::kaboom, 0);
    // A long press only explains, and a tap with none left leads to the store: neither ticks, nor raises a sign.
    RunScript(R"(wait 1
                 press Choices/CrissCross
                 wait 0.5
                 release
                 wait 1
                 tap Choices/Kaboom
                 until page = Store
                 tap Store/Close
                 until BoostersMenu
                 wait 1
                 expect hidden Choices/CrissCross/Chosen
                 tap Start
                 wait 4
                 expect hidden CrissCrossSign
                 expect hidden KaboomSign)");
    // Still two: the long press ticked nothing, so the start had nothing to charge for.
    EXPECT_EQ(user()[ItemID::crisscross], 2);
}

TEST_F(BoostersTest, AQuickTapRightAfterAnotherIsATapAndNoLongPress) {
    // The first tap comes at 0 seconds and the second press lasts from 0.15 to 0.3, so it is down
    // at 0.25. Timed from the first press, it would pass for a long one and show the tip. As two
    // plain taps they tick and untick, so nothing is chosen at the end.
    OpenMenu({.rows = kRows});
    // The second press is still down when the first press's quarter of a second is over.
    RunScript(R"(wait 1
                 tap Choices/CrissCross
                 wait 0.15
                 press Choices/CrissCross
                 wait 0.15
                 release
                 wait 0.5
                 expect hidden Choices/CrissCross/Tip
                 expect hidden Choices/CrissCross/Chosen)");
}

TEST_F(BoostersTest, ABombGiftOfTheMenuThatALevelRestartOutlivesChargesNothing) {
    OpenMenu({.rows = kRows});
    // Half a second after the start the choice hasn't been charged yet. The restart then takes the
    // level away, and two seconds later both must still be there.
    RunScript("tap Choices/RainbowBall \n tap Start \n wait 0.5");
    SessionAssistant::main->RestartLevel();
    RunScript("until LevelSelectedPopup \n wait 2");
    EXPECT_EQ(user()[ItemID::rainbowball], 2);
}

TEST_F(BoostersTest, ExtraMovesOfTheMenuThatALevelRestartOutlivesGrantNothingMore) {
    OpenMenu({.rows = kRows});
    RunScript("tap Choices/Surprise \n tap Start \n wait 0.5");
    SessionAssistant::main->RestartLevel();
    RunScript("until LevelSelectedPopup \n wait 3");
}

TEST_F(BoostersTest, APearlDropThatALevelRestartInterruptsIsPaidForAndGoesIntoNoOtherLevel) {
    PlayPinned({.rows = kRows, .rule = "MatchChainRule"});
    user().Set(ItemID::pearl, 3);
    Use("Pearls");
    // The restart has to fall into the middle of the drop, so the test waits for two pearls out of
    // the eight and doesn't use `PickUp`, whose fixed wait could let more of them down.
    ASSERT_TRUE(RunUntil([] { return ILiveContent::Count<Pearl>() >= 2; }));
    SessionAssistant::main->RestartLevel();
    RunScript("until LevelSelectedPopup \n tap Play \n until BoostersMenu \n tap Start \n wait 3");
    EXPECT_EQ(ILiveContent::Count<Pearl>(), 0);
    // The new session must have no reaction at all, so the interrupted drop has left none behind
    // to bring pearls later.
    EXPECT_TRUE(session().GetReactions().empty());
    EXPECT_EQ(user()[ItemID::pearl], 2);
}

TEST_F(BoostersTest, ALevelThatIsLeftUnderABoosterChargesNothingAndFreesTheTray) {
    Play({.rows = kRows});
    user().Set(ItemID::glove, 2);
    // As its button starts it, whose tray goes with the page.
    RunScript("tap FirstRow/Glove \n until BoosterOverlay/Cancel");
    SessionAssistant::main->RestartLevel();
    RunScript("until LevelSelectedPopup \n tap Play \n until BoostersMenu \n tap Start");
    Settle();
    EXPECT_EQ(user()[ItemID::glove], 2);
    // Nobody cancelled the glove. Its run ended with the level, so the runner must be free, the
    // overlay hidden and the control mode back to `Regular`.
    EXPECT_TRUE(runner().CanRun());
    RunScript("expect hidden BoosterOverlay");
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
}

TEST_F(BoostersTest, ABoosterWhoseBoardGoesEndsWithItAndFreesTheRunner) {
    Play({.rows = kRows});
    PickUp("Glove");
    // As the board goes at the end of a level, while the glove waits for its tap.
    FieldAssistant::main->RemoveField();
    // No tap and no cancel comes, so the run has to end by itself once its board is gone, and
    // without a charge.
    ASSERT_TRUE(RunUntil([] { return !runner().IsRunning(); }));
    EXPECT_EQ(user()[ItemID::glove], 2);
}

TEST_F(BoostersTest, TheTrayOffersWhatSuitsTheLevel) {
    Play({.rows = kRows});
    RunScript("tap More \n until MagicHand");
    // The fixture's default rule has no boosters for this row, while MatchClickRule below has two.
    EXPECT_TRUE(SecondRowOffers().empty());
    Play({.rows = kRows, .rule = "MatchClickRule"});
    RunScript("tap More \n until MagicHand");
    EXPECT_EQ(SecondRowOffers(), (std::vector<std::string>{"Paint", "Pearls"}));

    // The dialogue begins while the tray is open, so the tray has to notice it during play and not
    // just when a level starts.
    match3_ports::hasDialogue.Connect([] { return true; });
    RunScript("wait 0.1 \n expect hidden MagicHand");
}

TEST_F(BoostersTest, TheTrayOffersWhatSuitsTheNextLevelPlayedInTheSameScene) {
    Play({.rows = kRows, .rule = "MatchClickRule"});
    RunScript("tap More \n until MagicHand \n wait 0.5");
    EXPECT_EQ(SecondRowOffers(), (std::vector<std::string>{"Paint", "Pearls"}));
    RunScript("tap More \n wait 1");
    // As the next level starts from the win page: the scene stays, and so does the tray.
    LevelDesign::selected = std::make_shared<LevelDesign>(LevelDesign::Parse(TextOf({.rows = kRows})));
    // This starts the design selected above. It has the default rule, so the two buttons made for
    // the level before must be gone from the row.
    SessionAssistant::main->StartSession();
    session().settings.sBoostersEnable = false;
    Settle();
    RunScript("tap More \n until MagicHand \n wait 0.5");
    EXPECT_TRUE(SecondRowOffers().empty());
}

TEST_F(BoostersTest, TheTrayThatADialogueHidComesBackAtTheNextLevelWithNone) {
    static bool isTalking;
    // The port answers from a static that the test turns off halfway, so one connection says yes
    // in the first level and no in the next.
    isTalking = true;
    match3_ports::hasDialogue.Connect([] { return isTalking; });
    Play({.rows = kRows});
    RunScript("wait 0.1 \n expect hidden FirstRow/Glove \n expect hidden Buttons/More");
    // Its own level keeps it hidden to the end, the dialogue over or not.
    isTalking = false;
    RunScript(
        "tap PauseButton \n until Pause \n tap Pause/Continue \n until Field \n wait 1 \n"
        "expect hidden FirstRow/Glove");

    // As the next level starts from the win page: the scene stays, and so does the tray.
    UIAssistant::main->ShowPage(level_pages::kYouWin);
    LevelDesign next = LevelDesign::Parse(TextOf({.rows = kRows}));
    next.number = session().level() + 1;
    LevelDesign::selected = std::make_shared<LevelDesign>(std::move(next));
    SessionAssistant::main->StartSession();
    session().settings.sBoostersEnable = false;
    Settle();
    user().Set(ItemID::glove, 1);
    RunScript("wait 0.1 \n expect visible Buttons/More \n tap FirstRow/Glove \n until BoosterOverlay/Cancel");
}

TEST_F(BoostersTest, TheSecondButtonOfTheTraysOwnRowSpendsItsOwnBoosterAndNoSurprise) {
    Play({.rows = kRows, .generators = true, .rule = "MatchClickRule"});
    session().settings.sBoostersEnable = true;
    user().Set(ItemID::surprise, 1);
    user().Set(ItemID::pearl, 2);
    // `button[2]` is Pearls, the second offer under this rule. One pearl booster goes, and the
    // surprise is watched to see that the tap isn't taken for one on a button of the first row.
    RunScript("tap More \n until MagicHand \n wait 0.5 \n tap ForThisRule/button[2]");
    Finish();
    EXPECT_EQ(user()[ItemID::pearl], 1);
    EXPECT_EQ(user()[ItemID::surprise], 1);
}

TEST_F(BoostersTest, TheMenusLessonIsOfferedAtItsLevelReachedByNextFromALevelWithADialogue) {
    static std::string offered;
    offered.clear();
    match3_ports::hasDialogue.Connect([] { return true; });
    // Names are appended and not replaced, so a lesson offered later can't hide an earlier one.
    // `HasSubstr` then looks for the one that matters.
    app_ports::offerTutorial.Connect([](std::string_view name) { offered += name; });
    OpenMenu({.rows = kRows});
    RunScript("tap BoostersMenu/Start \n wait 1");

    // As the next level starts from the win page: the scene stays, and so do the menu and the tray that its dialogue
    // hid. The next level has a dialogue too.
    UIAssistant::main->ShowPage(level_pages::kYouWin);
    LevelDesign next = LevelDesign::Parse(TextOf({.rows = kRows}));
    next.number = session().level() + 1;
    LevelDesign::selected = std::make_shared<LevelDesign>(std::move(next));
    // `OpenMenu` left the player at level 7. The lesson belongs to level 6, so that is set before
    // the session starts, and `offered` is cleared of what the first level brought.
    user().currentLevel = 6;
    offered.clear();
    SessionAssistant::main->StartSession();
    session().settings.sBoostersEnable = true;
    RunScript("until BoostersMenu \n wait 0.5");
    EXPECT_THAT(offered, testing::HasSubstr("Level06Tutorial"));
}

TEST_F(BoostersTest, ATutorialOfTheTrayWaitsUntilADialogueHasGivenItBack) {
    static bool isTalking;
    static std::string offered;
    isTalking = true;
    offered.clear();
    OpenMenu({.rows = kRows});
    // This has to follow `OpenMenu`, which writes 7 into the same field.
    user().currentLevel = 16;
    match3_ports::hasDialogue.Connect([] { return isTalking; });
    app_ports::offerTutorial.Connect([](std::string_view name) { offered = name; });
    RunScript("tap BoostersMenu/Start\n wait 4");
    // Four seconds after the start the dialogue still has the tray, and no lesson has been
    // offered. Once it is over, two frames must be enough for the lesson of level 16.
    EXPECT_EQ(offered, "");
    isTalking = false;
    RunFrames(2);
    EXPECT_EQ(offered, "Level16Tutorial");
}

}  // namespace
}  // namespace lark
