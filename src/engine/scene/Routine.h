#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace brindlecot {

/// What a routine can `co_await`.
struct Wait {
    enum class Until : std::uint8_t { GameTimePassed, NextFrame, EndOfFrame };

    static constexpr Wait Seconds(double seconds) { return {Until::GameTimePassed, seconds}; }

    /// Frames go on while game time stands still.
    static constexpr Wait NextFrame() { return {Until::NextFrame}; }

    /// After this frame has been drawn.
    static constexpr Wait EndOfFrame() { return {Until::EndOfFrame}; }

    Until until = Until::NextFrame;
    double seconds = 0;
};

/// A coroutine that waits across frames, run by Component::StartRoutine. It outlives its caller, so it
/// takes its arguments by value, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        Wait wait;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(coroutine); }

    /// Runs to the next `co_await` and says what it waits for; null when the routine has ended.
    const Wait* Resume() {
        coroutine.resume();
        return coroutine.done() ? nullptr : &coroutine.promise().wait;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

}  // namespace brindlecot
