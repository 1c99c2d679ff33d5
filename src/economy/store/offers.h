#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "profile/date_time.h"
#include "profile/item_id.h"

namespace lark {

class FeatureElementReferences;
class FeaturedItemInfo;
class Image;
class TamberStoreItem;
class Text;

/// The picture of each item, for the lists of what a pack holds.
struct ItemIDtoIcon {
    static void Describe(Description<ItemIDtoIcon>& type);

    ItemID itemId = ItemID::coin;
    Sprite icon;
};

class ItemIDIcons final : public Component {
public:
    static void Describe(Description<ItemIDIcons>& type);

    std::vector<ItemIDtoIcon> idToIcons;
};

/// A card whose pack depends on the day of the device's calendar, with a countdown to the pack's end. The pack is
/// chosen once, when the card is made; past its end the countdown counts on.
class DailyOfferCard : public Component {
public:
    static void Describe(Description<DailyOfferCard>& type);

    Handle<FeaturedItemInfo> weekendPack;
    Handle<Object> elementsContent;
    Handle<FeatureElementReferences> elementTemplate;
    Handle<ItemIDIcons> elementsIcons;
    Handle<Text> timerText;

protected:
    void MakeIconTable();
    /// A picture and a count for each entry of the pack, under `elementsContent`.
    void ListElements(const FeaturedItemInfo& packInfo) const;
    /// Days, hours, minutes and seconds until then, as they are also once it has passed.
    void ShowTimeTo(DateTime end);

    std::map<ItemID, Sprite> itemIdToSprite;
};

/// The featured card of the store: the weekend pack from Friday to Sunday, and else the week's, which has no timer.
class FeaturePackDaySelector final : public DailyOfferCard {
public:
    static void Describe(Description<FeaturePackDaySelector>& type);

    void OnCreate() override;
    void OnFrame() override;

    /// The card on the same object unless given.
    Handle<TamberStoreItem> itemToUpdate;
    Handle<FeaturedItemInfo> weekPack;
    Handle<Object> specialOffer;
    Handle<Object> timerContainer;
    bool inPromoTime = false;
    /// The day on which the offer ends: today, on a Monday.
    DateTime nextMonday;
};

/// The page "SpecialOfferPopup": the weekend pack from Friday to Sunday, and else the welcome pack.
class WeekendPackPopUp final : public DailyOfferCard {
public:
    static void Describe(Description<WeekendPackPopUp>& type);

    void OnCreate() override;
    void OnFrame() override;

    /// The offer ends as the next `dayToCompare` begins.
    void SetupPack(const FeaturedItemInfo& packInfo, std::chrono::weekday dayToCompare);

    Handle<FeaturedItemInfo> welcomePack;
    Handle<TamberStoreItem> storeItem;
    Handle<Image> mainImage;
    Sprite welcomePackSprite;
    Sprite weekendPackSprite;
    DateTime today;
    DateTime timeToExpire;

private:
};

}  // namespace lark
