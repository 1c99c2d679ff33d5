/*
 * Exercises the depth axis, z and scaleZ, that a Transform holds beside its flat position and
 * scale. It covers reading depth from a template, composing it from parent to child, and the
 * PluginExtension helpers that change single axes in world or local terms.
 */
#include "core/plugin_extension.h"

#include "core/utils.h"
#include "engine/scene/templates.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

using Depth = EngineFixture;

TEST_F(Depth, IsReadKeptByCopiesAndComposedDownTheTree) {
    AddResource("templates/deep.xml", R"(<Template z="-2" scaleZ="3"><Object name="Inner" z="4"/></Template>)");
    Object& copy = Templates::Get("deep").Instantiate();
    Transform& inner = (*copy.children().begin()).transform();
    EXPECT_EQ(copy.transform().z, -2);
    EXPECT_EQ(copy.transform().scaleZ, 3);
    EXPECT_EQ(inner.WorldZ(), -2 + 3 * 4);
    EXPECT_EQ(inner.WorldScaleZ(), 3);

    // World depth is the parent's z plus its scaleZ times the local z. Here 1 = -2 + 3 * 1, so the
    // local z becomes 1.
    inner.SetWorldZ(1);
    EXPECT_EQ(inner.z, 1);
    EXPECT_EQ(inner.WorldZ(), 1);
}

TEST_F(Depth, TheKitSetsAndMovesOneAxisAndKeepsTheOthers) {
    Object& parent = Object::Create("Parent");
    parent.transform().position = {10, 20};
    parent.transform().z = 5;
    Transform& transform = Object::Create("Child", &parent).transform();
    transform.position = {1, 2};

    // SetZ takes world depth: with the parent at 5, a target of 8 leaves a local 3.
    PluginExtension::SetZ(transform, 8);
    EXPECT_EQ(transform.z, 3);
    EXPECT_EQ(transform.position, Vec2(1, 2));

    PluginExtension::SetX(transform, 30);
    PluginExtension::SetPosition2D(transform, Vec2{40, 50});
    EXPECT_EQ(transform.WorldPosition(), Vec2(40, 50));
    EXPECT_EQ(transform.WorldZ(), 8);

    // The local position is (30, 30) at this point, (40, 50) less the parent's (10, 20). Depth
    // then goes 1 + 2 + 1 = 4, and the Vec2 overload leaves it there.
    PluginExtension::SetLocalZ(transform, 1);
    PluginExtension::MoveLocalZ(transform, 2);
    PluginExtension::MoveLocalXYZ(transform, Vec3{1, 1, 1});
    EXPECT_EQ(transform.position, Vec2(31, 31));
    EXPECT_EQ(transform.z, 4);
    PluginExtension::MoveLocalXYZ(transform, Vec2{1, 1});
    EXPECT_EQ(transform.z, 4);

    PluginExtension::SetLocalScaleZ(transform, 2);
    EXPECT_EQ(transform.scale, Vec2(1, 1));
    EXPECT_EQ(transform.WorldScaleZ(), 2);
    Utils::Reset(transform);
    EXPECT_EQ(transform.z, 0);
    EXPECT_EQ(transform.scaleZ, 1);
}

}  // namespace
}  // namespace lark
