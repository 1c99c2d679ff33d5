#include <gmock/gmock.h>

#include "app/labels/item_counter.h"
#include "app/labels/placeholders.h"
#include "app/ports.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "profile/current_user.h"
#include "support/shell_fixture.h"
#include "tool/check.h"
#include "tool/phrase_check.h"

namespace lark {
namespace {

class Labels : public ShellFixture {
protected:
    static const std::string& TextOf(std::string_view name) { return Named(name).Require<Text>().text; }
};

TEST_F(Labels, PlaceholdersAreFilledOrNamedAsWrong) {
    LoadInterface();
    CurrentUser::main().Set(ItemID::coin, 70);
    CurrentUser::main().Set(ItemID::glove, 3);
    CurrentUser::main().Set(ItemID::life, 0);

    const std::pair<const char*, std::optional<std::string>> cases[]{
        {"{coins} and {coins}", "70 and 70"},
        {"{hammer}/{item:glove}", "3/3"},
        {"{item:Glove} {item:gloves} {thing:glove}", "{WrongKey} {WrongKey} {N/A}"},
        {"{item:} {item:1} {Item:glove}", "{N/A} {N/A} {N/A}"},
        {"{CurrentMoves} {ExtraLifesCount}", "0 0"},
        {"} {{coins}} {", "} {70} {"},
        {"{CurrentScore}", std::nullopt},
        {"{Nonsense}", std::nullopt},
    };
    for (const auto& [source, expected] : cases) {
        std::string filled = "stale";
        EXPECT_EQ(FillPlaceholders(source, filled) ? std::optional(filled) : std::nullopt, expected) << source;
    }
}

TEST_F(Labels, ALabelWaitsForItsValueAndFollowsItWhileTimeRuns) {
    LoadInterface(R"(<Object name="Score"><Text text="-"/><QuorvLabel text="Score {CurrentScore}"/></Object>
                     <Object name="Free"><Text text="by code"/><QuorvLabel/></Object>)");
    EXPECT_EQ(TextOf("Score"), "-");

    app_ports::SessionFacts session{.score = 40};
    app_ports::runningSession.Connect([&] { return session; });
    RunFrames(3);
    EXPECT_EQ(TextOf("Score"), "Score 40");

    Time::SetScale(0);
    session.score = 90;
    RunFrames(10);
    EXPECT_EQ(TextOf("Score"), "Score 40");
    ItemCounter::RefreshAll();
    EXPECT_EQ(TextOf("Score"), "Score 90");
    EXPECT_EQ(TextOf("Free"), "by code");
}

TEST_F(Labels, CountersAndMasksFollowTheProfile) {
    LoadInterface(R"(
        <Object name="Count"><Text/><ItemCounter itemID="pearl"/></Object>
        <Object>
          <ItemMask mustBe="EqualGreater"><A source="Item" compareItemID="pearl"/><B value="100"/></ItemMask>
          <Object name="Rich"/>
        </Object>
        <Object name="Play">
          <Button/>
          <ItemMask mustBe="Equal" action="LockButton" targets="."><A source="Reference" reference="HasLife"/></ItemMask>
        </Object>)");
    for (const int enough : {0, 1, 0}) {
        CurrentUser::main().Set(ItemID::pearl, 99 + enough);
        CurrentUser::main().Set(ItemID::life, enough);
        ItemCounter::RefreshAll();
        EXPECT_EQ(TextOf("Count"), std::to_string(99 + enough));
        EXPECT_EQ(Named("Rich").IsActive(), enough == 1);
        EXPECT_EQ(Named("Play").Require<Button>().interactable, enough == 1);
    }
}

TEST_F(Labels, TheCheckFindsMissingPhrasesAndPlaceholdersThatCannotBeFilled) {
    LoadInterface(R"(<Use template="ui/green-button" name="Play" label="menu/paly"/>
                     <Object name="Purse"><Text/><QuorvLabel text="{coin} {coins}"/></Object>)");
    tool::Findings findings;
    tool::CheckPhrasesUsed(Named("Interface"), "file", findings);
    EXPECT_THAT(findings.lines(), testing::ElementsAre("file: Interface/Play/Label needs the phrase 'menu/paly'",
                                                       "file: Interface/Purse cannot fill {coin}"));
}

}  // namespace
}  // namespace lark
