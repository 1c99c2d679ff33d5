/*
 * Loads small scenes written as XML, runs them where time matters and checks what is drawn, mainly
 * by reading back pixels of a captured frame. LoadCanvas puts the objects under test on a black
 * ground, and then ColorAt samples one point or Ink finds the bounds of what stands out. Both
 * capture anew at each call, so a change to a live object shows in the next check. Points and
 * sizes are in screen units with the origin in the middle, while the captured frame is indexed in
 * pixels.
 */
#include "engine/render/scene_renderer.h"

#include <gmock/gmock.h>

#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/markup.h"
#include "engine/ui/cut_out_mask.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0;

class SceneRendering : public EngineFixture {
protected:
    // This small 9:16 picture shows 1080 by 1920 screen units, so one pixel covers 4 by 4 of them.
    // The tolerances below have to allow for that.
    SceneRendering() { display().Resize({270, 480}); }

    /// These objects on a black canvas.
    static void LoadCanvas(const std::string& objects) {
        LoadScene(R"(<Object name="Canvas"><Canvas/><Image color="#000000"/>)" + objects + "</Object>");
    }

    static uint32_t ColorAt(Vec2 screenPoint) {
        const platform::Bitmap frame = SceneRenderer::Capture();
        const glm::ivec2 pixel(Screen::ToPixels(screenPoint));
        const uint8_t* rgb = frame.At(pixel.x, pixel.y);
        return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
    }

    /// Around every pixel that is not black, in screen units.
    static Rect Ink() {
        // Only the first byte of a pixel, its red, is compared, so what is measured here needs a
        // strong red part; faint edges of 100 or less are left out.
        const platform::Bitmap frame = SceneRenderer::Capture();
        // Starts inside out, so that the first pixel found sets both corners. A frame without ink
        // gives this rectangle back, with its min above its max.
        Rect ink{Vec2(1e6), Vec2(-1e6)};
        for (int y = 0; y < frame.size.y; ++y) {
            for (int x = 0; x < frame.size.x; ++x) {
                // Half a pixel is added to take the pixel's centre, so the result lies about 2
                // units inside the true edge on each side.
                if (*frame.At(x, y) > 100) ink = ink.Including(Screen::FromPixels(Vec2(x, y) + 0.5f));
            }
        }
        return ink;
    }
};

// The objects lie on top of each other, and the loop switches off the one on top to uncover the
// next. Hud comes first, and is black although First has order 9: inside a canvas on the screen
// the tree decides. Unseen would lead by its sorting layer, but its layer 3 is not in the camera's
// mask of 1. Layer then wins by sorting layer in spite of order -5, Order wins by its order, and
// Later covers Earlier as the later sibling.
TEST_F(SceneRendering, SortsByLayerThenOrderThenTreeAndObeysCameras) {
    LoadScene(R"(
        <Object name="Camera" position="100 0"><Camera layerMask="1"/></Object>
        <Object name="Hud"><Canvas/>
          <Object name="First" size="100"><Image color="#FFFFFF" order="9"/></Object>
          <Object name="Second" size="100"><Image color="#000000"/></Object>
        </Object>
        <Object name="Board" position="100 0">
          <Object name="Unseen" layer="3" size="4"><Image sortingLayer="Overlay"/></Object>
          <Object name="Layer" size="4"><Image color="#FF0000" sortingLayer="Chips" order="-5"/></Object>
          <Object name="Order" size="4"><Image color="#00FF00" order="1"/></Object>
          <Object name="Earlier" size="4"><Image color="#FFFFFF"/></Object>
          <Object name="Later" size="4"><Image color="#0000FF"/></Object>
        </Object>)");

    for (const auto& [top, color] : {std::pair{"Hud", kBlack}, {"Layer", kRed}, {"Order", kGreen}, {"Later", kBlue}}) {
        EXPECT_EQ(ColorAt({0, 0}), color) << top;
        Named(top).SetActive(false);
    }
}

TEST_F(SceneRendering, ACameraSeesOnlyBetweenItsPlanesAndClearsAsItSays) {
    // The camera at -10 sees depths from -10 to 10, both ends included. Far inherits depth from
    // its parent, 6 + 4 = 10, and so lies exactly on the far plane. Deep and Behind have higher
    // orders, so either would cover the blue if it were drawn.
    LoadScene(R"(
        <Object name="Camera" z="-10"><Camera nearClipPlane="0" farClipPlane="20" backgroundColor="#00FF00"/></Object>
        <Object name="Deep" z="15" size="1"><Image color="#FF0000" order="3"/></Object>
        <Object name="Behind" z="-11" size="1"><Image color="#FF0000" order="2"/></Object>
        <Object name="Held" z="6"><Object name="Far" z="4" size="1"><Image color="#0000FF" order="1"/></Object></Object>)");
    EXPECT_EQ(ColorAt({0, 0}), kBlue) << "at 20 before the camera it is still seen; at 25 and at -1 it is not";
    EXPECT_EQ(ColorAt({0, 200}), kGreen);

    Named("Camera").Get<Camera>()->clearFlags = CameraClearFlags::Depth;
    EXPECT_EQ(ColorAt({0, 200}), 0x1B2542u) << "the ground of a picture that no camera clears";
}

TEST_F(SceneRendering, ACanvasInTheWorldIsDrawnThroughTheCameraOfItsLayerOrTheOneItIsGiven) {
    // Land sits at 100, where the second camera looks, so Inside appears in the middle of the
    // screen. Its 200 units at scale 0.01 make 2 units of the world.
    LoadScene(R"(
        <Object name="Board"><Camera layerMask="1"/></Object>
        <Object name="Far" position="100 0"><Camera layerMask="2"/></Object>
        <Object name="Hud"><Canvas/>
          <Object name="Land" layer="Map" position="100 0" scale="0.01"><Canvas inWorld="true"/>
            <Object name="Inside" size="200"><Image color="#FF0000"/><Button/></Object>
          </Object>
        </Object>)");

    EXPECT_EQ(ColorAt({0, 0}), kRed);
    EXPECT_LT(Length(ScreenPositionOf(Named("Inside"))), 0.01);
    // Inside has a Button under this point, but a canvas in the world offers no targets to the
    // pointer.
    EXPECT_EQ(Pointer::TopmostAt({0, 0}), nullptr);

    // A camera set by hand takes precedence over the one found by layer. Board looks at 0, so Land
    // at 100 now falls far off to the right.
    Named("Land").Require<Canvas>().SetCamera(Named("Board").Require<Camera>());
    EXPECT_NE(ColorAt({0, 0}), kRed);
    EXPECT_GT(ScreenPositionOf(Named("Inside")).x, 1000);
}

TEST_F(SceneRendering, ACaptureOfAWideWindowHasNoBars) {
    display().Resize({800, 400});
    LoadCanvas("");
    const platform::Bitmap frame = SceneRenderer::Capture();

    // The view grows no wider than 3:4, so a height of 400 gives a width of 300, and the rest of
    // the 800 is not part of the capture.
    EXPECT_EQ(frame.size, glm::ivec2(300, 400));
    // Index 2 is the blue byte. The canvas is black, whereas the uncleared ground 0x1B2542 would
    // show 0x42 here, so zero in both corners means that the canvas reaches them.
    EXPECT_EQ(frame.At(0, 0)[2], 0);
    EXPECT_EQ(frame.At(299, 399)[2], 0);
}

TEST_F(SceneRendering, ImagesTakeThePartOfTheirRectangleThatTheirModeSays) {
    // The image is 400 by 200 around the origin. Fit keeps the square art whole at 200 by 200;
    // Cover and Tile fill the rectangle. A fill keeps the part where it starts: Right at 0.25
    // leaves the leftmost 100, Down at 0.5 the upper half, and Clockwise at 0.25 the quarter right
    // of twelve o'clock.
    const std::pair<std::string, Rect> cases[] = {
        {R"(mode="Fit")", {{-100, -100}, {100, 100}}},
        {R"(mode="Cover")", {{-200, -100}, {200, 100}}},
        {R"(mode="Tile" artScale="9")", {{-200, -100}, {200, 100}}},
        {R"(fill="Right" fillAmount="0.25")", {{-200, -100}, {-100, 100}}},
        {R"(fill="Down" fillAmount="0.5")", {{-200, 0}, {200, 100}}},
        {R"(fill="Clockwise" fillAmount="0.25")", {{0, 0}, {200, 100}}},
    };
    for (const auto& [attributes, expected] : cases) {
        LoadCanvas(R"(<Object name="Image" size="400 200"><Image sprite="ui/white" )" + attributes + "/></Object>");
        const Rect ink = Ink();
        // Pixel centres lie 2 units inside each edge, which puts each corner off by about 2.8 and
        // the two together by about 5.7, well below 12.
        EXPECT_LT(Distance(ink.min, expected.min) + Distance(ink.max, expected.max), 12) << attributes;
    }
}

TEST_F(SceneRendering, TextIsDrawnWhereItIsMeasuredAndRevealsInPlace) {
    // HIH is symmetrical, so its ink should centre on the origin; without an outline the ink is
    // that of the letters alone.
    LoadCanvas(R"(<Object name="Label"><Text size="200" style="heading" outline="0" text="HIH"/></Object>)");
    auto& text = Named("Label").Require<Text>();
    const Rect whole = Ink();
    EXPECT_NEAR(whole.Size().x, text.PreferredSize().x, 30);
    EXPECT_LT(Length(whole.Centre()), 6);

    // With one letter revealed, the first H must stay where it stood in the whole word. Text laid
    // out afresh for one letter would be centred and reach past 0.
    text.reveal = 1;
    EXPECT_EQ(Ink().min, whole.min);
    EXPECT_LT(Ink().max.x, 0);

    const auto& copy = Instantiate(text);
    EXPECT_EQ(copy.format, text.format);
    EXPECT_EQ(copy.look.weight, text.look.weight);
    EXPECT_THROW(LoadCanvas(R"(<Object name="Label"><Text style="absent"/></Object>)"), DataError);
}

TEST_F(SceneRendering, TheCutOutFollowsItsTargetAndVeilsTheRest) {
    LoadCanvas(R"(<Object name="Target" size="200" position="-300 -700"/>
                  <Object name="Veil"><CutOutMask color="#FF0000" target="Target"/></Object>)");
    RunFrames();
    // The target is the hole, through which the black canvas shows; the second point is close to
    // the upper right corner at 540, 960, so the veil reaches the edges of the screen.
    EXPECT_EQ(ColorAt({-300, -700}), kBlack);
    EXPECT_EQ(ColorAt({535, 955}), kRed);

    Named("Target").transform().position = {300, 0};
    RunSeconds(1);
    EXPECT_EQ(ColorAt({-300, -700}), kRed);
    EXPECT_EQ(ColorAt({300, 0}), kBlack);
    // The target now spans 200 to 400 across and -100 to 100 upwards. The point is 113 from its
    // centre, so a round hole of radius 100 would miss it.
    EXPECT_TRUE(Named("Veil").Require<CutOutMask>().HoleContains({380, 80}));
}

TEST_F(SceneRendering, ABurstStartsWhereItsObjectWasPutAndEndsIt) {
    LoadCanvas(R"(<Object name="Burst"><ParticleSystem burst="3" life="1" speed="400" angle="0" gravity="0 -800"
                                                       alphaOverLife="1" destroyWhenDone="true"/></Object>)");
    const Handle<Object> burst = Named("Burst");
    // The burst has to wait for the first frame, or it would start at the place the scene gave it.
    // Moving the object back afterwards must not drag the flying particles along.
    burst->transform().position = {-100, 300};
    RunFrames();
    burst->transform().position = {};
    RunSeconds(0.5f);
    // After half a second, x is -100 + 400 * 0.5 = 100 and y is 300 - 800 * 0.5² / 2 = 200.
    EXPECT_LT(Distance(Ink().Centre(), {100, 200}), 6);

    // This takes the total past the life of 1 second, so the system is done and destroys its
    // object, which empties the handle.
    RunSeconds(0.6f);
    EXPECT_FALSE(burst);
}

TEST_F(SceneRendering, ALoopKeepsItsRateUntilStopped) {
    LoadCanvas(R"(<Object name="Smoke"><ParticleSystem rate="10" life="2" loop="true" prewarm="true"/></Object>)");
    auto& smoke = Named("Smoke").Require<ParticleSystem>();
    // Ten a second that live two seconds make 20 at a time. Prewarming gives that number already
    // after 0.1 seconds, and it holds after many lives.
    for (const float seconds : {0.1f, 5.f}) {
        RunSeconds(seconds);
        EXPECT_NEAR(smoke.ParticleCount(), 20, 2);
    }

    smoke.Stop();
    // Stopping ends only the emission: the youngest particle still has up to 2 seconds to live.
    RunSeconds(2.1f);
    EXPECT_FALSE(smoke.IsAlive());
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

}  // namespace
}  // namespace lark
