#pragma once

#include "profile/time/scheduled_task.h"

namespace lark {

class CurrentUser;

/// Gives a spin for a watched video, and then rests.
class RewardedSpinTask final : public ScheduledTask {
public:
    static constexpr std::chrono::hours delay{4};

    explicit RewardedSpinTask(CurrentUser& user) : ScheduledTask("RewardedSpin"), user_(user) {}

    bool IsAvailable() const;
    /// Shows the video, if one is available.
    void Get();
    /// "..." while it is not resting.
    std::string GetTimer() const;

    StoredFields Serialize() const override;
    void Deserialize(const FieldReader& read) override;

    std::optional<DateTime> nextReward;  ///< When the rest ends, in trusted time.

private:
    std::optional<NextCall> OnStart(DateTime now) override;
    void Reward();
    void EndRest();

    CurrentUser& user_;
};

}  // namespace lark
