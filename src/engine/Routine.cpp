#include "engine/Routine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

// kRunning: inside a step that has filed no wait yet; kStopping: inside a step
// and stopped meanwhile, so it files none and ends when the step returns;
// kReturned: the step ran to the routine's end (set by its final suspension).
enum Kind {
  kNone, kRunning, kStopping, kReturned, kNextFrame, kEndOfFrame, kSeconds, kRealSeconds, kUntil, kAsync, kRoutine,
  kDone
};

// The scheduler's record of one live routine, in one contiguous table. A
// record is reused once its routine ends; every end and every wait but the
// next-frame one bumps its generation, so an entry left behind by a stopped
// routine is told apart without touching anything else. A routine has one wait
// at a time and is resumed only through that wait's entry, which is spent
// then, or (its first step, the end of a routine it waited for) while it has
// none; so the next-frame wait a step files may reuse the generation of the
// entry it was resumed by, and no other entry of that generation is left in
// any list. The record holds only what a resume
// reads (16 bytes, the entries 8), so the frame's pass over thousands of
// routines stays in the cache; the routine's state is reached through its
// promise where a wait needs it. A generation wraps after 2^32 waits of one
// record, far beyond any entry's stay in a list.
struct Slot {
  Routine::Handle handle;  // null while the record is free
  uint32_t generation = 0;
  uint8_t waitKind = kNone;
};

bool InStep(const Slot& slot) {
  return slot.waitKind == kRunning || slot.waitKind == kStopping || slot.waitKind == kReturned;
}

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
  std::vector<int64_t> waitFrames;  // per record: the frame its timed or polled wait began in
  std::vector<std::shared_ptr<RoutineState>> owners;  // per record: the live routine's state
  std::vector<uint32_t> freeSlots;
  // Next-frame waits in the order they were begun; those of frame
  // `nextFrameNewest` are the ones from `nextFrameSplit` on.
  std::vector<Entry> nextFrame;
  int64_t nextFrameNewest = -1;
  std::size_t nextFrameSplit = 0;
  std::vector<Entry> endOfFrame;
  std::vector<Entry> polled;  // conditions and async operations
  TimedHeap scaled;
  TimedHeap realtime;
  uint64_t order = 0;
  // Scratch lists of the two phases, apart: each keeps the capacity its phase
  // needs, so the lists swapped into the waiting ones never come back small.
  std::vector<Entry> due;
  std::vector<Entry> endDue;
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
  // The record's reference keeps the state until the end.
  std::shared_ptr<RoutineState> keep = std::move(s.owners[index]);
  RoutineState& state = *keep;
  Routine::Handle handle = slot.handle;
  slot = Slot{{}, slot.generation + 1, kDone};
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

// Marks where the next-frame waits of `frame` begin, unless it is marked.
void NoteNextFrameSplit(Scheduler& s, int64_t frame) {
  if (s.nextFrameNewest == frame) return;
  s.nextFrameNewest = frame;
  s.nextFrameSplit = s.nextFrame.size();
}

// Files a next-frame wait under the record's current generation. Inside a
// routine phase the split is marked already (the phase marks it as it
// begins), so the phase's loop only appends.
template <bool kInPhase>
[[gnu::always_inline]] inline void FileNextFrame(Scheduler& s, Slot& slot, const Entry& entry) {
  if (!kInPhase && !s.inPhase) NoteNextFrameSplit(s, Time::FrameCount());
  slot.waitKind = kNextFrame;
  s.nextFrame.push_back(entry);
}

void WaitNextFrame(uint32_t index) {
  Scheduler& s = S();
  Slot& slot = s.slots[index];
  FileNextFrame<false>(s, slot, Entry{index, slot.generation});
}

// The rarer ends of a step: the routine returned, was stopped, or filed a wait.
[[gnu::noinline]] void EndStep(uint32_t index) {
  Scheduler& s = S();
  Slot& slot = s.slots[index];
  if (slot.waitKind == kReturned || slot.waitKind == kStopping) return Finish(index);
  if (slot.waitKind == kRunning) FileNextFrame<false>(s, slot, Entry{index, slot.generation});
}

// One step of the routine of `entry` (its record's current generation).
template <bool kInPhase>
[[gnu::always_inline]] inline void Step(Scheduler& s, const Entry& entry) {
  Slot* slot = &s.slots[entry.slot];
  slot->waitKind = kRunning;
  slot->handle.resume();
  slot = &s.slots[entry.slot];  // the step may have started routines and grown the table
  // Suspended without filing a wait: the next-frame wait, the common case.
  if (slot->waitKind == kRunning) [[likely]]
    return FileNextFrame<kInPhase>(s, *slot, entry);
  EndStep(entry.slot);
}

void Resume(uint32_t index) {
  Scheduler& s = S();
  if (s.slots[index].handle) Step<false>(s, Entry{index, s.slots[index].generation});
}

// The phases' loop, with the step inlined: an entry is current while its
// generation matches (a free record's generation never does).
[[gnu::always_inline]] inline void ResumeEntry(Scheduler& s, const Entry& e) {
  if (s.slots[e.slot].generation == e.generation) Step<true>(s, e);
}

// Marks the routine as waiting and makes its entry.
Entry BeginWait(uint32_t index, int kind) {
  Scheduler& s = S();
  Slot& slot = s.slots[index];
  slot.waitKind = static_cast<uint8_t>(kind);
  s.waitFrames[index] = s.inPhase ? s.phaseFrame : Time::FrameCount();
  return Entry{index, ++slot.generation};
}

void Register(uint32_t index, Routine::WaitAwaiter& w) {
  Scheduler& s = S();
  if (s.slots[index].waitKind == kStopping) return;  // stopped in this step: ends as it returns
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
      if (S().waitFrames[top.slot] >= frame) break;
      due.push_back(top);
    }
    PopTimed(heap);
  }
}

// The frame phase's check of the polled waits (conditions and async
// operations): those ready join `due`, the others wait on.
void PollWaits(Scheduler& s, int64_t frame, std::vector<Entry>& due) {
  std::vector<Entry> polled = std::move(s.pollScratch);
  polled.clear();
  polled.swap(s.polled);
  for (const Entry& e : polled) {
    if (!Current(e)) continue;
    const Slot& slot = s.slots[e.slot];
    RoutineState& st = StateOf(slot);
    bool ready = false;
    if (s.waitFrames[e.slot] < frame) {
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
}

// Routine frames by size, in steps of 16 bytes up to 512, cut from blocks of
// 64 KB and reused through a free list per size. Blocks are kept for the
// process's life (routine frames come and go in bursts of similar sizes).
// Sanitized builds use the plain heap, so that a use after free shows.
#if defined(__SANITIZE_ADDRESS__)
#define GAME_ROUTINE_FRAME_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_ROUTINE_FRAME_POOL 0
#endif
#endif
#ifndef GAME_ROUTINE_FRAME_POOL
#define GAME_ROUTINE_FRAME_POOL 1
#endif

class FramePool {
 public:
  static constexpr std::size_t kStep = 16, kLargest = 512, kBlock = 64 * 1024;

  static bool Pooled(std::size_t size) { return GAME_ROUTINE_FRAME_POOL && size <= kLargest; }

  void* Take(std::size_t size) {
    const std::size_t cls = Class(size);
    std::lock_guard lock(mutex_);
    if (FreeFrame* f = free_[cls]) {
      free_[cls] = f->next;
      return f;
    }
    const std::size_t bytes = (cls + 1) * kStep;
    if (static_cast<std::size_t>(end_ - next_) < bytes) {
      blocks_.push_back(std::make_unique<std::byte[]>(kBlock));
      next_ = blocks_.back().get();
      end_ = next_ + kBlock;
    }
    void* frame = next_;
    next_ += bytes;
    return frame;
  }

  void Give(void* frame, std::size_t size) noexcept {
    const std::size_t cls = Class(size);
    std::lock_guard lock(mutex_);
    free_[cls] = new (frame) FreeFrame{free_[cls]};
  }

 private:
  struct FreeFrame {
    FreeFrame* next;
  };
  static std::size_t Class(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

  std::mutex mutex_;
  std::array<FreeFrame*, kLargest / kStep> free_{};
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
};

// Never destroyed: a routine may end during the program's exit.
FramePool& Frames() {
  static FramePool* pool = new FramePool;
  return *pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  if (!FramePool::Pooled(size)) return ::operator new(size);
  return Frames().Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  if (!FramePool::Pooled(size)) return ::operator delete(frame);
  Frames().Give(frame, size);
}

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

void Routine::promise_type::FinalAwaiter::await_suspend(Handle h) const noexcept {
  Slot& slot = S().slots[h.promise().slot];
  if (slot.waitKind == kRunning) slot.waitKind = kReturned;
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
    s.waitFrames.push_back(0);
    s.owners.emplace_back();
  }
  Slot& slot = s.slots[index];
  slot.handle = handle;
  slot.waitKind = kNone;
  state->slot = index;
  s.owners[index] = state;
  handle.promise().state = state.get();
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
  if (InStep(slot)) {
    // Finished once its current step suspends; it leaves its host now, which
    // may be on its way out.
    slot.waitKind = kStopping;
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
  if (s.nextFrameNewest != frame) {
    due.swap(waiting);
  } else {
    const std::size_t split = std::min(s.nextFrameSplit, waiting.size());
    due.assign(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(split));
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(split));
  }
  // What is left, and what the phase files, are this frame's waits.
  s.nextFrameNewest = frame;
  s.nextFrameSplit = 0;
  if (!s.scaled.empty()) RunTimed(s.scaled, Time::GameTime(), frame, due);
  if (!s.realtime.empty()) RunTimed(s.realtime, Time::UnscaledTime(), frame, due);
  // Polled waits: conditions and async operations, checked from the next frame on.
  if (!s.polled.empty()) PollWaits(s, frame, due);
  s.inPhase = true;
  s.phaseFrame = frame;
  // Routines resumed here may start others, which only add to the lists.
  for (const Entry& e : due) ResumeEntry(s, e);
  s.inPhase = false;
  due.clear();
  s.due = std::move(due);
}

void RoutineScheduler::RunEndOfFramePhase() {
  Scheduler& s = S();
  if (s.endOfFrame.empty()) {  // most frames: nothing waits for the frame's end
    NoteNextFrameSplit(s, Time::FrameCount());
    return;
  }
  std::vector<Entry> due = std::move(s.endDue);
  due.clear();
  due.swap(s.endOfFrame);
  s.inPhase = true;
  s.phaseFrame = Time::FrameCount();
  NoteNextFrameSplit(s, s.phaseFrame);
  for (const Entry& e : due) ResumeEntry(s, e);
  s.inPhase = false;
  due.clear();
  s.endDue = std::move(due);
}

void RoutineScheduler::Clear() {
  // Waits are forgotten; records of routines still alive stay valid.
  Scheduler& s = S();
  s.nextFrame.clear();
  s.nextFrameNewest = -1;
  s.nextFrameSplit = 0;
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
