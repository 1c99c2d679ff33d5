#pragma once

#include <functional>

#include "core/main_instance.h"
#include "platform/sandbox_sheets.h"

namespace lark {

class CPanel;
class ProgressBar;
class Text;

/// What stands in for the system's payment sheet. It is on the object of its panel.
class PaymentSheet final : public MainInstance<PaymentSheet> {
public:
    using Payment = platform::SandboxSheets::Payment;

    static void Describe(Description<PaymentSheet>& type);

    /// The product is named by the phrase "sandbox/product/ID".
    /// In a scene without a sheet the payment is cancelled, as it is when the scene ends first.
    static void Ask(std::string_view product, std::string productPrice, std::function<void(Payment)> answer);
    void Choose(Payment choice);

    void OnDestroy() override;

    Handle<Text> title;
    Handle<Text> price;

private:
    std::function<void(Payment)> answer_;
};

/// What stands in for the ad network's player. It is on the object of its panel.
class VideoSheet final : public MainInstance<VideoSheet> {
public:
    static void Describe(Description<VideoSheet>& type);

    static void Play(float seconds, std::function<void(bool watched)> answer);
    /// Before the end, this gives up the reward.
    void Close();

    void OnFrame() override;
    void OnDestroy() override;

    Handle<ProgressBar> progress;
    Handle<Object> whilePlaying;
    Handle<Object> whenWatched;

private:
    bool IsWatched() const { return played_ >= length_; }
    void ShowProgress();

    std::function<void(bool)> answer_;
    float length_ = 0;
    float played_ = 0;
};

}  // namespace lark
