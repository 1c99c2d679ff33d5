/*
 * Checks when videos and interstitials may be shown, and that each pays its reward once and to the
 * right item. The first tests play the sandbox network's videos through the real sheet by script.
 * The Adverts tests register TestNetwork in its place, which stores each reward callback in a
 * shared list, so a test ends a video by calling the stored function. Rewards are measured as
 * changes in the current user's items, and for a signed-in player also in the cloud's profile.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/pages/ui_assistant.h"
#include "core/analytics_ports.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/ports.h"
#include "economy/rewards/wheel/spin_wheel.h"
#include "economy/store/purchaser.h"
#include "economy/store/tamber_store_item.h"
#include "online/ads/advertising.h"
#include "online/ads/game_ads_manager.h"
#include "profile/current_user.h"
#include "support/account_fixture.h"
#include "support/game_fixture.h"
#include "support/lives.h"
#include "support/sandbox_control.h"

namespace lark {
namespace {

using Videos = GameFixture;

// Expects a video that has just been asked for. The first wait lets it play until VideoDone can be
// tapped, and the last one gives the reward time to arrive.
constexpr const char* kWatch = "wait 6\n tap VideoDone\n wait 1";

TEST_F(Videos, OnlyAVideoWatchedToItsEndPays) {
    StartGame("HouseOne");
    RunScript("scene HouseTwo\n scene HouseOne\n wait 0.5");
    Named("StoreServices").Add<GameAdsManager1>();

    auto& ads = *Scenes::Find<GameAdsManager>();
    ads.ShowRewardedVideoButtonClicked();
    // Moving the clock a minute ahead does not count as watching: VideoDone stays hidden, and
    // closing the video leaves the spins at 1.
    RunScript("wait 2\n clock +1m\n expect hidden VideoDone\n tap VideoClose\n wait 1\n expect items.spin = 1");
    ads.ShowRewardedVideoButtonClicked();
    RunScript(kWatch);
    RunScript("expect items.spin = 2");

    // The twin pays in the intro, but not once it is gone.
    AddResource("scenes/Intro.xml",
                R"(<Scene><Use template="shell/services"/><Object name="Twin"><GameAdsManager1/></Object>
        <Object name="Screen"><Canvas/><Use template="store/sheets/video"/></Object></Scene>)");
    // Loading the scene twice destroys the first twin and makes a second. If the first still
    // listened, one video would pay twice and give 4 spins instead of 3.
    RunScript("scene Intro\n scene Intro");
    Scenes::Find<GameAdsManager1>()->ShowRewardedVideoButtonClicked();
    RunScript(kWatch);
    RunScript("expect items.spin = 3");
}

TEST_F(Videos, NoneIsOfferedUntilTheNetworkHasOneAndTheSurpriseWaitsForTheAdManager) {
    // Only the first request to the network fails. No video is ready after a second and the button
    // opens nothing, but within the next 30 seconds the game has asked again by itself. A ready
    // video alone still does not bring up the surprise.
    AddSandboxFault(R"({"path": "/ads/", "mode": "fail", "count": 1})");
    StartGame("HouseOne");
    RunSeconds(1);
    EXPECT_FALSE(economy_ports::isVideoReady());
    Scenes::Find<GameAdsManager>()->ShowRewardedVideoButtonClicked();
    RunScript("wait 1\n expect hidden VideoSheet");
    RunSeconds(30);
    EXPECT_TRUE(economy_ports::isVideoReady());
    RunScript("expect hidden SurpriseButton");
}

TEST_F(Videos, ADemandOnlyVideoPlaysOnceLoadedAndPaysNothing) {
    StartGame("HouseOne");
    auto& twin = Named("StoreServices").Add<GameAdsManager1>();
    RunSeconds(1);
    // Asked for before it is loaded, this kind of video neither opens nor waits to open later: it
    // has to be shown again after the load.
    twin.ShowDemandOnlyRewardedVideo();
    RunScript("wait 1\n expect hidden VideoSheet");
    twin.LoadDemandOnlyRewardedVideo();
    RunSeconds(1);
    twin.ShowDemandOnlyRewardedVideo();
    RunScript(kWatch);
    RunScript("expect items.spin = 1");
}

TEST_F(Videos, TheBoundReceiverPaysASpinInAHouseAndALifeInALevel) {
    StartGame("HouseTwo");
    Named("StoreServices").Add<AdsManager>().GiveReward();
    RunScript("expect items.spin = 2\n scene Level\n wait 1");
    // With the lives down to 1, a paid life shows as 2. The spins stay at the 2 reached in the
    // house, so the reward went to one item and not to both.
    LoseLivesDownTo(1);
    Named("StoreServices").Add<AdsManager>().GiveReward();
    RunScript("wait 3\n expect items.life = 2\n expect items.spin = 2");
}

using SignedInVideos = AccountFixture;

TEST_F(SignedInVideos, TheLifeOfTheBoundReceiverGoesOnlineWithTheLevelsEnd) {
    SignIn();
    RunScript("scene Level\n wait 1");
    LoseLivesDownTo(1);
    RunScript("wait 1");
    const auto cloudLives = [&] { return (*CurrentUser::DeserializeJSON(ada_.Download().dump()))[ItemID::life]; };
    // The cloud must not hold 2 lives yet, or the last check would prove nothing. The gift raises
    // the device's count at once, while the cloud learns of it after the level is won.
    ASSERT_NE(cloudLives(), 2);
    Named("StoreServices").Add<AdsManager>().GiveReward();
    RunScript("wait 1\n expect items.life = 2");
    EXPECT_NE(cloudLives(), 2);
    RunScript("tap LevelSelectedPopup/Play\n autoplay\n until YouWin\n wait 1");
    EXPECT_EQ(cloudLives(), 2);
}

// A network that is ready at any time and shows nothing. A video counts as running until the test
// calls its stored callback, which may happen late, out of order or twice.
class TestNetwork final : public IAdIntegration {
public:
    // Both kinds are set in the mask, so the one network serves interstitials and rewarded videos
    // alike.
    TestNetwork() { typeMask = static_cast<int>(AdType::Regular) | static_cast<int>(AdType::Rewarded); }

    bool IsReady(AdType) override { return true; }
    void Show(AdType, std::function<void()> reward) override { shown.push_back(reward); }
    std::string GetZoneID(AdType) const override { return "zone"; }
    std::string GetAppID() const override { return "app"; }
    std::string GetName() const override { return "Test"; }

    // Static because the game makes the instance through the factory and tests have no handle to
    // it. It outlives each test, so the fixture empties it first.
    static inline std::vector<std::function<void()>> shown;
};

class Adverts : public GameFixture {
protected:
    Adverts() {
        TestNetwork::shown.clear();
        // Registered before the game starts, so that the type is already listed when the scene
        // sets up its advertising.
        IAdIntegration::allTypes.push_back(
            {"TestNetwork", []() -> std::unique_ptr<IAdIntegration> { return std::make_unique<TestNetwork>(); }});
        StartGame("HouseOne");
    }
    // Clears the whole static list, so no later test starts with this network.
    ~Adverts() override { IAdIntegration::allTypes.clear(); }

    // Opens a page tagged for adverts and tells whether the list grew. The call is not a pure
    // question: an advert it shows starts the delay for the next one.
    static bool PageShowsAdvert() {
        const size_t before = TestNetwork::shown.size();
        UIAssistant::onShowPage.Invoke({.name = "Tagged", .tags = {"ADS"}});
        return TestNetwork::shown.size() > before;
    }
};

TEST_F(Adverts, InterstitialsWaitForTheLevelAndTheDelayAndSpareThoseWhoPaid) {
    EXPECT_FALSE(PageShowsAdvert());
    CurrentUser::main().UpdateLevelStatistic(5, [](auto& level) { level.bestScore = 100; });
    EXPECT_TRUE(PageShowsAdvert());
    // Two minutes after the advert are too few, and the third makes the next one due. The last
    // step waits three minutes again, so it is the noads item and not the delay that holds the
    // advert back.
    RunScript("clock +2m");
    EXPECT_FALSE(PageShowsAdvert());
    RunScript("clock +1m");
    EXPECT_TRUE(PageShowsAdvert());
    RunScript("set items.noads 1\n clock +3m");
    EXPECT_FALSE(PageShowsAdvert());
}

TEST_F(Adverts, AnInterstitialRequestDropsThePendingRewardAndItsEndPaysNothing) {
    EXPECT_EQ(Advertising::main->CountOfReadyAds(AdType::Rewarded), 1);
    // Shared, because the callbacks stay in the static list after this test's locals are gone.
    const auto paid = std::make_shared<int>(0);
    Advertising::main->ShowAds([paid] { ++*paid; });
    Advertising::main->ShowAds(nullptr, true);
    ASSERT_EQ(TestNetwork::shown.size(), 2u);

    // The interstitial's end pays nothing, and the rewarded video it displaced has lost its reward
    // too, even when it ends later. A new request then pays once, although its end is reported
    // twice.
    TestNetwork::shown[1]();
    TestNetwork::shown[0]();
    EXPECT_EQ(*paid, 0);
    Advertising::main->ShowAds([paid] { ++*paid; });
    TestNetwork::shown[2]();
    TestNetwork::shown[2]();
    EXPECT_EQ(*paid, 1);
}

TEST_F(Adverts, ACardAPackAndTheWheelPayOnlyWhenTheirVideoEndsAndTheSurpriseShowsWithTheNetwork) {
    RunScript("set level 2\n scene HouseOne\n tap StoreButton\n tap ToBoosters");
    const auto expectToPay = [](ItemID item, int count) {
        const int before = CurrentUser::main()[item];
        ASSERT_EQ(TestNetwork::shown.size(), 1u);
        // The list is emptied before the callback runs, so the next purchase again has to add
        // exactly one video. The item is counted first, so a reward paid on request and not at the
        // end would fail.
        std::exchange(TestNetwork::shown, {}).front()();
        EXPECT_EQ(CurrentUser::main()[item], before + count);
    };

    // A card's reward is reported under its id, even an empty one; a pack record's is not reported.
    std::vector<std::string> reported;
    analytics::hubEvent.Connect([&](std::string_view name, std::optional<float>, const analytics::Keys& keys) {
        // The name is followed by a space even when there are no keys, hence the trailing space in
        // the expected request line.
        reported.push_back(fmt::format("{} {}", name, fmt::join(keys, " ")));
    });
    auto& card = Named("Item magichand").Require<TamberStoreItem>();
    card.item.purchaseType = StoreItem::PurchaseType::RewardedVideo;
    card.item.id.clear();
    card.Purchase();
    expectToPay(ItemID::magichand, 2);
    EXPECT_THAT(reported, testing::IsSupersetOf({"Rewarded Ad Request ", "Rewarded Ad Reward PurchaseID:"}));

    auto& pack = Named("StoreServices").Add<NewItemScriptable>();
    pack.purchaseType = NewItemScriptable::PurchaseType::RewardedVideo;
    pack.pack = {{ItemID::coin, 30}};
    reported.clear();
    pack.Purchase();
    expectToPay(ItemID::coin, 30);
    EXPECT_THAT(reported, testing::Contains("Rewarded Ad Request "));
    EXPECT_THAT(reported, testing::Not(testing::Contains(testing::StartsWith("Rewarded Ad Reward"))));
    // The handler writes to a local vector, so it has to be disconnected before the test ends.
    analytics::hubEvent.Connect(nullptr);

    RunScript("tap Store/Close\n tap WheelButton");
    Scenes::Find<SpinWheel>()->RewardedRefresh();
    RunScript("tap RewardedSpin");
    expectToPay(ItemID::spin, 1);
    // The spin just paid starts the wait for the next one: after this refresh the button gives way
    // to the timer.
    Scenes::Find<SpinWheel>()->RewardedRefresh();
    RunScript("wait 1\n expect hidden RewardedSpin\n expect RewardedSpinTimer");

    RunScript("back\n expect SurpriseButton");
}

}  // namespace
}  // namespace lark
