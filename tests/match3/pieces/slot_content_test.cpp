/*
 * Checks the hit, destruction and replacement rules of a slot, using two made-up pieces beside
 * ordinary chips. A hit goes to the block while there is one, and otherwise to the modifiers and
 * the chip together. Destruction is followed through the static delegates of Project, and
 * replacement through the field assistant.
 */
#include "engine/scene/description.h"
#include "match3/pieces/content/gravity_lock.h"
#include "support/board_fixture.h"

namespace lark {
namespace {

// Pays 10 for a layer and 100 for the last one, against 1 for a chip, so that a sum of rewards
// shows which pieces took the hit.
template <class Base>
class Layered : public Base, public ILayered, public IDestroyable {
public:
    using Base::destroying;
    int GetLayerCount() const override { return 3; }
    void OnChangeLayer(int) override {}
    int destroyLayerReward() const override { return 10; }
    int destroyReward() const override { return 100; }
    // The co_return makes this a coroutine that has nothing to wait for.
    Sequence Destroying() override { co_return; }
};

// Shares its cell with a chip, whose colour shows again once the crate is gone.
class Crate final : public Layered<IBlock> {
public:
    bool CanItContainChip() const override { return true; }
};

class Film final : public Layered<ISlotModifier> {};

class SlotContentTest : public BoardFixture {
protected:
    void SetUp() override { PlayPinned({.rows = "b y g p o \n g g b o y \n y p r b p \n r r o y b"}); }

    template <class Piece>
    static void Place(int2 position, int layers) {
        Piece& piece = Object::Create("Piece").Add<Piece>();
        piece.layer = layers;
        piece.Setup(At(position));
    }
};

TEST_F(SlotContentTest, ABlockTakesHitsAloneLayerByLayerWhileModifiersShareThem) {
    Slot& slot = At({0, 0});
    Place<Crate>(slot.position, 2);
    Place<Film>(slot.position, 1);
    Place<Film>(slot.position, 3);
    EXPECT_EQ(slot.color(), ItemColor::Unknown);

    EXPECT_EQ(slot.Hit(), 10);
    EXPECT_EQ(slot.Hit(), 100);
    EXPECT_TRUE(slot.block->destroyable()->destroying());
    EXPECT_EQ(slot.Hit(), 0) << "it is already going";
    Settle();
    EXPECT_EQ(slot.color(), ItemColor::Red);

    slot.isActiveSlot = false;
    EXPECT_EQ(slot.Hit(), 0);
    slot.isActiveSlot = true;
    // The film on its last layer pays 100, the other goes from 3 to 2 for 10, and the chip adds 1.
    // That second film is what remains in the slot.
    EXPECT_EQ(slot.Hit(), 100 + 10 + 1);
    Settle();
    EXPECT_EQ(slot.Content().size(), 1u);
}

TEST_F(SlotContentTest, DestructionAnnouncesItselfBeforeTheLockAndAfterTheCellIsFree) {
    std::vector<std::string> heard;
    const auto hear = [&](std::string event) {
        heard.push_back(event + (GravityLock::IsHeld() ? " locked" : "") + (At({0, 0}).chip() ? "" : " free"));
    };
    Project::onChipCrush.Add([&] { hear("crush"); });
    Project::onSlotContentPrepareToDestroy.Add([&](ISlotContent&) { hear("prepare"); });
    Project::onScoreChanged.Add([&] { hear("score"); });
    Project::onSlotContentDestroyed.Add([&](ISlotContent&) { hear("destroyed"); });

    At({0, 0}).Hit();
    Settle();
    // The listeners hold references to locals of this test, so they must go before it returns.
    Project::ClearDelegates();
    EXPECT_EQ(heard, (std::vector<std::string>{"crush", "prepare", "score locked", "destroyed free"}));
}

TEST_F(SlotContentTest, AnAddedPieceTakesThePlaceAndTheColourOfAPlainChip) {
    const ISlotContent& bomb = *Content::GetPrefab<ISlotContent>("SimpleBomb");
    FieldAssistant& field = *FieldAssistant::main;

    // Off the centre, to tell taking over the chip's place from being put in the middle of the
    // cell.
    At({0, 0}).chip()->transform().position = {0, 0.3f};
    const ISlotContent* added = field.Add(bomb, int2{0, 0});
    EXPECT_EQ(added->ColorOrUnknown(), ItemColor::Red);
    EXPECT_EQ(added->transform().position, Vec2(0, 0.3f));
    EXPECT_FALSE(field.Add(bomb, int2{9, 9}));

    // Counts the bomb already at (0, 0). The loop replaces the other 19 chips of the 5 by 4 board
    // and ends when Add finds none left.
    int placed = 1;
    while (field.Add(bomb)) ++placed;
    EXPECT_EQ(placed, 20);
    EXPECT_EQ(session().GetScore(), 0);
}

}  // namespace
}  // namespace lark
