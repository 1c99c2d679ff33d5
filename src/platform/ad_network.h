#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace lark::platform {

/// The network that serves rewarded videos. It keeps one video loaded by itself. A "demand-only" instance has a name
/// and loads only when it is asked to; the empty name stands for the usual one.
class AdNetwork : public Service<AdNetwork> {
public:
    struct Notice {
        enum class Kind {
            AvailabilityChanged,
            Loaded,
            LoadFailed,
            Opened,
            Started,
            Clicked,
            Ended,
            Rewarded,  ///< Once for a video that was watched to its end, before `Closed`.
            Closed,
            ShowFailed,
        };

        Kind kind;
        std::string instance;
        /// The reward's amount and name, an error's code and description, or whether a video is available.
        int number = 0;
        std::string text;
    };

    using Listener = std::function<void(const Notice&)>;

    /// Returns what `RemoveListener` takes.
    int AddListener(Listener listener);
    void RemoveListener(int id) { listeners_.erase(id); }

    /// Logs what is missing for videos to be served.
    virtual void ValidateIntegration() const = 0;
    virtual void Init(std::string appKey) = 0;
    virtual void LoadDemandOnlyRewardedVideo(const std::string& instance) = 0;
    virtual bool IsRewardedVideoAvailable(std::string_view instance = {}) const = 0;
    /// Ends in `Closed` or in `ShowFailed`.
    virtual void ShowRewardedVideo(const std::string& instance = {}) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void Poll() {}

protected:
    void Tell(const Notice& notice);

private:
    std::map<int, Listener> listeners_;
    int lastListener_ = 0;
};

}  // namespace lark::platform
