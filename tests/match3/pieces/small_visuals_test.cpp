/*
 * Loads objects from short scene texts, runs frames and checks what their visual components did to
 * them. Some components make one change at the start, while others steer a clip player over time.
 * The timing checks rest on the clip lengths, speeds and offsets written in the texts.
 */
#include "match3/pieces/visuals/small_visuals.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "match3/pieces/visuals/content_animator.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using SmallVisuals = GameFixture;

TEST_F(SmallVisuals, ChangeOnlyWhatTheirTemplateAsksFor) {
    // The rotation falls within 10 to 20 and scale.x within 3 to 4. The even range of 5 gives way
    // to scaleX, so scale.y keeps the 2 of the object.
    LoadScene(R"(<Object name="Turned" scale="2"><RandomTransform rotationZ="10 20" scaleX="3 4" scale="5 5"/></Object>
                 <Object name="Shifted"><SpriteRenderer/><HSVSprite hue="90" saturation="0.5"/></Object>)");
    RunFrames();

    const Transform& turned = Named("Turned").transform();
    EXPECT_NEAR(turned.rotation, 15, 5);
    EXPECT_NEAR(turned.scale.x, 3.5f, 0.5f);
    EXPECT_EQ(turned.scale.y, 2);

    EXPECT_EQ(Named("Shifted").Get<SpriteRenderer>()->shift.saturation, 0.5f);
    EXPECT_FALSE(Named("Shifted").Get<HSVSprite>());
}

TEST_F(SmallVisuals, AClipKeepsItsPaceAndPhaseUnderThePauseAndItsEventEndsTheObject) {
    AddResource("clips/fuse.xml", R"(<Clip><Track field="rotation" keys="0: 0; 4: 360"/>
                                           <Event time="3" call="ChipAnimationEvent.DestroyIt"/></Clip>)");
    // An offset of 0.25 starts the 4-second clip at 1. At double speed the event at 3 comes one
    // second later, between frames 54 and 66, and real time keeps it going while the time scale is
    // 0.
    LoadScene(R"(<Object name="Fuse"><ClipPlayer defaultClip="fuse"/><ChipAnimationEvent/>
                   <AnimationSpeed speed="2" offset="0.25" realTimeScale="true"/></Object>)");
    const Handle<Object> fuse = Named("Fuse");
    Time::SetScale(0);
    RunFrames(54);
    EXPECT_TRUE(fuse);
    RunFrames(12);
    EXPECT_FALSE(fuse);
}

TEST_F(SmallVisuals, AnAnimatorIgnoresAnUnknownEventAndEndsALoopAtTheStartOfACycle) {
    AddResource("clips/blink.xml", R"(<Clip loop="true"><Track field="rotation" keys="0: 0; 1: 90"/></Clip>)");
    LoadScene(R"(<Object name="Chip"><ClipPlayer playOnEnable="false"/>
                   <ContentAnimator><clips><Clip name="Flashing" clip="blink"/></clips></ContentAnimator></Object>)");
    auto& animator = *Named("Chip").Get<ContentAnimator>();
    const ClipPlayer& player = *Named("Chip").Get<ClipPlayer>();
    animator.Play("Flashing");
    // Stops about a third of the way into the third cycle, so that completing the clip still has
    // the rest of the cycle to wait for.
    RunSeconds(2.35f);
    animator.Play("Nothing");
    animator.Complete("Nothing");
    RunFrames(2);
    EXPECT_EQ(animator.current_clip, "Flashing");

    animator.Complete("Flashing");
    RunSeconds(0.5f);
    EXPECT_TRUE(animator.IsPlaying("Flashing"));
    // The new cycle is first seen here with the clip still on; the animator ends it in the next
    // frame.
    ASSERT_TRUE(RunUntil([&] { return std::fmod(player.time(), 1.f) < 0.05f; }, 1));
    EXPECT_TRUE(animator.IsPlaying("Flashing"));
    RunFrames(1);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FALSE(animator.current_clip);

    // A clip that its player has already stopped is done with as well.
    animator.Play("Flashing");
    // A stopped player reaches no further start of a cycle, so Complete cannot wait for one.
    Named("Chip").Get<ClipPlayer>()->Stop();
    animator.Complete("Flashing");
    RunFrames(2);
    EXPECT_FALSE(animator.current_clip);
}

}  // namespace
}  // namespace lark
