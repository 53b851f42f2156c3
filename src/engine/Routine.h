#pragma once
// Routines: C++20 coroutines hosted on a behaviour and resumed by the frame
// loop. A routine is written as a function returning engine::Routine that
// co_awaits one of the waits below. Started with Behaviour::StartRoutine, its
// first step runs inside that call. It ends without completing when its host
// is destroyed or deactivated, or when it is stopped.
//
//   engine::Routine Blink(Lamp* lamp) {
//     while (true) { lamp->Toggle(); co_await engine::WaitForSeconds{0.5}; }
//   }
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

class Behaviour;
struct RoutineState;

// Resumes in the next frame's routine phase (after Update).
struct NextFrame {};
// Resumes at the end of the current frame (after LateUpdate).
struct EndOfFrame {};
// Resumes once this many seconds of scaled game time have passed.
struct WaitForSeconds { double seconds; };
// Resumes once this many seconds of real (unscaled) time have passed.
struct WaitForSecondsRealtime { double seconds; };
// GCC 12 destroys an aggregate-initialised temporary inside a co_await operand
// twice: a braced aggregate that owns something (`Wait{std::function...}`) and a
// lambda whose captures own something (`[state] {...}` with a shared_ptr or a
// weak handle by value) alike, even as the argument of a call or of a
// constructor (`co_await WaitUntil{[state] {...}}` freed the captured state
// twice and crashed the release game after a few levels). A constructed
// temporary is destroyed once. So a co_await operand builds no owning
// aggregate or closure in place: an owning condition is a named local (or it
// captures plain pointers to owners the routine keeps in its locals).
//
// A condition goes in as an lvalue, or as a temporary that owns nothing.
template <class Condition>
concept SafeCoAwaitCondition =
    std::is_constructible_v<std::function<bool()>, Condition&&> &&
    (std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>);
// Resumes in the first frame (from the next one on) where the condition holds.
// A class with a constructor, not an aggregate (see above).
struct WaitUntil {
  template <class Condition>
    requires SafeCoAwaitCondition<Condition>
  WaitUntil(Condition&& c) : condition(std::forward<Condition>(c)) {}
  std::function<bool()> condition;
};
// Every wait type is safe as a braced temporary in a co_await: it owns nothing
// or is not an aggregate.
template <class Wait>
inline constexpr bool kSafeCoAwaitTemporary = std::is_trivially_destructible_v<Wait> || !std::is_aggregate_v<Wait>;
static_assert(kSafeCoAwaitTemporary<NextFrame> && kSafeCoAwaitTemporary<EndOfFrame> &&
              kSafeCoAwaitTemporary<WaitForSeconds> && kSafeCoAwaitTemporary<WaitForSecondsRealtime> &&
              kSafeCoAwaitTemporary<WaitUntil>);

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  // Still suspended or running (not finished, not stopped).
  bool IsRunning() const;
  bool IsValid() const { return !state_.expired(); }
  std::shared_ptr<RoutineState> State() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Every co_await inside a routine goes through one of these.
  struct WaitAwaiter {
    int kind;
    double seconds = 0;
    std::function<bool()> condition = {};
    std::shared_ptr<AsyncOperation> op = {};
    std::shared_ptr<RoutineState> other = {};
    bool await_ready() const noexcept;
    void await_suspend(Handle h);
    void await_resume() const noexcept {}
  };
  // The next-frame wait, the one routines take most often, kept light: it
  // does nothing, and the scheduler files the wait once the step returns (a
  // step that suspends without filing a wait of its own asked for the next
  // frame, since every other wait files itself).
  struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    // The routine's state, owned by the scheduler's record while the routine
    // lives, so destroying a frame only gives its memory back.
    RoutineState* state = nullptr;
    uint32_t slot = 0;  // the scheduler's record of this routine while it lives
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // Frames come from a pool of their own, so the routines started together
    // sit together in memory and a frame's pass over thousands of them stays
    // in the cache.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Marks the scheduler's record as ended, so a step's return is told from
    // a suspension without reading the frame.
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle h) const noexcept;
      void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    NextFrameAwaiter await_transform(NextFrame) { return {}; }
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> op);
    WaitAwaiter await_transform(const RoutineHandle& handle);
    // Starts the nested routine on the same host and waits for it.
    WaitAwaiter await_transform(Routine nested);
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

 private:
  friend class Behaviour;
  explicit Routine(Handle h) : handle_(h) {}
  Handle Release() { Handle h = handle_; handle_ = {}; return h; }
  Handle handle_;
};

// A routine as its handles and its host see it. The scheduler keeps what it
// reads on every resume (the coroutine, the wait's generation and kind) in a
// compact record of its own, so resuming never touches this object.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Behaviour* host = nullptr;
  std::size_t hostSlot = 0;  // index in the host's routine list while listed there
  uint32_t slot = 0;         // the scheduler's record while not finished
  bool finished = false;     // completed or stopped
  // What only some waits need, made on first use: the condition or operation
  // waited for, and the routines that wait for this one.
  struct Waits {
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> op;
    std::vector<std::weak_ptr<RoutineState>> waiters;
  };
  std::unique_ptr<Waits> waits;
  Waits& W() {
    if (!waits) waits = std::make_unique<Waits>();
    return *waits;
  }
};

// Frame-loop side of routines (used by World and Behaviour).
class RoutineScheduler {
 public:
  static RoutineHandle Start(Behaviour* host, Routine::Handle handle);
  static void Stop(const std::shared_ptr<RoutineState>& state);
  static void RunFramePhase();
  static void RunEndOfFramePhase();
  static void Clear();
  static std::size_t WaitingCount();
};

}  // namespace engine
