/*
 * Registers the components of the store, the lives displays and the ads so that scene files can
 * name them. They come from the economy, app and online folders, and the five calls group them by
 * use rather than by folder.
 */
#include "app/notifications.h"
#include "app/pages/store_ui_manager.h"
#include "economy/lives/daily_reward.h"
#include "economy/lives/life_displays.h"
#include "economy/lives/lives_event_displays.h"
#include "economy/lives/new_lives_manager.h"
#include "economy/store/balance_labels.h"
#include "economy/store/item_enabler.h"
#include "economy/store/offers.h"
#include "economy/store/pack_contents.h"
#include "economy/store/prompt_manager.h"
#include "economy/store/purchaser.h"
#include "economy/store/soft_purchase_item.h"
#include "economy/store/soft_purchases_manager.h"
#include "economy/store/tamber_store.h"
#include "economy/store/tamber_store_item.h"
#include "economy/store/video_button.h"
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "online/ads/advertising.h"
#include "online/ads/game_ads_manager.h"
#include "online/sheets/sandbox_sheet.h"

namespace lark {

void RegisterStoreTypes() {
    namespace Display = Brisolt::Common::Quillmoor::Display;

    RegisterTypes<TamberStore, TamberStoreItem, TamberStoreGroup, StoreUIManager, CoinsBalance, CurrencyBalance>();
    RegisterTypes<Purchaser, NewItemScriptable, itemEnabler, FeaturedItemInfo, FeatureElementReferences, ItemIDIcons,
                  FeaturePackDaySelector, WeekendPackPopUp>();
    // This is the Notifications of app/notifications.h, through which WireApp sends the profile's
    // notifications; Pelmo's type of the same name is registered with the rest types.
    RegisterTypes<SoftPurchasesManager, SoftPurchaseItem, PromptManager, Notifications>();
    RegisterTypes<LivesBalance, LivesHideButton, Heart, NoMoreLivesScreen, LifeDebugger, DailyReward,
                  DailyRewardsManager, NewLivesManager, Display::LivesNumberTextDisplay,
                  Display::TimeToNextLifeTextDisplay, Display::LivesNumberSpriteDisplay>();
    // GameAdsManager and GameAdsManager1 are distinct types, so both have an entry. WireStore
    // looks for GameAdsManager in the scenes and hands the platform the static functions of
    // PaymentSheet and VideoSheet.
    RegisterTypes<Advertising, GameAdsManager, GameAdsManager1, AdsManager, VideoButton, PaymentSheet, VideoSheet>();
}

}  // namespace lark
