#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/playing_mode.h"
#include "core/main_instance.h"
#include "engine/scene/event.h"

namespace lark {

class HitContext;
class ISlotContent;
class Slot;

/// The game's tuning values, and the events through which a level tells what happens on its board.
class Project final : public MainInstance<Project> {
public:
    static void Describe(Description<Project>& type);

    /// Removes the listeners of every level event. Called when a level ends.
    static void ClearDelegates();

    /// The game's web page in the store, for sharing.
    static std::string storeAppLink();
    /// Opens the game's entry in the device's own store application.
    std::string internalAppLink() const;

    // Chips fall in world units and seconds.
    float chip_acceleration = 20;
    float chip_max_velocity = 17;
    float chip_start_velosity = 4;
    float explosion_multiplier = 1;
    /// Between the centres of neighbouring slots, in world units.
    float slot_offset = 0.7f;
    /// Minutes for one life.
    int refilling_time = 30;
    int dailyreward_hour = 10;
    /// The music's volume when the player has turned it all the way up.
    float music_volume_max = 0.4f;
    std::string iosAppID;
    std::string fbAppLink;
    /// A secret: never in the scene's text, a log or a file. It comes from the system's credential store, under
    /// "Project.permamentFacebookToken", and is empty when that holds none.
    std::string permamentFacebookToken;
    std::string invitePictureURL;

    /// Called once a frame.
    static inline std::function<void()> update = [] {};
    /// Seeds a level's colours. Drawn anew in every scene.
    static inline int randomSeed = 0;

    static inline Event<> onLevelCreate;
    static inline Event<> onLevelStart;
    static inline Event<PlayingMode> onPlayingModeChanged;
    static inline Event<> onStartWaitingNextMove;
    static inline Event<> onSwapSuccess;
    static inline Event<> onScoreChanged;
    static inline Event<> onReachedTheStar;
    static inline Event<> onAllTargetsIsReached;
    static inline Event<> onLevelComplete;
    static inline Event<> onLevelFailed;
    static inline Event<> onLevelClose;
    /// Follows each of the three above.
    static inline Event<> onLevelEnd;

    // The chain that the player draws.
    static inline Event<> onStartFillingStack;
    static inline Event<> onStackCountChanged;
    static inline Event<const std::vector<Handle<Slot>>&> onReleaseStack;
    static inline Event<> onSuperMatch;

    static inline Event<const HitContext&> onHitSolution;
    static inline Event<> onChipCrush;
    static inline Event<ISlotContent&> onSlotContentPrepareToDestroy;
    static inline Event<ISlotContent&> onSlotContentDestroyed;
    static inline Event<> onSomeContentDestroyed;

    void OnCreate() override;
    void OnFrame() override { update(); }
    void OnDestroy() override;
};

}  // namespace lark
