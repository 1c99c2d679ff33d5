/*
 * Tests the data check, the shared level legend, the list of optional modules and the script
 * runner. The check tests plant faulty resources over the real ones and look for the findings they
 * cause, so they also depend on the project's own data. The script tests build a small scene and
 * run commands on it, and a command that should fail is judged by the message of its
 * tool::Failure.
 */
#include <set>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "platform/resources.h"
#include "support/game_fixture.h"
#include "tool/check.h"
#include "tool/level_drawing.h"
#include "tool/modules.h"
#include "tool/script.h"

namespace lark {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;

class Tool : public GameFixture {
protected:
    // Gives the message of the failure, or "no failure" when the script runs through, so that a
    // failed match shows which of the two happened. Only tool::Failure is caught: anything else
    // thrown escapes and fails the test.
    std::string FailureOf(std::string_view script) {
        try {
            RunScript(script);
        } catch (const tool::Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }
};

TEST_F(Tool, CheckListsEveryProblemWithItsPlace) {
    AddResource("scenes/Bad.xml", "<Scene>\n<Object><Nonsense/></Object>\n<Use template='nowhere'/></Scene>");
    AddResource("templates/unused.xml", "<Template>\n<Image sprite='ui/nothing'/></Template>");
    AddResource("clips/bad.xml", "<Clip><Track field='wobble' keys='0: 1'/></Clip>");
    std::string project = *platform::Resources::Get().Read("project.xml");
    AddResource("project.xml", project.replace(project.find("scenes=\""), 8, "scenes=\"Attic, "));
    // Sound only where it is used.
    AddResource("templates/a-part.xml", "<Template><Slider knob='Outside'/></Template>");
    AddResource("templates/whole.xml", "<Template><Use template='a-part'/><Object name='Outside'/></Template>");

    // The match is exact: five findings and no more. The two templates just above must therefore
    // add none, although 'a-part' by itself has no object named 'Outside', and the rest of the
    // project's data must be free of findings too.
    EXPECT_THAT(tool::CheckData().lines(),
                testing::UnorderedElementsAre(HasSubstr("scenes/Bad.xml:2"), HasSubstr("scenes/Bad.xml:3"),
                                              HasSubstr("templates/unused.xml:2"), HasSubstr("clips/bad.xml:1"),
                                              "project.xml: there is no scene 'Attic'"));
}

// A level's own legend may hide a shared symbol, but in the shared one a second use hides the first.
TEST_F(Tool, TheSharedLegendGivesEachSymbolOnce) {
    pugi::xml_document legend;
    ASSERT_TRUE(legend.load_string(std::string(tool::Legend::SharedText()).c_str()));
    std::set<std::string> symbols;
    for (const pugi::xml_node entry : legend.document_element().children("c")) {
        EXPECT_TRUE(symbols.emplace(entry.attribute("symbol").value()).second) << entry.attribute("symbol").value();
    }
    // Guards against a legend that was read as empty, for which the loop above would pass without
    // testing anything.
    EXPECT_GT(symbols.size(), 30u);
}

TEST_F(Tool, CheckNamesALanguageThatIsNotOffered) {
    std::string english = *platform::Resources::Get().Read("Languages/English.xml");
    // The replacement changes the string itself, so the French table added next carries the
    // unknown flag as well. French serves as the language that the settings leave out.
    AddResource("Languages/English.xml", english.replace(english.find("ui/flag-en"), 10, "ui/flag-xx"));
    AddResource("Languages/French.xml", english);

    const std::vector<std::string> lines = tool::CheckData().lines();
    for (const char* problem :
         {"the unknown sprite 'ui/flag-xx'", "Languages/French.xml: the settings do not offer it"}) {
        EXPECT_THAT(lines, testing::Contains(HasSubstr(problem))) << problem;
    }
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("IL_Gem"))));
}

TEST_F(Tool, CheckNamesADayOfThisSeasonOrTheNextThatHasNoGiftAndAGiftWithoutAPicture) {
    const std::string kList = "templates/rewards/season/popups.xml";
    // So far ahead the list has no gifts for the coming season, so the finding names the first day
    // without one and counts the rest: 349 days in all.
    clock().SetUtcNow(std::chrono::sys_days(2040y / 3 / 1));
    EXPECT_THAT(tool::CheckData().lines(),
                testing::Contains(fmt::format("{}: the season of 2041 has no gift on 01/11/2041 and 348 other days; "
                                              "scripts/season-gifts.sh adds them",
                                              kList)));

    std::string list = *platform::Resources::Get().Read(kList);
    for (const char* date : {"03/30/2027", "12/25/2027"}) {
        const size_t day = list.find(fmt::format("<Day rewardDate=\"{}\"", date));
        // Removes the entry but leaves its line break, so that the lines below keep their numbers.
        // Should the date be absent from the list, erase throws and the test fails here.
        list.erase(day, list.find('\n', day) - day);
    }
    const std::string_view given = R"(<Day rewardDate="04/02/2027" rewards=")";
    list.insert(list.find(given) + given.size(), "discoball 1, ");
    AddResource(kList, list);
    // On the last day of 2026 the season of 2027 must already be checked. Two days were taken out,
    // so one is named and "1 other days" counts the second.
    clock().SetUtcNow(std::chrono::sys_days(2026y / 12 / 31));
    EXPECT_THAT(
        tool::CheckData().lines(),
        testing::IsSupersetOf(
            {HasSubstr("the season of 2027 has no gift on 03/30/2027 and 1 other days;"),
             HasSubstr("the gift of 04/02/2027 gives 'discoball 1', which has no picture to show in the popup")}));
}

TEST_F(Tool, ListsTheOptionalModulesAndNamesAnEnabledOneThatIsNone) {
    // ADMOB is a real module and MAPS is not. The description goes by this list alone, so ONLINE
    // shows as off here although the project itself enables it, as the last expectation shows.
    const std::vector<std::string> enabled{"ADMOB", "MAPS"};
    const std::string modules = tool::DescribeModules(enabled);
    for (const char* line :
         {"ONLINE      off  The implementation code", "ADMOB       on   The implementation of Google",
          "COUNTLY     off  The implementation of Count.ly", "more: online"}) {
        EXPECT_THAT(modules, HasSubstr(line));
    }
    EXPECT_EQ(std::ranges::count(modules, '\n'), 7);

    tool::Findings findings;
    tool::CheckModuleNames(findings, enabled);
    EXPECT_THAT(findings.lines(),
                testing::ElementsAre("templates/level/content.xml: no optional module is named 'MAPS'"));
    EXPECT_THAT(tool::EnabledModules(), testing::ElementsAre("ONLINE"));
}

TEST_F(Tool, AScriptFailsWhenWhatItSaysIsNotSo) {
    // Veil is larger than Under, comes after it and takes hits, so a tap on Under lands on Veil.
    // Free lies 500 below the centre, clear of Veil. Faded is wholly transparent, so its text does
    // not count as shown.
    LoadScene(R"(<Object name="Screen"><Canvas/>
                   <Object name="Under" size="200"><Button/><Text text="Ten coins"/></Object>
                   <Object name="Veil" size="300"><HitArea/></Object>
                   <Object name="Faded"><CanvasGroup alpha="0"/><Text text="Ghost"/></Object>
                   <Object name="Locked" size="200" y="500"><Button interactable="false"/></Object>
                   <Object name="Free" size="200" y="-500"><Button/></Object>
                 </Object>)");
    // Without an object, a part of some text on the screen is enough, as with "coins". With an
    // object the whole text must match, which is why "expect text Under Ten" fails further down.
    // Indices count from 1: Under[1] exists and Under[2] does not.
    RunScript(
        "expect text coins\n expect text Under \"Ten coins\"\n expect hidden Faded\n until Screen/Under[1]\n"
        "expect tappable has Free\n expect not tappable has Under\n expect scene != Menu");

    const std::pair<const char*, const char*> cases[] = {
        {"tap Under", "would land on Screen/Veil"},
        {"tap Locked", "not interactable"},
        {"tap Under[2]", "no such object"},
        {"until Faded within 1", "after 1 s"},
        {"expect text Ghost", "Ten coins"},
        {"expect text Under Ten", "Ten coins"},
        {"expect colour != red", "no 'colour'"},
        {"wait soon", "no number"},
        {"clock +2", "no span"},
        {"clock 2027-02-30", "no date"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(message)) << script;

    Scenes::Load("Nowhere");
    // Once a fault is logged even a plain wait fails. The fault stays in the log until TakeFaults
    // fetches it.
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("a fault was logged"));
    EXPECT_THAT(TakeFaults(), HasSubstr("Nowhere"));
}

TEST_F(Tool, TapFindsTheSolidPartOfAWorldObject) {
    // The outline is an arch whose hollow reaches up to 0.7 above the object's position, so that
    // position itself is not solid. A tap aimed at it would hit nothing. Far is 20 units to the
    // side of the camera, beyond its view.
    LoadScene(R"(<Object name="Eye" x="10"><Camera/></Object>
                 <Object name="Arch" position="11 2"><OutlineCollider points="-1 -1, -1 1, 1 1, 1 -1, 0.6 -1, 0 0.7, -0.6 -1"/></Object>
                 <Object name="Far" x="30"><BoxCollider/></Object>)");
    RunScript("tap Arch");
    // The pointer stays where the tap put it, so turning its position back into world space shows
    // whether the tap met the collider.
    EXPECT_THAT(Collider::OverlapPoint(Camera::Main()->ScreenToWorld(Input::PointerPosition())), testing::SizeIs(1));
    EXPECT_THAT(FailureOf("tap Far"), HasSubstr("off the screen"));
}

TEST_F(Tool, TimeThatPassesDiffersFromAClockThatIsChanged) {
    const auto start = clock().UtcNow();
    // Moving forward by 1d2h lets 26 hours pass, which both clocks show. The other two commands
    // only change what UtcNow reports: 26 h less 30 min plus 10 min is 25 h 40 min, while Elapsed
    // stays at 26 h.
    RunScript("clock +1d2h\n clock -30m\n clock +10m device");
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(clock().UtcNow() - start), 25h + 40min);
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(clock().Elapsed()), 26h);
}

}  // namespace
}  // namespace lark
