/*
 * Dirties the state that outlives a single scene, restarts the engine and checks that nothing of
 * it remains. The state covers registered types, port connections, the clock and templates already
 * read. The order matters: each thing is changed before RestartEngine, so that a leftover would
 * show afterwards.
 */
#include <algorithm>

#include "core/analytics_ports.h"
#include "engine/scene/description.h"
#include "engine/scene/templates.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

struct Leftover : Component {
    static void Describe(Description<Leftover>& type) { type.Field("size", &Leftover::size); }
    int size = 0;
};

using RunResets = EngineFixture;

TEST_F(RunResets, TheNextEngineFindsNothingThatTheLastOneLeft) {
    RegisterTypes<Leftover>();
    analytics::hubEvent.Connect([](std::string_view, std::optional<float>, const analytics::Keys&) {});
    AddResource("templates/leftover.xml", R"(<Template><Leftover size="1"/></Template>)");
    EXPECT_EQ(Templates::Get("leftover").Require<Leftover>().size, 1);
    // A stopped scale and a few frames move the clock's settings away from the values expected
    // after the restart.
    Time::SetScale(0);
    RunFrames(3);

    RestartEngine();
    EXPECT_EQ(TypeInfo::Find("Leftover"), nullptr);
    EXPECT_NE(TypeInfo::Find("ClipPlayer"), nullptr) << "the engine names its own types again";
    // The connection made above would keep the port off this list if it had survived.
    const auto unconnected = PortBase::Unconnected();
    EXPECT_NE(std::ranges::find(unconnected, "analytics::hubEvent"), unconnected.end());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(Time::Now(), 0);

    // A template is read again, from what the resources hold now.
    RegisterTypes<Leftover>();
    // The same name now holds a 2, so a template kept from before the restart would still answer
    // 1.
    AddResource("templates/leftover.xml", R"(<Template><Leftover size="2"/></Template>)");
    EXPECT_EQ(Templates::Get("leftover").Require<Leftover>().size, 2);
}

}  // namespace
}  // namespace lark
