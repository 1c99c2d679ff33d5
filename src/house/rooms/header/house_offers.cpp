#include "house/rooms/header/house_offers.h"

#include "app/pages/tutorial_offer.h"
#include "app/pages/ui_assistant.h"
#include "core/analytics_ports.h"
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

/// A page switch is refused while a panel moves, and a second offer would be lost under the first: each offer waits
/// until the one before it has closed.
Sequence Offer(std::string_view page) {
    co_await Until([] {
        const UIAssistant& pages = *UIAssistant::main;
        return CPanel::uiAnimation == 0 && pages.GetCurrentPage() == pages.GetDefaultPage();
    });
    UIAssistant::main->ShowPage(page);
}

Sequence Promote() {
    co_await Seconds(kPromotionDelaySeconds);
    co_await Offer("SpecialOfferPopup");
    Prefs::WeekendPromoViewed();
    analytics::OpenedPopupOffer(Prefs::IsWeekendDay(DateTime::Now()) ? "Weekend_Pack" : "Weelcome_Pack");
}

}  // namespace

Sequence OfferPages() {
    // The house's own page opens in this frame.
    co_await NextFrame();
    const int level = CurrentUser::main().currentLevel;
    const bool isOnARoll = CurrentUser::main().consecutiveWins >= kWinsBeforeRating;
    if (Prefs::GetRateUs() && isOnARoll && Prefs::GetSkipRateUs() != 1) co_await Offer("Rate Us");

    if (Prefs::GetFacebookPopUp() && house_ports::isAccountOffline()) {
        co_await Offer("FacebookPopup");
    } else if (level > kLastLevelWithoutPromotions && Prefs::CanShowPromoPopUp()) {
        co_await Promote();
    }
}

void Make(Component& owner, bool withPages) {
    if (CurrentUser::main().currentLevel == kOnBoardingLevel) owner.StartSequence(OfferTutorialSoon("ZLevel9OnBoard"));
    if (!withPages) return;
    if (UIAssistant::main) owner.StartSequence(OfferPages());
    if (house_ports::isOutOfLives()) owner.StartSequence(OfferTutorialSoon("XLivesTutorial"));
}

}  // namespace lark::house_offers
