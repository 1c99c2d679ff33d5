/*
 * Checks how labels, counters and masks turn profile items, session facts and phrases into text
 * and button states. A test loads a small interface, sets values in CurrentUser or connects a
 * provider through app_ports, then lets frames run or calls ItemCounter::RefreshAll before it
 * reads the result. RefreshAll updates labels as well as counters, and does so at once. The last
 * test runs no label logic and instead lets the phrase check list what a loaded interface lacks.
 */
#include <gmock/gmock.h>

#include "app/labels/item_counter.h"
#include "app/labels/quorv_label.h"
#include "app/ports.h"
#include "core/localization_assistant.h"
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

TEST_F(Labels, MasksFillTheirPlaceholdersFromWordsAndItemCounts) {
    // The first label mixes a plain value, an item count and a placeholder that has no mask. Both
    // masks of the second label name facts of a running session, and none is connected in this
    // test.
    LoadInterface(R"(
        <Object name="Purse"><Text/>
          <QuorvLabel text="{coins} and {coins}, {item:life} {Lives}">
            <masks><Mask key="coins" value="coins"/><Mask key="item:life" item="true"/></masks>
          </QuorvLabel>
        </Object>
        <Object name="Lives"><Text text="-"/>
          <QuorvLabel text="{Lives} {Score}">
            <masks><Mask key="Lives" value="LifesCount"/><Mask key="Score" value="CurrentScore"/></masks>
          </QuorvLabel>
        </Object>)");
    CurrentUser::main().Set(ItemID::coin, 70);
    CurrentUser::main().Set(ItemID::life, 4);
    ItemCounter::RefreshAll();
    // {coins} is filled in both places with 70, item:life gives 4, and {Lives} is left alone
    // because no mask has that key.
    EXPECT_EQ(TextOf("Purse"), "70 and 70, 4 {Lives}") << "a placeholder without a mask stays as written";
    EXPECT_EQ(TextOf("Lives"), "-") << "no session: the label keeps its text";
}

TEST_F(Labels, ItemWordsNameWhatIsWrongWithTheirKey) {
    LoadInterface();
    CurrentUser::main().Set(ItemID::glove, 3);
    // {N/A} means the key is not "item:" followed by a name, with the prefix in lower case;
    // {WrongKey} means the form is right but no item has that name. Digits at the end are ignored,
    // so glove2 reads the 3 gloves, while item:1 has no name left and counts as malformed.
    const std::pair<const char*, const char*> cases[]{
        {"item:glove", "3"},           {"item:gloveX", "{WrongKey}"},
        {"item:glove2", "3"},          {"item:Glove", "{WrongKey}"},
        {"item:gloves", "{WrongKey}"}, {"thing:glove", "{N/A}"},
        {"Item:glove", "{N/A}"},       {"item:", "{N/A}"},
        {"item:1", "{N/A}"},           {"glove", "{N/A}"},
    };
    for (const auto& [key, word] : cases) EXPECT_EQ(QuorvLabel::ItemWord(key), word) << key;
}

TEST_F(Labels, ALabelWaitsForItsValueAndFollowsItWhileTimeRuns) {
    LoadInterface(R"(<Object name="Score"><Text text="-"/>
                       <QuorvLabel text="Score {CurrentScore}"><masks><Mask key="CurrentScore" value="CurrentScore"/></masks></QuorvLabel>
                     </Object>
                     <Object name="Free"><Text text="by code"/><QuorvLabel localized="true"/></Object>)");
    EXPECT_EQ(TextOf("Score"), "-");

    app_ports::SessionFacts session{.score = 40};
    // The provider captures session by reference, so changing the local variable later changes
    // what the label reads. It must therefore outlive the label's last refresh.
    app_ports::runningSession.Connect([&] { return session; });
    RunFrames(3);
    EXPECT_EQ(TextOf("Score"), "Score 40");

    Time::SetScale(0);
    session.score = 90;
    // At scale 0 even ten frames leave the old score in place, while three were enough before.
    // RefreshAll gets past the pause.
    RunFrames(10);
    EXPECT_EQ(TextOf("Score"), "Score 40");
    ItemCounter::RefreshAll();
    EXPECT_EQ(TextOf("Score"), "Score 90");
    // This label is localized but has neither key nor text, so it overwrites "by code" with
    // nothing. A text that code fills must not carry such a label.
    EXPECT_EQ(TextOf("Free"), "") << "with no source a label still writes its text";
}

TEST_F(Labels, ALabelAtRestFollowsItsLanguageKeyAndWordsChangingTogether) {
    LoadInterface(R"(<Object name="Level"><Text/>
                       <QuorvLabel localized="true" key="level/number">
                         <masks><Mask key="CurrentLevel" value="CurrentLevel"/></masks>
                       </QuorvLabel>
                     </Object>)");
    app_ports::LevelFacts level{.number = 5};
    app_ports::selectedLevel.Connect([&] { return std::optional(level); });
    RunFrames(3);
    EXPECT_EQ(TextOf("Level"), "Level 5");

    LocalizationAssistant::main->LearnLanguage(SystemLanguage::Spanish);
    // Language and number change before a frame runs, so the label has to pick up both in the same
    // refresh: "Nivel 6", not "Nivel 5" or "Level 6".
    level.number = 6;
    RunFrames(3);
    EXPECT_EQ(TextOf("Level"), "Nivel 6");

    LocalizationAssistant::main->LearnLanguage(SystemLanguage::English);
    level.number = 7;
    RunFrames(3);
    EXPECT_EQ(TextOf("Level"), "Level 7");

    // Key and masks are plain fields that may be changed at run time with no call to announce it.
    // With the masks gone, the new phrase shows its placeholder unfilled.
    Named("Level").Require<QuorvLabel>().key = "wheel/free-spin";
    Named("Level").Require<QuorvLabel>().masks.clear();
    RunFrames(3);
    EXPECT_EQ(TextOf("Level"), "Free spin in {DailySpinTimer}");
}

TEST_F(Labels, CountersAndMasksFollowTheProfile) {
    // The first mask names no targets and switches the object inside it. The second names its own
    // object with "." and locks the button there instead of hiding it.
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
    // Pearls go 99, 100, 99 around the limit of 100, and lives 0, 1, 0. The third pass proves that
    // both masks also switch back.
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
    // Each object carries a different mistake: a phrase that does not exist, a placeholder without
    // a mask beside a mask whose value is unknown (the known word is "coins"), and a key without
    // localized="true".
    LoadInterface(R"(<Use template="ui/green-button" name="Play" label="menu/paly"/>
                     <Object name="Purse"><Text/>
                       <QuorvLabel text="{coin} {coins}"><masks><Mask key="coin" value="coin"/></masks></QuorvLabel>
                     </Object>
                     <Object name="Level"><Text/><QuorvLabel key="level/number"/></Object>)");
    tool::Findings findings;
    tool::CheckPhrasesUsed(Named("Interface"), "file", findings);
    // The order counts: objects come as they stand in the scene, and within Purse the missing mask
    // is reported before the value that cannot be filled, although {coin} is written first.
    EXPECT_THAT(findings.lines(), testing::ElementsAre("file: Interface/Play/Label needs the phrase 'menu/paly'",
                                                       "file: Interface/Purse has no mask for {coins}",
                                                       "file: Interface/Purse cannot fill {coin}",
                                                       "file: Interface/Level has a phrase key but is not localized"));
}

}  // namespace
}  // namespace lark
