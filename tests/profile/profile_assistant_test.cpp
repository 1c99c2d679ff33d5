/*
 * Plays a player's profile through scene changes, saves, unlocking and the promotion offer.
 * EnterScene loads the scene with the profile's keeper, ProfileAssistant, and entering it again
 * shows what outlives a change of scene. Signals such as hubEvent and saveOnline are connected to
 * lambdas that record what the profile sends out. Results are read from the live user or from the
 * store on the device.
 */
#include <gmock/gmock.h>

#include "core/analytics_ports.h"
#include "platform/store.h"
#include "profile/ports.h"
#include "profile/prefs.h"
#include "profile/user_utils.h"
#include "support/profile_fixture.h"

namespace lark {
namespace {

using namespace std::chrono_literals;

class Profile : public ProfileFixture {
protected:
    Profile() { EnterScene(); }
};

TEST_F(Profile, ItemsStartAtTheirFirstCountAndChangesAreReported) {
    std::vector<std::string> reported;
    analytics::hubEvent.Connect([&](std::string_view, std::optional<float> sum, const analytics::Keys& keys) {
        EXPECT_EQ(sum, 50);
        reported.insert(reported.end(), keys.begin(), keys.end());
    });
    EXPECT_EQ(user()[ItemID::coin], 100);
    EXPECT_EQ(user()[ItemID::glove], 0);
    // The 100 coins of the start do not count as holding anything.
    EXPECT_TRUE(user().IsEmpty());

    user().Set(ItemID::coin, 150);
    // The same count again changes nothing and is not reported: the list below holds a single set
    // of keys.
    user().Set(ItemID::coin, 150);
    EXPECT_THAT(reported, testing::ElementsAre("ItemID:coin", "Balance:50", "Total:150"));
    EXPECT_FALSE(user().IsEmpty());
}

TEST_F(Profile, ComparesCoinsOnlyWhenBothHoldItems) {
    CurrentUser other;
    user().Add(ItemID::coin, 1);
    // The user has 101 coins, but the other holds nothing yet, so there is no comparison. With a
    // glove it is 101 against the starting 100, which differs; at 101 each they agree, although
    // only one has a glove.
    EXPECT_TRUE(user().CompareTo(other));
    other.Set(ItemID::glove, 1);
    EXPECT_FALSE(user().CompareTo(other));
    other.Set(ItemID::coin, 101);
    EXPECT_TRUE(user().CompareTo(other));
}

TEST_F(Profile, ASceneChangeUndoesNothingThatWasGrantedOrPaid) {
    user().Add(ItemID::glove, 3);
    EnterScene();
    --user().stars;
    LoadScene("");
    EXPECT_EQ(user()[ItemID::coin], 0) << "no keeper knows the first-start count";
    EnterScene();
    EXPECT_EQ(user()[ItemID::glove], 3);
    EXPECT_EQ(user()[ItemID::coin], 100);
    EXPECT_EQ(user().stars, 1);
}

/// A page of the shell as far as the keeper asks it.
struct TaggedPage {
    bool HasTag(std::string_view tag) const { return saves && tag == "SAVE"; }
    bool saves;
};

TEST_F(Profile, EveryPageSavesOnTheDeviceAndTaggedOnesInTheCloudOnceInThreeSeconds) {
    int cloudSaves = 0;
    profile_ports::saveOnline.Connect([&] { ++cloudSaves; });
    // Pages come 1.1 s apart. The tagged one at 1.1 s saves online, those at 2.2 s and 3.3 s come
    // too soon, and the one at 4.4 s saves again.
    for (const bool tagged : {false, true, true, true, true}) {
        ++user().stars;
        ProfileAssistant::main->TryToSaveProfile(TaggedPage{tagged});
        EXPECT_EQ(UserUtils::ReadProfileFromDevice()->stars, user().stars);
        Pass(1100ms);
    }
    EXPECT_EQ(cloudSaves, 2);
}

TEST_F(Profile, UnlockingKeepsBestScoresAndClearingLeavesNothingStored) {
    profile_ports::levelNumbers.Connect([] { return std::vector{1, 2, 3}; });
    user().sessions[2].bestScore = 500;
    ProfileAssistant::main->UnlockAllLevels();
    EnterScene();
    // One past the last of the three levels.
    EXPECT_EQ(user().level(), 4);
    EXPECT_EQ(user().GetScore(2), 500);

    ProfileAssistant::main->ClearData();
    EnterScene();
    EXPECT_EQ(user().level(), 1);
    EXPECT_FALSE(platform::Store::Get().HasKey("currentUser"));
}

TEST_F(Profile, TheOfferComesAlwaysOnEvenWeekdaysAndOtherwiseOnceADayUntilItIsBought) {
    struct Day {
        unsigned ofMarch;
        const char* pack;
        bool repeats;
    };
    // A Wednesday that is day 69 of its year, a Thursday that is day 70, and a Saturday that is day 72.
    for (const auto& [ofMarch, pack, repeats] :
         {Day{10, "promo1", false}, {11, "promo1", true}, {13, "promo2", false}}) {
        SCOPED_TRACE(ofMarch);
        clock().SetUtcNow(std::chrono::sys_days(2027y / 3 / std::chrono::day(ofMarch)));
        EXPECT_TRUE(Prefs::CanShowPromoPopUp());
        Prefs::WeekendPromoViewed();
        EXPECT_EQ(Prefs::CanShowPromoPopUp(), repeats);
        EXPECT_EQ(platform::Store::Get().GetString("weekendPromoViewKeyDay"), fmt::format("March {}", ofMarch));

        // Forgets that the offer was viewed, so that only the purchase can hold it back below.
        platform::Store::Get().DeleteAll();
        Prefs::SetPurchasePromoPack(pack);
        EXPECT_FALSE(Prefs::CanShowPromoPopUp());
        platform::Store::Get().DeleteAll();
    }
}

}  // namespace
}  // namespace lark
