/*
 * Plays scripted dialogues on a small board and checks what they do to moves, characters and
 * session settings, and what is left when they end. Most tests wrap a few action tags with
 * `Scripted`, start the level with `Play`, and then act as the player through script lines, drags
 * and taps. The last ones look at the actions as data: whether they are written as they were read,
 * and whether the rehearsal tool names what is wrong with a lesson.
 */
#include "house/dialogue/dialogue.h"

#include <gmock/gmock.h>

#include "house/dialogue/actions/action_character.h"
#include "house/dialogue/actions/action_limit_interaction.h"
#include "house/dialogue/actions/action_say.h"
#include "house/dialogue/character.h"
#include "house/dialogue/dialogue_helper.h"
#include "house/dialogue/speech_bubble.h"
#include "match3/session/board/slot.h"
#include "match3/session/level/level_xml.h"
#include "match3/session/view/slot_highlight.h"
#include "support/level_fixture.h"
#include "tool/check_dialogues.h"
#include "tool/play/pupil.h"

namespace lark::dialogue {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Corner = ActionCharacter::Corner;

class DialogueTest : public LevelFixture {
protected:
    /// Offers two swaps, (2, 3) with (2, 2) and (2, 1) with (2, 0), and has a bomb at (4, 3).
    static Level With(std::string extension) {
        // Rows run from the top, so the first is y = 3 and the last y = 0. Swapping the r at (2,
        // 3) with the g at (2, 2) makes r r r in the second row, and the y at (2, 1) with the b at
        // (2, 0) makes y y y in the last. Other tests rely on these places, so a change here must
        // keep both swaps and the bomb, `Ho`.
        return {.rows = "y b r  p Ho\n r r g  o p\n b p y  g o\n y y b  p g",
                .generators = true,
                .extensions = std::move(extension)};
    }

    static Level Scripted(std::string_view actions) {
        // Inside CDATA the tags are plain text to the level's own XML and are parsed later as a
        // document with the root `a`. The actions must therefore not contain the closing mark of
        // CDATA.
        return With(fmt::format(R"(<exten type="Dialogue"><level name="actions"><![CDATA[<a>{}</a>]]></level></exten>)",
                                actions));
    }

    /// A character says the topic's two lines, with the move between them that the player must make.
    static std::string Lesson(std::string_view topic, std::string_view by, std::string_view move) {
        // A limit without slots allows no move, and it stands before each line; the one with
        // slots, between the lines, lets just the wanted move through. ActionWaitNextMove then
        // holds the script until that move is made.
        return fmt::format(R"x(<ActionSettings keyPath="{0}" hints="0"/><ActionLimitInteraction/>
                               <ActionCharacter prefab="{1}" pose="Showing"/><ActionHighlightSlots slots="{2}"/>
                               <ActionSay localized="1" key="1"/>
                               <ActionLimitInteraction slots="{2}"/><ActionHelper slots="{2}" looping="1"/>
                               <ActionWaitNextMove/><ActionLimitInteraction/>
                               <ActionSay localized="1" key="2"/><ActionCharacter type="1"/>)x",
                           topic, by, move);
    }

    void DismissLine() { RunScript("until tappable NextWords within 10\n wait 0.5\n tap NextWords\n wait 0.3"); }

    bool RunToEnd() {
        // The result has to be checked: a dialogue that waits for a move nobody makes does not end
        // by itself.
        return RunUntil([] { return !tool::IsDialogueRunning(); });
    }
};

TEST_F(DialogueTest, ALessonHoldsThePlayerToItsMoveAndThenGivesEverythingBack) {
    Play(Scripted(Lesson("line-bomb", "Dog", "(2, 3);(2, 2)")));
    RunScript("expect text \"I measured\"");
    EXPECT_FALSE(session().settings.allowsToSave);
    EXPECT_FALSE(session().settings.showHints);

    // One who tries the move at once must not be left wondering why nothing happens.
    Drag({2, 3}, {2, 2});
    Settle();
    // The early drag did no more than dismiss the line; the move itself is still to be made, as
    // the count below shows.
    RunScript("expect hidden NextWords");
    // Now the lesson waits for its own move. Neither the other good swap nor a tap on the bomb may
    // get through, so the count stays at 20.
    Drag({2, 1}, {2, 0});
    Tap({4, 3});
    Settle();
    EXPECT_EQ(session().GetMovesCount(), 20);

    Drag({2, 3}, {2, 2});
    DismissLine();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(session().GetMovesCount(), 19);
    EXPECT_TRUE(session().settings.allowsToSave && session().settings.showHints);
    // Both are static and outlive the dialogue. Left set, they would hold the next level to this
    // lesson's limit.
    EXPECT_FALSE(Slot::interactive || ActionLimitInteraction::limitClickBomb);
    EXPECT_FALSE(ILiveContent::Contains<Character>() || ILiveContent::Contains<SpeechBubble>());
    EXPECT_FALSE(ILiveContent::Find<SlotHighlight>()->IsShown());
    EXPECT_TRUE(ILiveContent::Find<DialogueHelper>()->slots.empty());
}

TEST_F(DialogueTest, CharactersTakeTurnsInTheirCornersAndTheBubblePointsAtTheSpeaker) {
    Play(Scripted(R"(<ActionCharacter prefab="Dog" pose="Happy"/><ActionSay text="One"/>
                     <ActionCharacter prefab="Mayor" pose="Laugh"/><ActionCharacter prefab="Dog" corner="1" pose="Happy"/>
                     <ActionSay corner="1" text="Two"/>
                     <ActionCharacter corner="1" type="1"/><ActionSay corner="1" text="Three"/>)"));
    // Two Dogs and a Mayor: they are all made by the time the first line is due, not each at its
    // turn, and the same prefab in another corner is a character of its own.
    EXPECT_EQ(ILiveContent::Count<Character>(), 3);
    const Object& arrow = *ActionSay::bubble->arrow;
    const auto expectArrowAt = [&](Corner corner, float scaleX) {
        RunScript("until NextWords\n wait 0.5");
        const Vec2 mouth = ActionCharacter::In(corner)->currentPose->bubbleConnector->transform().WorldPosition();
        EXPECT_LT(Distance(arrow.transform().WorldPosition(), mouth), 1);
        // Negative only when side and scale agree: a mouth left of the middle (x below 0) goes
        // with scale 1, one on the right with -1, which mirrors the arrow.
        EXPECT_LT(mouth.x * scaleX, 0);
        EXPECT_EQ(arrow.transform().scale.x, scaleX);
    };
    expectArrowAt(Corner::Left, 1);
    // Taken now, because Mayor comes into the same corner before the second line, and asking for
    // the corner again would not give this Dog.
    const Character& firstDog = *ActionCharacter::In(Corner::Left);

    DismissLine();
    expectArrowAt(Corner::Right, -1);
    EXPECT_FALSE(firstDog.object().IsActive());
    RunScript("expect visible Mayor/Laugh\n expect hidden Mayor/Neutral");

    DismissLine();
    // `type="1"` sends the corner's character away, so the third line is shown without its
    // speaker.
    RunScript("until text Three\n expect hidden Dog\n expect hidden Spike");
}

TEST_F(DialogueTest, TheHandTravelsAsItsLoopingModeSays) {
    // A cell takes 0.35 s. Where it is, in cells, half a cell's time after it has reached the last of its path:
    const std::pair<int, Vec2> cases[] = {{0, {0.5f, 0}}, {1, {2, 0.5f}}, {2, {1.55f, 0.78f}}};
    // Mode 0 starts over from (0, 0), so half a cell on it is at (0.5, 0). Mode 1 goes back the
    // way it came, from (2, 1) to (2, 0.5). Mode 2 heads straight for the start: that way is √5 =
    // 2.24 cells long, half a cell is 0.224 of it, and (2 - 0.45, 1 - 0.22) gives (1.55, 0.78).
    for (const auto& [looping, expected] : cases) {
        // (9, 9) is off the board and has to drop out of the path, or the hand would be elsewhere
        // at the times measured.
        Start(Scripted(fmt::format(R"x(<ActionHelper slots="(0, 0);(9, 9);(2, 0);(2, 1)" looping="{}"/>)x", looping)));
        ASSERT_TRUE(RunUntil([] { return ILiveContent::Contains<DialogueHelper>(); }));
        const auto place = [] {
            // Turns world units into cells: a cell is 0.7 wide and its middle lies half a cell in,
            // so (1.75, 1.05) becomes (2, 1).
            return ILiveContent::Find<DialogueHelper>()->transform().WorldPosition() / 0.7f - 0.5f;
        };
        ASSERT_TRUE(RunUntil([&] { return Distance(place(), {2, 1}) < 0.001f; }));
        // 0.19 s is about 0.54 of a cell, a little past the half but within the 0.1 allowed below.
        driver_.Wait(0.19f);
        EXPECT_LT(Distance(place(), expected), 0.1f) << looping;
    }
}

TEST_F(DialogueTest, WhatCannotBeDoneIsSkippedAndTheRestRuns) {
    // An unknown action, slots that cannot be read and an unknown prefab come first, so the
    // effects of the two actions after them prove that the script went on.
    Play(Scripted(R"x(<ActionDance/><ActionHelper slots="here"/><ActionCharacter prefab="Nobody"/>
                      <ActionSettings hints="0" rollback="0"/><ActionAddBomb prefab="SimpleBomb" slots="(0, 0);(7, 7);(0, 1)"/>)x"));
    ASSERT_TRUE(RunToEnd());
    // The bombs are the two `B`s, at (0, 1) and (0, 0), which start the last two rows. The slot
    // between them in the list, (7, 7), is off the board and must not keep the third from its
    // bomb.
    EXPECT_THAT(Picture(), testing::EndsWith("Bb p y g o\nBy y b p g"));
    EXPECT_FALSE(session().settings.showHints);

    // A script that does not parse must count as ended, or the level would wait for it.
    Play(Scripted("<unclosed"));
    EXPECT_TRUE(RunToEnd());

    // With no script, the dialogue only shows and hides: its other attributes say nothing.
    Play(With(R"(<exten type="Dialogue" topic="glass" by="Dog"/>)"));
    EXPECT_TRUE(RunToEnd());
    EXPECT_TRUE(session().settings.allowsToSave && session().settings.showHints);
}

TEST_F(DialogueTest, ASceneThatEndsInTheMiddleLeavesNoLimitBehind) {
    Play(Scripted(R"(<ActionLimitInteraction/><ActionCharacter prefab="Dog" pose="Happy"/><ActionSay text="Woof"/>)"));
    Play(With(""));
    // The second level begins while the first one's dialogue still forbids every move. If that
    // limit were left over, this tap on the bomb would do nothing and the count would stay at 20.
    Tap({4, 3});
    EXPECT_EQ(session().GetMovesCount(), 19);
}

TEST_F(DialogueTest, EveryActionWritesWhatItRead) {
    OpenScene();
    for (const char* text : {
             R"x(<ActionAddBomb prefab="Cake" slots="(1, 2);(3, 4)" />)x",
             R"(<ActionCharacter prefab="Dog" corner="1" type="1" pose="Happy" />)",
             R"(<ActionDelay>0.25</ActionDelay>)",
             R"x(<ActionHelper slots="(1, 2)" looping="2" autohide="0" />)x",
             R"(<ActionHighlightSlots autohide="0" />)",
             R"x(<ActionLimitInteraction slots="(0, 0)" disable="1" />)x",
             R"(<ActionSay corner="1" localized="1" key="intro" />)",
             R"(<ActionSettings mBooster="0" sBooster="1" rollback="0" hints="1" keyPath="first" />)",
             R"(<ActionWaitNextMove skip="1" />)",
         }) {
        pugi::xml_document read, written;
        level_xml::Load(read, text);
        const auto action = ActionInfo::Parse(read.first_child());
        ASSERT_TRUE(action) << text;
        // Compares the text itself, so the order of attributes and the blank before the slash
        // count. An attribute that the input leaves out must not be written either, as it would
        // break the match.
        EXPECT_THAT(level_xml::Print(ActionInfo::ToXML(*action, written)), HasSubstr(text));
    }
    pugi::xml_document prefixed;
    level_xml::Load(prefixed, R"(<l:ActionDelay xmlns:l="lessons">1</l:ActionDelay>)");
    // A namespace prefix must not hide the action's name.
    EXPECT_TRUE(ActionInfo::Parse(prefixed.first_child()));
    EXPECT_EQ(ActionLimitInteraction().name, "Limit Interaction");
}

TEST_F(DialogueTest, TheCheckNamesWhatIsWrongWithALesson) {
    OpenScene();
    const auto problemsOf = [&](const std::string& actions, std::string_view rows = {}) {
        Level level = Scripted(actions);
        if (!rows.empty()) level.rows = rows;
        return tool::Rehearse(driver_, LevelDesign::Parse(TextOf(level)));
    };
    EXPECT_THAT(problemsOf(Lesson("mix", "Dog", "(2, 3);(2, 2)")), ElementsAre());
    // This swap lines up no three: the last row becomes b y b and the one above it y p y. The move
    // cannot be made, and the lesson waits for it without end.
    EXPECT_THAT(problemsOf(Lesson("mix", "Dog", "(0, 0);(0, 1)")), ElementsAre(HasSubstr("does not end")));
    // The red that this swap needs is left to chance.
    EXPECT_THAT(problemsOf(Lesson("mix", "Dog", "(2, 3);(2, 2)"), "y b . p o\n r r g o p\n b p y g o\n y y b p g"),
                ElementsAre(HasSubstr("does not end")));
    // Both missing lines must be named, so the rehearsal may not stop at the first problem.
    EXPECT_THAT(problemsOf(R"(<ActionSettings keyPath="nothing"/><ActionSay localized="1" key="1"/>
                              <ActionSay localized="1" key="2"/>)"),
                ElementsAre(HasSubstr("dialogue/nothing/1"), HasSubstr("dialogue/nothing/2")));
    EXPECT_THAT(problemsOf(R"(<ActionCharacter prefab="Nobody" pose="Happy"/>)"), ElementsAre(HasSubstr("Nobody")));
}

TEST_F(DialogueTest, TheShippedDialoguesAreSound) {
    tool::Findings findings;
    tool::CheckDialogues(driver_, findings);
    EXPECT_THAT(findings.lines(), ElementsAre());
}

}  // namespace
}  // namespace lark::dialogue
