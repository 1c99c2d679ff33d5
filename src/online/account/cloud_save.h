#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/run_reset.h"
#include "online/account/result.h"

namespace lark {

class CurrentUser;

/// The uploads of the profile, which outlive scenes. They go one at a time, so that an older can never land on a
/// newer, and only while the device's copy is reconciled with the cloud's.
class CloudSave {
public:
    /// A connection begins: what is asked for from now on waits for its outcome.
    static void Hold();
    /// The two copies are reconciled; `cloudFingerprint` is that of the cloud's.
    static void Open(std::string cloudFingerprint);
    static void Close();

    /// Uploads the profile as soon as it may, and stamps `lastSave` if the back end accepts it.
    static void Request();
    /// Uploads the profile as soon as it may, and leaves `lastSave` as it is: the connection's own upload.
    static void RequestUnstamped();
    static void WithdrawRequest() { wanted_ = stampWanted_ = false; }
    static bool IsUploading() { return uploading_; }
    /// Tells whether the back end took the latest upload asked for: the one under way, or else the next one.
    /// Nothing is told if none goes before the player signs out.
    static void WhenUploaded(std::function<void(bool accepted)> told);

    /// Whether the device has changed since the cloud was last known to have its copy, in this run or an earlier.
    static bool HasUnsentProgress();

private:
    enum class Gate { Closed, Held, Open };

    static void SaveUser();
    static void StampWhenAccepted(const Result<>& result);
    static void OnAccepted(const std::string& userID, const std::string& fingerprint, bool stamp);

    static inline Gate gate_ = Gate::Closed;
    static inline bool wanted_ = false;
    /// Whether the upload asked for stamps `lastSave` once accepted.
    static inline bool stampWanted_ = false;
    static inline bool uploading_ = false;
    /// Of the upload under way, and of the next.
    static inline std::vector<std::function<void(bool)>> toldNow_, toldNext_;
    /// A run ends as though the player had signed out.
    static inline const RunReset close_{[] {
        Close();
        uploading_ = false;
        toldNow_.clear();
    }};
};

}  // namespace lark
