/*
 * Checks that an overridden file is found beside the shipped ones.
 */
#include "platform/resources.h"

#include <gmock/gmock.h>

namespace lark::platform {
namespace {

TEST(Resources, OverridesAreReadAndListedWithShippedFiles) {
    Resources resources;
    resources.Override("fonts/extra/added.ttf", "bytes");

    // Names are relative to the folder, lack the extension and come sorted.
    EXPECT_THAT(resources.List("fonts", ".ttf"), testing::ElementsAre("extra/added", "main"));
    EXPECT_EQ(resources.Read("fonts/extra/added.ttf"), "bytes");
    EXPECT_EQ(resources.Read("fonts/absent.ttf"), std::nullopt);
    // A folder is not a file.
    EXPECT_EQ(resources.Read("fonts"), std::nullopt);
}

}  // namespace
}  // namespace lark::platform
