#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/names.h"
#include "engine/sequence/sequence.h"
#include "platform/url.h"

namespace lark::Pelmo {

using OnSyncSuccesfull = Event<>;

struct Request {
    enum class Headers { Public, Token, TokenAndAccept };

    /// Lines of a development build, for a reply and for the last failed try; "{0}" stands for the reply.
    std::string_view success;
    std::string_view failure;
    std::string url;
    /// With a form it is a POST, and without one a GET.
    std::optional<platform::Fields> form;
    Headers headers = Headers::TokenAndAccept;
    /// A plain line logged before each try.
    std::string eachTry;
    bool replyIsSecret = false;
    /// Held back until the scene's `LoginUser` has a token. Any other is sent at once with the token there is.
    bool waitsForToken = false;
};

/// The address of a path of the back end.
std::string ApiAddress(std::string_view path);

/// An enumerator as a form field: its name, or its number when it has none.
template <class E>
std::string FieldOf(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// How an endpoint counts its failed tries, and how it tries once more.
struct Tries {
    /// The endpoint's own count. From `limit` on, a request gets one try, until a starter resets it.
    int& errorCount;
    int limit;
    /// Starts the endpoint's sequence anew, with the same arguments.
    std::function<void()> again;
};

/// A try of `sequence` of `endpoint` with these arguments, started again by its name should it fail.
template <class T, class... Params, class... Args>
Tries TriesOf(T& endpoint, Sequence (T::*sequence)(Params...), Args... args) {
    return {endpoint.errorCount, T::MAX_ERROR_COUNT, [self = Handle<T>(endpoint), sequence, args...] {
                if (T* owner = self.get()) owner->StartSequence((owner->*sequence)(args...));
            }};
}

/// What one run of a request came to.
struct Reply {
    /// Empty when the last try failed.
    std::optional<std::string> text;
    /// There is nothing to report: the scene has no `LoginUser`, or the try failed and a new run has begun.
    bool withdrawn = false;
};

/// Waits for the token if the request is one that waits, sends it and counts a failure. A failure below the limit
/// starts the endpoint's sequence again at once, and ends this run withdrawn.
SequenceOf<Reply> Exchange(Request request, Tries tries);

/// The whole of an endpoint's sequence: the exchange, `read` with every reply, even one that says no, and then
/// `success`, or `error` once the last try has failed.
Sequence Sync(Request request, Tries tries, std::function<void(std::string_view)> read, OnSyncSuccesfull& success,
              OnSyncSuccesfull& error);

/// The same for an endpoint that reports through its class's `SyncSuccessfull` and `SyncError`, and reads its
/// replies with its `reader`.
template <class T, class Result>
Sequence Sync(T& endpoint, Request request, Tries tries, Result (T::*reader)(std::string_view)) {
    const auto read = [self = Handle<T>(endpoint), reader](std::string_view json) {
        if (T* owner = self.get()) (owner->*reader)(json);
    };
    return Sync(std::move(request), std::move(tries), read, T::SyncSuccessfull, T::SyncError);
}

}  // namespace lark::Pelmo
