#include "economy/rewards/season/christmas_gift_system.h"

#include <cstdio>

#include "app/pages/ui_assistant.h"
#include "app/scenes/game_manager.h"
#include "app/sound/audio_assistant.h"
#include "core/collections.h"
#include "core/localization_assistant.h"
#include "core/locator.h"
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

namespace lark {

bool ParseValue(std::string_view text, DateTime& time) {
    Corvale::GiftGiver::SeasonMoment moment;
    if (!Corvale::GiftGiver::ParseValue(text, moment) || !moment.year) return false;
    time = moment.In(*moment.year);
    return true;
}

}  // namespace lark

namespace lark::Corvale::GiftGiver {

DateTime SeasonMoment::In(std::chrono::year other) const {
    return DateTime::From(year.value_or(other) / date) + timeOfDay;
}

bool ParseValue(std::string_view text, SeasonMoment& moment) {
    using namespace std::chrono;
    // A year has four digits, so "12-25" is a day of every year.
    const bool hasYear = text.size() > 4 && text[4] == '-';
    const std::string rest(hasYear ? text.substr(5) : text);
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    if (hasYear && std::sscanf(std::string(text.substr(0, 4)).c_str(), "%4u", &y) != 1) return false;
    const int parts = std::sscanf(rest.c_str(), "%2u-%2uT%2u:%2u:%2u", &m, &d, &hour, &minute, &second);
    const month_day date{month(m), day(d)};
    // The 29th of February does not come back every year.
    if ((parts != 2 && parts != 5) || !date.ok() || (!hasYear && date == February / 29)) return false;
    if (hour > 23 || minute > 59 || second > 59) return false;
    if (hasYear && !year_month_day(year(static_cast<int>(y)), date.month(), date.day()).ok()) return false;
    moment = {hasYear ? std::optional(year(static_cast<int>(y))) : std::nullopt, date,
              hours(hour) + minutes(minute) + seconds(second)};
    return true;
}

namespace {

using RealTimerSystem::TimerManager;

constexpr int kGiftsInASeason = 25;
constexpr std::string_view kEndlessLivesTag = "IL_InfiniteLifes_1";
constexpr std::pair<ItemID, std::string_view> kTags[] = {
    {ItemID::coin, "IL_Gem"},
    {ItemID::life, "IL_LifeM"},
    {ItemID::extramoves, "IL_Moves_1"},
    {ItemID::spin, "IL_Spin"},
    {ItemID::glove, "IL_Hammer_1"},
    {ItemID::firework, "IL_Firework_1"},
    {ItemID::tornado, "IL_Tornado_1"},
    {ItemID::poweritup, "IL_PowerItUp_1"},
    {ItemID::rainbowball, "IL_Rainbow_1"},
    {ItemID::crisscross, "IL_CrissCross_1"},
    {ItemID::atomicbomb, "IL_Atom_1"},
    {ItemID::magichand, "IL_Hand_1"},
    {ItemID::magichammer, "IL_MagicH_1"},
    {ItemID::kaboom, "IL_Kaboom_1"},
    {ItemID::doubletrouble, "IL_DoubleTrouble_1"},
};

std::string SpriteTag(std::string_view name) {
    return fmt::format("<sprite name=\"{}\">", name);
}

void NameInlinePictures() {
    for (const auto& [item, tag] : kTags) SetInlineSprite(tag, IconOf(item).name());
    SetInlineSprite(kEndlessLivesTag, "ui/heart-infinite");
}

/// Returns the words that tell of what it gave.
std::string Give(const ChristmasRewards& gift) {
    std::vector<ItemAmount> amounts;
    std::string text;
    for (const auto [item, amount] : gift.rewards) {
        amounts.push_back({item, amount});
        text += fmt::format("{} x{} ", ChristmasGiftSystem::GetIconId(item), amount);
    }
    int unlimitedHours = 0;
    const auto addUnlimited = [&](int hours, std::string_view phraseKey) {
        unlimitedHours += hours;
        text += fmt::format("{} {}", SpriteTag(kEndlessLivesTag), Phrase(phraseKey));
    };
    if (gift.giveFreeHealthHr) addUnlimited(1, "season/hour");
    if (gift.giveFreeHealthDay) addUnlimited(24, "season/day");
    Grant(amounts, unlimitedHours);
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
    type.Field("_GiftRooms", &ChristmasGiftSystem::giftRooms)
        .Field("_ChristmasRewards", &ChristmasGiftSystem::christmasRewards)
        .Field("_startingDate", &ChristmasGiftSystem::_startingDate)
        .Field("_endDate", &ChristmasGiftSystem::_endDate)
        .Field("_christmasPopUp", &ChristmasGiftSystem::_christmasPopUp)
        .Field("_dateText", &ChristmasGiftSystem::_dateText)
        .Field("_rewardText", &ChristmasGiftSystem::_rewardText)
        .Field("reminder", &ChristmasGiftSystem::reminder);
}

bool ChristmasGiftSystem::IsInSeason() const {
    const std::chrono::year year = today_.Calendar().year();
    const DateTime start = _startingDate.In(year);
    const DateTime end = _endDate.In(year);
    // A season of every year that ends in the next one.
    if (end < start && !_startingDate.year && !_endDate.year) return today_ >= start || today_ <= end;
    return start <= today_ && today_ <= end;
}

const ChristmasRewards* ChristmasGiftSystem::TodaysGift() const {
    const std::string date = today_.ToShortDateString();
    for (const ChristmasRewards& gift : christmasRewards) {
        if (gift.rewardDate == date || gift.rewardDate == std::string_view(date).substr(0, 5)) return &gift;
    }
    return nullptr;
}

std::string ChristmasGiftSystem::GetIconId(ItemID item) {
    for (const auto& [id, tag] : kTags) {
        if (id == item) return SpriteTag(tag);
    }
    return {};
}

void ChristmasGiftSystem::OnStart() {
    for (const GiftRoom& room : giftRooms) {
        for (Object& gift : Alive(room.Gifts)) gift.SetActive(false);
    }
    // The season goes by network time, which may still be on its way.
    StartSequence(TimerManager::AfterAnswer([this] {
        today_ = TimerManager::GetNetworkTime();
        if (!IsInSeason()) return Log::Info("It is not the season for gifts");

        // Rooms unlock as their saved designs are put back, at the end of this frame.
        constexpr float kRoomsSettleSeconds = 0.5f;
        StartSequence(After(kRoomsSettleSeconds, [this] { PlaceGift(); }));
    }));
}

void ChristmasGiftSystem::PlaceGift() {
    const GiftRoom* room = platform::Store::Get().HasKey(CollectedKey()) ? nullptr : PickRandomRoom();
    if (!room) return;
    selectedGO = Utils::GetRandom(room->Gifts);
    HudElement::SetShown(selectedGO, true);
    HudElement::SetShown(reminder, true);
}

const GiftRoom* ChristmasGiftSystem::PickRandomRoom() const {
    const RoomManager& house = *Locator::Get<RoomManager>();
    std::vector<const GiftRoom*> open;
    for (const GiftRoom& room : giftRooms) {
        if (!room.Gifts.empty() && !house.IsRoomLocked(room.RoomObject->roomName)) open.push_back(&room);
    }
    return Utils::GetRandom(open);
}

void ChristmasGiftSystem::GiveGift() {
    HudElement::SetShown(selectedGO, false);
    HudElement::SetShown(reminder, false);
    const ChristmasRewards* gift = TodaysGift();
    if (platform::Store::Get().HasKey(CollectedKey()) || !gift) {
        platform::Store::Get().SetInt(CollectedKey(), 1);
        GameManager::onSelection = false;
        return;
    }
    platform::Store::Get().SetInt(CollectedKey(), 1);

    std::string text = Give(*gift);
    profile_ports::saveOnlineFromHouse();
    StartSequence(ShowPopUp(std::move(text)));
}

Sequence ChristmasGiftSystem::ShowPopUp(std::string rewardText) {
    const auto day = static_cast<int>(static_cast<unsigned>(TimerManager::GetNetworkTime().Calendar().day()));
    _dateText->text = fmt::format("{}{}", std::max(kGiftsInASeason - day, 0), Phrase("season/left"));
    NameInlinePictures();
    _rewardText->text = std::move(rewardText);
    AudioAssistant::Shot("GiftOpen");
    co_await CPanel::Settled();
    UIAssistant::main->ShowPage(_christmasPopUp->name);
    co_await While([this] { return UIAssistant::main->IsCurrentPage(_christmasPopUp->name); });
    GameManager::onSelection = false;
}

}  // namespace lark::Corvale::GiftGiver
