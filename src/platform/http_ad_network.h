/*
 * Declares an ad network that holds at most one fetched video per instance name and plays one at a
 * time. Loading fills a slot and showing empties it, while `Poll` looks after the slot with the
 * empty name.
 */
#pragma once

#include <optional>

#include "platform/ad_network.h"
#include "platform/clock.h"

namespace lark::platform {

struct HttpResponse;

/// Fetches videos from the service "ads". Its callbacks hold `this`: `Http` ends with it, and drops them unanswered.
class HttpAdNetwork final : public AdNetwork {
public:
    void ValidateIntegration() const override;
    void Init(std::string appKey) override;
    void LoadDemandOnlyRewardedVideo(const std::string& instance) override { Load(instance); }
    bool IsRewardedVideoAvailable(std::string_view instance) const override;
    void ShowRewardedVideo(const std::string& instance) override;
    void OnApplicationPause(bool paused) override { isPaused_ = paused; }
    void Poll() override;

private:
    struct Video {
        float seconds = 0;
        int rewardAmount = 0;
        std::string rewardName;
    };

    struct Slot {
        std::optional<Video> video;
        bool isLoading = false;
    };

    static std::optional<Video> ReadVideo(const HttpResponse& response);
    void Load(const std::string& instance);
    void FinishLoading(const std::string& instance, const HttpResponse& response);
    void FinishShowing(const std::string& instance, const Video& video, bool watched);

    std::string appKey_;
    // `std::less<>` lets a `string_view` be looked up without building a string.
    std::map<std::string, Slot, std::less<>> slots_;
    // Concerns the slot with the empty name; unset while no load is due.
    std::optional<Clock::Duration> retryAt_;
    // Shared by the instances: while one plays, none counts as available.
    bool isShowing_ = false;
    // Holds back the loads from `Poll`, not those asked for directly.
    bool isPaused_ = false;
};

}  // namespace lark::platform
