/*
 * Shows interface objects on a canvas, drives them with scripted pointer and keyboard input and
 * checks clicks, values and rectangles. Show loads the objects, makes each button note its name in
 * clicks_ and runs frames before input begins; RunScript then plays taps, drags, typing and waits.
 * Clicks add up over a test, so an empty list also vouches for the steps before it. Positions are
 * in screen units from the centre, with y upwards.
 */
#include <gmock/gmock.h>

#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/log.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using testing::ElementsAre;

class Widgets : public GameFixture {
protected:
    /// Every button then notes its name when it is clicked.
    void Show(const std::string& objects) {
        LoadScene("<Object name='Screen'><Canvas/>" + objects + "</Object>");
        for (Button& button : Alive(Scenes::FindAll<Button>())) {
            // The name is copied into the handler, which therefore does not need the button when
            // it is called. Buttons created after this loop note nothing.
            button.onClick.Add([this, name = button.object().name] { clicks_.push_back(name); });
        }
        RunFrames();
    }

    /// Ten rows of 200 in a view of 600.
    void ShowList() {
        std::string rows;
        // Together the rows are 2000 high, so 1400 can be scrolled. They hang from the top edge of
        // the view, which is at 300.
        for (int i = 0; i < 10; ++i) rows += fmt::format("<Object name='Row{}' size='400 200'><Button/></Object>", i);
        Show(R"(<Object name="List" size="400 600"><Mask/><ScrollView content="Rows"/>
                  <Object name="Rows" anchor="fill-top" pivot="0.5 1"><ColumnLayout fit="true"/>)" +
             rows + "</Object></Object>");
    }

    static Rect RectOf(std::string_view name) { return Named(name).transform().WorldRect(); }

    std::vector<std::string> clicks_;
};

TEST_F(Widgets, TheTargetDrawnLastIsTopmost) {
    // Several objects cover the centre without being targets there: Picture has no HitArea, and
    // the others are in a group that lets rays through, inactive or scaled to nothing. Masked is
    // 2000 wide but can be hit only within the 100 of its mask around x = 400.
    Show(R"(<Object name="Lifted" size="100"><Canvas order="1"/><HitArea/></Object>
            <Object name="First" size="300"><HitArea/></Object>
            <Object name="Second" size="200" rotation="45"><HitArea/></Object>
            <Object name="Picture" size="900"><Image/></Object>
            <Object size="900"><CanvasGroup blocksRaycasts="false"/><Object size="900"><HitArea/></Object></Object>
            <Object size="900" active="false"><HitArea/></Object>
            <Object size="900" scale="0"><HitArea/></Object>
            <Object size="100" x="400"><Mask/><Object name="Masked" size="2000"><HitArea/></Object></Object>)");

    // The list runs from the top down. Lifted stands first in the tree but leads through the order
    // of its own canvas.
    EXPECT_THAT(Pointer::Raycast({0, 0}),
                ElementsAre(Handle(Named("Lifted")), Handle(Named("Second")), Handle(Named("First"))));
    EXPECT_EQ(Pointer::TopmostAt({0, 0}), &Named("Lifted"));
    // Turned by 45 degrees, Second reaches 141 along the axes but only as far as x + y = 141
    // diagonally. So 130, 0 is inside it, while 95, 95 falls through to First, which reaches 150.
    EXPECT_EQ(Pointer::TopmostAt({130, 0}), &Named("Second"));
    EXPECT_EQ(Pointer::TopmostAt({95, 95}), &Named("First"));
    EXPECT_EQ(Pointer::TopmostAt({400, 0}), &Named("Masked"));
    EXPECT_EQ(Pointer::TopmostAt({0, 300}), nullptr);
}

TEST_F(Widgets, ThePointerReachesTargetsOnlyThroughACanvasOnTheScreenWhereverItHangs) {
    // Piece has no canvas above it and Afar has one in the world, so neither can be hit. That
    // leaves Late alone, and only while its canvas is enabled.
    LoadScene(R"(<Object name="World">
                   <Object name="Piece" size="900"><HitArea/></Object>
                   <Object name="Holder" x="200"><Object name="Late" size="100"><Canvas/><HitArea/></Object></Object>
                   <Object name="Afar" size="900"><Canvas inWorld="true"/><HitArea/></Object>
                 </Object>)");
    Named("Late").Require<Canvas>().SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Pointer::TopmostAt({0, 0}), nullptr);
    EXPECT_FALSE(Pointer::IsOverInterface());

    Named("Late").Require<Canvas>().SetEnabled(true);
    RunFrames();
    // Holder stands at 200, yet Late is hit at the centre: a canvas on the screen is placed by the
    // screen and not by its parents. It does go inactive with them, as the last check shows.
    EXPECT_EQ(Pointer::TopmostAt({0, 0}), &Named("Late"));
    EXPECT_THAT(Pointer::Raycast({0, 0}), ElementsAre(Handle(Named("Late"))));
    Named("Holder").SetActive(false);
    EXPECT_EQ(Pointer::TopmostAt({0, 0}), nullptr);
}

TEST_F(Widgets, AClickBeginsAndEndsOnOneInteractableButton) {
    Show(R"(<Object name="Group"><CanvasGroup/><Use template="ui/green-button" name="A"/></Object>
            <Use template="ui/green-button" name="B" y="300"/>)");
    // The first drag starts on A and ends on B, the second starts on empty ground and ends on A.
    // Neither is a click.
    RunScript("drag A B\n drag 0,-500 A");
    EXPECT_THAT(clicks_, ElementsAre());

    // A is blocked through its group and B by itself. The script would normally insist on a button
    // that can be tapped, which anyway turns off.
    Named("Group").Require<CanvasGroup>().interactable = false;
    Named("B").Require<Button>().interactable = false;
    RunScript("tap A anyway\n tap B anyway");
    EXPECT_THAT(clicks_, ElementsAre());
    EXPECT_EQ(Named("B").Require<Image>().sprite.name(), "ui/button-grey");

    Named("B").Require<Button>().interactable = true;
    // Buttons must also work while game time stands still, as in a pause. The drag of 60 stays on
    // the button and so still counts as a click.
    Time::SetScale(0);
    RunScript("drag B by 60,0");
    EXPECT_THAT(clicks_, ElementsAre("B"));
    EXPECT_EQ(Named("B").Require<Image>().sprite.name(), "ui/button-green");
}

TEST_F(Widgets, AButtonThatDestroysItselfLeavesNoClickToTheWorld) {
    Show("<Object name='A' size='200'><Button/></Object>");
    Named("A").Require<Button>().onClick.Add([] { Named("A").Destroy(); });
    RunScript("press A\n release");
    EXPECT_EQ(Scenes::FindObject("A"), nullptr);
    // The target is gone, but for the rest of this frame the pointer still counts as over the
    // interface, so the game does not take the same release for a click of its own.
    EXPECT_TRUE(Pointer::IsOverInterface());
    RunFrames();
    EXPECT_FALSE(Pointer::IsOverInterface());
}

TEST_F(Widgets, ADragFromAButtonScrollsAndCoastsAndTheEndsSpringBack) {
    ShowList();
    RunScript("drag Row1 by 0,200");
    const float released = RectOf("Rows").max.y;
    // The list follows the pointer one to one, from 300 to about 500. The drag began on a button,
    // but turning into a scroll cancels that button's click.
    EXPECT_NEAR(released, 500, 40);
    RunScript("wait 3");
    const float coasted = RectOf("Rows").max.y;
    EXPECT_GT(coasted, released + 100);
    RunScript("wait 1");
    // Nothing moves any more, so the list had come to rest within the three seconds.
    EXPECT_EQ(RectOf("Rows").max.y, coasted);

    // The tap lands while the list still coasts. It stops the list where it is and clicks no row,
    // which the empty list of clicks confirms further down.
    RunScript("drag 0,0 0,200\n tap 0,0");
    const float caught = RectOf("Rows").max.y;
    RunScript("wait 1");
    EXPECT_EQ(RectOf("Rows").max.y, caught);

    RunScript("wheel List -50\n wait 2");
    // The wheel goes far past the end, where the bottom of the rows must settle on the bottom of
    // the view, 600 / 2 below the centre.
    EXPECT_NEAR(RectOf("Rows").min.y, -300, 0.01);
    RunScript("press Row9\n move 0,600");
    // Beyond the end the list gives way, but by less than 300, although the pointer goes much
    // further. Letting go brings it back to -300.
    EXPECT_THAT(RectOf("Rows").min.y, testing::AllOf(testing::Gt(-250), testing::Lt(0)));
    RunScript("release\n wait 2");
    EXPECT_NEAR(RectOf("Rows").min.y, -300, 0.01);
    EXPECT_THAT(clicks_, ElementsAre());

    // At the end of the list Row3 lies above the view and is cut off by the mask, so it cannot be
    // tapped where it stands; the tap step reaches it all the same.
    RunScript("expect not tappable Row3\n tap Row3");
    EXPECT_THAT(clicks_, ElementsAre("Row3"));
}

TEST_F(Widgets, TogglesTabsAndSlidersReportChanges) {
    // The toggle's event hands its new state to SetActive, since the scene writes no argument; the
    // tabs write true themselves. One starts on, so tapping Two has to turn it off.
    Show(R"xml(<Use template="ui/toggle" y="500" onValueChanged="Lamp:Object.SetActive"/>
               <Object name="Lamp" active="false"/>
               <Use template="ui/tab" name="One" x="-200" isOn="true" onTurnedOn="OneChosen:Object.SetActive(true)"/>
               <Use template="ui/tab" name="Two" x="200" onTurnedOn="TwoChosen:Object.SetActive(true)"/>
               <Object name="OneChosen" active="false"/><Object name="TwoChosen" active="false"/>
               <Use template="ui/slider" y="-500" size="448 100"><Slider maxValue="8" wholeNumbers="true"/></Use>)xml");
    RunScript("tap toggle\n expect visible Lamp\n tap toggle\n expect hidden Lamp\n tap Two\n tap Two");
    EXPECT_FALSE(Named("OneChosen").IsActiveSelf());  // Turning off is no choice.
    EXPECT_TRUE(Named("TwoChosen").IsActiveSelf());
    EXPECT_FALSE(Named("One").Require<Toggle>().isOn);
    EXPECT_TRUE(Named("Two").Require<Toggle>().isOn);

    std::vector<float> values;
    Named("slider").Require<Slider>().onValueChanged.Add([&](float value) { values.push_back(value); });
    RunScript("tap -90,-500\n drag 90,-500 500,0");
    // The knob travels from -200 to 200 over 8 steps, 50 units each. A tap at -90 is 110 / 50 =
    // 2.2, so 2, and one at 90 is 5.8, so 6. Dragging past the end adds 7 and 8, each reported
    // once, even though the pointer leaves the slider.
    EXPECT_THAT(values, ElementsAre(2, 6, 7, 8));
    EXPECT_EQ(Named("slider").FindDescendant("Knob")->transform().WorldPosition(), Vec2(200, -500));
}

TEST_F(Widgets, OnlyTheFocusedFieldTakesTypingByWholeCharacters) {
    Show(R"(<Use template="ui/input-field" name="Secret" password="true" limit="4"/>
            <Use template="ui/text-area" name="Letter" y="-400"/>)");
    InputField& secret = Named("Secret").Require<InputField>();
    InputField& letter = Named("Letter").Require<InputField>();
    std::vector<std::string> ended;
    secret.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

    // Typing without focus goes nowhere. The limit of 4 cuts the word to añoñ, and erasing takes
    // off one whole character, not one byte of the two that ñ has. Enter ends the editing here, so
    // the last typing is lost as well.
    RunScript("type no\n tap Secret\n type añoñes\n erase 1\n expect text Secret •••\n enter\n type no");
    EXPECT_THAT(ended, ElementsAre("año"));

    // In the text area Enter adds a line instead. The tap at 0, 800 hits neither field and only
    // takes the focus away.
    RunScript("tap Secret\n tap Letter\n type <b>\n enter\n type x\n tap 0,800\n type no");
    EXPECT_EQ(secret.text, "año");
    EXPECT_EQ(letter.text, "<b>\nx");
    // Three for the tag, shown as typed, one for the line break and one for the x.
    EXPECT_EQ(letter.label->LetterCount(), 5);

    letter.SetText(std::string(20, '\n'));
    RunFrames();
    // Twenty lines are more than the field can show, so the text has to scroll for the caret to
    // stay inside.
    EXPECT_TRUE(RectOf("Letter").Contains(letter.caret->transform().WorldPosition()));
}

TEST_F(Widgets, NestedLayoutsSettleWithinTheFrameOfAChange) {
    Show(R"(<Object name="Column" size="400 0" pivot="0 1">
              <ColumnLayout fit="true" stretch="true" spacing="10" padding="20"/>
              <Object name="Back" anchor="fill"/>
              <Object name="Words"><Text text="a" size="40"/><FitText/></Object>
              <Object name="Grid"><GridLayout fit="true" spacing="20"/>
                <Object name="A" size="100"/><Object size="100"/><Object name="C" size="100"/><Object name="D" size="100"/>
              </Object>
              <Object name="Row" size="0 80"><RowLayout align="1 0"/><Object name="E" size="50"/></Object>
            </Object>)");
    const float line = RectOf("Words").Size().y;
    // From the top: 20 padding, the words, 10, a grid of 220, 10, a row of 80 and 20 padding, 360
    // + line in all. Back fills the column and takes no place in it.
    EXPECT_EQ(RectOf("Back"), (Rect{{0, -360 - line}, {400, 0}}));
    // The grid is 360 wide and three cells with their gaps take 340, so 10 are left on each side
    // and A begins at 20 + 10. D is alone in the second row and stands in its middle.
    EXPECT_EQ(RectOf("A"), (Rect{{30, -130 - line}, {130, -30 - line}}));
    EXPECT_EQ(RectOf("D").Centre(), Vec2(200, -200 - line));
    EXPECT_EQ(RectOf("E").min, Vec2(330, -340 - line));

    // Without C the three remaining cells fit in one row, so D moves up to its end and the grid
    // shrinks from 220 to 100. A single run of frames has to settle this together with the taller
    // text, from the inner layouts outwards.
    Named("C").SetActive(false);
    Named("Words").Require<Text>().text = "These words are far too many for one line";
    RunFrames();
    const float lines = RectOf("Words").Size().y;
    EXPECT_GT(lines, 1.5f * line);
    EXPECT_EQ(RectOf("D").Centre(), Vec2(320, -80 - lines));
    EXPECT_EQ(RectOf("Column").Size().y, 240 + lines);
}

TEST_F(Widgets, MaterialPropertiesLandOnTheLookThatStandsForThem) {
    Show("<Object name='Label'><Text/></Object><Object name='Picture'><SpriteRenderer/></Object>");
    Text& label = *Named("Label").Get<Text>();
    SpriteRenderer& picture = *Named("Picture").Get<SpriteRenderer>();
    std::string logged;
    // Holds a reference to logged and is declared after it, so the listener is gone before the
    // string is.
    const Log::Subscription listener([&](Log::Level, std::string_view line) { logged += std::string(line) + "\n"; });

    label.SetColor("_OutlineColor", Color::Hex(0xFF0000));
    picture.SetFloat("_Hue", 30);
    picture.SetFloat("_Saturation", 0.5f);
    picture.SetFloat("_Value", 2);
    EXPECT_EQ(label.look.outlineColor, Color::Hex(0xFF0000));
    EXPECT_EQ(picture.shift, (HsvShift{30, 0.5f, 2}));
    EXPECT_EQ(logged, "");

    // A property that the component has no counterpart for is reported in the log and otherwise
    // ignored; the kind of value counts as well as the name.
    label.SetFloat("_Hue", 30);
    picture.SetColor("_OutlineColor", Color::Black());
    EXPECT_EQ(logged,
              "Label has no material property \"_Hue\" that takes a number\n"
              "Picture has no material property \"_OutlineColor\" that takes a colour\n");
}

}  // namespace
}  // namespace lark
