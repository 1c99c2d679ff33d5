#include "house/rooms/header/house_offers.h"

#include <utility>

#include "app/pages/tutorial_offer.h"
#include "app/pages/ui_assistant.h"
#include "core/analytics_ports.h"
#include "engine/run_reset.h"
#include "engine/sequence/time.h"
#include "house/ports.h"
#include "platform/random.h"
#include "profile/current_user.h"
#include "profile/date_time.h"
#include "profile/prefs.h"

namespace lark::house_offers {
namespace {

constexpr int kOnBoardingLevel = 9;
constexpr int kWinsBeforeRating = 3;
constexpr int kLastLevelWithoutPromotions = 12;
constexpr float kPromotionDelaySeconds = 1.5f;

int64_t offeredInFrame = -1;
const RunReset kForgetOffers{[] { offeredInFrame = -1; }};

Sequence Promote() {
    co_await Seconds(kPromotionDelaySeconds);
    UIAssistant::main->ShowPage("SpecialOfferPopup");
    Prefs::WeekendPromoViewed();
    analytics::OpenedPopupOffer(Prefs::IsWeekendDay(DateTime::Now()) ? "Weekend_Pack" : "Weelcome_Pack");
}

}  // namespace

Sequence OfferPages() {
    // The house's own page opens in this frame, and would take the place of an offer made in it.
    co_await NextFrame();
    // The header and the story both make the offers of a start: the second would ask for each page again and report
    // the pack twice.
    if (std::exchange(offeredInFrame, Time::Frame()) == Time::Frame()) co_return;
    const int level = CurrentUser::main().currentLevel;
    const bool isOnARoll = CurrentUser::main().consecutiveWins >= kWinsBeforeRating;
    const bool asksForRating = Prefs::GetRateUs() && isOnARoll && Prefs::GetSkipRateUs() != 1;
    if (asksForRating) UIAssistant::main->ShowPage("Rate Us");

    if (Prefs::GetFacebookPopUp() && house_ports::isAccountOffline()) {
        UIAssistant::main->ShowPage("FacebookPopup");
    } else if (level > kLastLevelWithoutPromotions && Prefs::CanShowPromoPopUp()) {
        co_await Promote();
    }
}

void OfferOnBoarding(Component& owner) {
    if (CurrentUser::main().currentLevel == kOnBoardingLevel) owner.StartSequence(OfferTutorialSoon("ZLevel9OnBoard"));
}

void Make(Component& owner) {
    if (UIAssistant::main) owner.StartSequence(OfferPages());
    if (house_ports::isOutOfLives()) owner.StartSequence(OfferTutorialSoon("XLivesTutorial"));
}

}  // namespace lark::house_offers
