/*
 * Runs web requests on one libcurl multi handle that is driven from the calling thread. `Send`
 * starts a call and puts it in the list. `Poll` moves the bytes, fails what is past its deadline
 * and then runs the callbacks. A headless `Send` also waits in real time for the reply, while
 * deadlines stay on the platform's clock.
 */
#include "platform/http.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/http_transfer.h"

namespace lark::platform {
namespace {

constexpr int kSliceMilliseconds = 10;

}  // namespace

struct Http::Call {
    Call(CURLM* multi, HttpRequest request, bool loopbackOnly, Callback done)
        : deadline(Clock::Get().Elapsed() + request.timeLimit),
          transfer(multi, std::move(request), loopbackOnly),
          done(std::move(done)) {}

    bool IsAwaited() const {
        return !transfer.IsFinished() && !outlastedPatience && !transfer.response().Header(kStalledHeader);
    }

    // Must stay declared before `transfer`: members are initialised in this order, and `transfer`
    // moves away the request whose time limit is read here.
    Clock::Duration deadline;
    HttpTransfer transfer;
    Callback done;
    bool outlastedPatience = false;
};

Http::Http(NetworkRules rules) : rules_(rules) {}

Http::~Http() {
    // The calls go first, because their transfers still have to leave `multi_`.
    calls_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

void Http::Send(HttpRequest request, Callback done) {
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    // A list keeps the call at one address, which its transfer has given to libcurl.
    calls_.emplace_back(multi_, std::move(request), rules_.headless, std::move(done));
    // Waiting here, one call at a time, also fixes the order in which the server sees them.
    if (rules_.headless) WaitFor(calls_.back());
}

bool Http::IsIdle() const {
    return calls_.empty();
}

void Http::Poll() {
    if (calls_.empty()) return;
    Transfer();

    // Callbacks may send again, so the answered calls leave the list first.
    std::list<Call> answered;
    for (auto next = calls_.begin(); next != calls_.end();) {
        // Steps on before the splice, which carries the element into `answered`; stepping
        // afterwards would walk the wrong list.
        const auto call = next++;
        // A reply that `Transfer` has just completed counts, even when the deadline has passed.
        if (!call->transfer.IsFinished() && Clock::Get().Elapsed() >= call->deadline) {
            call->transfer.Fail(HttpResponse::Failure::TimedOut, "The request timed out");
        }
        if (call->transfer.IsFinished()) answered.splice(answered.end(), calls_, call);
    }
    for (const Call& call : answered) {
        if (call.done) call.done(call.transfer.response());
    }
}

void Http::Drain(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::ranges::any_of(calls_, &Call::IsAwaited) && std::chrono::steady_clock::now() < end) {
        Transfer();
        curl_multi_poll(multi_, nullptr, 0, kSliceMilliseconds, nullptr);
    }
}

void Http::Transfer() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        HttpTransfer::Of(message->easy_handle).Conclude(message->data.result);
    }
}

void Http::WaitFor(Call& call) {
    const auto end = std::chrono::steady_clock::now() + rules_.patience;
    for (Transfer(); call.IsAwaited(); Transfer()) {
        curl_multi_poll(multi_, nullptr, 0, kSliceMilliseconds, nullptr);
        // Giving up does not fail the call. It stays in the list, and a later `Poll` answers it
        // with a late reply or a timeout.
        call.outlastedPatience = std::chrono::steady_clock::now() >= end;
    }
}

}  // namespace lark::platform
