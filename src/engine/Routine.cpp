#include "engine/Routine.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

enum Kind { kNone, kNextFrame, kEndOfFrame, kSeconds, kRealSeconds, kUntil, kAsync, kRoutine, kDone };

// The scheduler's record of one live routine, in one contiguous table. A
// record is reused once its routine ends; every wait and every end bumps its
// generation, so an entry left behind by a stopped or resumed routine is told
// apart without touching anything else. The record holds only what a resume
// reads (24 bytes, the entries 8), so the frame's pass over thousands of
// routines stays in the cache; the routine's state is reached through its
// promise where a wait needs it. A generation wraps after 2^32 waits of one
// record, far beyond any entry's stay in a list.
struct Slot {
  Routine::Handle handle;  // null while the record is free
  uint32_t generation = 0;
  uint8_t waitKind = kNone;
  bool running = false;
  bool stopRequested = false;
  int64_t waitFrame = 0;
};

RoutineState& StateOf(const Slot& slot) { return *slot.handle.promise().state; }

// A wait in one of the lists.
struct Entry {
  uint32_t slot;
  uint32_t generation;
};

struct TimedEntry {
  double deadline;
  uint64_t order;
  Entry entry;
  bool operator>(const TimedEntry& o) const {
    return deadline != o.deadline ? deadline > o.deadline : order > o.order;
  }
};

// A min-heap on the deadline (then the order of registration).
using TimedHeap = std::vector<TimedEntry>;

void PushTimed(TimedHeap& heap, TimedEntry entry) {
  heap.push_back(entry);
  std::push_heap(heap.begin(), heap.end(), std::greater<TimedEntry>());
}

void PopTimed(TimedHeap& heap) {
  std::pop_heap(heap.begin(), heap.end(), std::greater<TimedEntry>());
  heap.pop_back();
}

// The lists keep their capacity from frame to frame, so a routine that waits
// frame after frame costs no allocation and no reference counting.
struct Scheduler {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  std::vector<Entry> nextFrame;
  int64_t nextFrameNewest = -1;  // the frame of the latest next-frame wait
  std::vector<Entry> endOfFrame;
  std::vector<Entry> polled;  // conditions and async operations
  TimedHeap scaled;
  TimedHeap realtime;
  uint64_t order = 0;
  std::vector<Entry> due;  // scratch of the phases
  std::vector<Entry> pollScratch;
  bool inPhase = false;  // inside a routine phase of `phaseFrame`
  int64_t phaseFrame = 0;
};

constinit Scheduler scheduler;
Scheduler& S() { return scheduler; }

bool Current(const Entry& e) {
  const Slot& slot = S().slots[e.slot];
  return slot.handle && slot.generation == e.generation;
}

void Resume(uint32_t index);

// Takes the state out of its host's list in O(1): its place becomes empty, and
// empty places at the end are dropped (Start compacts the rest).
void Unlist(RoutineState& state) {
  Behaviour* host = state.host;
  if (host == nullptr) return;
  state.host = nullptr;
  std::shared_ptr<RoutineState> listed;
  auto& list = host->RoutineStates();
  if (state.hostSlot < list.size() && list[state.hostSlot].get() == &state) listed = std::move(list[state.hostSlot]);
  while (!list.empty() && !list.back()) list.pop_back();
}

void Finish(uint32_t index) {
  Scheduler& s = S();
  Slot& slot = s.slots[index];
  if (!slot.handle) return;
  RoutineState& state = StateOf(slot);
  // Destroying the frame drops its reference; this one keeps the state until the end.
  std::shared_ptr<RoutineState> keep = state.shared_from_this();
  Routine::Handle handle = slot.handle;
  slot = Slot{{}, slot.generation + 1, kDone, false, false, 0};
  s.freeSlots.push_back(index);
  state.finished = true;
  std::unique_ptr<RoutineState::Waits> waits = std::move(state.waits);
  if (waits) {
    waits->condition = nullptr;
    waits->op.reset();
  }
  // The frame's destructors may start routines (and grow the table): no slot
  // reference is used from here on.
  handle.destroy();
  Unlist(state);
  if (!waits) return;
  for (auto& weak : waits->waiters)
    if (auto waiter = weak.lock(); waiter && !waiter->finished && s.slots[waiter->slot].waitKind == kRoutine)
      Resume(waiter->slot);
}

// Out of line: the next-frame wait below is taken inside the routine phase
// nearly always, and stays a handful of stores there.
[[gnu::noinline]] int64_t FrameOutsidePhase() { return Time::FrameCount(); }

[[gnu::always_inline]] inline void WaitNextFrame(uint32_t index) {
  Scheduler& s = S();
  Slot& slot = s.slots[index];
  const int64_t frame = s.inPhase ? s.phaseFrame : FrameOutsidePhase();
  slot.waitKind = kNextFrame;
  slot.waitFrame = frame;
  const Entry e{index, ++slot.generation};
  s.nextFrameNewest = frame;
  s.nextFrame.push_back(e);
}

[[gnu::always_inline]] inline void ResumeInline(uint32_t index) {
  Scheduler& s = S();
  Slot* slot = &s.slots[index];
  if (!slot->handle) return;
  slot->waitKind = kNone;
  ++slot->generation;
  slot->running = true;
  const Routine::Handle handle = slot->handle;
  handle.resume();
  slot = &s.slots[index];  // the step may have started routines and grown the table
  slot->running = false;
  if (handle.done() || slot->stopRequested) [[unlikely]] return Finish(index);
  Routine::promise_type& promise = handle.promise();
  if (promise.nextFrameAsked) {
    promise.nextFrameAsked = false;
    WaitNextFrame(index);
  }
}

void Resume(uint32_t index) { ResumeInline(index); }

// The phases' loop: the resume is inlined there.
void ResumeEntry(const Entry& e) {
  if (Current(e)) ResumeInline(e.slot);
}

// Marks the routine as waiting and makes its entry.
Entry BeginWait(uint32_t index, int kind) {
  Scheduler& s = S();
  Slot& slot = s.slots[index];
  slot.waitKind = static_cast<uint8_t>(kind);
  slot.waitFrame = s.inPhase ? s.phaseFrame : Time::FrameCount();
  return Entry{index, ++slot.generation};
}

void Register(uint32_t index, Routine::WaitAwaiter& w) {
  Scheduler& s = S();
  RoutineState& state = StateOf(s.slots[index]);
  switch (w.kind) {
    case kNextFrame: WaitNextFrame(index); break;
    case kEndOfFrame: s.endOfFrame.push_back(BeginWait(index, w.kind)); break;
    case kSeconds: PushTimed(s.scaled, {Time::GameTime() + w.seconds, ++s.order, BeginWait(index, w.kind)}); break;
    case kRealSeconds:
      PushTimed(s.realtime, {Time::UnscaledTime() + w.seconds, ++s.order, BeginWait(index, w.kind)});
      break;
    case kUntil:
      state.W().condition = std::move(w.condition);
      s.polled.push_back(BeginWait(index, w.kind));
      break;
    case kAsync:
      state.W().op = std::move(w.op);
      s.polled.push_back(BeginWait(index, w.kind));
      break;
    case kRoutine:
      BeginWait(index, w.kind);
      w.other->W().waiters.push_back(state.weak_from_this());
      break;
    default: break;
  }
}

void RunTimed(TimedHeap& heap, double now, int64_t frame, std::vector<Entry>& due) {
  while (!heap.empty() && heap.front().deadline <= now) {
    const Entry top = heap.front().entry;
    if (Current(top)) {
      // A wait never ends in the frame that began it.
      if (S().slots[top.slot].waitFrame >= frame) break;
      due.push_back(top);
    }
    PopTimed(heap);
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
  promise_type& promise = h.promise();
  if (!promise.state) throw std::logic_error("routine awaited before it was started");
  Register(promise.slot, *this);
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine::Handle handle) {
  Scheduler& s = S();
  auto state = std::make_shared<RoutineState>();
  state->host = host;
  uint32_t index = 0;
  if (!s.freeSlots.empty()) {
    index = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(s.slots.size());
    s.slots.emplace_back();
  }
  Slot& slot = s.slots[index];
  slot.handle = handle;
  slot.waitKind = kNone;
  state->slot = index;
  handle.promise().state = state;
  handle.promise().slot = index;
  auto& list = host->RoutineStates();
  if (list.size() == list.capacity()) {
    // Compact the empty places before the list would grow.
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->hostSlot = i;
  }
  state->hostSlot = list.size();
  list.push_back(state);
  Resume(index);
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->finished) return;
  Slot& slot = S().slots[state->slot];
  if (slot.running) {
    // Finished once its current step suspends; it leaves its host now, which
    // may be on its way out.
    slot.stopRequested = true;
    Unlist(*state);
    return;
  }
  Finish(state->slot);
}

void RoutineScheduler::RunFramePhase() {
  Scheduler& s = S();
  const int64_t frame = Time::FrameCount();
  std::vector<Entry> due = std::move(s.due);
  due.clear();
  // Next-frame waits begun in an earlier frame; those begun in this one (before
  // the routine phase) stay, in order. Usually all are due, and the lists swap.
  std::vector<Entry>& waiting = s.nextFrame;
  if (s.nextFrameNewest < frame) {
    due.swap(waiting);
  } else {
    std::size_t kept = 0;
    for (const Entry& e : waiting) {
      if (!Current(e)) continue;
      if (s.slots[e.slot].waitFrame < frame) due.push_back(e);
      else waiting[kept++] = e;
    }
    waiting.resize(kept);
  }
  RunTimed(s.scaled, Time::GameTime(), frame, due);
  RunTimed(s.realtime, Time::UnscaledTime(), frame, due);
  // Polled waits: conditions and async operations, checked from the next frame on.
  std::vector<Entry> polled = std::move(s.pollScratch);
  polled.clear();
  polled.swap(s.polled);
  for (const Entry& e : polled) {
    if (!Current(e)) continue;
    const Slot& slot = s.slots[e.slot];
    RoutineState& st = StateOf(slot);
    bool ready = false;
    if (slot.waitFrame < frame) {
      RoutineState::Waits* waits = st.waits.get();
      if (slot.waitKind == kAsync) ready = !waits || !waits->op || waits->op->IsDone();
      else {
        try {
          ready = !waits || !waits->condition || waits->condition();
        } catch (const std::exception& ex) {
          Debug::LogException(ex, "routine condition");
          Finish(e.slot);
          continue;
        }
      }
    }
    // Waits registered meanwhile (by routines a failed condition let go) are in s.polled already.
    (ready ? due : s.polled).push_back(e);
  }
  polled.clear();
  s.pollScratch = std::move(polled);
  s.inPhase = true;
  s.phaseFrame = frame;
  // Routines resumed here may start others, which only add to the lists.
  for (const Entry& e : due) ResumeEntry(e);
  s.inPhase = false;
  due.clear();
  s.due = std::move(due);
}

void RoutineScheduler::RunEndOfFramePhase() {
  Scheduler& s = S();
  std::vector<Entry> due = std::move(s.due);
  due.clear();
  due.swap(s.endOfFrame);
  s.inPhase = true;
  s.phaseFrame = Time::FrameCount();
  for (const Entry& e : due) ResumeEntry(e);
  s.inPhase = false;
  due.clear();
  s.due = std::move(due);
}

void RoutineScheduler::Clear() {
  // Waits are forgotten; records of routines still alive stay valid.
  Scheduler& s = S();
  s.nextFrame.clear();
  s.nextFrameNewest = -1;
  s.endOfFrame.clear();
  s.polled.clear();
  s.scaled.clear();
  s.realtime.clear();
  s.order = 0;
}

std::size_t RoutineScheduler::WaitingCount() {
  Scheduler& s = S();
  return s.nextFrame.size() + s.endOfFrame.size() + s.polled.size() + s.scaled.size() + s.realtime.size();
}

}  // namespace engine
