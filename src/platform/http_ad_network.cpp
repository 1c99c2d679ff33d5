/*
 * Keeps one video slot per instance name, fills it from the ad service and plays it on the
 * sandbox's screen. The slot with the empty name is kept filled: `Init` loads it, and `Poll` loads
 * it again after a failure or a showing. Named slots load on request, and both outcomes are told.
 */
#include "platform/http_ad_network.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "platform/json_reply.h"
#include "platform/log.h"
#include "platform/sandbox_sheets.h"
#include "platform/service_address.h"

namespace lark::platform {
namespace {

using Kind = AdNetwork::Notice::Kind;

constexpr std::chrono::seconds kRetryDelay{30};
constexpr int kNoVideoError = 404;

}  // namespace

void HttpAdNetwork::ValidateIntegration() const {
    if (ServiceAddress("ads").empty()) Log::Warning("The ad network has no address, so there will be no videos");
    if (!SandboxSheets::playVideo) Log::Warning("The ad network has no screen to play its videos on");
}

void HttpAdNetwork::Init(std::string appKey) {
    appKey_ = std::move(appKey);
    Load({});
}

void HttpAdNetwork::Poll() {
    // While paused the retry time stays set, so a load that fell due goes out at the first `Poll`
    // after resuming.
    if (retryAt_ && !isPaused_ && Clock::Get().Elapsed() >= *retryAt_) Load({});
}

void HttpAdNetwork::Load(const std::string& instance) {
    // Without this, `Poll` would come back here on each frame once the time was reached.
    if (instance.empty()) retryAt_.reset();
    Slot& slot = slots_[instance];
    // The exchange marks the slot in the same step as it tests it, so a second call before the
    // answer sends nothing.
    if (slot.video || std::exchange(slot.isLoading, true)) return;

    auto request =
        HttpRequest::PostForm(ServiceAddress("ads") + "/videos", {{"app_key", appKey_}, {"instance", instance}});
    request.confidential = true;
    Http::Get().Send(std::move(request),
                     [this, instance](const HttpResponse& response) { FinishLoading(instance, response); });
}

// A missing member or a wrong type throws just as malformed JSON does, so a partly usable reply
// counts as no video.
std::optional<HttpAdNetwork::Video> HttpAdNetwork::ReadVideo(const HttpResponse& response) {
    if (!response.Ok()) return std::nullopt;
    try {
        const auto json = nlohmann::json::parse(response.body);
        return Video{json.at("seconds"), IntOf(json.at("reward").at("amount")), json.at("reward").at("name")};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void HttpAdNetwork::FinishLoading(const std::string& instance, const HttpResponse& response) {
    const std::optional<Video> video = ReadVideo(response);
    // Replacing the whole slot also clears `isLoading`, which lets the next `Load` through.
    slots_[instance] = {video};
    if (!instance.empty()) {
        Tell({video ? Kind::Loaded : Kind::LoadFailed, instance, response.status, response.error});
    } else if (video) {
        Tell({Kind::AvailabilityChanged, instance, 1});
    } else {
        // No notice for this failure, just another try: a load that fails at 100 s is repeated
        // from 130 s on.
        retryAt_ = Clock::Get().Elapsed() + kRetryDelay;
    }
}

bool HttpAdNetwork::IsRewardedVideoAvailable(std::string_view instance) const {
    const auto slot = slots_.find(instance);
    return slot != slots_.end() && slot->second.video && !isShowing_ && SandboxSheets::playVideo;
}

void HttpAdNetwork::ShowRewardedVideo(const std::string& instance) {
    if (!IsRewardedVideoAvailable(instance)) return Tell({Kind::ShowFailed, instance, kNoVideoError, "No video"});

    // The video leaves its slot before the notices go out, so one fetched video is shown once.
    const Video video = *std::exchange(slots_[instance].video, std::nullopt);
    isShowing_ = true;
    if (instance.empty()) Tell({Kind::AvailabilityChanged, instance, 0});
    Tell({Kind::Opened, instance});
    Tell({Kind::Started, instance});
    SandboxSheets::playVideo(video.seconds,
                             [this, instance, video](bool watched) { FinishShowing(instance, video, watched); });
}

void HttpAdNetwork::FinishShowing(const std::string& instance, const Video& video, bool watched) {
    isShowing_ = false;
    // A video that was broken off gives `Closed` alone, without a reward.
    if (watched) {
        Tell({Kind::Ended, instance});
        Tell({Kind::Rewarded, instance, video.rewardAmount, video.rewardName});
    }
    Tell({Kind::Closed, instance});
    // Due at once: the next `Poll` that is not paused fetches the replacement.
    if (instance.empty()) retryAt_ = Clock::Get().Elapsed();
}

}  // namespace lark::platform
