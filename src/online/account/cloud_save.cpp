/*
 * Merges requests to upload the profile into single sends: unless the gate is closed, a request
 * only raises flags, and the private SaveUser spends them once the gate is open and nothing is
 * under way. Each answer calls SaveUser again, so what was asked for meanwhile goes next. An
 * upload accepted for the same player stores its fingerprint, with which HasUnsentProgress
 * compares the device.
 */
#include "online/account/cloud_save.h"

#include "online/account/device_copy.h"
#include "online/account/service_calls.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

using platform::Store;

constexpr std::string_view kCloudFingerprintKey = "CloudFingerprint";

}  // namespace

void CloudSave::Hold() {
    gate_ = Gate::Held;
}

void CloudSave::Open(std::string cloudFingerprint) {
    gate_ = Gate::Open;
    Store::Get().SetString(kCloudFingerprintKey, cloudFingerprint);
    SaveUser();
}

void CloudSave::Close() {
    gate_ = Gate::Closed;
    // An upload under way is not recalled: `uploading_` and `toldNow_` stay, so its listeners
    // still hear the answer.
    wanted_ = stampWanted_ = false;
    toldNext_.clear();
}

void CloudSave::Request() {
    // Signed out, the send goes all the same, and the back end's refusal leaves `lastSave` as it is.
    if (gate_ == Gate::Closed) return lark::SaveUser(StampWhenAccepted);
    wanted_ = stampWanted_ = true;
    SaveUser();
}

void CloudSave::RequestUnstamped() {
    wanted_ = true;
    SaveUser();
}

void CloudSave::StampWhenAccepted(const Result<>& result) {
    if (!result.IsSuccess() || !TrueTime::IsKnown()) return;
    CurrentUser::main().lastSave = TrueTime::Now();
    CurrentUser::main().Save();
}

void CloudSave::WhenUploaded(std::function<void(bool accepted)> told) {
    // One that waits its turn carries the newer copy.
    (uploading_ && !wanted_ ? toldNow_ : toldNext_).push_back(std::move(told));
}

bool CloudSave::HasUnsentProgress() {
    const Store& store = Store::Get();
    return store.HasKey(kCloudFingerprintKey) && store.GetString(kCloudFingerprintKey) != device_copy::Fingerprint();
}

void CloudSave::SaveUser() {
    if (!wanted_ || uploading_ || gate_ != Gate::Open) return;
    wanted_ = false;
    const bool stamp = std::exchange(stampWanted_, false);
    const CurrentUser& user = CurrentUser::main();
    // The debug tools can put a fresh profile in place of the one that was reconciled.
    if (user.userID.empty()) return;

    uploading_ = true;
    toldNow_ = std::exchange(toldNext_, {});
    // The fingerprint is taken at the send, so that progress made before the answer still differs
    // from the stored one and counts as unsent.
    const auto done = [userID = user.userID, fingerprint = device_copy::Fingerprint(), stamp](const Result<>& result) {
        // Lowered before the listeners run, so that one of them can start the next send by a
        // request. The exchange below keeps the list being walked apart from the new `toldNow_`.
        uploading_ = false;
        if (result.IsSuccess()) OnAccepted(userID, fingerprint, stamp);
        for (const auto& told : std::exchange(toldNow_, {})) told(result.IsSuccess());
        SaveUser();
    };
    lark::SaveUser(done);
}

void CloudSave::OnAccepted(const std::string& userID, const std::string& fingerprint, bool stamp) {
    CurrentUser& user = CurrentUser::main();
    // Another player may have come in during the upload, and this fingerprint is not of that
    // profile.
    if (user.userID != userID) return;
    Store::Get().SetString(kCloudFingerprintKey, fingerprint);
    if (!stamp) return;
    if (TrueTime::IsKnown()) user.lastSave = TrueTime::Now();
    user.Save();
}

}  // namespace lark
