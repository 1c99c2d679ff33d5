/*
 * Checks the animators and sprite helpers on small scenes written as markup. Each test loads its
 * objects, lets frames or seconds pass, and compares the resulting pose, colour or sprite with
 * values worked out by hand. Heights of -5000 and 5000 stand for far below and far above the
 * screen, where the parallax animators must hold their end values.
 */
#include "app/animators/basic_tween.h"
#include "app/animators/parallax.h"
#include "app/animators/set_sprite_color.h"
#include "app/animators/small_animators.h"
#include "app/animators/sprite_components.h"
#include "app/pages/c_panel.h"
#include "app/real_colors.h"
#include "app/utils/canvas_extensions.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/shell_fixture.h"

namespace lark {
namespace {

using Animators = ShellFixture;

TEST_F(Animators, PaintingKeepsTheAlphaOrSwapsTheSprite) {
    LoadInterface(R"(<Object name="Glow"><Image color="#FFFFFF80"/><SetSpriteColor target="Image"/></Object>
        <Object name="Chip"><Image sprite="ui/coin"/><SetSpriteColor target="Image" action="ChangeSprite" sprites="Red=ui/heart"/></Object>)");
    // The alpha 80 in the markup is hexadecimal, so 128 of 255 must remain when the colour
    // changes.
    Named("Glow").Require<SetSpriteColor>().SetColor(ItemColor::Blue);
    EXPECT_EQ(Named("Glow").Require<Image>().color, RealColors::Get(ItemColor::Blue).WithAlpha(128.f / 255));

    // Only Red has a sprite in the list. Red swaps the coin for the heart, and Green, which has no
    // entry, must leave the heart in place.
    for (const ItemColor color : {ItemColor::Red, ItemColor::Green}) {
        Named("Chip").Require<SetSpriteColor>().SetColor(color);
        EXPECT_EQ(Named("Chip").Require<Image>().sprite.name(), "ui/heart");
    }
}

TEST_F(Animators, AWindowThatIsClosedWhileOpeningFadesOutFromFull) {
    LoadInterface(R"x(<Object name="After" active="false"/><Object name="Window"><CanvasGroup/>
                      <BasicTween seconds="1" EndedAnimationEvent="After:Object.SetActive(true)"/></Object>)x");
    RunSeconds(0.5f);
    // The opening is only half done here. Half a second later the alpha is 0.5, which is halfway
    // down from 1. A fade that started from the alpha reached so far would be lower by then.
    Named("Window").Require<BasicTween>().TweenOutMethod();
    RunSeconds(0.5f);
    EXPECT_NEAR(Named("Window").Require<CanvasGroup>().alpha, 0.5f, 0.03f);
    // Takes the fade to 1.1 seconds, past its length of 1, so the window is off and the end event
    // has switched on the other object.
    RunSeconds(0.6f);
    EXPECT_FALSE(Named("Window").IsActive());
    EXPECT_TRUE(Named("After").IsActive());
}

TEST_F(Animators, SwingsAndTimersRunOnRealTimeAndParallaxHoldsItsEnds) {
    LoadInterface(R"(
        <Object name="Buoy" position="5 100"><LinearAnimatior localTime="true" posY="true" posYampl="10" posYfreq="1.5708" rotZ="true" rotZvelocity="30"/></Object>
        <Object name="Toast"><AutoDisabler timeToDisable="0.5"/></Object>)");
    // Game time stands still from here, so whatever moves below runs on real time.
    Time::SetScale(0);
    RunFrames(59);
    // After about a second the swing is at its top: 10 * sin(1.5708) is 10, which lifts the buoy
    // from 100 to 110. The turn is 30 degrees a second, and the toast's half second is over.
    EXPECT_NEAR(Distance(Named("Buoy").transform().position, {5, 110}), 0, 0.1f);
    EXPECT_NEAR(Named("Buoy").transform().rotation, 30, 1);
    EXPECT_FALSE(Named("Toast").IsActive());
}

TEST_F(Animators, AParallaxTweenHoldsItsEndsAndTintsOnlyItsSpriteRenderer) {
    LoadScene(R"(<Object name="Camera"><Camera/></Object>
        <Object name="Cloud"><SpriteRenderer/><ParallaxTweenAnimator parallaxCamera="Camera" start="0.25" end="0.75"
            scale="true" endScale="3" color="true" startColor="#000000" endColor="#FFFFFF"/></Object>
        <Object name="Card"><Image/><ParallaxTweenAnimator parallaxCamera="Camera" color="true" endColor="#000000"/></Object>
        <Object name="Adrift"><ParallaxTweenAnimator scale="true" endScale="3"/></Object>)");
    // At height 0 the cloud is in the middle of the screen, halfway between 0.25 and 0.75, so the
    // scale is halfway from 1 to 3. Red runs from 0 to 1 over the same way, hence (2 - 1) / 2 =
    // 0.5.
    for (const auto& [y, scale] : {std::pair{-5000.f, 1.f}, {0.f, 2.f}, {5000.f, 3.f}}) {
        Named("Cloud").transform().position.y = y;
        RunFrames();
        EXPECT_FLOAT_EQ(Named("Cloud").transform().scale.x, scale);
        EXPECT_FLOAT_EQ(Named("Cloud").Require<SpriteRenderer>().color.r, (scale - 1) / 2);
    }
    EXPECT_EQ(Named("Card").Require<Image>().color, Color::White()) << "only a sprite renderer takes the colour";
    EXPECT_EQ(Named("Adrift").transform().scale.x, 1) << "without a camera, nothing moves";
}

TEST_F(Animators, AParallaxTweenFollowsItsCurveAndTakesItsEndsFromThePose) {
    LoadScene(R"(<Object name="Camera"><Camera/></Object><Object name="Cloud" y="0">
        <ParallaxTweenAnimator parallaxCamera="Camera" scale="true" endScale="3" linear="false" curve="easeInQuad"/></Object>)");
    Object& cloud = Named("Cloud");
    auto& tween = cloud.Require<ParallaxTweenAnimator>();
    RunFrames();
    // The curve squares the half: 0.5 * 0.5 = 0.25, and 1 + 0.25 * (3 - 1) = 1.5.
    EXPECT_FLOAT_EQ(cloud.transform().scale.x, 1.5f);  // Halfway up the screen, a quarter of the way by the curve.

    // The current scale of 4 becomes the end, and Inverse swaps the ends, so the tween now runs
    // from 4 to 1. SetStart must therefore give 4, and the top of the way 1.
    cloud.transform().scale = {4, 4};
    tween.GetEndFromCurrent();
    tween.Inverse();
    tween.SetStart();
    EXPECT_FLOAT_EQ(cloud.transform().scale.y, 4);
    cloud.transform().position.y = 5000;
    RunFrames();
    EXPECT_FLOAT_EQ(cloud.transform().scale.y, 1);
}

TEST_F(Animators, APictureIsFittedInsideItsParentInItsOwnShape) {
    LoadInterface(
        R"(<Object name="Frame" size="400 100"><Object name="Picture"><Image sprite="ui/button-green"/></Object></Object>)");
    Image& picture = Named("Picture").Require<Image>();
    const Vec2 shape = picture.sprite.box().Size();
    // The expected sizes are built from the sprite's own shape, so the test does not depend on the
    // picture's measurements.
    const float aspect = shape.x / shape.y;
    // The margin of 0.1 leaves nine tenths of each side: 400 by 100 becomes 360 by 90, where the
    // height is the limit, and 50 by 400 becomes 45 by 360, where the width is. A quarter turn
    // makes the latter 360 by 45, so 45 limits the height. A half turn changes nothing.
    const struct {
        Vec2 frame;
        float rotation;
        Vec2 size;
    } kCases[] = {
        {{400, 100}, 0, {90 * aspect, 90}},  // As tall as the frame allows.
        {{50, 400}, 0, {45, 45 / aspect}},   // As wide.
        {{50, 400}, 90, {45 * aspect, 45}},  // Turned a quarter, the frame's sides swap.
        {{50, 400}, 180, {45, 45 / aspect}},
    };
    for (const auto& [frame, rotation, size] : kCases) {
        Named("Frame").transform().size = frame;
        picture.transform().rotation = rotation;
        const Vec2 fitted = CanvasExtensions::SizeToParent(picture, 0.1f);
        EXPECT_NEAR(Distance(fitted, size), 0, 1e-3f) << frame.x << " " << rotation;
        // The size must be applied to the picture as well as returned.
        EXPECT_NEAR(Distance(picture.transform().LocalRect().Size(), size), 0, 1e-3f);
    }
    // Without a sprite there is no shape to keep, and the result is zero.
    picture.sprite = {};
    EXPECT_EQ(CanvasExtensions::SizeToParent(picture), Vec2(0, 0));
}

TEST_F(Animators, APulseSwellsAndAClipIsScrubbedByHeight) {
    LoadScene(R"(<Object name="Camera"><Camera/></Object><Object name="Pulse"><ScaleAnimation/></Object>
        <Object name="Mist"><CanvasGroup/><ClipPlayer defaultClip="ui/fade-in"/><ParallaxAnimator parallaxCamera="Camera"/></Object>
        <Object name="Haze"><CanvasGroup alpha="0.3"/><ClipPlayer defaultClip="ui/fade-in" enabled="false"/><ParallaxAnimator/></Object>)");
    float peak = 0;
    // The swelling comes and goes, so the largest scale over 150 frames is kept instead of the one
    // at the end.
    for (int frame = 0; frame < 150; ++frame, RunFrames()) peak = std::max(peak, Named("Pulse").transform().scale.y);
    EXPECT_NEAR(peak, 1.4f, 0.01f);

    // Height picks the moment of the clip. In mid-screen the alpha is 0.75 and not 0.5, since the
    // clip's own course decides the value.
    for (const auto& [y, alpha] : {std::pair{-5000.f, 0.f}, {0.f, 0.75f}, {5000.f, 1.f}}) {
        Named("Mist").transform().position.y = y;
        // Thirty frames pass at each height, so a clip that played on by itself would drift away
        // from the expected value.
        RunFrames(30);
        EXPECT_NEAR(Named("Mist").Require<CanvasGroup>().alpha, alpha, 0.01f);
    }
    EXPECT_FLOAT_EQ(Named("Haze").Require<CanvasGroup>().alpha, 0.3f) << "without a camera, the clip is left alone";
}

TEST_F(Animators, SpritesArePickedSortedStretchedAndTurnedIntoImages) {
    LoadScene(R"(<Object name="Camera" position="1 2"><Camera/></Object>
        <Object name="Picked"><SpriteRenderer/><SetRandomSprite sprites="ui/heart"/><SetSortingLayer type="Sprite" sorting="Effects 3"/></Object>
        <Object name="Kept"><SpriteRenderer sprite="ui/coin"/><SetRandomSprite/><SpriteToUI objects="Kept"/></Object>
        <Object name="Exact"><SpriteRenderer sprite="ui/coin"/><SpriteStretch/></Object>
        <Object name="Even"><SpriteRenderer sprite="ui/coin"/><SpriteStretch KeepAspectRatio="true"/></Object>)");
    RunFrames();
    const auto& picked = Named("Picked").Require<SpriteRenderer>();
    // The list has a single sprite, so the random pick has a certain result.
    EXPECT_EQ(picked.sprite.name(), "ui/heart");
    EXPECT_NE(picked.sortingLayer, Named("Kept").Require<SpriteRenderer>().sortingLayer);
    // "Effects 3" is split into a layer name and the order within it.
    EXPECT_EQ(picked.order, 3);

    const Vec2 scale = Named("Exact").transform().scale;
    const Vec2 covered = Named("Exact").Require<SpriteRenderer>().LocalBounds().Size() * scale;
    // The sprite's own size times the scale must come out as the size of the camera's view on both
    // axes.
    EXPECT_NEAR(Distance(covered, 2.f * Camera::Main()->View().max), 0, 0.001f);
    // With the aspect ratio kept, both axes take the vertical scale of the stretched one.
    EXPECT_EQ(Named("Even").transform().scale, Vec2(scale.y));

    Named("Kept").Require<SpriteToUI>().ConvertToUI();
    // The coin also shows that SetRandomSprite with no sprites leaves the renderer's own in place.
    EXPECT_EQ(Named("Kept").Require<Image>().sprite.name(), "ui/coin");
}

TEST_F(Animators, AGraphicKnowsWhileAPanelClipAboveItMovesIt) {
    LoadInterface(R"(<Object name="Popup" active="false"><CanvasGroup/><CPanel show="ui/popup-show"/>
                       <Object name="Window"><Object name="Face"><Image/><UIAnimationIssue/></Object></Object></Object>)");
    // The graphic sits two levels below the panel, so it has to look further up than its parent.
    const UIAnimationIssue& face = Named("Face").Require<UIAnimationIssue>();
    Named("Popup").Require<CPanel>().SetVisible(true);
    // One frame after the panel is shown its clip is still running. Two seconds later it has
    // ended, and the graphic must notice that too.
    RunFrames(1);
    EXPECT_TRUE(face.IsFollowingClip());
    RunSeconds(2);
    EXPECT_FALSE(face.IsFollowingClip());
}

}  // namespace
}  // namespace lark
