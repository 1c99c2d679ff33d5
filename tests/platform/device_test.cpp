/*
 * Checks the desktop's device and its credentials, each time under a headless host made for the
 * purpose. The headless device keeps lists of what it opened and which alerts it showed, and the
 * tests read these in place of a screen.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include "platform/credentials.h"
#include "platform/desktop_device.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/write_fault.h"

namespace lark::platform {
namespace {

using testing::ElementsAre;

TEST(Device, OpensNoLocalFilesAndSharesEachPictureUnderItsOwnName) {
    const Host host({.headless = true});
    HeadlessDevice& device = HeadlessDevice::Get();
    // Only the web address may pass: the first names a local file, and the second could be read as
    // an option by a command that opens addresses.
    for (const char* url : {"file:///bin/sh", "--help", "https://example.invalid/"}) device.OpenUrl(url);
    EXPECT_THAT(device.openedUrls, ElementsAre("https://example.invalid/"));

    device.Share("My house", "Look!", "first");
    const auto path = device.Share("My house", "Look!", "second");
    ASSERT_TRUE(path);
    EXPECT_THAT(device.alerts.back().message, testing::HasSubstr(path->native()));
    EXPECT_EQ(Files::Get().Read("shared/larkhollow-1.png"), "first");
}

TEST(Device, TheIdSurvivesAFirstRunOnAFullDisk) {
    const Host host({.headless = true});
    std::optional<WriteFault> fault(std::in_place, WriteFault::Kind::DiskFull, 1);
    const std::string first = DesktopDevice().UniqueId();
    // The disk works again and the device object is a new one, yet the id given while the first
    // write failed must come back.
    fault.reset();
    EXPECT_EQ(DesktopDevice().UniqueId(), first);
}

TEST(Credentials, WithoutASecretServiceTheyLastForTheRun) {
    // Nothing listens at this address, so the keyring setting finds no secret service and has to
    // behave like the memory one.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    for (const char* setting : {"credentials=memory", "credentials=keyring"}) {
        const Host host({.headless = true, .settings{setting}});
        Credentials& credentials = Credentials::Get();
        std::map<std::string, Credentials::Secret> loaded;
        for (const std::string key : {"token", "removed", "absent"}) {
            // The key is captured by value, as the callback runs in Poll, after the loop's own
            // string is gone.
            credentials.Load(key, [&, key](const auto& secret) { loaded[key] = secret; });
        }
        credentials.Set("token", "newer");
        credentials.Set("removed", "gone");
        credentials.Remove("removed");
        // No callback has run yet. When they do, they tell the state after Set and Remove, so
        // token reads "newer" although it was asked for before it was set.
        EXPECT_TRUE(loaded.empty());

        Host::Poll();
        EXPECT_EQ(loaded, (decltype(loaded){{"token", "newer"}, {"removed", {}}, {"absent", {}}})) << setting;
    }
}

}  // namespace
}  // namespace lark::platform
