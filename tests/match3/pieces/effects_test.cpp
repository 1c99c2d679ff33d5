/*
 * Runs node, rocket and score effects through a small scene built from in-memory templates,
 * advancing game time by hand. The strike tests check when the target is reached and how long
 * gravity stays locked, using a shared list of steps or a flag filled in by callbacks. The score
 * test checks when a popup appears, what it shows and that it goes away.
 */
#include "engine/ui/text.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/node_effect.h"
#include "match3/pieces/effects/rocket_effect.h"
#include "match3/pieces/effects/score_effect.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

// Takes the list by reference, so the caller's vector must outlive the coroutine. The lock is
// checked after the wait, which shows that gravity is still held late in the work. EXPECT is
// needed here, since a fatal ASSERT expands to a plain return, which a coroutine can't contain.
Sequence WorkAtTheTarget(std::vector<std::string>& steps) {
    steps.push_back("work");
    co_await Seconds(0.2f);
    EXPECT_TRUE(GravityLock::IsHeld());
    steps.push_back("done");
}

class EffectsTest : public GameFixture {
protected:
    EffectsTest() {
        AddResource("templates/fx/node.xml", R"(<Template name="Node"><NodeEffect speed="2 2" offsetDistace="1 1"
                                                  offsetAngle="90 90"/></Template>)");
        AddResource("templates/fx/rocket.xml", R"(<Template name="Rocket"><RocketEffect speed="4 4"
                                                    offsetDistace="1 1" offsetAngle="90 90"/></Template>)");
        AddResource("clips/rise.xml", R"(<Clip><Track field="rotation" keys="0: 0; 1: 90"/></Clip>)");
        AddResource("templates/fx/score.xml", R"(<Template name="Score"><ScoreEffect label="Label"/><ClipPlayer/>
            <ContentAnimator><clips><Clip name="Effect" clip="rise"/></clips></ContentAnimator>
            <Object name="Label"><Text/></Object></Template>)");
        LoadScene(
            R"(<Object name="Content"><Content><cItems><Item item="@fx/node"/><Item item="@fx/rocket"/><Item item="@fx/score"/></cItems></Content></Object>)");
    }
};

TEST_F(EffectsTest, AStrikeArrivesOnTimeAndHoldsGravityUntilItsWorkIsDone) {
    auto& strike = *Content::Emit<NodeEffect>("Node");
    strike.SetTarget(Vec2(5, 0));
    std::vector<std::string> steps;
    const auto reached = strike.onReach.Add([&] { steps.push_back("reach"); });
    // Creating the coroutine must not run its body yet: the list is still expected to be empty
    // after 0.45 s.
    strike.onReachCoroutine = WorkAtTheTarget(steps);
    strike.Play();
    // The repeated call must not deliver the strike twice; "reach" and "work" are each expected
    // once.
    strike.Play();

    RunSeconds(0.45f);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(GravityLock::IsHeld());
    // At 0.55 s in total the strike has arrived, but the 0.2 s wait is still pending, so "done" is
    // absent.
    RunSeconds(0.1f);
    EXPECT_EQ(strike.transform().WorldPosition(), Vec2(5, 0));
    EXPECT_EQ(steps, (std::vector<std::string>{"reach", "work"}));
    EXPECT_TRUE(RunUntil([] { return !ILiveContent::Contains<NodeEffect>(); }, 1));
    EXPECT_EQ(steps.size(), 3);
    EXPECT_FALSE(GravityLock::IsHeld());
    (void)reached;
}

TEST_F(EffectsTest, ARocketStrikeLaunchedOnItsTargetArrivesAndLetsGravityGo) {
    RunSeconds(0.05f);  // so that its first step, taken at its launch, is one frame long
    auto& strike = *Content::Emit<RocketEffect>("Rocket");
    // Start and target coincide, so the zero distance must still lead to an arrival.
    strike.SetTarget(strike.transform().WorldPosition());
    bool isReached = false;
    const auto reached = strike.onReach.Add([&] { isReached = true; });
    strike.Play();

    EXPECT_TRUE(RunUntil([] { return !ILiveContent::Contains<RocketEffect>(); }, 2));
    EXPECT_TRUE(isReached);
    EXPECT_FALSE(GravityLock::IsHeld());
    (void)reached;
}

TEST_F(EffectsTest, AScorePopsUpOnlyForPoints) {
    ScoreEffect::ShowScore(Vec2(1, 1), 0, ItemColor::Red);
    EXPECT_FALSE(ILiveContent::Contains<ScoreEffect>());
    // The last argument becomes the scale, so 2 gives Vec2(2, 2).
    ScoreEffect::ShowScore(Vec2(1, 1), 5, ItemColor::Uncolored, 2);
    const auto* shown = ILiveContent::Find<ScoreEffect>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->label->text, "5");
    EXPECT_EQ(shown->transform().scale, Vec2(2, 2));
    // The clip's last key is at 1 s, which fits within the 2 s limit.
    EXPECT_TRUE(RunUntil([] { return !ILiveContent::Contains<ScoreEffect>(); }, 2));
}

}  // namespace
}  // namespace lark
