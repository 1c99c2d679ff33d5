/*
 * Reads scenes, templates and clips from XML text and checks the objects that come out, or the
 * error when the text is wrong. Types describe their fields and actions by name, and the text
 * refers to those names, to objects by path and to templates by resource name. The fixture
 * registers Speaker before it adds the card template that contains one, and most scenes build on
 * these two. The later tests cover what acts on a loaded scene: clips, anchors, tilt, the pointer
 * and colliders.
 */
#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/description.h"
#include "engine/scene/scene_link.h"
#include "engine/scene/templates.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

using testing::HasSubstr;

// The text gives a value by its name, so mood="Cross" is read as 100; a word that is none of these
// names is an error.
enum class Mood { Calm, Cross = 100 };

// A plain described struct, not a component, and so usable as an element of a list field. The tag
// around an element is free: both Line and L are read below.
struct Line {
    static void Describe(Description<Line>& type) { type.Field("mood", &Line::mood).Field("to", &Line::to); }

    Mood mood = Mood::Calm;
    Handle<Object> to;
};

// Add is declared as an action, which lets an event in the text call it by name; total then shows
// which calls arrived and with what values.
struct Speaker : Component {
    static void Describe(Description<Speaker>& type) {
        type.Field("word", &Speaker::word)
            .Field("lines", &Speaker::lines)
            .Field("onSpeak", &Speaker::onSpeak)
            .Field("onAnswer", &Speaker::onAnswer)
            .Action("Add", &Speaker::Add);
    }
    void Add(int amount) { total += amount; }

    std::string word;
    std::vector<Line> lines;
    SceneEvent<int> onSpeak;
    SceneEvent<int, std::string_view> onAnswer;
    int total = 0;
};

class SceneFile : public EngineFixture {
protected:
    SceneFile() {
        RegisterTypes<Speaker>();
        // The attributes of Params are defaults that a Use may replace, and $word is filled in
        // even inside a longer value. The reference to Face is meant within each copy.
        AddResource("templates/card.xml", R"(<Template size="100 50"><Params word="plain" onSpeak=""/>
            <Speaker word="$word!" onSpeak="$onSpeak"><lines><Line to="Face"/></lines></Speaker>
            <Object name="Face"/></Template>)");
    }
};

TEST_F(SceneFile, TemplatesTakeParametersAndChanges) {
    // Attributes that are parameters go into the template, while others such as position set
    // fields of the copy's root. Without a name of its own the copy is called after its template.
    // Other comes first and has a Face too, so a lookup across the whole scene would find the
    // wrong one.
    LoadScene(R"~(<Object name="Other"><Speaker/><Object name="Face"/></Object>
        <Use template="card" word="hello" position="1 2" onSpeak="Other:Speaker.Add; Other:Speaker.Add(10)">
          <Speaker><lines><Line mood="Cross" to="Other/Face"/></lines></Speaker>
          <Edit path="Face" scale="2"/>
        </Use>
        <Use template="card" name="Mute"><Edit path="." remove="Speaker"/></Use>)~");

    Speaker& speaker = Named("card").Require<Speaker>();
    EXPECT_EQ(speaker.word, "hello!");
    EXPECT_EQ(speaker.transform().position, Vec2(1, 2));
    // The list in the Use adds to the list of the template instead of replacing it, so the
    // template's line is first.
    ASSERT_EQ(speaker.lines.size(), 2);
    EXPECT_EQ(speaker.lines[0].to->Path(), "card/Face");
    EXPECT_EQ(speaker.lines[0].to->transform().scale, Vec2(2));
    EXPECT_EQ(speaker.lines[1].to->Path(), "Other/Face");
    EXPECT_EQ(speaker.lines[1].mood, Mood::Cross);

    // The call written without an argument receives the event's 5 and the other its own 10, which
    // makes 15.
    speaker.onSpeak.Invoke(5);
    EXPECT_EQ(Named("Other").Require<Speaker>().total, 15);
    EXPECT_EQ(Named("Mute").Get<Speaker>(), nullptr);
}

struct Pointer : Component {
    static void Describe(Description<Pointer>& type) { type.Field("at", &Pointer::at).Field("own", &Pointer::own); }
    SceneLink<Speaker> at;
    SceneLink<Object> own;
};

// A template names an object of the scene that its copy goes into by its path; a plain reference stays its own.
TEST_F(SceneFile, ACopyOfATemplateFollowsItsPathIntoTheSceneWhenItIsRead) {
    RegisterTypes<Pointer>();
    AddResource("templates/pointer.xml", R"(<Template><Pointer at="/Stage/Other" own="./Tip"/>
        <Object name="Tip"/></Template>)");
    LoadScene(R"(<Object name="Other"/><Object name="Stage"><Object name="Box"><Object name="Other"><Speaker/>
        </Object></Object></Object>)");

    // The parent is given here because the path that starts with a slash is looked up in the scene
    // that the copy joins.
    Pointer& copy = Instantiate(Templates::Get("pointer").Require<Pointer>(), &Named("Stage"));
    EXPECT_EQ(copy.own.get(), Named("Stage").FindDescendant("Tip"));
    ASSERT_NE(copy.at.get(), nullptr);
    // The path names only Stage and Other, yet it reaches Other inside Box: a step may skip
    // levels. The Other at the root lies outside Stage and is not taken.
    EXPECT_EQ(copy.at->object().Path(), "Stage/Box/Other");
}

// An event of two values hands neither on: the scene writes what the action takes.
TEST_F(SceneFile, AnEventOfTwoValuesCallsWithTheArgumentsTheSceneWrites) {
    LoadScene(R"~(<Object name="Other"><Speaker/></Object>
        <Object name="Asker"><Speaker onAnswer="Other:Speaker.Add(3); Other:Object.SetActive(false)"/></Object>)~");
    // Calls separated by a semicolon both run. The total is 3, what the scene wrote, and not the
    // 40 of the event.
    Named("Asker").Require<Speaker>().onAnswer.Invoke(40, "forty");
    EXPECT_EQ(Named("Other").Require<Speaker>().total, 3);
    EXPECT_FALSE(Named("Other").IsActiveSelf());
}

TEST_F(SceneFile, FaultsNameTheirFileLineAndCause) {
    // The ring includes itself and must end in an error, not in endless reading. The far clip is
    // valid by itself; it fails only where the object that plays it has no Tail. The bad clip has
    // its fault on its second line.
    AddResource("templates/ring.xml", R"(<Template><Use template="ring"/></Template>)");
    AddResource("clips/far.xml", R"(<Clip><Track target="Tail" field="x" keys="0: 0; 1: 1"/></Clip>)");
    AddResource("clips/bad.xml", "<Clip>\n<Track field=\"scale\" keys=\"0: big\"/></Clip>");
    const std::pair<const char*, const char*> cases[]{
        {"<Object>", "scenes/Test.xml:2: Start-end tags mismatch"},
        {"<Ghost/>", "scenes/Test.xml:2: no component type 'Ghost'"},
        {"<Speaker\n colour='1'/>", "scenes/Test.xml:3: Speaker has no field 'colour'"},
        {"<Object position='1 2 3'/>", "scenes/Test.xml:2: '1 2 3' is no valid value"},
        {"<Speaker><lines><L mood='Glad'/></lines></Speaker>", "scenes/Test.xml:2: 'Glad' is no Mood"},
        {"<Speaker><lines><L to='Nobody'/></lines></Speaker>", "scenes/Test.xml:2: 'Nobody' leads to no Object"},
        {"<Use template='card' onSpeak='Speaker.Shout'/>", "scenes/Test.xml:2: Speaker has no action 'Shout'"},
        {"<Speaker onSpeak='Speaker.Add(x)'/>", "scenes/Test.xml:2: Speaker.Add does not take 'x'"},
        {"<Speaker onAnswer='Speaker.Add'/>", "scenes/Test.xml:2: 'Speaker.Add' needs an argument"},
        {"<Use template='card' wrod='x'/>", "scenes/Test.xml:2: Object has no field 'wrod'"},
        {"<Use template='absent'/>", "scenes/Test.xml:2: no template 'absent'"},
        {"<Use template='card'><Edit path='Face' remove='Speaker'/></Use>",
         "scenes/Test.xml:2: 'Face' has no Speaker to remove"},
        {"<Use template='ring'/>", "templates/ring.xml:1: template 'ring' uses itself"},
        {"<ClipPlayer clips='far'/>", "scenes/Test.xml:2: clip 'far' finds no Object at 'A/Tail'"},
        {"<ClipPlayer clips='bad'/>", "clips/bad.xml:2: '0: big' is no key of scale"},
    };
    for (const auto& [inside, message] : cases) {
        EXPECT_THAT([&] { LoadScene(fmt::format("<Object name='A'>\n{}</Object>", inside)); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // A load that fails halfway must not leave objects behind, A included.
    EXPECT_TRUE(Scenes::Roots().empty());
}

TEST_F(SceneFile, ClipsPoseFadeAndFireEachEventOnceALoop) {
    AddResource("clips/bob.xml", R"~(<Clip loop="true"><Track target="Face" field="y" keys="0: 0; 1: 60"/>
        <Track field="Speaker.word" keys="0: up; 0.5: down"/><Event time="0" call="Speaker.Add(1)"/></Clip>)~");
    AddResource("clips/rest.xml", R"(<Clip><Track target="Face" field="y" keys="0: -30; 2: -30"/></Clip>)");
    LoadScene(R"(<Use template="card"><ClipPlayer defaultClip="bob" clips="rest"/></Use>)");
    auto& player = Named("card").Require<ClipPlayer>();
    // A reference, so each check below reads the current height without looking the object up
    // again.
    const float& y = Named("Face").transform().position.y;

    // The loop lasts 1 second, so 2.75 is 0.75 into the third round: 60 * 0.75 = 45. Words do not
    // blend and change at their key, hence down since 0.5. The event at 0 has fired at 0, 1 and 2.
    RunSeconds(2.75f);
    EXPECT_NEAR(y, 45, 0.01);
    EXPECT_EQ(player.Require<Speaker>().word, "down");
    EXPECT_EQ(player.Require<Speaker>().total, 3);

    player.CrossFade(player.Find("rest"), 1);
    RunSeconds(0.4f);
    // The fade starts from the pose held at its beginning and not from a clip that runs on: 45 *
    // 0.6 + -30 * 0.4 = 15.
    EXPECT_NEAR(y, 15, 0.01);
    RunSeconds(2);
    // The clip does not loop and is 2 seconds long, and 2.4 have passed.
    EXPECT_FALSE(player.IsPlaying());

    // Sampling sets the pose once, 60 * 0.25 = 15. The frame that follows must leave it alone,
    // since nothing is playing.
    player.Sample(player.Find("bob"), 0.25f);
    RunFrames();
    EXPECT_EQ(y, 15);
}

TEST_F(SceneFile, AnchorsFollowTheScreenAndAWideWindowGetsBars) {
    // A size of -80 under a filling anchor means 80 less than the parent, so the right edge stays
    // 40 inside the screen.
    LoadScene(R"(<Object><Canvas/><Object name="Bar" anchor="fill-top" pivot="0.5 1" size="-80 100"/></Object>)");
    // The screen is at least 1080 by 1920 units. A taller window adds height, 2400 / 2 = 1200; a
    // wider one adds width up to 3:4, which is 1440, so 720 - 40 = 680. The last window is wider
    // still and gives the same corner, with bars at the sides.
    const std::pair<glm::ivec2, Vec2> cases[]{
        {{720, 1280}, {500, 960}}, {{1080, 2400}, {500, 1200}}, {{1536, 2048}, {680, 960}}, {{1920, 1080}, {680, 960}}};
    for (const auto& [pixels, corner] : cases) {
        display().Resize(pixels);
        RunFrames();
        EXPECT_LT(Distance(Named("Bar").transform().WorldRect().max, corner), 0.01) << pixels.x;
    }
}

TEST_F(SceneFile, ObjectsTiltOutOfThePlaneAsSeenFromTheFrontAndKeepItInACopy) {
    LoadScene(R"(<Object name="Card" tilt="60 0"/>)");
    Transform& card = Named("Card").transform();
    // Turned by 60 degrees about the horizontal axis, the upward axis is seen at cos 60° = 0.5 of
    // its length.
    EXPECT_LT(Distance(card.ToWorld().y, {0, 0.5f}), 1e-5f) << "read from the scene";

    // Euler angles: where the two axes are seen.
    const std::tuple<Vec3, Vec2, Vec2> cases[]{{{0, 0, -45}, {0.7071f, -0.7071f}, {0.7071f, 0.7071f}},
                                               {{60, 0, 0}, {1, 0}, {0, 0.5f}},
                                               {{0, 180, 0}, {-1, 0}, {0, 1}},
                                               {{0, 60, 90}, {0, 1}, {-0.5f, 0}}};
    // In the last case the turn about z comes first: x goes to (0, 1) and y to (-1, 0). The turn
    // by 60 about the vertical axis then halves what lies sideways, which leaves y at (-0.5, 0).
    for (const auto& [angles, x, y] : cases) {
        card.SetEulerAngles(angles);
        EXPECT_EQ(card.EulerAngles(), angles);
        EXPECT_LT(Distance(card.ToWorld().x, x), 1e-4f) << angles.x << ' ' << angles.y << ' ' << angles.z;
        EXPECT_LT(Distance(card.ToWorld().y, y), 1e-4f) << angles.x << ' ' << angles.y << ' ' << angles.z;
    }
    // Tilt holds the angles about x and y of the last case; the 90 about z is not part of it.
    EXPECT_EQ(Named("Card").Instantiate().transform().tilt, Vec2(0, 60));
}

TEST_F(SceneFile, AClickWithinOneFrameIsSeenAndFindsCollidersByShape) {
    LoadScene(R"(<Object position="10 0"><Camera orthographicSize="4"/></Object>
        <Object name="Box" position="10 2" rotation="90"><BoxCollider size="4 1"/></Object>
        <Object name="Corner" position="10 0" layer="1"><OutlineCollider points="0 0, 2 0, 2 4, 1 4, 1 1, 0 1"/></Object>)");
    // Both events arrive before the frame runs. The press is shown first and the release is held
    // back one frame, as otherwise code that polls once a frame would miss the click.
    display().Post({.kind = platform::DisplayEvent::Kind::PointerDown, .position = {400, 160}});
    display().Post({.kind = platform::DisplayEvent::Kind::PointerUp, .position = {400, 160}});
    RunFrames();
    EXPECT_TRUE(Input::PointerWentDown() && Input::IsPointerDown() && !Input::PointerWentUp());
    RunFrames();
    EXPECT_TRUE(Input::PointerWentUp() && !Input::IsPointerDown());

    const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    // The camera shows 8 units in height, so a picture of 720 by 1280 has 160 pixels to a unit: x
    // = 10 + (400 - 360) / 160 and y = 4 - 160 / 160.
    EXPECT_LT(Distance(point, {10.25f, 3}), 0.001);
    const Handle<Collider> box = Named("Box").Get<Collider>();
    const Handle<Collider> corner = Named("Corner").Get<Collider>();
    // Turned by 90 degrees the box spans 9.5 to 10.5 and 0 to 4, and holds the point. The point
    // also lies within the bounds of Corner, but in the notch of its L shape, so the outline is
    // not hit.
    EXPECT_EQ(Collider::OverlapPoint(point), std::vector{box});
    // The upright arm of the L begins at x = 11, which is 0.75 away and within 0.8. The mask
    // admits only layer 1, so the box is left out although it covers the point.
    EXPECT_EQ(Collider::OverlapCircle(point, 0.8f, 1u << 1), std::vector{corner});
}

}  // namespace
}  // namespace lark
