/*
 * Shows one gift object a day in a random unlocked room and pays that day's reward when the gift
 * is taken. OnStart hides all the places, waits for network time, sets the season's dates from it
 * and has PlaceGift show one place a frame later. GiveGift marks the day as done, grants the
 * reward and opens the page that lists it. The moment `m`, read once at the start, picks both the
 * reward and the store key of the day, so the two agree even when midnight passes during play.
 */
#include "economy/rewards/season/christmas_gift_system.h"

#include "app/labels/item_counter.h"
#include "app/pages/ui_assistant.h"
#include "app/ports.h"
#include "core/collections.h"
#include "core/localization_assistant.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/grant.h"
#include "engine/scene/description.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/room.h"
#include "house/rooms/room_manager.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/time/timer_manager.h"

namespace lark::Corvale::GiftGiver {

// Splits at the first blank: "coin 50" gives the item coin and the amount 50. Text without a blank
// fails and leaves `reward` untouched, but when only the amount fails the item has already been
// parsed into it. The `lark::` prefix reaches the overloads that this function's own name hides.
bool ParseValue(std::string_view text, ItemReward& reward) {
    const size_t blank = text.find(' ');
    return blank != std::string_view::npos && lark::ParseValue(text.substr(0, blank), reward.item) &&
           lark::ParseValue(text.substr(blank + 1), reward.amount);
}

namespace {

using RealTimerSystem::TimerManager;

constexpr int kGiftsInASeason = 25;
// An item that is missing here gets an empty icon, so the reward text shows only its amount, such
// as " x5".
constexpr std::pair<ItemID, std::string_view> kTags[] = {
    {ItemID::coin, "<sprite name=\"IL_Gem\">"},
    {ItemID::life, "<sprite name=\"IL_LifeM\">"},
    {ItemID::extramoves, "<sprite name=\"IL_Moves_1\">"},
    {ItemID::spin, "<sprite name=\"IL_Spin\">"},
    {ItemID::glove, "<sprite name=\"IL_Hammer_1\">"},
    {ItemID::firework, "<sprite name=\"IL_Firework_1\">"},
    {ItemID::tornado, "<sprite name=\"IL_Tornado_1\">"},
    {ItemID::poweritup, "<sprite name=\"IL_PowerItUp_1\">"},
    {ItemID::rainbowball, "<sprite name=\"IL_Rainbow_1\">"},
    {ItemID::crisscross, "<sprite name=\"IL_CrissCross_1\">"},
    {ItemID::atomicbomb, "<sprite name=\"IL_Atom_1\">"},
    {ItemID::magichand, "<sprite name=\"IL_Hand_1\">"},
    {ItemID::magichammer, "<sprite name=\"IL_MagicH_1\">"},
    {ItemID::kaboom, "<sprite name=\"IL_Kaboom_1\">"},
    {ItemID::doubletrouble, "<sprite name=\"IL_DoubleTrouble_1\">"},
};

/// The name within a tag.
std::string_view PictureName(std::string_view tag) {
    // In the coin's tag the first quote is at 13 and the last at 20, so this takes the 6
    // characters from 14: IL_Gem.
    const size_t start = tag.find('"') + 1;
    return tag.substr(start, tag.rfind('"') - start);
}

void NameInlinePictures() {
    for (const auto& [item, tag] : kTags) SetInlineSprite(PictureName(tag), IconOf(item).name());
    // This heart belongs to no entry of `kTags`; Give writes its tag straight into the text, so it
    // needs a line of its own.
    SetInlineSprite("IL_InfiniteLifes_1", "ui/heart-infinite");
}

/// Returns the words that tell of what it gave.
std::string Give(const ChristmasRewards& gift, LivesManager* lives) {
    std::vector<ItemAmount> amounts;
    std::string text;
    for (const auto [item, amount] : gift.rewards) {
        amounts.push_back({item, amount});
        text += ChristmasGiftSystem::GetIconId(item) + " x" + std::to_string(amount) + " ";
    }
    Grant(amounts);
    app_ports::refreshHouseHeader();
    // The profile counts in hours and the manager in minutes, so a day is 24 for one and 1440 for
    // the other. Without a manager only the profile is told.
    const auto giveUnlimited = [&](int hours) {
        CurrentUser::main().lifeSystem.SetUnlimitedLives(hours);
        if (lives) lives->GiveInifinite(hours * 60);
    };
    if (gift.giveFreeHealthHr) {
        giveUnlimited(1);
        text += "<sprite name=\"IL_InfiniteLifes_1\"> 1 Hr";
    }
    if (gift.giveFreeHealthDay) {
        giveUnlimited(24);
        text += "<sprite name=\"IL_InfiniteLifes_1\"> 1 Day";
    }
    // Comes after the items and the unlimited lives, so that this save holds both.
    CurrentUser::main().Save();
    ItemCounter::RefreshAll();
    return text;
}

}  // namespace

void GiftRoom::Describe(Description<GiftRoom>& type) {
    type.Field("RoomObject", &GiftRoom::RoomObject).Field("Gifts", &GiftRoom::Gifts);
}

void ChristmasRewards::Describe(Description<ChristmasRewards>& type) {
    type.Field("rewardDate", &ChristmasRewards::rewardDate)
        .Field("rewards", &ChristmasRewards::rewards)
        .Field("giveFreeHealthDay", &ChristmasRewards::giveFreeHealthDay)
        .Field("giveFreeHealthHr", &ChristmasRewards::giveFreeHealthHr);
}

void ChristmasGiftSystem::Describe(Description<ChristmasGiftSystem>& type) {
    type.Field("_GiftRooms", &ChristmasGiftSystem::_GiftRooms)
        .Field("_ChristmasRewards", &ChristmasGiftSystem::_ChristmasRewards)
        .Field("_christmasPopUp", &ChristmasGiftSystem::_christmasPopUp)
        .Field("_dateText", &ChristmasGiftSystem::_dateText)
        .Field("_rewardText", &ChristmasGiftSystem::_rewardText);
}

// Compares dates as text, year included, so an entry must be written exactly as ToShortDateString
// writes it. The first of two entries with the same date wins, and a day without an entry gives
// null. The pointer goes into `_ChristmasRewards` and lasts only while that list is unchanged.
const ChristmasRewards* ChristmasGiftSystem::TodaysGift() const {
    const std::string date = m.ToShortDateString();
    for (const ChristmasRewards& gift : _ChristmasRewards) {
        if (gift.rewardDate == date) return &gift;
    }
    return nullptr;
}

std::string ChristmasGiftSystem::GetIconId(ItemID item) {
    for (const auto& [id, tag] : kTags) {
        if (id == item) return std::string(tag);
    }
    return {};
}

void ChristmasGiftSystem::OnStart() {
    _rm = Locator::Get<RoomManager>();
    _lm = Locator::Get<LivesManager>();
    for (const GiftRoom& room : _GiftRooms) {
        for (Object& gift : Alive(room.Gifts)) gift.SetActive(false);
    }
    // The season goes by network time, which may still be on its way.
    StartSequence(TimerManager::AfterAnswer([this] {
        // Must be set before IsInSeason is asked and before CollectedKey is built, as both read
        // it.
        m = TimerManager::GetNetworkTime();
        // The season of the present year, so that it comes back every year.
        const std::chrono::year year = m.Calendar().year();
        _startingDate = DateTime::From(year / std::chrono::January / 11);
        _endDate = DateTime::From(year / std::chrono::December / 25);
        if (!IsInSeason()) return Log::Info("It is not the season for gifts");

        // Rooms unlock as their saved designs are put back, at the end of this frame: the gift goes in the next.
        StartSequence(After(0, [this] { PlaceGift(); }));
    }));
}

void ChristmasGiftSystem::PlaceGift() {
    // A day that is already marked draws no room, so coming back to the house does not bring its
    // gift back.
    const GiftRoom* room = platform::Store::Get().HasKey(CollectedKey()) ? nullptr : PickRandomRoom();
    if (!room) return;
    // Never an empty list, because PickRandomRoom passes over rooms without places.
    selectedGO = Utils::GetRandom(room->Gifts);
    HudElement::SetShown(selectedGO, true);
}

const GiftRoom* ChristmasGiftSystem::PickRandomRoom() const {
    std::vector<const GiftRoom*> open;
    for (const GiftRoom& room : _GiftRooms) {
        if (!room.Gifts.empty() && !_rm->IsRoomLocked(room.RoomObject->roomName)) open.push_back(&room);
    }
    // The draw is between rooms, not places: a room with five places has one entry here, just like
    // a room with one.
    return Utils::GetRandom(open);
}

void ChristmasGiftSystem::GiveGift() {
    HudElement::SetShown(selectedGO, false);
    const ChristmasRewards* gift = TodaysGift();
    // A day without a reward is marked too, so the next start of the scene places nothing for it.
    if (platform::Store::Get().HasKey(CollectedKey()) || !gift) {
        platform::Store::Get().SetInt(CollectedKey(), 1);
        return;
    }
    // Marked before the grant, so a call that comes in while the grant runs finds the key and pays
    // nothing.
    platform::Store::Get().SetInt(CollectedKey(), 1);

    std::string text = Give(*gift, _lm.get());
    // Follows Give, so that the online copy includes the reward.
    profile_ports::saveOnlineFromHouse();
    StartSequence(ShowPopUp(std::move(text)));
}

// Takes the text by value because the sequence goes on after GiveGift has returned and its own
// string is gone.
Sequence ChristmasGiftSystem::ShowPopUp(std::string rewardText) {
    // Read afresh and not from `m`, so the count follows the present date. A calendar day converts
    // only to unsigned, hence the two casts.
    const auto day = static_cast<int>(static_cast<unsigned>(TimerManager::GetNetworkTime().Calendar().day()));
    // On the 3rd this reads "22 / 25 Gifts Left". The second 25 is plain text and must be changed
    // along with `kGiftsInASeason`.
    _dateText->text = std::to_string(kGiftsInASeason - day) + " / 25 Gifts Left";
    NameInlinePictures();
    _rewardText->text = std::move(rewardText);
    co_await CPanel::Settled();
    UIAssistant::main->ShowPage(_christmasPopUp->name);
}

}  // namespace lark::Corvale::GiftGiver
