#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <typeinfo>
#include <utility>

namespace lark {
namespace detail {

/// The state of one coroutine. Sequences that await each other form a chain, whose outermost link is stepped.
struct SequenceState {
    /// Resumes the chain if its wait is over. Answers whether it has more to do; rethrows what it threw.
    bool Step();

    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    template <class E>
        requires std::is_enum_v<E>
    std::suspend_always yield_value(E value) {
        outermost->yieldedType = &typeid(E);
        outermost->yieldedValue = static_cast<int>(value);
        return {};
    }

    std::coroutine_handle<> coroutine;
    std::exception_ptr exception;
    SequenceState* caller = nullptr;
    SequenceState* outermost = this;

    // Used in the outermost link only.
    SequenceState* innermost = this;
    void* wait = nullptr;
    bool (*isOver)(void* wait) = nullptr;
    /// The wait is asked at each fixed step rather than once a frame.
    bool onFixedStep = false;
    const std::type_info* yieldedType = nullptr;
    int yieldedValue = 0;
};

template <class T>
struct SequenceResult : SequenceState {
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct SequenceResult<void> : SequenceState {
    void return_void() {}
};

}  // namespace detail

/// Work that takes frames, written as a coroutine. Nothing of it runs until it is started by a component, awaited
/// by another sequence, or stepped by hand. Dropping it stops it, and runs the destructors of its locals.
///
/// - `co_await` a wait (waits.h), or another sequence: that runs at once, like a call, and gives its `co_return`.
/// - `co_yield` an enumerator to hand it to whoever steps the sequence; that takes one frame.
/// - Take arguments by value and never write one as a capturing lambda: both would dangle at the first wait.
/// - A sequence whose owner is destroyed or deactivated, even by itself, runs on to its next wait and ends there.
template <class T>
class [[nodiscard]] SequenceOf {
public:
    struct promise_type : detail::SequenceResult<T> {
        SequenceOf get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return SequenceOf(this);
        }
    };

    /// One with nothing to do.
    SequenceOf() = default;
    SequenceOf(SequenceOf&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    SequenceOf& operator=(SequenceOf other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~SequenceOf() {
        if (state_) state_->coroutine.destroy();
    }

    bool IsDone() const { return !state_ || state_->coroutine.done(); }

    /// Call once a frame; the sequence keeps its own waits. False once it has ended.
    ///
    ///     while (logic.Step()) {
    ///         result = logic.Yielded<ReactionResult>().value_or(result);
    ///         co_await NextFrame();
    ///     }
    bool Step() { return !IsDone() && state_->Step(); }

    /// Whether it is to be stepped at each fixed step rather than once a frame. Asked of every running sequence at
    /// every step, and few wait so, hence the flag before the coroutine.
    bool WaitsForFixedStep() const { return state_ && state_->onFixedStep && !state_->coroutine.done(); }

    /// What the last `Step` yielded, from any depth, if it was an `E`.
    template <class E>
    std::optional<E> Yielded() const {
        if (!state_ || !state_->yieldedType || *state_->yieldedType != typeid(E)) return std::nullopt;
        return static_cast<E>(state_->yieldedValue);
    }

    // Only a sequence that has not been stepped can be awaited.
    bool await_ready() const { return IsDone(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        state_->caller = &caller.promise();
        state_->outermost = caller.promise().outermost;
        state_->outermost->innermost = state_;
    }

    T await_resume() {
        if (state_ && state_->exception) std::rethrow_exception(state_->exception);
        if constexpr (!std::is_void_v<T>) return state_ ? std::move(*state_->result) : T{};
    }

private:
    explicit SequenceOf(promise_type* state) : state_(state) {}

    promise_type* state_ = nullptr;
};

using Sequence = SequenceOf<void>;

/// Base of what a sequence can wait for. `Derived::IsOver()` is asked once a frame, from the next frame on, or at
/// each fixed step, from the next one on, when `Derived::kOnFixedStep` says so.
template <class Derived>
struct [[nodiscard]] Wait {
    static constexpr bool kOnFixedStep = false;

    bool await_ready() { return false; }
    void await_resume() {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        detail::SequenceState& chain = *waiting.promise().outermost;
        chain.wait = static_cast<Derived*>(this);
        chain.isOver = [](void* wait) { return static_cast<Derived*>(wait)->IsOver(); };
        chain.onFixedStep = Derived::kOnFixedStep;
    }
};

}  // namespace lark
