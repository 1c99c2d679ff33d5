/*
 * Plays the game through its shops, for real money and for coins, and compares what the player
 * receives with what is charged. Most tests start a house, send taps through RunScript, then read
 * CurrentUser, LivesManager, Prefs or the sandbox's counts of charges and unacknowledged
 * purchases. Scripts and direct C++ calls act on the same running game, so their order matters: a
 * changed record shows when the store is opened again, and a changed card after Refresh. Tests
 * that need special content load a small scene of their own instead of a house.
 */
#include "platform/store.h"

#include <gmock/gmock.h>

#include "app/pages/ui_assistant.h"
#include "core/analytics_ports.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/lives/lives_manager_data.h"
#include "economy/store/item_enabler.h"
#include "economy/store/prompt_manager.h"
#include "economy/store/purchaser.h"
#include "economy/store/soft_purchase_item.h"
#include "economy/store/tamber_store.h"
#include "economy/store/tamber_store_item.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "profile/current_user.h"
#include "profile/prefs.h"
#include "profile/user_utils.h"
#include "support/game_fixture.h"
#include "support/sandbox_control.h"

namespace lark {
namespace {

using testing::HasSubstr;
using testing::Not;

class Shop : public GameFixture {
protected:
    // Starting the game is a separate step, so that a test can set up a sandbox fault before the
    // first scene registers its products, or load a scene of its own instead.
    void Enter() { StartGame("HouseOne"); }
    /// The house's lives store open, with 10,000 coins to spend.
    LivesManager& OpenTheLivesStore() {
        // Adds the difference, so the purse ends at exactly 10,000 whatever it held: from 500
        // coins this adds 9,500. The game must already be running, because the tap and the manager
        // both need a loaded scene.
        CurrentUser::main().Add(ItemID::coin, 10000 - Coins());
        RunScript("tap Header/Lives");
        return *Locator::Get<LivesManager>();
    }

    static int Coins() { return CurrentUser::main()[ItemID::coin]; }
    /// The coin store's entry of a purchase key.
    static SoftPurchaseItem& Entry(std::string_view key) {
        // An entry that has the key but is inactive is passed over. The reference returned belongs
        // to the current scene, so look the entry up again after a scene change.
        for (SoftPurchaseItem& entry : Alive(Scenes::FindAll<SoftPurchaseItem>())) {
            if (entry.item == key && entry.object().IsActive()) return entry;
        }
        throw std::runtime_error(fmt::format("no entry {}", key));
    }
    // Posts the payment straight to the sandbox, with no sheet and no request from the game. The
    // game thus meets the purchase as one it never asked for, as after a restart between paying
    // and receiving.
    static void PayElsewhere(const std::string& product) {
        Fetch(platform::HttpRequest::PostForm(PurchasesAddress(),
                                              {{"sku", "org.larkhollow." + product}, {"card", "good"}}));
    }
};

TEST_F(Shop, OneShowingOfACardBuysAtMostOnceWhateverTheOutcome) {
    Enter();
    // The price text is awaited first, so that the tap comes after the store has answered. One
    // pack1 takes the purse from 500 to 1000 coins. Each card then gets a second tap in the same
    // showing, pack1 after a payment and pack2 after a cancel, and neither may bring the sheet
    // back.
    RunScript(R"(tap StoreButton
                 until text pack1/Buy $0.99 within 1
                 tap pack1/Buy
                 tap Pay
                 expect text StoreCoins 1000
                 tap pack1/Buy
                 wait 1
                 expect hidden PaymentSheet
                 tap pack2/Buy
                 tap PaymentSheet/Cancel
                 tap pack2/Buy
                 wait 1
                 expect hidden PaymentSheet)");
    EXPECT_EQ(Charges(), 1);

    // Shown again, each card sells once more.
    RunScript("tap Store/Window/Close\n wait 1\n tap StoreButton\n tap pack1/Buy\n tap Pay\n wait 1");
    // The second showing adds one charge and another 500 coins, so 1000 becomes 1500.
    EXPECT_EQ(Charges(), 2);
    EXPECT_EQ(Coins(), 1500);
    EXPECT_EQ(UnacknowledgedPurchases(), 0);
}

TEST_F(Shop, ABundlesCardShowsItsEntriesInTheFixedLayout) {
    Enter();
    // This is the record the card itself reads, so it is changed before the store is opened; a
    // change made while the card is showing would need another opening, as further down.
    NewItemScriptable& record = *Named("pack5").GetInChildren<itemEnabler>()->data;
    record.pack = {{ItemID::coin, 5000},  {ItemID::rainbowball, 2}, {ItemID::poweritup, 1},   {ItemID::glove, 1},
                   {ItemID::firework, 1}, {ItemID::magichand, 1},   {ItemID::magichammer, 1}, {ItemID::atomicbomb, 1}};
    RunScript("tap StoreButton\n tap ToCoins\n wait 1");
    Object& card = Named("pack5");
    EXPECT_EQ(card.FindChild("Total")->Require<Text>().text, "X 5000");
    EXPECT_EQ(card.FindChild("Name")->Require<Text>().text, "Builder's bundle");
    std::string slots;
    // The coins go to Total, which leaves seven boosters for seven slots in the order of the pack.
    // An inactive slot would put "hidden " before its text, so the plain list below also proves
    // that all seven are showing.
    for (const Object& slot : card.FindChild("Boosters")->children()) {
        slots += (slot.IsActiveSelf() ? "" : "hidden ") + slot.GetInChildren<Text>()->text + ",";
    }
    EXPECT_EQ(slots, "X 2,X 1,X 1,X 1,X 1,X 1,X 1,");

    // A bundle shorter than its boosters' slots shows what it has and reads nothing beyond its end.
    record.pack = {{ItemID::coin, 100}, {ItemID::glove, 2}};
    RunScript("tap Store/Close\n tap StoreButton\n tap ToCoins\n wait 1");
    EXPECT_EQ(card.FindChild("Total")->Require<Text>().text, "X 100");
}

TEST_F(Shop, APacksClickIsReportedWhenItsRecordNamesAReporter) {
    Enter();
    std::vector<std::string> reported;
    analytics::PurchaseItemClicked.Connect([&](std::string_view tier) { reported.emplace_back(tier); });
    RunScript("tap StoreButton\n until text pack1/Buy $0.99 within 1\n tap pack1/Buy\n tap PaymentSheet/Cancel");
    NewItemScriptable& record = *Named("pack1").GetInChildren<itemEnabler>()->data;
    // Takes the reporter out of the record and keeps it, so that the next click has nobody to
    // report to. It is put back afterwards because the record is used beyond this showing.
    const Handle<Object> reporter = std::exchange(record.analyticsManager, {});
    RunScript("tap Store/Window/Close\n wait 1\n tap StoreButton\n tap pack1/Buy\n tap PaymentSheet/Cancel");
    record.analyticsManager = reporter;
    // Two clicks, one report: the click made without a reporter is missing. Both sheets were
    // cancelled, so the report belongs to the click and not to a completed purchase.
    EXPECT_EQ(reported, std::vector<std::string>{"pack1"});

    // A card reports its click only when it found the reporter as it was made.
    auto& card = Named("Featured").Require<TamberStoreItem>();
    // The script below cancels a payment sheet, which needs an item sold for real money. The
    // expected id is read from the card, so the test holds whichever item is featured.
    ASSERT_EQ(card.item.purchaseType, StoreItem::PurchaseType::IAP);
    ASSERT_TRUE(card.analyticsManager);
    RunScript("tap Store/Window/Close\n wait 1\n tap StoreButton\n tap Featured/Buy\n tap PaymentSheet/Cancel");
    // Clears the card's own handle while the store stays open, since opening it again could let
    // the card find its reporter anew. The second tap must then add nothing to the list.
    card.analyticsManager = {};
    RunScript("tap Featured/Buy\n tap PaymentSheet/Cancel");
    EXPECT_EQ(reported, (std::vector<std::string>{"pack1", card.item.id}));
}

TEST_F(Shop, ACompletionGivesWhatWasAskedOrAfterARestartItsProductAndIsAlwaysAcknowledged) {
    Enter();
    // Three payments wait at the store before the next scene starts. Together they take the purse
    // from 500 to 5600 coins, and the count of zero below means that "retired" is acknowledged as
    // well.
    PayElsewhere("pack2");
    PayElsewhere("retired");
    PayElsewhere("promo2");
    RunScript("scene HouseTwo\n wait 1\n expect items.coin = 5600\n expect items.magichammer = 2");
    EXPECT_EQ(Prefs::GetPurchasePromoPack("promo2"), 1);
    EXPECT_EQ(UnacknowledgedPurchases(), 0);

    // The rewards passed here replace the product's own: nine pearls arrive and the coins stay at
    // 5600. The promo is still recorded as bought under its product's name.
    TamberStore::main->PurchaseIAP("promo1", {{ItemID::pearl, 9}});
    RunScript("tap Pay\n wait 1\n expect items.pearl = 9\n expect items.coin = 5600");
    EXPECT_EQ(Prefs::GetPurchasePromoPack("promo1"), 1);
    EXPECT_EQ(UnacknowledgedPurchases(), 0);
}

TEST_F(Shop, LostRepliesAndSceneChangesNeitherLoseNorRepeatAPurchase) {
    Enter();
    // The payment request carries the card, so its reply is the one garbled: the buyer is charged
    // but the game cannot read the answer. The second fault makes the next two requests about
    // purchases fail too, which keeps the purchase unacknowledged until the scenes change.
    AddSandboxFault(R"({"path": "/store/buyers/", "mode": "garble", "contains": "card"})");
    AddSandboxFault(R"({"path": "/store/buyers/headless/purchases/", "mode": "fail", "count": 2})");
    RunScript("tap StoreButton\n tap pack1/Buy\n tap Pay\n wait 1");
    EXPECT_EQ(UnacknowledgedPurchases(), 1);
    // Passing through another scene gives the game a new chance to ask for open purchases. The
    // pack must then arrive exactly once, 500 + 500 = 1000, although it was asked for in an
    // earlier scene.
    RunScript("scene Level\n wait 1\n scene HouseOne\n wait 1");
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(UnacknowledgedPurchases(), 0);

    // A sheet that goes with its scene does not block the next purchase.
    RunScript("tap StoreButton\n tap pack1/Buy\n scene HouseOne\n tap StoreButton\n tap pack1/Buy\n tap Pay\n wait 1");
    // One more pack of 500 coins; the sheet that was left behind was never paid.
    EXPECT_EQ(Coins(), 1500);
}

TEST_F(Shop, AStoreThatWasOutOfReachSellsNothingUntilTheNextSceneRegistersAgain) {
    // Must come before Enter, because the first scene is what asks for the products. With a count
    // of 1 only that request fails, and the one made by HouseTwo succeeds.
    AddSandboxFault(R"({"path": "/store/products", "mode": "fail", "count": 1})");
    Enter();
    RunScript(R"(tap StoreButton
                 tap pack1/Buy
                 wait 1
                 expect hidden PaymentSheet
                 scene HouseTwo
                 wait 1
                 tap StoreButton
                 tap pack1/Buy
                 tap Pay
                 until items.coin = 1000 within 1)");
    EXPECT_EQ(Charges(), 1);
}

TEST_F(Shop, TheScreenHasAHeaderForEachSectionWithEntriesAndTheEntriesOfThatSectionUnderIt) {
    // The groups set the order, so "y" comes before "x" although it is listed later. The group
    // "empty" has no items and gets no header, the item "none" has no group and is not shown, and
    // "y" appears twice because two groups share instance 1.
    LoadScene(R"(<Use template="shell/services"/><Object name="List"/>
                 <Object name="Store"><TamberStore container="List" cardTemplate="@store/cards/item"
                                                   headerTemplate="@store/cards/header">
                   <groups><Group id="a" Name="Tools" instanceID="1"/><Group id="empty" instanceID="3"/><Group id="b" instanceID="2"/>
                           <Group id="a-again" instanceID="1"/></groups>
                   <items><Item id="x"><group id="b" instanceID="2"/></Item><Item id="none"/>
                          <Item id="y"><group id="a" instanceID="1"/></Item></items>
                 </TamberStore></Object>)");
    std::vector<std::string> shown;
    for (const Object& child : Named("List").children()) shown.push_back(child.name);
    // The same `instanceID` is the same section, whatever its id.
    EXPECT_THAT(shown, testing::ElementsAre("Group a", "Item y", "Group b", "Item x", "Group a-again", "Item y"));
    // The list is complete as soon as the scene is loaded, but the header's title is read only
    // after a few frames have run.
    RunFrames(3);
    EXPECT_EQ(Named("Group a").GetInChildren<TamberStoreGroup>()->title->text, "Tools");
}

TEST_F(Shop, ACardForCoinsFollowsThePurseAndItsCondition) {
    Enter();
    // One coin short of the price of 90, so the button must be off.
    RunScript("set items.coin 89\n tap StoreButton\n tap ToBoosters");
    auto& card = Named("Item magichand").Require<TamberStoreItem>();
    EXPECT_EQ(card.price->text, fmt::format("90<sprite name=\"{}\">", card.coinIcon));
    EXPECT_FALSE(card.purchaseButton->interactable);
    // Calls past the disabled button: Purchase has to check the purse itself, or 89 coins would
    // buy something for 90.
    card.Purchase();
    EXPECT_EQ(Coins(), 89);

    // Now the item can be paid for, but its condition asks for more than 90 coins. 90 > 90 is
    // false, so the button stays off until the operator becomes "equal or greater". Fields set by
    // hand tell nobody, hence the calls to Refresh.
    CurrentUser::main().Set(ItemID::coin, 90);
    card.item.alwaysAvaliable = false;
    card.item.avaliableWhen = {ComparisonOperator::Greater, {.source = ComparisonSource::Item}, {.value = 90}};
    card.Refresh();
    EXPECT_FALSE(card.purchaseButton->interactable);
    card.item.avaliableWhen.comparionOperator = ComparisonOperator::EqualGreater;
    card.Refresh();
    // The name is quoted because it holds a space. Paying 90 of 90 coins leaves exactly nothing.
    RunScript("tap \"Item magichand/Buy\"\n expect items.coin = 0\n expect items.magichand = 2");
}

TEST_F(Shop, TheCoinStoreAsksFirstAndChargesOnlyForWhatItGives) {
    Enter();
    LivesManager& lives = *Locator::Get<LivesManager>();
    // Three lives of at most five, so that the purchase has to raise the maximum and fill the
    // lives as well.
    lives.SetLives(3, 5);
    // Closing the confirmation costs nothing. Okay takes 1,100 coins, which leaves 3900, and both
    // the lives and the slots become seven.
    RunScript(R"(set items.coin 5000
                 tap Header/Lives
                 tap Supplies/Buy[5]
                 tap Confirmation/Close
                 expect items.coin = 5000
                 tap Supplies/Buy[5]
                 expect text 1,100
                 tap Confirmation/Okay
                 tap Success/Okay
                 expect items.life = 7
                 expect items.lifeslot = 7)");
    for (const char* key : {"refuel", "life6", "life7"}) {
        auto& entry = Entry(key);
        EXPECT_FALSE(entry.button->interactable) << key;
        // With seven of seven lives the first two are refused even when called past their buttons.
        // life7 is left out, because a maximum equal to its own does not make it refuse, as the
        // test of a slots entry below shows. The comparison is by text, not by pointer.
        if (key != std::string_view("life7")) EXPECT_FALSE(entry.ProcessPurchase(entry.pricecoins)) << key;
    }

    // The last life comes back while the player is making up their mind.
    lives.ConsumeLife();
    // With six of seven lives the entry can be pressed. After 31 minutes the life is back, so Okay
    // finds nothing left to give: no Success appears and the 3900 coins stay.
    RunScript("tap Close\n tap Header/Lives\n tap Supplies/Buy[1]\n clock +31m\n tap Confirmation/Okay");
    RunScript("wait 1\n expect hidden Success\n tap Confirmation/Close");
    EXPECT_EQ(Coins(), 3900);

    // Okay hides the confirmation at once: there is no second tap to buy again.
    RunScript("tap Supplies/Buy[2]\n tap Confirmation/Okay\n expect hidden Confirmation\n tap Success/Okay");
    // This entry costs 150, so 3900 becomes 3750. The scene change shows that the unlimited lives
    // are kept beyond the scene they were bought in; the manager is therefore asked for again
    // below and not reached through `lives`.
    RunScript("scene HouseTwo\n expect items.coin = 3750");
    EXPECT_TRUE(Locator::Get<LivesManager>()->HasInfiniteLives());

    // Each entry that the lives forbid says so as the store opens.
    std::string log;
    {
        // Listens only while the store opens, so nothing logged earlier or later gets in. The
        // string is declared outside because the checks read it after the listener is gone.
        const Log::Subscription listener([&](Log::Level, std::string_view line) { log.append(line).append("\n"); });
        RunScript("scene HouseOne\n tap Header/Lives");
    }
    // An entry logs before it has its key, which the manager's rules then read.
    EXPECT_THAT(log, HasSubstr("livesm Max 7 current 7 item \n<b>Not creating refuel</b>\n"));
    // With a maximum of seven, the entries for six and seven are refused, while the one for eight
    // is still on sale and must not be logged.
    EXPECT_THAT(log, HasSubstr("item \n<b>Not creating life 6 iap</b>\n<b>Not creating life 6 & 7 iap</b>\n"));
    EXPECT_THAT(log, Not(HasSubstr("& 8")));
}

// Opened from a level, where the page stands still, the coin store's entries show their names and descriptions.
TEST_F(Shop, TheCoinStoreOfALevelNamesItsEntries) {
    Enter();
    // Without lives the level offers the way to the store that the script taps.
    Locator::Get<LivesManager>()->SetLives(0, 5);
    RunScript("scene Level\n tap NotEnoughLifes/ToStore\n until Supplies/Buy[1]");
    EXPECT_EQ(Entry("refuel").title->text, Phrase("item/refuel/name"));
    EXPECT_EQ(Entry("life8").description->text, Phrase("item/life8/description"));
}

TEST_F(Shop, ASlotsEntryUpToItsOwnMaximumFillsTheLivesAndBeyondItTakesNothing) {
    Enter();
    LivesManager& lives = OpenTheLivesStore();
    auto& life7 = Entry("life7");
    lives.SetLifeSlots(7, false);
    lives.SetLives(2, 7);
    // ProcessPurchase is called directly, without button or confirmation. The maximum is already
    // seven, so the only gain is the fill from two to seven lives, and that is enough for the
    // entry to charge.
    EXPECT_TRUE(life7.ProcessPurchase(life7.pricecoins));
    EXPECT_EQ(lives.Lives(), 7);
    EXPECT_EQ(lives.MaxLives(), 7);
    EXPECT_EQ(Coins(), 10000 - life7.pricecoins);

    // At a maximum of eight the entry would have to lower it. It refuses, and neither the lives
    // nor the purse may change.
    lives.SetLives(2, 8);
    EXPECT_FALSE(life7.ProcessPurchase(life7.pricecoins));
    EXPECT_EQ(lives.Lives(), 2);
    EXPECT_EQ(Coins(), 10000 - life7.pricecoins);
}

// During unlimited lives a refill would give nothing, so its entry cannot be pressed: Okay would do nothing.
TEST_F(Shop, TheRefillCannotBePressedDuringUnlimitedLives) {
    Enter();
    LivesManager& lives = OpenTheLivesStore();
    auto& hour = Entry("lifehour");
    // The unlimited hour has to come first: bought earlier, life8 would fill the lives at once and
    // leave nothing to refill.
    ASSERT_TRUE(hour.ProcessPurchase(hour.pricecoins));
    auto& life8 = Entry("life8");
    ASSERT_TRUE(life8.ProcessPurchase(life8.pricecoins));
    // Guards the last check: with full lives the button would be off for that reason alone, and
    // the test would say nothing about unlimited lives.
    ASSERT_LT(lives.Lives(), lives.MaxLives());
    EXPECT_FALSE(Entry("refuel").button->interactable);
}

// During unlimited lives the fill waits, and the slots bought must be stored all the same.
TEST_F(Shop, SlotsBoughtDuringUnlimitedLivesOutliveAKill) {
    Enter();
    // Buys the unlimited lives for 150 coins and then the slots for 1,100, so 5000 - 150 - 1100 =
    // 3750 must be stored.
    RunScript(R"(set items.coin 5000
                 tap Header/Lives
                 tap Supplies/Buy[2]
                 tap Confirmation/Okay
                 tap Success/Okay
                 tap Supplies/Buy[5]
                 tap Confirmation/Okay
                 tap Success/Okay)");
    // What a kill leaves: the stored lives, and the profile with the payment.
    using Brisolt::Common::Quillmoor::DataPersistance::LivesManagerDataSettingsRepository;
    // Nothing but the purchases comes before these reads, no scene change and no shutdown, so both
    // stores must have been written as part of buying. The running game's own values would not
    // show that.
    EXPECT_EQ(platform::Store::Get().GetInt(LivesManagerDataSettingsRepository::MAX_LIVES_SAVEKEY), 7);
    const auto stored = UserUtils::ReadProfileFromDevice();
    EXPECT_EQ((*stored)[ItemID::lifeslot], 7);
    EXPECT_EQ((*stored)[ItemID::coin], 3750);
}

TEST_F(Shop, OffersFollowTheLocalCalendarOverAMonthsEndAndAChangeOfZone) {
    // `left` is the start of the countdown to the offer's local end. For example, 1 April 20:00
    // UTC at +9h is Friday 2 April 05:00, and the weekend ends on Monday at 00:00, 2 days and 19
    // hours later. At -8h, 5 April 03:00 UTC is still Sunday 19:00, with five hours to go.
    constexpr struct {
        const char* utc;
        const char* zone;
        const char* popup;
        const char* left;
        const char* featured;
    } kDays[]{
        {"03-29T12:00", "+0h", "Welcome pack", "3d 11:59", "Weekday basket"},
        {"03-30T12:00", "+0h", "Welcome pack", "2d 11:59", "Weekday basket"},
        {"03-31T12:00", "+0h", "Welcome pack", "1d 11:59", "Weekday basket"},
        {"04-01T12:00", "+0h", "Welcome pack", "0d 11:59", "Weekday basket"},
        {"04-01T20:00", "+9h", "Weekend pack", "2d 18:59", "Weekend pack"},
        {"04-03T09:00", "+9h", "Weekend pack", "1d 05:59", "Weekend pack"},
        {"04-05T03:00", "-8h", "Weekend pack", "0d 04:59", "Weekend pack"},
        {"04-05T12:00", "-8h", "Welcome pack", "3d 19:59", "Weekday basket"},
    };
    Enter();
    RunScript("set level 4");
    // The header offers the pop-up by its own rules; here it is shown as soon as no other page is on the way.
    const auto showOffer = [this] {
        // Tries for about five seconds of game time, since another page may be in the way. It
        // gives up without a word, and the texts expected afterwards then fail the test.
        for (int tries = 0; tries < 50 && !Named("SpecialOfferPopup").IsActive(); ++tries) {
            UIAssistant::main->ShowPage("SpecialOfferPopup");
            RunScript("wait 0.1");
        }
    };
    for (const auto& day : kDays) {
        SCOPED_TRACE(day.utc);
        // Each offer is chosen when its scene is made.
        RunScript(fmt::format("clock 2027-{}\n zone {}\n scene HouseOne", day.utc, day.zone));
        showOffer();
        // The short wait lets the countdown drop below the full hour, which is why each row ends
        // in :59. The featured item is checked on the same visit, as the pop-up and the store must
        // agree on the local day.
        RunScript(fmt::format(R"(wait 0.2
                                 expect text "{}"
                                 expect text "{}"
                                 tap SpecialOfferPopup/Close
                                 tap StoreButton
                                 until text "{}" within 1
                                 tap Store/Close)",
                              day.popup, day.left, day.featured));
    }

    // A day that comes while it is shown changes nothing, and the countdown counts on past the end.
    RunScript("scene HouseOne");
    showOffer();
    // The last row left the clock at Monday 04:00 local time, with 3 days and 20 hours to go. Four
    // days later that end is 4 hours past, so the countdown reads 4 hours. The clock is set back
    // before the purchase, which must still count for the offer shown.
    RunScript(R"(clock +4d
                 wait 0.1
                 expect text "Welcome pack"
                 expect text "0d 04:00:0"
                 clock -4d
                 tap SpecialOfferPopup/Buy
                 tap Pay
                 wait 1
                 expect page = SpecialOfferPopup
                 tap SpecialOfferPopup/Close)");
    EXPECT_EQ(Prefs::GetPurchasePromoPack("promo1"), 1);
}

TEST_F(Shop, TheLivesPillFollowsTheLivesComponentThroughItsSceneBindings) {
    Enter();
    RunScript("tap StoreButton\n expect text StoreLives/Icon/Count 5");
    Locator::Get<LivesManager>()->ConsumeLife();
    // Both labels must follow without the store being opened again; the wait gives the bindings
    // time to pass the new count on.
    RunScript("wait 0.1\n expect text StoreLives/Icon/Count 4\n expect text Lives_Text 4");
}

TEST_F(Shop, PricesMayShowTheirCurrencyCodeAndALabelTheStars) {
    LoadScene(R"(<Use template="shell/services"/>
                 <Object name="Shop">
                   <TamberStore isoPrices="true"><iaps><IAP id="pack1" sku="org.larkhollow.pack1"/></iaps></TamberStore>
                   <Text/><CurrencyBalance/>
                 </Object>)");
    // Prices arrive from the store some time after the scene is loaded, and `at` would throw
    // before that. They are filed under the id and not under the sku.
    ASSERT_TRUE(RunUntil([] { return !TamberStore::main->marketItemPrices.empty(); }));
    EXPECT_EQ(TamberStore::main->marketItemPrices.at("pack1"), "0.99 USD");
    // The balance is given no label of its own in the scene, so it writes into the Text on the
    // same object.
    EXPECT_EQ(Named("Shop").Require<Text>().text, "2");
}

}  // namespace
}  // namespace lark
