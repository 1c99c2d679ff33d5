#pragma once

#include <memory>
#include <optional>

#include "engine/sequence/sequence.h"

namespace lark {

/// Lets a sequence wait for a callback. If the sequence has stopped by then, the answer is dropped.
///
///     Pending<HttpResponse> reply;
///     http.Send(request, reply.Callback());
///     const HttpResponse response = co_await reply;
template <class T>
class Pending : public Wait<Pending<T>> {
public:
    auto Callback() const {
        return [answer = answer_](T value) { *answer = std::move(value); };
    }

    bool IsOver() const { return answer_->has_value(); }
    bool await_ready() const { return IsOver(); }
    T await_resume() { return std::move(**answer_); }

private:
    std::shared_ptr<std::optional<T>> answer_ = std::make_shared<std::optional<T>>();
};

}  // namespace lark
