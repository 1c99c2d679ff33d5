#include <regex>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/type_info.h"
#include "platform/resources.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

/// Types that no shipped scene places: spares that a designer may use, each run by a test of its own.
const std::set<std::string_view> kNotPlaced = {
    // The shell, the board, the kit and time: helpers and looks that none of our scenes or pieces needs yet.
    "AutoDisabler",
    "ChipAnimationEvent",
    "LoadGameScene",
    "MainUIButton",
    "MainUIManager",
    "SDSMask",
    "StartLevelEnable",
    "TimeManager",
    "AnimationSpeed",
    "HSVSprite",
    "ParallaxAnimator",
    "ParallaxTweenAnimator",
    "RandomTransform",
    "ScaleAnimation",
    "SetRandomSprite",
    "SetSortingLayer",
    "SpriteStretch",
    "SpriteToUI",
    "UIAnimationIssue",
    // Two empty marks that scene data may carry; there is nothing in them to run.
    "OnEnableMove",
    "Utilities",
    // The house: the other two cameras, an item that drives others, tutorial helpers and conversation actions that
    // the story's lines do not use.
    "CameraHandler",
    "CameraPanIsometric",
    "ChangeMultipleImages",
    "CompleteTutorialConversation",
    "DisableAllItemsExceptSofa",
    "EnableAllItems",
    "FTUIDestroy",
    "FTUIHelper",
    "HideConversationCanvas",
    "HighlightReplicate",
    "ShowConversationCanvas",
    "TutorialConversation",
    // Lives and money: older life givers, spare displays, a debug overlay and a keyboard gift for testing.
    "CurrencyBalance",
    "DailyReward",
    "DailyRewardsManager",
    "GiveDailyItem",
    "LifeDebugger",
    "LivesHideButton",
    "LivesNumberSpriteDisplay",
    "NewLivesManager",
    // The account and ads: the older sign-in helper and the twin ad listeners.
    "AdsManager",
    "FacebookManager",
    "GameAdsManager1",
};

std::string ShippedMarkup() {
    const platform::Resources& resources = platform::Resources::Get();
    std::string markup;
    for (const char* folder : {"scenes", "templates", "clips"}) {
        for (const std::string& name : resources.List(folder, ".xml")) {
            markup += resources.Read(fmt::format("{}/{}.xml", folder, name)).value_or("");
        }
    }
    return std::regex_replace(markup, std::regex("<!--[^]*?-->"), "");
}

class Placement : public GameFixture {};

TEST_F(Placement, PutsEveryComponentTypeInAShippedSceneOrTemplate) {
    const std::string markup = ShippedMarkup();
    ASSERT_NE(markup.find("<RoomManager"), std::string::npos);

    std::vector<std::string_view> unplaced, placedAfterAll;
    for (const TypeInfo* type : TypeInfo::Registered()) {
        if (!type->create) continue;
        const bool placed = std::regex_search(markup, std::regex(fmt::format("<{}[\\s/>]", type->name)));
        if (!placed && !kNotPlaced.contains(type->name)) unplaced.push_back(type->name);
        if (placed && kNotPlaced.contains(type->name)) placedAfterAll.push_back(type->name);
    }
    EXPECT_EQ(unplaced, std::vector<std::string_view>());
    EXPECT_EQ(placedAfterAll, std::vector<std::string_view>()) << "is placed now: take it off the list";
}

}  // namespace
}  // namespace lark
