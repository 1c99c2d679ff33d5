/*
 * Puts blocks on small boards and checks how each kind takes hits, what it shows meanwhile and
 * what it leaves behind. Most tests strike a cell for a given reason, such as a match or an
 * explosion, and compare the score returned, the layers left and the text of the counter. Others
 * press cells and release chains, spend moves so that ice and jelly can spread, or run a session
 * until it is lost. The last ones look at how blocks are saved and which levels are refused.
 */
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "match3/pieces/blocks/counter_block.h"
#include "match3/pieces/blocks/gift_box_blocker.h"
#include "match3/pieces/blocks/ice.h"
#include "match3/pieces/blocks/layer_object_block.h"
#include "match3/pieces/blocks/safe_box_blocker.h"
#include "match3/pieces/boosters/booster.h"
#include "match3/pieces/boosters/ui/booster_button.h"
#include "match3/pieces/chips/pearl.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/level/level_check.h"
#include "match3/session/rules/match_chain_rule.h"
#include "profile/current_user.h"
#include "profile/user_utils.h"
#include "support/obstacle_fixture.h"

namespace lark {
namespace {

using BlocksTest = ObstacleFixture;

TEST_F(BlocksTest, MetalYieldsToExplosionsAndBlowsButNotToMatches) {
    PlayAbove("MBr3 b y p");
    // A refused hit scores 0 and takes no layer, so all three layers are still there for the hits
    // that follow.
    EXPECT_EQ(Hit({0, 0}, HitReason::Matching), 0);
    EXPECT_EQ(Hit({0, 0}, HitReason::BombExplosion), 1);
    EXPECT_EQ(At({0, 0}).block->Require<MetalBox>().counter->text, "2");
    EXPECT_EQ(Hit({0, 0}), 1);
    EXPECT_EQ(Hit({0, 0}), 1);
    EXPECT_TRUE(At({0, 0}).IsEmpty());
    EXPECT_TRUE(At({0, 0}).gravity);
}

TEST_F(BlocksTest, ABubbleJoinsAMatchOfItsColourAndShieldsItsChip) {
    PlayAbove("BUy+g y p y");
    // The swap brings a y to (2, 0), next to the y at (1, 0) and the yellow bubble at (0, 0). The
    // match uses up the bubble, while the g inside it stays.
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Cell({0, 0}), "g");
    EXPECT_EQ(Cell({1, 0}), "_");
}

TEST_F(BlocksTest, AReleasedChainTakesALayerForEachPlainChipIfTheBlockIsPartOfIt) {
    PlayAbove("BUr5 LKr2 MBr5 LKr5\n y Hb p y");
    const std::vector<Handle<Slot>> chain{At({0, 0}), At({1, 0}), At({2, 0}), At({3, 0}), At({0, 1})};
    // Pressing makes the first three blocks part of the chain. The lock at (3, 1) is left out and
    // so loses a single layer below.
    for (const int x : {0, 1, 2}) At({x, 1}).OnPress();
    Project::onReleaseStack.Invoke(chain);

    // The chain holds three plain chips, y, p and y. The bomb between them does not count, so 5 -
    // 3 = 2 layers are left.
    EXPECT_EQ(Hit({0, 1}, HitReason::Matching), 3);
    EXPECT_EQ(LayersOf({0, 1}), 2);
    // The lock has just two layers to give, so the score stops at 2.
    EXPECT_EQ(Hit({1, 1}, HitReason::Matching), 2);
    EXPECT_FALSE(At({1, 1}).block);
    // Being in the chain does not open metal to matches, but an explosion then takes three layers
    // at once.
    EXPECT_EQ(Hit({2, 1}, HitReason::Matching), 0);
    EXPECT_EQ(Hit({2, 1}, HitReason::BombExplosion), 3);
    EXPECT_EQ(Hit({3, 1}, HitReason::Matching), 1);
}

TEST_F(BlocksTest, ACounterShowsWhatTheChainBeingDrawnWouldLeave) {
    PlayPinned({.rows = Above("r BUr5 r r"), .rule = "MatchChainRule"});
    auto& chain = rule().Require<MatchChainRule>();
    const Handle<Text> counter = At({1, 0}).block->Require<CountingBlock>().counter;
    // The chain has to be begun before cells are added to it.
    chain.StartFillingStack();
    for (const int x : {0, 1, 2}) chain.AddSlotToStack(At({x, 0}));
    // The chain has two plain chips beside the block so far, and 5 - 2 = 3. The layers themselves
    // go once the chain is released, with a third chip in it.
    EXPECT_EQ(counter->text, "3");

    chain.AddSlotToStack(At({3, 0}));
    chain.ReleaseStack();
    Settle();
    EXPECT_EQ(LayersOf({1, 0}), 2);
    EXPECT_EQ(counter->text, "2");
}

// One placed during play has no layers: it wears its template's counter until a press ends, and its first hit breaks
// it.
TEST_F(BlocksTest, ACounterBlockPlacedInPlayKeepsItsTemplatesCounterUntilAPressEnds) {
    PlayAbove("b y p g");
    // Compares both the text and the visibility of the counter with those of the template.
    const auto placed = [](auto* block, const auto* prefab) {
        const Text& counter = *block->counter;
        EXPECT_EQ(counter.text, prefab->counter->text);
        EXPECT_EQ(counter.object().IsActiveSelf(), prefab->counter->object().IsActiveSelf());
    };
    placed(FieldAssistant::main->Add<BubbleBlock>(int2{0, 0}), Content::GetPrefab<BubbleBlock>());
    placed(FieldAssistant::main->Add<LockBlock>(int2{1, 0}), Content::GetPrefab<LockBlock>());
    placed(FieldAssistant::main->Add<GiftBoxBlocker>(int2{2, 0}), Content::GetPrefab<GiftBoxBlocker>());
    At({0, 0}).OnPress();
    At({0, 0}).OnUnpress();
    const Text& released = *At({0, 0}).block->Require<BubbleBlock>().counter;
    EXPECT_EQ(released.text, "0");
    EXPECT_TRUE(released.object().IsActiveSelf()) << "a press that ends shows its layers again";
    for (const int x : {0, 1, 2}) {
        EXPECT_EQ(Hit({x, 0}), 1);
        EXPECT_FALSE(At({x, 0}).block);
    }
}

TEST_F(BlocksTest, AGiftBoxGivesOneBoosterAndKeepsItOnTheDevice) {
    // Adds up five kinds of booster, so the test holds whichever of them the box gives.
    const auto boosters = [](CurrentUser& user) {
        int count = 0;
        for (const ItemID item :
             {ItemID::firework, ItemID::glove, ItemID::magichammer, ItemID::magichand, ItemID::atomicbomb}) {
            count += user[item];
        }
        return count;
    };
    PlayAbove("GBr2 b y p");
    const int before = boosters(CurrentUser::main());
    // The first of two layers goes without a gift; the second hit opens the box.
    Hit({0, 0});
    EXPECT_EQ(boosters(CurrentUser::main()), before);
    Hit({0, 0});
    EXPECT_EQ(boosters(CurrentUser::main()), before + 1);
    // A kill right after the box opens must not take the gift back.
    EXPECT_EQ(boosters(*UserUtils::ReadProfileFromDevice()), before + 1);
}

TEST_F(BlocksTest, TheTrayCountsAGiftBoxsBoosterOnceItsPictureHasLanded) {
    PlayAbove("GBr1 b y p");
    // The tray is opened first, so that its counters are already on show when the box gives its
    // booster.
    RunScript("tap More \n until MagicHand");
    Hit({0, 0});
    RunScript("wait 3");
    // Any of the five may have been the gift, so each counter is compared with what the player
    // owns.
    for (const char* name : {"Firework", "Glove", "MagicHammer", "MagicHand", "AtomicBomb"}) {
        SCOPED_TRACE(name);
        const BoosterButton& button = Scenes::FindObject(name)->Require<BoosterButton>();
        EXPECT_EQ(button.counter->text, std::to_string(CurrentUser::main()[button.prefab->itemID]));
    }
}

TEST_F(BlocksTest, OnlyAMatchInAStraightNeighbourWearsABlockDown) {
    for (const std::string block : {"SW", "JL", "IC"}) {
        SCOPED_TRACE(block);
        PlayAbove(fmt::format("p y p y\n b {} b o", block));
        // A match at (0, 1) touches the block at (1, 0) just by a corner, and the blast that
        // follows is beside it but is no match. Neither wears it down.
        Hit({0, 1}, HitReason::Matching);
        Hit({0, 0}, HitReason::BombExplosion);
        EXPECT_TRUE(At({1, 0}).block);
        Hit({2, 0}, HitReason::Matching);
        EXPECT_FALSE(At({1, 0}).block);
    }
}

TEST_F(BlocksTest, ASandwichShowsAPieceForEachLayerAndAJellyAllItsPiecesUntilItsNextLayerGoes) {
    // The number is how many pieces are there at first: two for a sandwich of two layers, three
    // for a jelly of two.
    for (const auto& [block, kept] : std::initializer_list<std::pair<const char*, int>>{{"SW2", 2}, {"JL2", 3}}) {
        SCOPED_TRACE(block);
        PlayAbove(fmt::format("p y p y\n b {} b o", block));
        // Copied as handles, so that pieces destroyed later can be told by testing false.
        const std::vector<Handle<Object>> pictures = At({1, 0}).block->Require<LayerObjectBlock>().layerObjects;
        const auto count = [&](bool visibleOnly) {
            return std::ranges::count_if(
                pictures, [&](Handle<Object> picture) { return picture && (!visibleOnly || picture->IsActive()); });
        };
        EXPECT_EQ(count(false), kept);
        EXPECT_EQ(count(true), kept);
        Hit({0, 0}, HitReason::Matching);
        // One match leaves a single piece of either kind, so the jelly goes from three to one in
        // one step.
        EXPECT_EQ(count(false), 1);
        EXPECT_EQ(count(true), 1);
    }
}

TEST_F(BlocksTest, ALampFeelsOnlyTheSecondMatchBesideIt) {
    PlayAbove("p y p y\n b LP2 b o");
    // The first match puts the lamp's dark picture away but takes no layer; the second, on the
    // other side, takes one.
    Hit({0, 0}, HitReason::Matching);
    EXPECT_FALSE(At({1, 0}).block->Require<LampBlock>().LampOff->IsActive());
    EXPECT_EQ(LayersOf({1, 0}), 2);
    Hit({2, 0}, HitReason::Matching);
    EXPECT_EQ(LayersOf({1, 0}), 1);
    // A third match beside the lamp changes nothing more.
    Hit({1, 1}, HitReason::Matching);
    EXPECT_EQ(LayersOf({1, 0}), 1);
    EXPECT_EQ(Hit({1, 0}), 3);
}

TEST_F(BlocksTest, IceAndJellySpreadOntoChipsAfterAMoveThatBrokeNone) {
    for (const std::string block : {"IC", "JL"}) {
        SCOPED_TRACE(block);
        PlayAbove(fmt::format("X y p {0}\n {0} b _ X", block));
        // This hit breaks one of the two blocks, so the move spent next lets the other stay where
        // it is.
        Hit({3, 1});
        SpendMove();
        EXPECT_FALSE(At({1, 0}).block);

        // Two moves that break nothing spread the block by one cell each: to (1, 0) and to (1, 1).
        // The empty cell at (2, 0) is passed over, having no chip to cover.
        for (int move = 0; move < 2; ++move) SpendMove();
        EXPECT_THAT(Cell({1, 0}), testing::StartsWith(block));
        EXPECT_THAT(Cell({1, 1}), testing::StartsWith(block));
        // Ice keeps the chip under it, while jelly takes the chip's place.
        EXPECT_EQ(At({1, 0}).chip() != nullptr, block == "IC");
        EXPECT_EQ(Cell({2, 0}), "_");
        if (block == "JL") {
            // A jelly that spread keeps the pieces of its template, but goes at its first hit.
            EXPECT_EQ(Hit({1, 0}), 3);
        }
    }
}

TEST_F(BlocksTest, IceBrokenInOneLevelDoesNotHoldBackTheNext) {
    PlayAbove("IC b y p");
    // The flag is static and would outlast the level in which it was set. If the next level did
    // not clear it, its first move would not spread the ice.
    Ice::crushed = true;
    PlayAbove("IC b y p");
    SpendMove();
    EXPECT_EQ(ILiveContent::Count<Ice>(), 2);
    // The renderer is static as well, and must hold the two cells of this level without any from
    // the level before.
    EXPECT_EQ(Ice::renderer.renderer()->slots.size(), 2u);
}

TEST_F(BlocksTest, AChipUnderIceThatTheLevelLeavesUncolouredTakesALevelColour) {
    // Baking colours only what can be seen, so a plain chip under a block comes without a colour.
    PlayAbove("IC+. b y p");
    EXPECT_TRUE(ItemColorUtils::IsPhysicalColor(At({0, 0}).chip()->ColorOrUnknown()));
}

TEST_F(BlocksTest, ABoardThatIsFrozenOverIsLostAndDoesNotWaitForEver) {
    // No cell can take a bomb: with no booster to break the ice, the board is lost at its first shuffle.
    Start({.rows = "IC IC IC IC\n IC IC IC IC\n IC IC IC IC\n IC IC IC IC", .generators = true});
    session().settings.mBoostersEnable = false;
    // The lost session is read from the player's record for level 1.
    EXPECT_TRUE(RunUntil([] { return CurrentUser::main().sessions[1].failedCount == 1; }, 20));
}

TEST_F(BlocksTest, ABoardThatIsFrozenOverWaitsWhileABoosterCanBreakItsIce) {
    Play({.rows = "IC IC IC IC\n IC IC IC IC\n IC IC IC IC\n IC IC IC IC", .generators = true});
    // The wait is expected to run out: within the whole limit the level must not be lost.
    EXPECT_FALSE(RunUntil([] { return CurrentUser::main().sessions[1].failedCount == 1; }, 20));
    EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
}

TEST_F(BlocksTest, ASafeCountsFourDirectBlowsEvenWhilePressed) {
    PlayAbove("_ _ p y\n SAFE _ b o");
    const Handle<Text> counter = At({0, 0}).block->Require<SafeBoxBlocker>().counter;
    // A blast does not count against the safe, while a plain hit on any of its four cells does.
    EXPECT_EQ(Hit({1, 1}, HitReason::BombExplosion), 0);
    EXPECT_EQ(Hit({1, 1}), 1);

    // A press, a change of the chain and its release must leave the safe's counter on show and its
    // number alone.
    At({0, 0}).OnPress();
    Project::onStackCountChanged.Invoke();
    Project::onReleaseStack.Invoke({At({0, 0}), At({2, 0})});
    EXPECT_TRUE(counter->object().IsActive());
    EXPECT_EQ(counter->text, "3");

    // The three blows still needed score 2, 3 and 1. Once the safe has gone, its four cells are
    // left as gaps.
    for (const int score : {2, 3, 1}) EXPECT_EQ(Hit({0, 0}), score);
    EXPECT_EQ(CountGaps(), 4);
}

// A blow that reaches it while it opens would be counted as a fifth.
TEST_F(BlocksTest, AnOpeningSafeTakesNoMoreBlows) {
    PlayAbove("_ _ p y\n SAFE _ b o");
    for (int blow = 0; blow < 3; ++blow) Hit({0, 0});
    // Struck on the slot itself, twice in a row with no frames run between, so the second blow
    // meets the safe while it is opening.
    EXPECT_EQ(At({1, 1}).Hit(), 1);
    EXPECT_EQ(At({1, 1}).Hit(), 0);
    EXPECT_EQ(At({0, 0}).block->Require<SafeBoxBlocker>().counter->text, "0");
}

TEST_F(BlocksTest, AnOpeningSafeHoldsAllItsCellsUntilItHasGone) {
    PlayAbove("_ _ p y\n SAFE _ b o");
    const Handle<SafeBoxBlocker> safe = At({0, 0}).block->Require<SafeBoxBlocker>();
    for (int blow = 0; blow < 3; ++blow) Hit({0, 0});
    At({1, 1}).Hit();
    // Stops the test in the middle of the animation, since a safe that let go of some cells early
    // would look right once all had settled.
    ASSERT_TRUE(RunUntil([&] { return safe->IsAnimating("Destroying"); }, 1));
    const std::vector<int2> cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const int2 cell : cells) EXPECT_EQ(At(cell).block.get(), safe.get()) << cell.ToString();
    Settle();
    for (const int2 cell : cells) EXPECT_FALSE(At(cell).block) << cell.ToString();
}

// A safe that took a colour would line up with two of its own cells: a lone chip of that colour beside it would go.
TEST_F(BlocksTest, ASafeJoinsNoMatch) {
    PlayAbove("_ _ p o\n SAFE _ y b");
    Swap({3, 1}, {3, 0});
    EXPECT_EQ(Cell({2, 0}), "y");
}

TEST_F(BlocksTest, APaletteIsTickedOffOnceForEachOfItsColours) {
    PlayAbove("g _ _ r\n r PAL2 _ b\n g y p o");
    // The g at (0, 0) meets the palette just by a corner, and b is not one of its two colours, so
    // both layers stay.
    Hit({0, 0}, HitReason::Matching);
    Hit({3, 1}, HitReason::Matching);
    EXPECT_EQ(LayersOf({1, 1}), 2);
    // A red chip taken by a blast does not count, but the red one matched on the other side does.
    Hit({0, 1}, HitReason::BombExplosion);
    Hit({3, 2}, HitReason::Matching);
    EXPECT_EQ(LayersOf({1, 1}), 1);
    // Green is still owed, because the first green chip was not a straight neighbour.
    Hit({0, 2}, HitReason::Matching);
    EXPECT_TRUE(At({2, 2}).IsEmpty());
}

TEST_F(BlocksTest, APaletteOfAMaskThatRepeatsAColourTicksEachOfItsEntries) {
    // Red and green chips both show red: the palette asks for red twice.
    OpenScene();
    LevelDesign design = LevelDesign::Parse(TextOf({.rows = Above("g _ _ r\n r PAL2 _ b\n g y b y"), .colors = 4}));
    *design.mask = {ItemColor::Red, ItemColor::Red, ItemColor::Blue, ItemColor::Yellow};
    // StartSession plays the selected design, so it must be set before that call.
    LevelDesign::selected = std::make_shared<LevelDesign>(std::move(design));
    SessionAssistant::main->StartSession();
    session().settings.sBoostersEnable = false;
    ASSERT_TRUE(RunUntil([] { return !Slot::allActive.Where([](const Slot&) { return true; }).empty(); }));
    // Without gravity nothing falls into the emptied cells, and the chips beside the palette stay
    // where the rows put them.
    for (Slot& slot : Slot::all) slot.gravity = false;
    Settle();
    // The two red chips on either side of it.
    ASSERT_EQ(At({0, 2}).color(), ItemColor::Red);
    ASSERT_EQ(At({3, 2}).color(), ItemColor::Red);
    Hit({0, 2}, HitReason::Matching);
    // The first red ticks off one of the two red entries and not both.
    EXPECT_EQ(LayersOf({1, 1}), 1);
    Hit({3, 2}, HitReason::Matching);
    EXPECT_TRUE(At({1, 1}).IsEmpty());
}

TEST_F(BlocksTest, AShellThrowsAPearlForEveryHitAndEveryChipMatchedBesideIt) {
    PlayAbove("_ _ p y\n SHELL _ b o");
    // A blast next to the shell brings no pearl, while a match there does.
    Hit({2, 0}, HitReason::BombExplosion);
    EXPECT_EQ(ILiveContent::Count<Pearl>(), 0);
    Hit({2, 1}, HitReason::Matching);
    EXPECT_EQ(ILiveContent::Count<Pearl>(), 1);
    // A direct hit scores 0 and yet throws a pearl, so the score does not tell whether a hit had
    // an effect.
    EXPECT_EQ(Hit({1, 1}, HitReason::BombExplosion), 0);
    EXPECT_EQ(ILiveContent::Count<Pearl>(), 2);
}

TEST_F(BlocksTest, TheSavedSessionHasLayersColoursAndEachBigPieceOnce) {
    // One board holds a lock, a sandwich, a palette over four cells, glass and dirt, each with a
    // layer count to look for in the saved text.
    PlayAbove("_ _ LKb7 SW2\n PAL3 _ y+G2 o+DT3");
    const std::string saved = session().ToXml();
    for (const char* element : {R"(<LockBlock color="2" layer="7")", R"(<Sandwich layer="2")", R"(<Glass layer="2")",
                                R"(<Dirt layer="3")", R"x(<ColorPaletteBlocker position="(0, 0)" layer="3")x"}) {
        EXPECT_THAT(saved, testing::HasSubstr(element));
    }
    // The first and the last find agree when the name occurs once. The loop above has shown that
    // it does occur, so this is not two failed searches agreeing.
    EXPECT_EQ(saved.find("ColorPaletteBlocker"), saved.rfind("ColorPaletteBlocker"));
}

TEST_F(BlocksTest, ALevelWithABigPieceOnAHoleIsRefused) {
    OpenScene();
    for (const auto& [rows, reason] : std::initializer_list<std::pair<const char*, const char*>>{
             {"_ # . .\n SAFE _ . .", "SafeBoxBlocker at (0, 0) stands on a hole"},
             {". . . BEAR", "GummyBear at (3, 0) stands on a hole"}}) {
        const LevelDesign level = LevelDesign::Parse(TextOf({.rows = Above(rows)}));
        // Just the end of the message is compared, so any words before the piece's name and cell
        // are left open.
        EXPECT_THAT([&] { RequirePlayable(level); }, testing::ThrowsMessage<LevelError>(testing::EndsWith(reason)));
    }
    // A piece plays whatever layers it is given, however many it shows, and a big block plays over another.
    for (const char* rows : {". SW0 . .", ". SW5 . .", "MB0 . . .", "G4 . . .", "G0 . . .", "_ IC . .\n SHELL _ . ."}) {
        EXPECT_NO_THROW(RequirePlayable(LevelDesign::Parse(TextOf({.rows = Above(rows)})))) << rows;
    }
}

}  // namespace
}  // namespace lark
