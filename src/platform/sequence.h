#pragma once
// Timed sequences: coroutines run by a component, resumed by the engine
// once per frame when what they wait for has come.
//
//   Sequence Door::open() {
//     co_await wait(0.5f);
//     ...
//     co_await nextFrame();
//     co_await shake();   // a sequence can run another and wait for its end
//   }
//
// Handing over between a sequence and one it awaits goes through the
// sequence runner, never from one coroutine straight into another: awaiting
// a sequence suspends the awaiting one and names the awaited one as the next
// to resume, and a sequence that ends names the one that awaited it. The
// runner resumes what is named, in a loop, until a sequence waits. That
// needs no tail calls (which older phone browsers' WebAssembly lacks), and
// the stack stays one coroutine deep however deep sequences nest.

#include <exception>
#include <functional>
#include <utility>

#include "platform/coroutine.h"

namespace platform {

class Sequence {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    coro::coroutine_handle<> continuation;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence() = default;
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence runs it inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(coro::coroutine_handle<> parent) noexcept;
  void await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a suspended sequence waits for.
struct SequenceWait {
  enum class Kind { Frame, GameTime, RealTime, Condition };
  Kind kind = Kind::Frame;
  long long frame = 0;  // the frame it was suspended in; it resumes in a later one
  double until = 0;
  std::function<bool()> condition;
};

namespace detail {
// Records the wait for the sequence being resumed; the runner reads it.
void suspendRunningSequence(coro::coroutine_handle<> at, SequenceWait::Kind kind, double seconds,
                            std::function<bool()> condition = {});
// Names the coroutine the runner resumes next, in the same frame.
void handOverTo(coro::coroutine_handle<> next);
}  // namespace detail

inline void Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto parent = h.promise().continuation) detail::handOverTo(parent);
}

inline void Sequence::await_suspend(coro::coroutine_handle<> parent) noexcept {
  handle_.promise().continuation = parent;
  detail::handOverTo(handle_);
}

struct WaitAwaiter {
  SequenceWait::Kind kind;
  double seconds;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) {
    detail::suspendRunningSequence(h, kind, seconds, std::move(condition));
  }
  void await_resume() const noexcept {}
};

// Seconds of game time (at least until the next frame).
inline WaitAwaiter wait(double seconds) { return {SequenceWait::Kind::GameTime, seconds, {}}; }
// Seconds of real time, unaffected by the time scale.
inline WaitAwaiter waitReal(double seconds) { return {SequenceWait::Kind::RealTime, seconds, {}}; }
// Until the next frame.
inline WaitAwaiter nextFrame() { return {SequenceWait::Kind::Frame, 0, {}}; }
// Until the condition holds, checked once a frame.
inline WaitAwaiter waitUntil(std::function<bool()> condition) {
  return {SequenceWait::Kind::Condition, 0, std::move(condition)};
}

}  // namespace platform
