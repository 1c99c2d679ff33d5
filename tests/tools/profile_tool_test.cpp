/*
 * Tests the script commands that set up a saved game, and the checks that compare phrase tables
 * between languages. Each test puts small resources of its own in place, brings up the
 * profile/keeper template and runs the tool against it. The first reads the results back from
 * CurrentUser and the platform store, the second from one list of findings that both checks add
 * to.
 */
#include <gmock/gmock.h>

#include "platform/store.h"
#include "profile/current_user.h"
#include "support/game_fixture.h"
#include "tool/check.h"
#include "tool/phrase_check.h"

namespace lark {
namespace {

using ProfileTool = GameFixture;

TEST_F(ProfileTool, AScriptCanBeginInTheMiddleOfAGame) {
    AddResource("scenes/Bare.xml", R"(<Scene><Use template="profile/keeper"/></Scene>)");
    StartGame("Bare");
    // The form of a value decides how it is stored: 1 is read back below as an int, 1.0 as a
    // float, and 12 followed by text as a string. The scene is loaded again before the
    // expectations, so the values must outlast that.
    RunScript(R"(set level 12
                 set stars 7
                 set items.glove 9
                 set key IntroFinished 1
                 set key "Music Volume" 1.0
                 set key Ticks 12 text
                 scene Bare
                 expect level = 12
                 expect stars = 7
                 expect items.glove = 9
                 expect items.life = 5)");
    EXPECT_EQ(CurrentUser::main().level(), 12);
    EXPECT_EQ(platform::Store::Get().GetInt("IntroFinished"), 1);
    EXPECT_EQ(platform::Store::Get().GetFloat("Music Volume"), 1);
    EXPECT_EQ(platform::Store::Get().GetString("Ticks"), "12");
    for (const char* line : {"set items.gold 1", "set stars many", "set level 0", "set key Alone"}) {
        EXPECT_ANY_THROW(RunScript(line)) << line;
    }
}

TEST_F(ProfileTool, CheckFindsPhrasesThatAreMissingRepeatedOrFilledDifferently) {
    AddResource("Languages/English.xml", R"(<phrases><phrase key="a" text="{0} coins"/><phrase key="b" text="B"/>
                                            <phrase key="b" text="Bee"/></phrases>)");
    AddResource("Languages/Spanish.xml", R"(<phrases><phrase key="a" text="{1} monedas"/></phrases>)");
    LoadScene(R"(<Use template="profile/keeper"/>)");
    tool::Findings findings;
    tool::CheckPhraseTables(findings);
    tool::CheckPhrasesUsed(Named("Profile"), "scene", findings);
    EXPECT_THAT(findings.lines(),
                testing::IsSupersetOf({"Languages/English.xml:2: the phrase 'b' is given twice",
                                       "Languages/English.xml:1: Spanish lacks the phrase 'b'",
                                       "Languages/English.xml:1: 'a' has other placeholders in Spanish",
                                       "scene: Profile needs the phrase 'notifications/lives-title'"}));
}

}  // namespace
}  // namespace lark
