/*
 * Builds a message in the player's name, posts it to the back end and shows one of two banners for
 * the outcome. Both entry points write the static `feedback`, which is copied into the sending
 * sequence only when the send starts, so later changes leave a message under way alone. Typed text
 * waits half a second before that copy, while the news of a finished game goes at once. A failed
 * try restarts the sequence with the same message until the tries run out.
 */
#include "rest/community/send_feedback.h"

#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/sequence/waits.h"
#include "platform/clock.h"
#include "rest/account/user_personal_info.h"
#include "rest/frame/reply_reader.h"
#include "rest/screens/show.h"

namespace lark::Pelmo {
namespace {

constexpr float kSendDelay = 0.5f;
constexpr float kClearDelay = 4;

/// "03/25/2021 14:05:09"
std::string LocalTimeText() {
    using namespace std::chrono;
    const platform::Clock& clock = platform::Clock::Get();
    // The offset is added before the split, so the date changes at local midnight. In the example
    // above, `floor<days>` gives 2021-03-25 and leaves 50709 seconds, which `hh_mm_ss` turns into
    // 14:05:09.
    const auto now = floor<seconds>(clock.UtcNow() + clock.UtcOffset());
    const year_month_day date{floor<days>(now)};
    const hh_mm_ss time{now - floor<days>(now)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.month()}, unsigned{date.day()},
                       int{date.year()}, time.hours().count(), time.minutes().count(), time.seconds().count());
}

/// The player's name, or none when no user record is stored: then nothing is sent in their name.
std::optional<std::string> SenderName() {
    try {
        return UserPersonalInfo::UserName();
    } catch (const NoUserRecord&) {
        return std::nullopt;
    }
}

// `feedback` is static and outlives the component that wrote it, so it needs a hook of its own to
// be emptied.
const RunReset kForgetFeedback{[] { SendFeedback::feedback.clear(); }};

}  // namespace

void SendFeedback::Describe(Description<SendFeedback>& type) {
    type.Field("texto", &SendFeedback::texto)
        .Field("sccs", &SendFeedback::sccs)
        .Field("error", &SendFeedback::error)
        .Action("FeedBackDB", &SendFeedback::FeedBackDB)
        .Action("JuegoTerminado", &SendFeedback::JuegoTerminado)
        .Action("SyncFeedBack", &SendFeedback::SyncFeedBack);
}

void SendFeedback::FeedBackDB() {
    const std::optional<std::string> name = SenderName();
    if (!name) return;
    Nombre = *name;
    feedback = "El usuario " + Nombre + " dijo: " + texto->text;
    typing_ = StartSequence(SendTyped());
}

void SendFeedback::JuegoTerminado() {
    const std::optional<std::string> name = SenderName();
    if (!name) return;
    Nombre = *name;
    feedback = Nombre + " ha terminado el juego el: " + LocalTimeText();
    SendFeedbacktoDB();
}

Sequence SendFeedback::SendTyped() {
    co_await Seconds(kSendDelay);
    SendFeedbacktoDB();
    // The send only starts a sequence, so these four seconds run from the send and not from the
    // reply: the field is emptied whether or not an answer has come.
    co_await Seconds(kClearDelay);
    texto->SetText(" ");
}

Sequence SendFeedback::IESyncNewFeedback(std::string message) {
    const Reply reply = co_await Exchange(
        {
            .success = "*** Sync de feedback correcto , LOG : {0} ",
            .failure = "*** Sync de feedbacks incorrecto , LOG : {0} ",
            .url = address_,
            .form = platform::Fields{{"feedback", message}},
            .headers = Request::Headers::Token,
        },
        {errorCount, MAX_ERROR_COUNT, [self = Handle<SendFeedback>(*this), message] {
             // A new try is a send as much as the first.
             if (self) self->sending_ = self->StartSequence(self->IESyncNewFeedback(message));
         }});
    // A withdrawn run shows no banner, since a new run may have taken the message over. From a
    // count of 0, failures one to four end here, and the fifth goes on to the error banner.
    if (reply.withdrawn) co_return;

    // The back end's answer to a message is not read: that it came is all that counts.
    const bool arrived = reply.text.has_value();
    StartSequence(ShowBanner(arrived ? sccs : error));
    (arrived ? SyncSuccessfull : SyncError).Invoke();
}

Sequence SendFeedback::ShowBanner(Handle<Object> banner) {
    Show(banner, true);
    co_await Seconds(kBannerSeconds);
    Show(banner, false);
}

}  // namespace lark::Pelmo
