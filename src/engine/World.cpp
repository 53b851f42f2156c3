/*
 * Drives the frame loop and keeps the lists behind it in one shared state object. Enabling a
 * behaviour queues it for Start; once started it joins the update lists, and disabling it leaves a
 * null in its slot so that a pass in progress keeps its indexes. Step runs the passes, then the
 * queued destroys, and only then closes the holes. Destroying a game object disables its whole
 * subtree before the first destroy callback runs. Reset tears down through the same destroy path
 * before it clears the lists.
 */
#include "engine/World.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/FramePacer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Threads.h"
#include "engine/Time.h"
#include "engine/TreeChanges.h"

namespace engine {
namespace {

// The behaviour lists hold raw pointers, and a behaviour stores its own index in each, negative
// when absent. Entry and stored slot must change together, or Disable would null another
// behaviour's entry.
struct WorldState {
  std::vector<std::shared_ptr<GameObject>> roots;
  std::vector<Behaviour*> startList;   // nullptr marks a removed entry
  std::vector<Behaviour*> updateList;  // live and started; nullptr marks a removed entry
  // The behaviours of updateList whose class overrides Update (LateUpdate), in
  // the same order: the passes visit only these.
  std::vector<Behaviour*> updateCalls;
  std::vector<Behaviour*> lateCalls;
  bool updateHoles = false;
  std::vector<Ref<Object>> destroyQueue;
  std::vector<std::function<void()>> endOfFrame;
  std::vector<std::function<void()>> resetHooks;
  std::vector<std::pair<int, std::function<void()>>> lowMemory;
  int nextLowMemoryId = 0;
  std::vector<void (*)()> afterUpdateSteps;  // kept across Reset
  bool inFrame = false;
};

WorldState& W() {
  static WorldState w;
  return w;
}

// One failing callback does not end the pass around it: the exception is logged under `where` and
// the caller carries on.
template <class F>
void Guarded(F&& f, const char* where) {
  try {
    f();
  } catch (const std::exception& ex) {
    Debug::LogException(ex, where);
  } catch (...) {
    Debug::LogError(std::string("unknown exception in ") + where);
  }
}


void CollectSubtree(const std::shared_ptr<GameObject>& go, std::vector<std::shared_ptr<GameObject>>& out) {
  out.push_back(go);
  for (const auto& c : go->Children()) CollectSubtree(c, out);
}

// Walks started behaviours only, so one still waiting for Start gets no notice.
template <class F>
void ForEachLiveBehaviour(F&& f) {
  auto list = W().updateList;  // notices may change the list
  for (Behaviour* b : list)
    if (b && b->IsActiveAndEnabled()) f(b);
}

}  // namespace

std::vector<std::shared_ptr<GameObject>>& World::Roots() { return W().roots; }

namespace {

void AddAt(std::vector<Behaviour*>& list, int& slot, Behaviour* b) {
  slot = static_cast<int>(list.size());
  list.push_back(b);
}

// A negative slot means the behaviour is not in this list, as when its class has no LateUpdate, so
// Disable can call this for all three lists.
void RemoveAt(std::vector<Behaviour*>& list, int& slot) {
  if (slot < 0) return;
  list[slot] = nullptr;
  slot = -1;
}

// Slides live entries down in place, keeping their order, and rewrites their stored slots. For [A,
// null, C], A stays at 0, C moves from 2 to 1 and the size becomes 2. The passes walk by index, so
// compacting during one would make it skip entries.
template <class SlotOf>
void Compact(std::vector<Behaviour*>& list, SlotOf slotOf) {
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    slotOf(list[i]) = static_cast<int>(out);
    list[out++] = list[i];
  }
  list.resize(out);
}

}  // namespace

void World::AddToUpdate(Behaviour* b) {
  WorldState& w = W();
  AddAt(w.updateList, b->updateSlot_, b);
  if (b->frameHooks_ & detail::kUpdateHook) AddAt(w.updateCalls, b->updateCallSlot_, b);
  if (b->frameHooks_ & detail::kLateUpdateHook) AddAt(w.lateCalls, b->lateCallSlot_, b);
}

void World::RunStarts() {
  auto& list = W().startList;
  // Starts may create behaviours; those start in this same pass.
  for (size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (!b) continue;
    // Entry and slot are cleared before Start runs, so a Disable from inside it finds nothing to
    // remove here. started_ is set first too: a Start that throws is not run again.
    list[i] = nullptr;
    b->startSlot_ = -1;
    b->started_ = true;
    Guarded([b] { b->Start(); }, "Start");
    // A Start that disabled its behaviour leaves it out of the update lists. If it also re-enabled
    // it, Enable has already added it, and the slot test prevents a second entry.
    if (b->live_ && b->updateSlot_ < 0) AddToUpdate(b);
  }
  list.clear();
}

void World::CompactUpdateList() {
  WorldState& w = W();
  Compact(w.updateList, [](Behaviour* b) -> int& { return b->updateSlot_; });
  Compact(w.updateCalls, [](Behaviour* b) -> int& { return b->updateCallSlot_; });
  Compact(w.lateCalls, [](Behaviour* b) -> int& { return b->lateCallSlot_; });
  w.updateHoles = false;
}

void World::ProcessDestroys() {
  auto& queue = W().destroyQueue;
  // OnDestroy may destroy more; keep going until the queue is empty.
  while (!queue.empty()) {
    // Taking the batch out lets callbacks append to the queue while this one is walked; the outer
    // loop then picks up the additions.
    auto batch = std::move(queue);
    queue.clear();
    for (auto& ref : batch)
      if (Object* o = ref.Get()) DestroyNow(o);
  }
}


void World::Enable(Behaviour* b) {
  if (b->live_ || b->IsDestroyed()) return;
  b->live_ = true;
  detail::MarkTreeChangedWith(false);  // the raycast does not read whether a behaviour is live
  Guarded([b] { b->OnEnable(); }, "OnEnable");
  if (!b->live_) return;  // disabled again by its own OnEnable
  if (!b->started_) {
    // OnEnable may have switched the behaviour off and on again, in which case the nested Enable
    // has queued it already.
    if (b->startSlot_ < 0) {
      b->startSlot_ = static_cast<int>(W().startList.size());
      W().startList.push_back(b);
    }
  } else if (b->updateSlot_ < 0) {
    AddToUpdate(b);
  }
}

void World::Disable(Behaviour* b) {
  if (!b->live_) return;
  b->live_ = false;
  detail::MarkTreeChangedWith(false);  // the raycast does not read whether a behaviour is live
  WorldState& w = W();
  // Nulling instead of erasing keeps the other stored slots valid. Holes in startList need no
  // flag, since RunStarts empties that list.
  if (b->startSlot_ >= 0) {
    w.startList[b->startSlot_] = nullptr;
    b->startSlot_ = -1;
  }
  if (b->updateSlot_ >= 0) {
    RemoveAt(w.updateList, b->updateSlot_);
    RemoveAt(w.updateCalls, b->updateCallSlot_);
    RemoveAt(w.lateCalls, b->lateCallSlot_);
    w.updateHoles = true;
  }
  // Routines end when their host's object is deactivated or destroyed; a
  // behaviour that is merely disabled keeps them.
  if (!b->gameObject()->ActiveInHierarchy() || b->IsDestroyPending() || b->gameObject()->IsDestroyPending())
    b->StopAllRoutines();
  Guarded([b] { b->OnDisable(); }, "OnDisable");
}

// The pending flag keeps an object from being queued twice; it stays in place until the queue is
// drained.
void World::ScheduleDestroy(Object* object) {
  if (!object || object->IsDestroyed() || object->destroyPending_) return;
  object->destroyPending_ = true;
  W().destroyQueue.emplace_back(object);
}

void World::DestroyNow(Object* object) {
  if (!object || object->IsDestroyed()) return;
  object->destroyPending_ = true;
  // Judged while the object is still in place.
  const GameObject* where = dynamic_cast<GameObject*>(object);
  if (!where)
    if (auto* c = dynamic_cast<Component*>(object)) where = c->gameObject();
  const bool touchesRaycast = detail::MarkTreeChangedAt(where);
  // What the destroy callbacks change is seen too; the memory goes after them.
  struct MarkOnExit {
    bool touchesRaycast;
    ~MarkOnExit() { detail::MarkTreeChangedWith(touchesRaycast); }
  } markOnExit{touchesRaycast};
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    auto& siblings = go->SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [go](auto& p) { return p.get() == go; });
    if (it == siblings.end()) return;
    // These shared pointers keep the object and its descendants in memory while callbacks run,
    // even if one of them detaches something.
    std::shared_ptr<GameObject> self = *it;
    std::vector<std::shared_ptr<GameObject>> subtree;
    CollectSubtree(self, subtree);
    // Flagged as a whole before the first callback, so an OnDisable that calls Destroy on a member
    // queues nothing.
    for (auto& o : subtree) o->destroyPending_ = true;
    // OnDisable for everything that was live, then OnDestroy.
    for (auto& o : subtree) {
      o->activeInHierarchy_ = false;
      auto comps = o->components_;
      for (auto& c : comps)
        if (c->IsBehaviour()) Disable(static_cast<Behaviour*>(c.get()));
    }
    for (auto& o : subtree) {
      auto comps = o->components_;
      for (auto& c : comps) {
        c->destroyPending_ = true;
        Guarded([&c] { c->OnDetachedDestroy(); }, "OnDestroy");
        c->destroyed_ = true;
      }
      o->destroyed_ = true;
    }
    auto& list = go->SiblingList();  // OnDestroy may have reordered siblings
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    return;
  }
  auto* c = static_cast<Component*>(object);
  GameObject* owner = c->gameObject();
  if (owner && c == owner->transform()) {
    Debug::LogError("a transform cannot be destroyed on its own; destroy its game object");
    // Takes back the flag set on entry, since the transform lives on.
    object->destroyPending_ = false;
    return;
  }
  Guarded([c] { c->OnDetachedDestroy(); }, "OnDestroy");
  c->destroyed_ = true;
  if (owner) {
    auto& comps = owner->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; }), comps.end());
  }
}

// Works on a copy, last root first, because DestroyNow erases from the root list itself.
void World::DestroyAllRoots(bool includePersistent) {
  auto roots = W().roots;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (includePersistent || !(*it)->IsPersistent()) DestroyNow(it->get());
}

void World::Step(double seconds) {
  WorldState& w = W();
  w.inFrame = true;
  MainThreadDispatcher::MarkMainThread();  // the thread that steps frames is the main thread
  Time::Advance(seconds);
  MainThreadDispatcher::RunPending();
  RunStarts();
  {
    auto& list = w.updateCalls;
    // The count is fixed before the pass: a behaviour that an Update re-enables lands at the end
    // and waits for the next frame. The LateUpdate loop rereads the size, so additions made there
    // run in the same pass.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = list[i];
      if (!b) continue;
      try {
        b->Update();
      } catch (const std::exception& ex) {
        Debug::LogException(ex, "Update");
      }
    }
  }
  for (size_t i = 0; i < w.afterUpdateSteps.size(); ++i) Guarded(w.afterUpdateSteps[i], "frame step");
  RoutineScheduler::RunFramePhase();
  {
    auto& list = w.lateCalls;
    for (size_t i = 0; i < list.size(); ++i) {
      Behaviour* b = list[i];
      if (!b) continue;
      try {
        b->LateUpdate();
      } catch (const std::exception& ex) {
        Debug::LogException(ex, "LateUpdate");
      }
    }
  }
  RoutineScheduler::RunEndOfFramePhase();
  {
    // Moved out before running, so work that queues more work gets it in the next frame.
    auto work = std::move(w.endOfFrame);
    w.endOfFrame.clear();
    for (auto& f : work) Guarded(f, "end of frame");
  }
  // Queued destroys finish before a pending scene load, and a second round handles what the load
  // queued. Compaction fits here because none of the passes is walking the lists.
  ProcessDestroys();
  if (w.updateHoles) CompactUpdateList();
  SceneManager::ProcessPending();
  ProcessDestroys();
  if (w.updateHoles) CompactUpdateList();
  w.inFrame = false;
}

int64_t World::RunRealtime(double maxSeconds, const std::function<bool()>& shouldStop) {
  using clock = std::chrono::steady_clock;
  const auto begin = clock::now();
  auto last = begin;
  int64_t frames = 0;
  FramePacer pacer;
  while (!Application::QuitRequested()) {
    if (shouldStop && shouldStop()) break;
    auto now = clock::now();
    // Tested before the step, so a limit of 0 runs no frame.
    if (maxSeconds >= 0 && std::chrono::duration<double>(now - begin).count() >= maxSeconds) break;
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // dt spans one loop start to the next and so includes the sleep; the first frame has no
    // predecessor and advances by 0.
    Step(frames == 0 ? 0.0 : dt);
    ++frames;
    const int fps = Time::TargetFrameRate();
    if (fps > 0) std::this_thread::sleep_until(pacer.Next(now, fps));
  }
  return frames;
}

void World::Reset() {
  WorldState& w = W();
  DestroyAllRoots(true);
  ProcessDestroys();
  // Moved out so that a hook registered while these run is kept for the next Reset.
  auto hooks = std::move(w.resetHooks);
  w.resetHooks.clear();
  for (auto& h : hooks) Guarded(h, "reset hook");
  DestroyAllRoots(true);  // hooks may have left objects behind
  RoutineScheduler::Clear();
  // Cleared only after the objects are destroyed, because Disable writes into these lists through
  // the stored slots.
  w.startList.clear();
  w.updateList.clear();
  w.updateCalls.clear();
  w.lateCalls.clear();
  w.updateHoles = false;
  w.destroyQueue.clear();
  w.endOfFrame.clear();
  // nextLowMemoryId keeps counting, so an id from before the reset cannot remove a handler added
  // after it.
  w.lowMemory.clear();
  w.inFrame = false;
  MainThreadDispatcher::Clear();
  Time::Reset();
  Random::ResetForTests();
  SceneManager::Reset();
  Resources::Reset();
  Application::ResetForTests();
  Preferences::ResetForTests(Application::PersistentDataPath() / "preferences.sqlite");
}

void World::AddResetHook(std::function<void()> hook) { W().resetHooks.push_back(std::move(hook)); }

void World::AddAfterUpdateStep(void (*step)()) {
  auto& steps = W().afterUpdateSteps;
  if (step && std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
}

void World::AtEndOfFrame(std::function<void()> work) { W().endOfFrame.push_back(std::move(work)); }
bool World::InFrame() { return W().inFrame; }

void World::SendApplicationFocus(bool focused) {
  ForEachLiveBehaviour([&](Behaviour* b) { Guarded([&] { b->OnApplicationFocus(focused); }, "OnApplicationFocus"); });
}
void World::SendApplicationPause(bool paused) {
  ForEachLiveBehaviour([&](Behaviour* b) { Guarded([&] { b->OnApplicationPause(paused); }, "OnApplicationPause"); });
}
void World::SendApplicationQuit() {
  ForEachLiveBehaviour([&](Behaviour* b) { Guarded([&] { b->OnApplicationQuit(); }, "OnApplicationQuit"); });
}
void World::SendLowMemory() {
  // The copy lets handlers add or remove entries; one removed during the pass is still called in
  // it.
  auto handlers = W().lowMemory;
  for (auto& [id, h] : handlers) Guarded(h, "low memory");
}
int World::AddLowMemoryHandler(std::function<void()> handler) {
  const int id = ++W().nextLowMemoryId;
  W().lowMemory.emplace_back(id, std::move(handler));
  return id;
}
void World::RemoveLowMemoryHandler(int id) {
  std::erase_if(W().lowMemory, [id](const auto& entry) { return entry.first == id; });
}

// Nothing is counted twice, because a behaviour leaves startList before it enters updateList.
std::size_t World::LiveBehaviourCount() {
  size_t n = 0;
  for (Behaviour* b : W().updateList) n += b != nullptr;
  for (Behaviour* b : W().startList) n += b != nullptr;
  return n;
}

void Destroy(Object* object) { World::ScheduleDestroy(object); }
void DestroyImmediate(Object* object) { World::DestroyNow(object); }

}  // namespace engine
