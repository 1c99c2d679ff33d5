#pragma once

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

/// Base of every component that talks to the back end.
class Endpoint : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;

    /// Failed tries of all its requests. From `MAX_ERROR_COUNT` on, a request gets one try, until a starter resets it.
    int errorCount = 0;

protected:
    struct Reply {
        /// Empty when the last try failed.
        std::optional<std::string> text;
        /// The scene has no `LoginUser`, so there is nothing to report.
        bool withdrawn = false;
    };

    /// Waits for the token if the request is one that waits, sends it, and tries again at once for as long as it may.
    SequenceOf<Reply> Exchange(Request request);
};

/// An endpoint that reports through two events, shared by all instances of `T`.
template <class T>
class SyncEndpoint : public Endpoint {
public:
    static inline OnSyncSuccesfull SyncSuccessfull;
    /// No reply after the last try.
    static inline OnSyncSuccesfull SyncError;

protected:
    /// Answers whether the reply was a good one, which the events do not tell.
    using Reader = bool (T::*)(std::string_view json);

    Sequence Sync(Request request, Reader reader) {
        const Reply reply = co_await Exchange(std::move(request));
        if (reply.withdrawn) co_return;
        // Every reply is a success, even one that says no.
        if (reply.text) (static_cast<T*>(this)->*reader)(*reply.text);
        Report(reply.text.has_value());
    }

    void StartAfresh(Sequence sequence) {
        errorCount = 0;
        StartSequence(std::move(sequence));
    }

    static void Report(bool succeeded) { (succeeded ? SyncSuccessfull : SyncError).Invoke(); }
};

}  // namespace lark::Pelmo
