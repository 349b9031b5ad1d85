#pragma once
#include <coroutine>
#include <utility>

struct RoutineState;

// A routine written as a C++20 coroutine. It runs when a behaviour starts it (Behaviour::StartCoroutine) or when
// another routine co_awaits it; a Routine never started frees its frame when it goes out of scope.
//
//     Routine Blink(GameObject& icon) {
//         while (true) {
//             icon.SetActive(!icon.activeSelf());
//             co_await WaitForSecondsRealtime(0.5);
//         }
//     }
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // The started routine this frame belongs to; shared by every routine nested under it.
        RoutineState* state = nullptr;
        // The routine that awaits this one, if any.
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    // co_await of a routine runs it at once; the awaiting routine goes on in the same frame the awaited one ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    NestedAwaiter operator co_await() const noexcept { return NestedAwaiter{handle}; }

private:
    friend class Behaviour;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle Release() { return std::exchange(handle, {}); }

    Handle handle;
};
