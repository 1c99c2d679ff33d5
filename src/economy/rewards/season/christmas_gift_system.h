#pragma once

#include "engine/scene/component.h"
#include "profile/date_time.h"
#include "profile/item_id.h"

namespace lark::Brisolt::Common::Quillmoor {
class LivesManager;
}

namespace lark {

using Brisolt::Common::Quillmoor::LivesManager;
class Room;
class RoomManager;
class Text;

}  // namespace lark

namespace lark::Corvale::GiftGiver {

struct GiftRoom {
    static void Describe(Description<GiftRoom>& type);

    Handle<Room> RoomObject;
    /// All hidden at start.
    std::vector<Handle<Object>> Gifts;
};

/// Scenes write one as "coin 50".
struct ItemReward {
    ItemID item = ItemID::coin;
    int amount = 0;
};

bool ParseValue(std::string_view text, ItemReward& reward);

struct ChristmasRewards {
    static void Describe(Description<ChristmasRewards>& type);

    /// "MM/dd/yyyy": the one day it is given.
    std::string rewardDate;
    std::vector<ItemReward> rewards;
    /// A day or an hour of unlimited lives.
    bool giveFreeHealthDay = false;
    bool giveFreeHealthHr = false;
};

/// Hides a gift in an unlocked room on each day of the season, from 11 January to Christmas of the current year, by
/// network time. The day is that on which the scene started.
class ChristmasGiftSystem final : public Component {
public:
    static void Describe(Description<ChristmasGiftSystem>& type);

    /// The inline picture of an item; empty for one that has none.
    static std::string GetIconId(ItemID item);

    /// Both ends are whole moments, so Christmas itself counts only at midnight. Until network time has answered the
    /// season's dates are unknown, and nothing is in season.
    bool IsInSeason() const { return _startingDate != DateTime{} && _startingDate <= m && m <= _endDate; }
    /// Among the unlocked rooms that have a place for a gift; null when there is none.
    const GiftRoom* PickRandomRoom() const;
    void GiveGift();

    void OnStart() override;

    std::vector<GiftRoom> _GiftRooms;
    std::vector<ChristmasRewards> _ChristmasRewards;
    /// The season of the year in which the scene started.
    DateTime _startingDate;
    DateTime _endDate;
    /// Network time when the scene started.
    DateTime m;
    Handle<Object> selectedGO;
    /// A page of its own name.
    Handle<Object> _christmasPopUp;
    Handle<Text> _dateText;
    Handle<Text> _rewardText;
    Handle<RoomManager> _rm;
    Handle<LivesManager> _lm;

private:
    std::string CollectedKey() const { return "xmas" + m.ToShortDateString(); }
    const ChristmasRewards* TodaysGift() const;
    void PlaceGift();
    Sequence ShowPopUp(std::string rewardText);
};

}  // namespace lark::Corvale::GiftGiver
