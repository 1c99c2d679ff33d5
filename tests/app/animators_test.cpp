#include "app/animators/basic_tween.h"
#include "app/animators/set_sprite_color.h"
#include "app/real_colors.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/shell_fixture.h"

namespace lark {
namespace {

using Animators = ShellFixture;

TEST_F(Animators, PaintingKeepsTheAlphaOrSwapsTheSprite) {
    LoadInterface(R"(<Object name="Glow"><Image color="#FFFFFF80"/><SetSpriteColor/></Object>
        <Object name="Chip"><Image sprite="ui/coin"/><SetSpriteColor action="ChangeSprite" sprites="Red=ui/heart"/></Object>)");
    Named("Glow").Require<SetSpriteColor>().SetColor(ItemColor::Blue);
    EXPECT_EQ(Named("Glow").Require<Image>().color, RealColors::Get(ItemColor::Blue).WithAlpha(128.f / 255));

    for (const ItemColor color : {ItemColor::Red, ItemColor::Green}) {
        Named("Chip").Require<SetSpriteColor>().SetColor(color);
        EXPECT_EQ(Named("Chip").Require<Image>().sprite.name(), "ui/heart");
    }
}

TEST_F(Animators, AWindowThatIsClosedWhileOpeningTurnsBackFromWhereItIs) {
    LoadInterface(R"x(<Object name="After" active="false"/><Object name="Window"><CanvasGroup/>
                      <BasicTween seconds="1" EndedAnimationEvent="After:Object.SetActive(true)"/></Object>)x");
    RunSeconds(0.5f);
    Named("Window").Require<BasicTween>().TweenOutMethod();
    RunSeconds(0.5f);
    EXPECT_NEAR(Named("Window").Require<CanvasGroup>().alpha, 0.25f, 0.03f);
    RunSeconds(0.6f);
    EXPECT_FALSE(Named("Window").IsActive());
    EXPECT_TRUE(Named("After").IsActive());
}

TEST_F(Animators, SwingsAndTimersRunOnRealTimeAndParallaxHoldsItsEnds) {
    LoadInterface(R"(
        <Object name="Buoy" position="5 100"><LinearAnimatior localTime="true" posY="10 1.5708" rotZvelocity="30"/></Object>
        <Object name="Toast"><AutoDisabler timeToDisable="0.5"/></Object>
        <Object name="Cloud"><ParallaxTweenAnimator start="0.25" end="0.75" scale="true" endScale="3"/></Object>)");
    Time::SetScale(0);
    RunFrames(59);
    EXPECT_NEAR(Distance(Named("Buoy").transform().position, {5, 110}), 0, 0.1f);
    EXPECT_NEAR(Named("Buoy").transform().rotation, 30, 1);
    EXPECT_FALSE(Named("Toast").IsActive());

    for (const auto& [y, scale] : {std::pair{-5000.f, 1.f}, {0.f, 2.f}, {5000.f, 3.f}}) {
        Named("Cloud").transform().position.y = y;
        RunFrames();
        EXPECT_FLOAT_EQ(Named("Cloud").transform().scale.x, scale);
    }
}

}  // namespace
}  // namespace lark
