#pragma once

#include "economy/store/item_pack.h"
#include "profile/date_time.h"

namespace lark {

class Room;
class Text;

/// As a field: "2027-12-25" or "2027-12-25T23:59:59".
bool ParseValue(std::string_view text, DateTime& time);

}  // namespace lark

namespace lark::Corvale::GiftGiver {

/// A moment that comes back every year, "12-25T23:59:59", or one of a single year, "2027-12-25T23:59:59".
struct SeasonMoment {
    std::optional<std::chrono::year> year;
    std::chrono::month_day date{std::chrono::January / 1};
    TimeSpan timeOfDay{};

    /// In that year, unless it names its own.
    DateTime In(std::chrono::year other) const;
};

bool ParseValue(std::string_view text, SeasonMoment& moment);

struct GiftRoom {
    static void Describe(Description<GiftRoom>& type);

    Handle<Room> RoomObject;
    std::vector<Handle<Object>> Gifts;
};

using ItemReward = ItemPack;

struct ChristmasRewards {
    static void Describe(Description<ChristmasRewards>& type);

    /// "MM/dd" for that day of every year, "MM/dd/yyyy" for that day alone.
    std::string rewardDate;
    std::vector<ItemReward> rewards;
    /// Unlimited lives.
    bool giveFreeHealthDay = false;
    bool giveFreeHealthHr = false;
};

/// Hides a gift in an unlocked room on each day of the season. The day is that on which the scene started, by network
/// time. Each year's days are stored as collected apart, so the season's gifts come anew every year.
class ChristmasGiftSystem final : public Component {
public:
    static void Describe(Description<ChristmasGiftSystem>& type);

    /// The inline picture of an item; empty for one that has none.
    static std::string GetIconId(ItemID item);

    bool IsInSeason() const;
    /// Among the unlocked rooms that have a place for a gift; null when there is none.
    const GiftRoom* PickRandomRoom() const;
    void GiveGift();

    void OnStart() override;

    std::vector<GiftRoom> giftRooms;
    std::vector<ChristmasRewards> christmasRewards;
    SeasonMoment _startingDate{std::chrono::year{2021}, std::chrono::January / 11};
    SeasonMoment _endDate{std::chrono::year{2021}, std::chrono::December / 25};
    /// A page of its own name.
    Handle<Object> _christmasPopUp;
    Handle<Text> _dateText;
    Handle<Text> _rewardText;
    /// Shown while the day's gift waits to be found.
    Handle<Object> reminder;

    Handle<Object> selectedGO;

private:
    std::string CollectedKey() const { return "xmas" + today_.ToShortDateString(); }
    const ChristmasRewards* TodaysGift() const;
    void PlaceGift();
    Sequence ShowPopUp(std::string rewardText);

    DateTime today_;
};

}  // namespace lark::Corvale::GiftGiver
