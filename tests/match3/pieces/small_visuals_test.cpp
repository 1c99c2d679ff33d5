#include "match3/pieces/visuals/small_visuals.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using SmallVisuals = GameFixture;

TEST_F(SmallVisuals, ChangeOnlyWhatTheirTemplateAsksFor) {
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
    LoadScene(R"(<Object name="Fuse"><ClipPlayer defaultClip="fuse"/><ChipAnimationEvent/>
                   <AnimationSpeed speed="2" offset="0.25" realTimeScale="true"/></Object>)");
    const Handle<Object> fuse = Named("Fuse");
    Time::SetScale(0);
    RunFrames(54);
    EXPECT_TRUE(fuse);
    RunFrames(12);
    EXPECT_FALSE(fuse);
}

}  // namespace
}  // namespace lark
