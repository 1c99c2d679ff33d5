/*
 * Shows sandbox panels for a payment and for a video, and reports the outcome through a callback.
 * Ask or Play stores the answer and opens the panel; Choose or Close hides it and answers. A
 * stored answer_ marks an open request, and destroying the sheet answers it as cancelled or
 * unwatched.
 */
#include "online/sheets/sandbox_sheet.h"

#include <utility>

#include "app/pages/c_panel.h"
#include "core/localization_assistant.h"
#include "engine/scene/description.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"

namespace lark {

void PaymentSheet::Describe(Description<PaymentSheet>& type) {
    type.Field("title", &PaymentSheet::title)
        .Field("price", &PaymentSheet::price)
        .Action("Choose", &PaymentSheet::Choose);
}

void PaymentSheet::Ask(std::string_view product, std::string productPrice, std::function<void(Payment)> answer) {
    if (!main) return answer(Payment::Cancelled);
    main->answer_ = std::move(answer);
    main->title->text = Phrase("sandbox/product/" + std::string(product));
    main->price->text = std::move(productPrice);
    main->Require<CPanel>().SetVisible(true);
}

void PaymentSheet::Choose(Payment choice) {
    if (!answer_) return;
    Require<CPanel>().SetVisible(false);
    // Emptied before the call, so OnDestroy cannot answer again and the callback can open the
    // sheet anew. The panel is hidden earlier for the same reason: hiding it afterwards would
    // close the new request.
    std::exchange(answer_, nullptr)(choice);
}

void PaymentSheet::OnDestroy() {
    if (answer_) std::exchange(answer_, nullptr)(Payment::Cancelled);
}

void VideoSheet::Describe(Description<VideoSheet>& type) {
    type.Field("progress", &VideoSheet::progress)
        .Field("whilePlaying", &VideoSheet::whilePlaying)
        .Field("whenWatched", &VideoSheet::whenWatched)
        .Action("Close", &VideoSheet::Close);
}

void VideoSheet::Play(float seconds, std::function<void(bool)> answer) {
    if (!main) return answer(false);
    main->answer_ = std::move(answer);
    main->length_ = seconds;
    main->played_ = 0;
    main->whenWatched->SetActive(false);
    main->ShowProgress();
    main->Require<CPanel>().SetVisible(true);
}

void VideoSheet::OnFrame() {
    if (!answer_ || IsWatched()) return;
    // Time spent minimised is not time spent watching.
    played_ += Time::MotionDelta(Timebase::Real);
    ShowProgress();
}

void VideoSheet::ShowProgress() {
    // With 12 of 30 seconds played the bar stands at 0.4. A length of 0 counts as watched at once,
    // so it is never divided by.
    progress->value = IsWatched() ? 1 : played_ / length_;
    HudElement::SetShown(whilePlaying, !IsWatched());
    HudElement::SetShown(whenWatched, IsWatched());
}

void VideoSheet::Close() {
    if (!answer_) return;
    Require<CPanel>().SetVisible(false);
    std::exchange(answer_, nullptr)(IsWatched());
}

void VideoSheet::OnDestroy() {
    // Without Close the answer is false, even when the video has reached its end.
    if (answer_) std::exchange(answer_, nullptr)(false);
}

}  // namespace lark
