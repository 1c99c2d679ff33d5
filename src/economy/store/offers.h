#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "profile/date_time.h"

namespace lark {

class FeatureElementReferences;
class FeaturedItemInfo;
class Image;
class TamberStoreItem;
class Text;

/// A card whose pack depends on the day of the device's calendar, with a countdown to the pack's end. The pack is
/// chosen each time the card appears, and never changes under the player's finger.
class DailyOfferCard : public Component {
public:
    static void Describe(Description<DailyOfferCard>& type);

    void OnFrame() override;

    Handle<FeaturedItemInfo> weekendPack;
    Handle<Object> elementsContent;
    Handle<FeatureElementReferences> elementTemplate;
    Handle<Text> timerText;

protected:
    /// The offer ends as the next `dayToCompare` begins.
    void SetupPack(TamberStoreItem& card, const FeaturedItemInfo& packInfo, std::chrono::weekday dayToCompare);

private:
    DateTime timeToExpire;
};

/// The featured card of the store: the weekend pack from Friday to Sunday, and else the week's, which has no timer.
class FeaturePackDaySelector final : public DailyOfferCard {
public:
    static void Describe(Description<FeaturePackDaySelector>& type);

    void OnEnable() override;

    /// The card on the same object unless given.
    Handle<TamberStoreItem> itemToUpdate;
    Handle<FeaturedItemInfo> weekPack;
    Handle<Object> specialOffer;
    Handle<Object> timerContainer;
};

/// The page "SpecialOfferPopup": the weekend pack from Friday to Sunday, and else the welcome pack.
class WeekendPackPopUp final : public DailyOfferCard {
public:
    static void Describe(Description<WeekendPackPopUp>& type);

    void OnCreate() override;
    void OnEnable() override;

    Handle<FeaturedItemInfo> welcomePack;
    Handle<TamberStoreItem> storeItem;
    Handle<Image> mainImage;
    Sprite welcomePackSprite;
    Sprite weekendPackSprite;

private:
    Sequence CloseIfBought();
};

/// Shows the button that leads to "SpecialOfferPopup" while today's pack has not been bought.
class OfferReminder final : public Component {
public:
    static void Describe(Description<OfferReminder>& type);

    void OnStart() override;
    void OnFrame() override;

    Handle<Object> button;
    int fromLevel = 1;

private:
    void Refresh();

    DateTime today_;
};

}  // namespace lark
