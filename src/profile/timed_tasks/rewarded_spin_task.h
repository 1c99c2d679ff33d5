#pragma once

#include "profile/item_id.h"
#include "profile/time/scheduled_task.h"

namespace lark {

class CurrentUser;

/// Gives a spin for a watched video, and then rests.
class RewardedSpinTask final : public ScheduledTask {
public:
    static constexpr std::chrono::hours delay{4};
    static constexpr ItemID spinID = ItemID::spin;

    explicit RewardedSpinTask(CurrentUser& user) : ScheduledTask("RewardedSpin"), user(user) {}

    bool IsAvailable() const;
    /// Shows the video, if one is available.
    void Get();
    /// "..." while it is not resting.
    std::string GetTimer() const;

    std::optional<NextCall> OnStart(DateTime now) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Dictionary Serialize() const override;
    void Deserialize(const Dictionary& dictionary) override;

    std::optional<DateTime> nextReward;  ///< When the rest ends, in trusted time.

private:
    void Reward();
    void EndRest();

    CurrentUser& user;
};

}  // namespace lark
