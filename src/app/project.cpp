/*
 * Holds the game's tuning values, builds its store links and owns the events of a level. OnCreate
 * draws the seed and requests the token, which arrives through a callback. The events belong to
 * the class and not to the object, so they outlive a scene and have to be emptied explicitly, by
 * ClearDelegates or by the reset.
 */
#include "app/project.h"

#include <fmt/core.h>

#include "app/labels/item_counter.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/random.h"

namespace lark {
namespace {

using platform::Device;

constexpr const char* kHomePage = "https://larkhollow.example/";

void RemoveListeners(auto&... events) {
    (events.RemoveAll(), ...);
}

// The same as the end of a level or of its scene, for a run that ended in one.
const RunReset kForgetLevelEvents{[] {
    Project::ClearDelegates();
    ItemCounter::refresh.RemoveAll();
    // A lambda that does nothing, not an empty function: OnFrame calls `update` without a test,
    // and calling an empty std::function throws.
    Project::update = [] {};
    Project::randomSeed = 0;
}};

}  // namespace

void Project::Describe(Description<Project>& type) {
    // permamentFacebookToken is left out of these fields because a secret must not end up in the
    // scene's text. OnCreate fetches it instead.
    type.Field("chip_acceleration", &Project::chip_acceleration)
        .Field("chip_max_velocity", &Project::chip_max_velocity)
        .Field("chip_start_velosity", &Project::chip_start_velosity)
        .Field("explosion_multiplier", &Project::explosion_multiplier)
        .Field("slot_offset", &Project::slot_offset)
        .Field("refilling_time", &Project::refilling_time)
        .Field("dailyreward_hour", &Project::dailyreward_hour)
        .Field("music_volume_max", &Project::music_volume_max)
        .Field("iosAppID", &Project::iosAppID)
        .Field("fbAppLink", &Project::fbAppLink)
        .Field("invitePictureURL", &Project::invitePictureURL);
}

void Project::ClearDelegates() {
    // A new level event has to be added to one of these lists, or its listeners stay on into the
    // next level.
    RemoveListeners(onLevelCreate, onLevelStart, onPlayingModeChanged, onStartWaitingNextMove, onSwapSuccess,
                    onScoreChanged, onReachedTheStar, onAllTargetsIsReached, onLevelComplete, onLevelFailed,
                    onLevelClose, onLevelEnd);
    RemoveListeners(onStartFillingStack, onStackCountChanged, onReleaseStack, onSuperMatch);
    RemoveListeners(onHitSolution, onChipCrush, onSlotContentPrepareToDestroy, onSlotContentDestroyed,
                    onSomeContentDestroyed);
}

std::string Project::storeAppLink() {
    // Each platform other than Android gets the home page here, iOS included.
    if (Device::kPlatform != "Android") return kHomePage;
    return fmt::format("https://play.google.com/store/apps/details?id={}", Device::kAppId);
}

std::string Project::internalAppLink() const {
    // iOS uses the configured iosAppID, Android the application's own kAppId. With an iosAppID of
    // 123 the link ends in "id123".
    if (Device::kPlatform == "iOS") return fmt::format("itms-apps://itunes.apple.com/app/id{}", iosAppID);
    if (Device::kPlatform == "Android") return fmt::format("market://details?id={0}", Device::kAppId);
    return kHomePage;
}

void Project::OnCreate() {
    randomSeed = Random().Range(9, 999);
    // The callback captures a handle and tests it, so nothing is written if this object is gone by
    // then. Without a token the field keeps its empty value.
    platform::Credentials::Get().Load("Project.permamentFacebookToken",
                                      [self = Handle(*this)](const platform::Credentials::Secret& token) {
                                          if (self && token) self->permamentFacebookToken = *token;
                                      });
}

void Project::OnDestroy() {
    ItemCounter::refresh.RemoveAll();
}

}  // namespace lark
