#include "engine/tween/Tween.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace detail {

struct SequenceItem {
  std::shared_ptr<TweenCore> tween;  // null for a call
  std::function<void()> call;
  double start = 0;
};

struct TweenCore {
  // What a frame step reads comes first, then the room its channel mostly
  // lives in, so a pass over many tweens touches few cache lines per tween.
  // The marks that keep a tween off the common step, side by side, so that
  // a pass tests them all in one read (PlainMarks).
  struct Marks {
    bool started = false;
    bool killed = false;
    bool paused = false;
    // Created inside a frame, and that frame has not been seen over since (a
    // pass that sees a later frame clears it).
    bool createdInFrame = false;
    bool isSequence = false;
    bool killRequested = false;
    bool targetLost = false;
    bool completed = false;
  } m;
  bool moving = false;  // inside its own frame step, completion or kill
  bool completeRequested = false;
  bool unscaled = false;
  bool speedBased = false;
  bool bound = false;
  // A paused tween is kept out of the frame's list (Runner::parked) until it
  // resumes: `parking` marks one seen paused by a pass, moved out as the pass
  // ends; `parked` one in the parked list.
  bool parking = false;
  bool parked = false;
  bool channelInRoom = false;  // `channel` was built in `room`
  LoopMode mode = LoopMode::Restart;
  int cycles = 1;  // -1: forever
  int cycleOf = 0;  // see cycleOfTime
  // `onFrame` was ever set, so a step without one need not look at it.
  bool onFrameSet = false;
  EaseFunction ease = EaseFunctionOf(kDefaultEase);  // the curve, chosen once
  // What moves: a channel, the items of a sequence, or nothing (a timed call).
  TweenChannel* channel = nullptr;
  double duration = 0;  // one cycle (a speed before a speed-based tween starts)
  double delayLeft = 0;
  double elapsed = 0;
  // The cycle `elapsed` lies in, as last worked out for that time and
  // duration, so a step does not divide for it again.
  double cycleOfTime = -1;
  double cycleOfDuration = 0;
  TweenCore* parent = nullptr;  // the sequence that drives this tween
  struct Extras;
  std::unique_ptr<Extras> extras;  // see Extras below
  // The bound object's life: the object marks it gone as it is destroyed,
  // so a step checks its target without reading the object.
  LifeWatch target;
  ChannelRoom room;
  int64_t createdFrame = 0;
  std::function<void()> onFrame;
  std::unique_ptr<TweenChannel> ownedChannel;  // a channel too big for the room
  int cyclesDone = 0;
  uint64_t order = 0;  // creation order: both lists are sorted by it
  // The callbacks set (one bit each, kOnFrame...) since the one of that bit
  // last started running, so that a running callback goes back to its place
  // only when it was not replaced meanwhile.
  std::uint8_t callbacksSet = 0;

  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  ~TweenCore() {
    if (channelInRoom) channel->~TweenChannel();
  }

  double lastPlacedStart = 0;
  double placedEnd = 0;
  double delay = 0;
  double sequencePrev = -1;  // sequence time last reached in this cycle; -1: before its start
  // What most tweens never have (`extras`), made when first set, so that the
  // tweens of a frame take less memory.
  struct Extras {
    std::function<void()> action;  // a timed call's work, run as it completes
    std::vector<SequenceItem> items;
    std::string id;
    std::function<void()> onDone, onCycle, onKilled;
    // A sequence's bound tweens, itself and all below it, as of edit
    // `boundEdit` of any tree (TreeEdits), so that checking its targets
    // walks no items.
    std::vector<const TweenCore*> bound;
    uint64_t boundEdit = 0;
  };
  Extras& More() {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
  }
};

namespace {

struct Runner {
  std::vector<std::shared_ptr<TweenCore>> active;
  // Paused top-level tweens, in creation order; a resumed one goes back to
  // its place in `active`, so the order of steps is the one of a single list.
  std::vector<std::shared_ptr<TweenCore>> parked;
  bool parkedStale = false;  // a parked tween may have been killed or placed
  uint64_t lastOrder = 0;
  // The pass's place in `active` while advancing: the tween being stepped and
  // the end of what the pass visits.
  size_t passIndex = 0;
  size_t passEnd = 0;
  // A reset from inside the tween pass leaves the tweens here until the pass
  // is over, so the one being stepped stays valid.
  std::vector<std::shared_ptr<TweenCore>> retired;
  bool advancing = false;
  bool stepRegistered = false;
  bool resetHooked = false;
  bool warnedNested = false;
};

[[gnu::noinline]] Runner& Hooked(Runner& runner);

// The frame step and the reset hook are added on first use (and the hook
// again after each reset); every later call only reads the two flags.
inline Runner& R() {
  static Runner runner;
  if (runner.stepRegistered && runner.resetHooked) [[likely]]
    return runner;
  return Hooked(runner);
}

Runner& Hooked(Runner& runner) {
  if (!runner.stepRegistered) {
    runner.stepRegistered = true;
    World::AddAfterUpdateStep(&Tweens::Advance);
  }
  if (!runner.resetHooked) {
    runner.resetHooked = true;
    World::AddResetHook([] {
      Runner& r = R();
      for (auto& c : r.active) c->m.killed = true;
      for (auto& c : r.parked) c->m.killed = true;
      if (r.advancing) r.retired.insert(r.retired.end(), r.active.begin(), r.active.end());
      r.active.clear();
      r.parked.clear();
      r.parkedStale = false;
      r.resetHooked = false;
    });
  }
  return runner;
}

constexpr double kForever = std::numeric_limits<double>::infinity();

// Always empty: Fire never runs (and so never touches) an empty slot.
std::function<void()>& NoCall() {
  static std::function<void()> none;
  return none;
}
std::function<void()>& ActionOf(TweenCore& c) { return c.extras ? c.extras->action : NoCall(); }
std::function<void()>& OnDoneOf(TweenCore& c) { return c.extras ? c.extras->onDone : NoCall(); }
std::function<void()>& OnCycleOf(TweenCore& c) { return c.extras ? c.extras->onCycle : NoCall(); }
std::function<void()>& OnKilledOf(TweenCore& c) { return c.extras ? c.extras->onKilled : NoCall(); }
const std::string& IdOf(const TweenCore& c) {
  static const std::string none;
  return c.extras ? c.extras->id : none;
}
// The settable callbacks, as bits of TweenCore::callbacksSet.
constexpr std::uint8_t kOnFrame = 1, kOnDone = 2, kOnCycle = 4, kOnKilled = 8;

bool HasItems(const TweenCore& c) { return c.extras && !c.extras->items.empty(); }
constexpr int kMaxCyclesPerStep = 1000;

double Total(const TweenCore& c) {
  if (c.duration <= 0) return 0;
  return c.cycles < 0 ? kForever : c.cycles * c.duration;
}

TweenCore* Root(TweenCore* c) {
  while (c->parent) c = c->parent;
  return c;
}

// Counts every change that may alter which tweens of a tree are bound: a
// tween placed in a sequence, a target bound.
uint64_t& TreeEdits() {
  static uint64_t edits = 1;
  return edits;
}

void CollectBound(const TweenCore& c, std::vector<const TweenCore*>& out) {
  if (c.bound) out.push_back(&c);
  if (c.extras)
    for (const auto& item : c.extras->items)
      if (item.tween) CollectBound(*item.tween, out);
}

// Whether the target of every bound tween of the tree under `c` lives.
bool TargetsAlive(const TweenCore& c) {
  if (!HasItems(c)) return !(c.bound && c.target.Gone());
  TweenCore::Extras& x = *c.extras;
  if (x.boundEdit != TreeEdits()) {
    x.bound.clear();
    CollectBound(c, x.bound);
    x.boundEdit = TreeEdits();
  }
  for (const TweenCore* t : x.bound)
    if (t->target.Gone()) return false;
  return true;
}

// Whether the tree `c` belongs to may go on moving and calling back.
[[gnu::noinline]] bool TreeMayGoOn(TweenCore* c) {
  TweenCore* root = Root(c);
  if (root->m.killed || root->m.targetLost) return false;
  if (root->m.killRequested && !root->completeRequested) return false;
  if (!TargetsAlive(*root)) {
    root->m.targetLost = true;
    return false;
  }
  return true;
}

// The common case, a tween of its own with at most its target to look up,
// inline in every step.
[[gnu::always_inline]] inline bool MayGoOn(TweenCore* c) {
  if (!c->parent && !HasItems(*c)) [[likely]] {
    if (c->m.killed || c->m.targetLost || (c->m.killRequested && !c->completeRequested)) return false;
    if (c->bound && c->target.Gone()) {
      c->m.targetLost = true;
      return false;
    }
    return true;
  }
  return TreeMayGoOn(c);
}

// Runs the callback in `slot` of `c` (`bit`: which of its settable
// callbacks, 0 for one that cannot be set again); false when the tween must
// stop afterwards. The callback is moved out while it runs (no copy per call)
// and moved back unless its place was set meanwhile.
bool FireSet(std::function<void()>& slot, TweenCore* c, std::uint8_t bit) {
  std::function<void()> running = std::move(slot);
  slot = nullptr;
  c->callbacksSet = static_cast<std::uint8_t>(c->callbacksSet & ~bit);
  try {
    running();
  } catch (const std::exception& ex) {
    Debug::LogException(ex, "tween callback");
  } catch (...) {
    Debug::LogError("unknown exception in a tween callback");
  }
  if (!(c->callbacksSet & bit)) slot = std::move(running);
  return MayGoOn(c);
}

inline bool Fire(std::function<void()>& slot, TweenCore* c, std::uint8_t bit = 0) {
  if (!slot) return true;  // nothing ran, so nothing changed
  return FireSet(slot, c, bit);
}

[[gnu::always_inline]] inline bool FireOnFrame(TweenCore* c) {
  return !c->onFrameSet || Fire(c->onFrame, c, kOnFrame);
}

void Start(TweenCore* c) {
  if (c->m.started) return;
  c->m.started = true;
  if (c->m.isSequence) {
    std::stable_sort(c->More().items.begin(), c->More().items.end(),
                     [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
    c->duration = c->placedEnd;
    return;
  }
  if (!c->channel) return;
  try {
    c->channel->Begin();
  } catch (const std::exception& ex) {
    Debug::LogException(ex, "tween start");
  }
  if (c->speedBased) {
    const double speed = c->duration;
    const double distance = c->channel->Distance();
    c->duration = distance >= 0 && speed > 0 ? distance / speed : (distance < 0 ? speed : 0);
  }
}

bool Seek(TweenCore* c, double t);
bool ApplyAt(TweenCore* c, int cycle, double progress);

bool SequenceSeek(TweenCore* c, double s) {
  s = std::clamp(s, 0.0, std::max(c->duration, 0.0));
  const double prev = c->sequencePrev;
  std::vector<SequenceItem>& items = c->More().items;
  if (s >= prev) {
    for (size_t i = 0; i < items.size(); ++i) {
      SequenceItem& item = items[i];
      if (!item.tween) {
        if (prev < item.start && item.start <= s && !Fire(item.call, c)) return false;
        continue;
      }
      TweenCore* child = item.tween.get();
      const double local = s - item.start;
      if (local < 0) continue;
      const double childTotal = Total(*child);
      const double at = std::min(local, childTotal);
      if (child->m.started && child->elapsed == at && (child->m.completed || at < childTotal)) continue;
      if (!Seek(child, at)) return false;
    }
  } else {
    for (size_t i = items.size(); i-- > 0;) {
      SequenceItem& item = items[i];
      if (!item.tween || !item.tween->m.started) continue;
      TweenCore* child = item.tween.get();
      const double total = Total(*child);
      if (total <= 0) {  // an instant tween: back to its start once the time is before it
        if (s < item.start && child->m.completed) {
          if (!ApplyAt(child, 0, 0.0)) return false;
          child->m.completed = false;
        }
        continue;
      }
      const double at = std::clamp(s - item.start, 0.0, total);
      if (child->elapsed != at && !Seek(child, at)) return false;
    }
  }
  c->sequencePrev = s;
  return true;
}

// Writes the state at `progress` (0..1) of cycle `cycle`.
bool ApplyAt(TweenCore* c, int cycle, double progress) {
  double p = progress;
  if (c->mode == LoopMode::PingPong && (cycle % 2) == 1) p = 1 - p;
  const float eased = c->ease(static_cast<float>(p));
  if (c->channel) {
    // A tween on its own was checked just before (by its step or the last
    // write); one inside a sequence may follow a call that destroyed its target.
    if (c->parent && !MayGoOn(c)) return false;
    try {
      c->channel->Apply(eased, c->mode == LoopMode::Incremental ? cycle : 0);
    } catch (const std::exception& ex) {
      Debug::LogException(ex, "tween setter");
    }
    return MayGoOn(c);
  }
  if (c->m.isSequence) return SequenceSeek(c, eased * c->duration);
  return true;
}

int CycleOf(const TweenCore& c, double t) { return c.duration > 0 ? static_cast<int>(std::floor(t / c.duration)) : 0; }

bool Complete(TweenCore* c) {
  c->m.completed = true;
  if (ActionOf(*c) && !Fire(ActionOf(*c), c)) return false;
  return Fire(OnDoneOf(*c), c, kOnDone);
}

// Moves `c` to time `t` (0 .. its total), firing what it crosses on the way
// forward. False when the tween must stop.
bool Seek(TweenCore* c, double t) {
  if (!c->m.started) {
    if (!MayGoOn(c)) return false;
    Start(c);
    if (!MayGoOn(c)) return false;
  }
  const double d = c->duration;
  if (d <= 0) {
    if (c->m.completed) return true;
    if (!ApplyAt(c, 0, 1.0)) return false;
    c->elapsed = 0;
    c->cyclesDone = 1;
    if (!Fire(OnCycleOf(*c), c, kOnCycle) || !FireOnFrame(c)) return false;
    return Complete(c);
  }
  const double total = Total(*c);
  t = std::clamp(t, 0.0, total);
  if (t < c->elapsed) {  // a rewind inside a sequence: no callbacks but the frame's
    const int cycle = CycleOf(*c, t);
    if (!ApplyAt(c, cycle, (t - cycle * d) / d)) return false;
    c->elapsed = t;
    c->m.completed = false;
    return FireOnFrame(c);
  }
  int from = c->cycleOfTime == c->elapsed && c->cycleOfDuration == d ? c->cycleOf : CycleOf(*c, c->elapsed);
  const int to = t >= total ? c->cycles : CycleOf(*c, t);
  if (to - from > kMaxCyclesPerStep) from = to - kMaxCyclesPerStep;  // an endless tween far behind
  for (int k = from; k < to; ++k) {
    if (!ApplyAt(c, k, 1.0)) return false;
    c->elapsed = (k + 1) * d;
    c->cyclesDone = k + 1;
    if (!Fire(OnCycleOf(*c), c, kOnCycle)) return false;
    const bool another = c->cycles < 0 || k + 1 < c->cycles;
    if (another && c->m.isSequence) {
      if (c->mode != LoopMode::PingPong) {
        if (!SequenceSeek(c, 0)) return false;  // rewinds every item, last first
        c->sequencePrev = -1;
      } else if ((k + 1) % 2 == 0) {
        c->sequencePrev = -1;  // back at the start: its calls fire again on the way forth
      }
    }
  }
  // Landing exactly on a cycle's end shows that end; the next cycle starts
  // with the next step.
  if (t < total && !(to > from && t == to * d)) {
    const int cycle = to;  // CycleOf(t), as t is short of the end
    if (!ApplyAt(c, cycle, (t - cycle * d) / d)) return false;
  }
  c->elapsed = t;
  if (t < total) {
    c->cycleOfTime = t;
    c->cycleOfDuration = d;
    c->cycleOf = to;
  }
  if (!FireOnFrame(c)) return false;
  if (t >= total && !c->m.completed) return Complete(c);
  return true;
}

void Remove(TweenCore* c) {
  if (c->m.killed) return;
  c->m.killed = true;
  if (!c->m.targetLost && OnKilledOf(*c)) {
    auto copy = OnKilledOf(*c);
    try {
      copy();
    } catch (const std::exception& ex) {
      Debug::LogException(ex, "tween kill callback");
    }
  }
}

// Jumps to the end (an endless tween to the end of its current cycle).
void CompleteNow(TweenCore* c) {
  c->moving = true;
  c->delayLeft = 0;
  if (MayGoOn(c)) {
    if (!c->m.started) Start(c);
    if (c->cycles < 0) c->cycles = CycleOf(*c, c->elapsed) + 1;
    if (!c->m.completed) Seek(c, Total(*c));
  }
  c->moving = false;
}

// Ends a top-level tween's frame step: carries out kills asked for meanwhile.
void Settle(TweenCore* c) {
  c->moving = false;
  if (c->m.targetLost) {
    c->m.killed = true;
    return;
  }
  if (c->m.killRequested && c->completeRequested && !c->m.completed) CompleteNow(c);
  if (c->m.targetLost) {
    c->m.killed = true;
    return;
  }
  if (c->m.completed || c->m.killRequested) Remove(c);
}

// A tween started, with none of its other marks set (not killed, paused, new
// in this frame, a sequence, asked to stop, without its target or completed):
// one test for what a step otherwise tests mark by mark.
[[gnu::always_inline]] inline bool PlainMarks(const TweenCore& c) {
  static_assert(sizeof(TweenCore::Marks) == sizeof(std::uint64_t));
  constexpr std::uint64_t kPlain = std::bit_cast<std::uint64_t>(TweenCore::Marks{.started = true});
  return std::bit_cast<std::uint64_t>(c.m) == kPlain;
}

// Settle, its common case (nothing to carry out) inline.
inline void SettleStep(TweenCore* c) {
  c->moving = false;
  // Any mark but `started` (always set here): Settle does nothing unless
  // one of its own is among them.
  if (!PlainMarks(*c)) [[unlikely]]
    Settle(c);
}

constexpr double kQuickEdge = 1 - 1e-9;
constexpr int kQuickCycles = 1 << 20;  // beyond, t / d may round by more than the edge

// The step nearly every frame of nearly every tween takes: a tween of its own,
// started, with a value to move (or a timed call waiting), going on inside the
// cycle it is in. It does what Seek does for such a step, without working out
// the cycle again. False when the step needs the full path (a sequence, a
// delay, a cycle's end, a kill asked for, a lost target), before anything was
// done.
// `plain`: PlainMarks holds, so the marks need no test one by one.
[[gnu::always_inline]] inline bool QuickStep(TweenCore* c, double dt, bool plain) {
  if (!plain && (!c->m.started || c->m.isSequence || c->m.killRequested || c->m.targetLost)) return false;
  if (c->delayLeft > 0 || !(dt >= 0)) return false;
  const double d = c->duration;
  if (!(d > 0) || c->cycleOfTime != c->elapsed || c->cycleOfDuration != d) return false;
  const double t = c->elapsed + dt;
  const int cycle = c->cycleOf;
  if (c->cycles >= 0 && !(t < c->cycles * d)) return false;
  double p = (t - cycle * d) / d;
  // Close to the cycle's end the full path decides (by t / d, as it always
  // has) whether the end was reached; this far from it the answer is "no".
  if (!(p < kQuickEdge) || cycle > kQuickCycles) return false;
  if (c->bound && c->target.Gone()) return false;
  c->moving = true;
  if (!c->channel) {  // a timed call before its time: nothing to write, as in Seek
    c->elapsed = t;
    c->cycleOfTime = t;
    FireOnFrame(c);
    SettleStep(c);
    return true;
  }
  if (c->mode == LoopMode::PingPong && (cycle & 1) != 0) p = 1 - p;  // cycles count from 0 up
  const float eased = c->ease(static_cast<float>(p));
  TweenChannel* channel = c->channel;
  try {
    channel->Apply(eased, c->mode == LoopMode::Incremental ? cycle : 0);
  } catch (const std::exception& ex) {
    Debug::LogException(ex, "tween setter");
  }
  // Checked just before the write; a bare write changes nothing checked.
  if (channel->writesOnly || MayGoOn(c)) {
    c->elapsed = t;
    c->cycleOfTime = t;
    FireOnFrame(c);
  }
  SettleStep(c);
  return true;
}

void StepTop(TweenCore* c, double dt) {
  if (c->m.killed || c->m.paused) return;
  if (!MayGoOn(c)) {
    c->m.killed = true;
    return;
  }
  c->moving = true;
  if (c->delayLeft > 0) {
    c->delayLeft -= dt;
    if (c->delayLeft > 0) {
      c->moving = false;
      return;
    }
    dt = -c->delayLeft;
    c->delayLeft = 0;
  }
  Seek(c, c->elapsed + dt);
  Settle(c);
}

TweenCore* Editable(const std::weak_ptr<TweenCore>& weak) {
  auto c = weak.lock();
  return c && !c->m.killed ? c.get() : nullptr;
}

void Schedule(const std::shared_ptr<TweenCore>& c) {
  c->createdFrame = Time::FrameCount();
  c->m.createdInFrame = World::InFrame();
  Runner& r = R();
  c->order = ++r.lastOrder;
  r.active.push_back(c);
}

std::shared_ptr<TweenCore> NewCore() {
  auto c = std::make_shared<TweenCore>();
  Schedule(c);
  return c;
}

// The rest of a new tween of a channel.
void SetUp(TweenCore* c, Object* target, float seconds) {
  c->duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  if (target) {
    c->bound = true;
    c->target.Watch(target);
  }
}

bool EarlierThan(const std::shared_ptr<TweenCore>& a, uint64_t order) { return a->order < order; }

// Moves a parked tween back to its place in the frame's list. Inside a pass,
// one placed before the tween being stepped waits for the next frame, one
// after it is stepped in this pass, as in a single list.
void Unpark(TweenCore* c) {
  Runner& r = R();
  auto from = std::lower_bound(r.parked.begin(), r.parked.end(), c->order, EarlierThan);
  if (from == r.parked.end() || from->get() != c) return;
  std::shared_ptr<TweenCore> keep = std::move(*from);
  r.parked.erase(from);
  c->parked = false;
  auto to = std::lower_bound(r.active.begin(), r.active.end(), c->order, EarlierThan);
  const size_t at = static_cast<size_t>(to - r.active.begin());
  r.active.insert(to, std::move(keep));
  if (r.advancing) {
    if (at <= r.passIndex) ++r.passIndex;
    ++r.passEnd;
  }
}

void SetPaused(TweenCore* c, bool paused) {
  c->m.paused = paused;
  if (!paused && c->parked) Unpark(c);
}

// Every tween of both lists, in creation order.
std::vector<std::shared_ptr<TweenCore>> AllInOrder() {
  Runner& r = R();
  if (r.parked.empty()) return r.active;
  std::vector<std::shared_ptr<TweenCore>> all;
  all.reserve(r.active.size() + r.parked.size());
  std::merge(r.active.begin(), r.active.end(), r.parked.begin(), r.parked.end(), std::back_inserter(all),
             [](const std::shared_ptr<TweenCore>& a, const std::shared_ptr<TweenCore>& b) { return a->order < b->order; });
  return all;
}

bool IsTopLevel(const TweenCore& c) { return !c.m.killed && !c.parent; }

template <class Match, class Act>
int ForEachTop(Match match, Act act) {
  auto snapshot = AllInOrder();  // acts may add or kill tweens
  int n = 0;
  for (auto& c : snapshot)
    if (IsTopLevel(*c) && match(*c)) {
      act(c);
      ++n;
    }
  return n;
}

void KillCore(const std::shared_ptr<TweenCore>& keep, bool complete) {
  TweenCore* c = keep.get();
  if (c->m.killed) return;
  if (c->parked) R().parkedStale = true;
  if (c->parent) {
    if (!R().warnedNested) {
      R().warnedNested = true;
      Debug::LogWarning("a tween inside a sequence is controlled through its sequence");
    }
    return;
  }
  if (c->moving) {  // inside its own step: carried out when the step ends
    c->m.killRequested = true;
    c->completeRequested = c->completeRequested || complete;
    return;
  }
  if (!MayGoOn(c)) {
    c->m.killed = true;
    return;
  }
  if (complete && !c->m.completed) CompleteNow(c);
  if (c->m.targetLost) {
    c->m.killed = true;
    return;
  }
  Remove(c);
}

}  // namespace

Tween MakeTween(Object* target, std::unique_ptr<TweenChannel> channel, float seconds) {
  auto c = NewCore();
  c->ownedChannel = std::move(channel);
  c->channel = c->ownedChannel.get();
  SetUp(c.get(), target, seconds);
  return Tween(std::move(c));
}

std::shared_ptr<TweenCore> NewUnscheduled() { return std::make_shared<TweenCore>(); }

void* RoomOf(TweenCore& core) { return core.room.bytes; }

Tween ScheduleWithRoomChannel(std::shared_ptr<TweenCore> core, Object* target, TweenChannel* channel, float seconds) {
  core->channel = channel;
  core->channelInRoom = true;
  Schedule(core);
  SetUp(core.get(), target, seconds);
  return Tween(std::move(core));
}

}  // namespace detail

using detail::TweenCore;

Tween::Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

Tween& Tween::Curve(Ease ease) {
  if (auto* c = detail::Editable(core_)) c->ease = EaseFunctionOf(ease);
  return *this;
}
Tween& Tween::After(float seconds) {
  if (auto* c = detail::Editable(core_); c && !c->m.started && !c->parent) {
    c->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    c->delayLeft = c->delay;
  }
  return *this;
}
Tween& Tween::Repeat(int cycles, LoopMode mode) {
  if (auto* c = detail::Editable(core_); c && !c->parent) {
    c->cycles = cycles < 0 ? -1 : std::max(cycles, 1);
    c->mode = mode;
  }
  return *this;
}
Tween& Tween::RealTime(bool unscaled) {
  if (auto* c = detail::Editable(core_)) c->unscaled = unscaled;
  return *this;
}
Tween& Tween::BySpeed() {
  if (auto* c = detail::Editable(core_); c && !c->m.started && !c->m.isSequence && !c->parent) c->speedBased = true;
  return *this;
}
Tween& Tween::Tag(std::string id) {
  if (auto* c = detail::Editable(core_)) c->More().id = std::move(id);
  return *this;
}
Tween& Tween::BindTo(Object* target) {
  if (auto* c = detail::Editable(core_)) {
    c->bound = target != nullptr;
    c->target.Watch(target);
    ++detail::TreeEdits();
  }
  return *this;
}
Tween& Tween::WhenDone(std::function<void()> callback) {
  if (auto* c = detail::Editable(core_)) {
    c->More().onDone = std::move(callback);
    c->callbacksSet = static_cast<std::uint8_t>(c->callbacksSet | detail::kOnDone);
  }
  return *this;
}
Tween& Tween::EachCycle(std::function<void()> callback) {
  if (auto* c = detail::Editable(core_)) {
    c->More().onCycle = std::move(callback);
    c->callbacksSet = static_cast<std::uint8_t>(c->callbacksSet | detail::kOnCycle);
  }
  return *this;
}
Tween& Tween::EachFrame(std::function<void()> callback) {
  if (auto* c = detail::Editable(core_)) {
    c->onFrame = std::move(callback);
    c->onFrameSet = c->onFrameSet || static_cast<bool>(c->onFrame);
    c->callbacksSet = static_cast<std::uint8_t>(c->callbacksSet | detail::kOnFrame);
  }
  return *this;
}
Tween& Tween::WhenKilled(std::function<void()> callback) {
  if (auto* c = detail::Editable(core_)) {
    c->More().onKilled = std::move(callback);
    c->callbacksSet = static_cast<std::uint8_t>(c->callbacksSet | detail::kOnKilled);
  }
  return *this;
}

void Tween::Pause() {
  if (auto* c = detail::Editable(core_)) detail::SetPaused(c, true);
}
void Tween::Resume() {
  if (auto* c = detail::Editable(core_)) detail::SetPaused(c, false);
}
void Tween::Kill(bool complete) {
  if (auto c = core_.lock()) detail::KillCore(c, complete);
}

bool Tween::Alive() const {
  auto c = core_.lock();
  return c && !c->m.killed && !detail::Root(c.get())->m.killed;
}
bool Tween::Playing() const {
  auto c = core_.lock();
  return Alive() && !c->m.paused && !detail::Root(c.get())->m.paused;
}
float Tween::Elapsed() const {
  auto c = core_.lock();
  return c ? static_cast<float>(c->elapsed) : 0.f;
}
float Tween::CycleSeconds() const {
  auto c = core_.lock();
  if (!c || (c->speedBased && !c->m.started)) return 0;
  return static_cast<float>(c->m.isSequence && !c->m.started ? c->placedEnd : c->duration);
}
int Tween::CompletedCycles() const {
  auto c = core_.lock();
  return c ? c->cyclesDone : 0;
}

// ---- sequences ----

Sequence Sequence::Create() {
  auto c = detail::NewCore();
  c->m.isSequence = true;
  c->ease = EaseFunctionOf(Ease::Linear);
  Sequence s;
  static_cast<Tween&>(s) = Tween(c);
  return s;
}

namespace {
// Checks that `tween` can be placed in `seq`; returns its core.
TweenCore* Placeable(TweenCore* seq, const Tween& tween) {
  auto child = tween.Core();
  if (!seq || seq->m.started) {
    Debug::LogWarning("a sequence can only be composed before it starts");
    return nullptr;
  }
  if (!child || child->m.killed || child->m.started || child->parent || child.get() == seq) {
    Debug::LogWarning("a tween placed in a sequence must be new and not placed elsewhere");
    return nullptr;
  }
  if (child->cycles < 0) {
    Debug::LogWarning("an endless tween inside a sequence runs one cycle");
    child->cycles = 1;
  }
  if (child->speedBased) {
    Debug::LogWarning("a speed-based tween inside a sequence takes its speed as seconds");
    child->speedBased = false;
  }
  return child.get();
}

void Place(TweenCore* seq, const Tween& tween, double start) {
  TweenCore* child = Placeable(seq, tween);
  if (!child) return;
  start += child->delay;
  child->delay = child->delayLeft = 0;
  child->parent = seq;
  ++detail::TreeEdits();
  if (child->parked) detail::R().parkedStale = true;
  seq->More().items.push_back({tween.Core(), {}, start});
  seq->lastPlacedStart = start;
  seq->placedEnd = std::max(seq->placedEnd, start + detail::Total(*child));
}
}  // namespace

Sequence& Sequence::Then(Tween tween) {
  if (auto c = Core()) Place(c.get(), tween, c->placedEnd);
  return *this;
}
Sequence& Sequence::With(Tween tween) {
  if (auto c = Core()) Place(c.get(), tween, c->lastPlacedStart);
  return *this;
}
Sequence& Sequence::At(float seconds, Tween tween) {
  if (auto c = Core()) Place(c.get(), tween, std::max(0.f, seconds));
  return *this;
}
Sequence& Sequence::Wait(float seconds) {
  if (auto c = Core(); c && !c->m.started && seconds > 0) c->placedEnd += seconds;
  return *this;
}
Sequence& Sequence::ThenCall(std::function<void()> callback) {
  if (auto c = Core()) CallAt(static_cast<float>(c->placedEnd), std::move(callback));
  return *this;
}
Sequence& Sequence::CallAt(float seconds, std::function<void()> callback) {
  auto c = Core();
  if (!c || c->m.started) {
    Debug::LogWarning("a sequence can only be composed before it starts");
    return *this;
  }
  const double at = std::max(0.f, seconds);
  c->More().items.push_back({nullptr, std::move(callback), at});
  c->placedEnd = std::max(c->placedEnd, at);
  return *this;
}

Tween CallAfter(float seconds, std::function<void()> callback, bool unscaled) {
  auto c = detail::NewCore();
  c->duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  c->More().action = std::move(callback);
  c->unscaled = unscaled;
  return Tween(std::move(c));
}

// ---- the group ----

int Tweens::KillFor(const Object* target, bool complete) {
  if (!target) return 0;
  return detail::ForEachTop([&](const TweenCore& c) { return c.bound && c.target.Get() == target; },
                            [&](const std::shared_ptr<TweenCore>& c) { detail::KillCore(c, complete); });
}
int Tweens::KillById(std::string_view id, bool complete) {
  return detail::ForEachTop([&](const TweenCore& c) { return detail::IdOf(c) == id; },
                            [&](const std::shared_ptr<TweenCore>& c) { detail::KillCore(c, complete); });
}
int Tweens::KillAll(bool complete) {
  return detail::ForEachTop([](const TweenCore&) { return true; },
                            [&](const std::shared_ptr<TweenCore>& c) { detail::KillCore(c, complete); });
}
int Tweens::PauseFor(const Object* target) {
  if (!target) return 0;
  return detail::ForEachTop([&](const TweenCore& c) { return c.bound && c.target.Get() == target; },
                            [](const std::shared_ptr<TweenCore>& c) { detail::SetPaused(c.get(), true); });
}
int Tweens::ResumeFor(const Object* target) {
  if (!target) return 0;
  return detail::ForEachTop([&](const TweenCore& c) { return c.bound && c.target.Get() == target; },
                            [](const std::shared_ptr<TweenCore>& c) { detail::SetPaused(c.get(), false); });
}
int Tweens::PauseById(std::string_view id) {
  return detail::ForEachTop([&](const TweenCore& c) { return detail::IdOf(c) == id; },
                            [](const std::shared_ptr<TweenCore>& c) { detail::SetPaused(c.get(), true); });
}
int Tweens::ResumeById(std::string_view id) {
  return detail::ForEachTop([&](const TweenCore& c) { return detail::IdOf(c) == id; },
                            [](const std::shared_ptr<TweenCore>& c) { detail::SetPaused(c.get(), false); });
}
bool Tweens::AnyFor(const Object* target) {
  if (!target) return false;
  for (const auto* list : {&detail::R().active, &detail::R().parked})
    for (auto& c : *list)
      if (detail::IsTopLevel(*c) && c->bound && c->target.Get() == target) return true;
  return false;
}
int Tweens::ActiveCount() {
  int n = 0;
  for (const auto* list : {&detail::R().active, &detail::R().parked})
    for (auto& c : *list) n += detail::IsTopLevel(*c) && detail::TargetsAlive(*c);
  return n;
}

namespace detail {
namespace {
// A hint to fetch the cache line at `address`: nothing reads through it, and
// it never faults.
inline void Prefetch(std::uintptr_t address) {
#if defined(__x86_64__) || defined(__i386__)
  // GCC drops __builtin_prefetch from the pass's loop; the instruction stays.
  asm volatile("prefetcht0 %0" : : "m"(*reinterpret_cast<const char*>(address)));
#else
  __builtin_prefetch(reinterpret_cast<const void*>(address));
#endif
}

// Asks for the memory of the tweens a few places ahead of `i` in the pass
// (their state, then the object each writes to), so that a step seldom
// waits for it.
inline void FetchAhead(const std::vector<std::shared_ptr<TweenCore>>& active, size_t i) {
  constexpr size_t kCoresAhead = 8, kTargetsAhead = 4;
  if (i + kCoresAhead < active.size()) {
    const auto core = reinterpret_cast<std::uintptr_t>(active[i + kCoresAhead].get());
    for (std::uintptr_t line = 0; line < 4; ++line) Prefetch(core + 64 * line);
  }
  if (i + kTargetsAhead < active.size()) {
    if (const Object* target = active[i + kTargetsAhead]->target.Get()) {
      const auto from = reinterpret_cast<std::uintptr_t>(target);
      for (std::uintptr_t line = 0; line < 4; ++line) Prefetch(from + 64 * line);
    }
  }
}
}  // namespace
}  // namespace detail

void Tweens::Advance() {
  detail::Runner& r = detail::R();
  auto& active = r.active;
  const int64_t frame = Time::FrameCount();
  const double scaled = Time::DeltaTime();
  const double unscaled = Time::UnscaledDeltaTime();
  bool ended = false;
  r.advancing = true;
  r.passEnd = active.size();
  // Callbacks may add tweens (which may move the list's storage) but only this
  // pass and a reset take tweens out, so a plain pointer to the one stepped
  // stays valid and no reference is counted per tween. A resumed tween coming
  // back into the list moves the pass's place (Unpark).
  for (r.passIndex = 0; r.passIndex < r.passEnd && r.passIndex < active.size(); ++r.passIndex) {
    detail::FetchAhead(active, r.passIndex);
    TweenCore* c = active[r.passIndex].get();
    const bool plain = detail::PlainMarks(*c) && !c->parent;
    if (!plain) [[unlikely]] {
      if (!detail::IsTopLevel(*c)) {
        ended = true;
        continue;
      }
      // Paused tweens can stay paused for long: parked as the pass ends.
      if (c->m.paused) {
        c->parking = true;
        ended = true;
        continue;
      }
      if (c->m.createdInFrame) {
        if (c->createdFrame == frame) continue;  // moves from the next frame on
        c->m.createdInFrame = false;  // frames only count up while it lives
      }
    }
    const double dt = c->unscaled ? unscaled : scaled;
    if (!detail::QuickStep(c, dt, plain)) detail::StepTop(c, dt);
    ended = ended || !detail::IsTopLevel(*c);
  }
  r.advancing = false;
  r.retired.clear();
  if (r.parkedStale) {
    r.parkedStale = false;
    std::erase_if(r.parked, [](const std::shared_ptr<TweenCore>& c) { return !detail::IsTopLevel(*c); });
  }
  if (ended)
    std::erase_if(active, [&r](const std::shared_ptr<TweenCore>& c) {
      if (!detail::IsTopLevel(*c)) return true;
      if (!c->parking) return false;
      c->parking = false;
      if (!c->m.paused) return false;  // resumed again in the same pass
      auto at = std::upper_bound(r.parked.begin(), r.parked.end(), c->order,
                                 [](uint64_t order, const std::shared_ptr<TweenCore>& p) { return order < p->order; });
      r.parked.insert(at, c);
      c->parked = true;
      return true;
    });
}

}  // namespace engine
