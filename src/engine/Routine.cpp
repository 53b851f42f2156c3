#include "engine/Routine.h"

#include <algorithm>
#include <queue>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

enum Kind { kNone, kNextFrame, kEndOfFrame, kSeconds, kRealSeconds, kUntil, kAsync, kRoutine, kDone };

struct Entry {
  std::shared_ptr<RoutineState> state;
  uint64_t generation;
};

struct TimedEntry {
  double deadline;
  uint64_t order;
  Entry entry;
  bool operator>(const TimedEntry& o) const {
    return deadline != o.deadline ? deadline > o.deadline : order > o.order;
  }
};

using TimedHeap = std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<TimedEntry>>;

struct Scheduler {
  std::vector<Entry> nextFrame;
  std::vector<Entry> endOfFrame;
  std::vector<Entry> polled;  // conditions and async operations
  TimedHeap scaled;
  TimedHeap realtime;
  uint64_t order = 0;
};

Scheduler& S() {
  static Scheduler s;
  return s;
}

bool Current(const Entry& e) { return !e.state->finished && e.state->waitGeneration == e.generation; }

void Resume(const std::shared_ptr<RoutineState>& state);

void Finish(const std::shared_ptr<RoutineState>& state) {
  if (state->finished) return;
  state->finished = true;
  state->waitKind = kDone;
  state->condition = nullptr;
  state->op.reset();
  if (state->handle) {
    state->handle.destroy();
    state->handle = {};
  }
  if (Behaviour* host = state->host) {
    auto& list = host->RoutineStates();
    list.erase(std::remove(list.begin(), list.end(), state), list.end());
  }
  auto waiters = std::move(state->waiters);
  for (auto& weak : waiters)
    if (auto waiter = weak.lock(); waiter && !waiter->finished && waiter->waitKind == kRoutine) Resume(waiter);
}

void Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->finished || !state->handle) return;
  state->waitKind = kNone;
  ++state->waitGeneration;
  state->running = true;
  state->handle.resume();
  state->running = false;
  if (state->handle.done() || state->stopRequested) Finish(state);
}

void Register(const std::shared_ptr<RoutineState>& state, Routine::WaitAwaiter& w) {
  Scheduler& s = S();
  state->waitKind = w.kind;
  state->waitFrame = Time::FrameCount();
  Entry e{state, ++state->waitGeneration};
  switch (w.kind) {
    case kNextFrame: s.nextFrame.push_back(e); break;
    case kEndOfFrame: s.endOfFrame.push_back(e); break;
    case kSeconds: s.scaled.push({Time::GameTime() + w.seconds, ++s.order, e}); break;
    case kRealSeconds: s.realtime.push({Time::UnscaledTime() + w.seconds, ++s.order, e}); break;
    case kUntil:
      state->condition = std::move(w.condition);
      s.polled.push_back(e);
      break;
    case kAsync:
      state->op = std::move(w.op);
      s.polled.push_back(e);
      break;
    case kRoutine: w.other->waiters.push_back(state); break;
    default: break;
  }
}

void RunTimed(TimedHeap& heap, double now, int64_t frame, std::vector<Entry>& due) {
  while (!heap.empty() && heap.top().deadline <= now) {
    const TimedEntry& top = heap.top();
    if (Current(top.entry)) {
      // A wait never ends in the frame that began it.
      if (top.entry.state->waitFrame >= frame) break;
      due.push_back(top.entry);
    }
    heap.pop();
  }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& ex) {
    Debug::LogException(ex, "routine");
  } catch (...) {
    Debug::LogError("routine ended by an unknown exception");
  }
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return {kNextFrame}; }
Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) { return {kEndOfFrame}; }
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) { return {kSeconds, w.seconds}; }
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return {kRealSeconds, w.seconds};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  return {kUntil, 0, std::move(w.condition)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
  WaitAwaiter w{kAsync};
  w.op = std::move(op);
  return w;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
  WaitAwaiter w{kRoutine};
  w.other = handle.State();
  return w;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(Routine nested) {
  RoutineHandle h;
  if (state && state->host) h = state->host->StartRoutine(std::move(nested));
  return await_transform(h);
}

bool Routine::WaitAwaiter::await_ready() const noexcept {
  switch (kind) {
    case kAsync: return !op || op->IsDone();
    case kRoutine: return !other || other->finished;
    default: return false;
  }
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
  auto& state = h.promise().state;
  if (!state) throw std::logic_error("routine awaited before it was started");
  Register(state, *this);
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine::Handle handle) {
  auto state = std::make_shared<RoutineState>();
  state->handle = handle;
  state->host = host;
  handle.promise().state = state;
  host->RoutineStates().push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->finished) return;
  if (state->running) {
    state->stopRequested = true;  // finished once its current step suspends
    return;
  }
  Finish(state);
}

void RoutineScheduler::RunFramePhase() {
  Scheduler& s = S();
  const int64_t frame = Time::FrameCount();
  std::vector<Entry> due;
  // Next-frame waits begun in an earlier frame.
  std::vector<Entry> keep;
  for (auto& e : s.nextFrame) {
    if (!Current(e)) continue;
    (e.state->waitFrame < frame ? due : keep).push_back(e);
  }
  s.nextFrame.swap(keep);
  RunTimed(s.scaled, Time::GameTime(), frame, due);
  RunTimed(s.realtime, Time::UnscaledTime(), frame, due);
  // Polled waits: conditions and async operations, checked from the next frame on.
  std::vector<Entry> stillPolled;
  std::vector<Entry> polled;
  polled.swap(s.polled);
  for (auto& e : polled) {
    if (!Current(e)) continue;
    RoutineState& st = *e.state;
    bool ready = false;
    if (st.waitFrame < frame) {
      if (st.waitKind == kAsync) ready = !st.op || st.op->IsDone();
      else {
        try {
          ready = !st.condition || st.condition();
        } catch (const std::exception& ex) {
          Debug::LogException(ex, "routine condition");
          Stop(e.state);
          continue;
        }
      }
    }
    (ready ? due : stillPolled).push_back(e);
  }
  // Waits registered while polling (none expected) are kept too.
  stillPolled.insert(stillPolled.end(), s.polled.begin(), s.polled.end());
  s.polled.swap(stillPolled);
  for (auto& e : due)
    if (Current(e)) Resume(e.state);
}

void RoutineScheduler::RunEndOfFramePhase() {
  std::vector<Entry> due;
  due.swap(S().endOfFrame);
  for (auto& e : due)
    if (Current(e)) Resume(e.state);
}

void RoutineScheduler::Clear() { S() = Scheduler{}; }

std::size_t RoutineScheduler::WaitingCount() {
  Scheduler& s = S();
  return s.nextFrame.size() + s.endOfFrame.size() + s.polled.size() + s.scaled.size() + s.realtime.size();
}

}  // namespace engine
