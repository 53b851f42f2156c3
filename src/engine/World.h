#pragma once
// The world: every live object, the frame loop that drives them, and the
// reset that gives each test a fresh start.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Object;

class World {
 public:
  // Runs one frame of `seconds`, in this order: main-thread work posted from
  // other threads, Start of new behaviours, Update, routines, LateUpdate,
  // end-of-frame routines, deferred destroys, then a pending scene load.
  static void Step(double seconds);
  // Runs frames in real time at the target frame rate until `shouldStop`
  // answers true, a quit was requested, or `maxSeconds` (< 0: no limit) passed.
  // Returns the number of frames run.
  static int64_t RunRealtime(double maxSeconds, const std::function<bool()>& shouldStop = {});

  // A fresh world: destroys every object (persistent ones too), clears
  // routines, scenes, posted work, time, preferences and resource caches, and
  // runs the reset hooks (singletons register one).
  static void Reset();
  static void AddResetHook(std::function<void()> hook);

  // An engine layer that advances with the frame (the tweens): `step` runs in
  // every Step right after the Update pass, in the order added. Added once per
  // process; additions survive Reset.
  static void AddAfterUpdateStep(void (*step)());

  // Work run once at the end of the current frame (after end-of-frame routines).
  static void AtEndOfFrame(std::function<void()> work);
  static bool InFrame();

  // Application notices, sent to every active and enabled behaviour.
  static void SendApplicationFocus(bool focused);
  static void SendApplicationPause(bool paused);
  static void SendApplicationQuit();
  static void SendLowMemory();
  // Returns an id for RemoveLowMemoryHandler.
  static int AddLowMemoryHandler(std::function<void()> handler);
  static void RemoveLowMemoryHandler(int id);

  static std::size_t LiveBehaviourCount();

 private:
  friend class GameObject;
  friend class Behaviour;
  friend void Destroy(Object*);
  friend void DestroyImmediate(Object*);
  friend class SceneManager;
  friend GameObject* Instantiate(const GameObject*, GameObject*, bool);

  static std::vector<std::shared_ptr<GameObject>>& Roots();
  static void Enable(Behaviour* b);   // sends OnEnable and schedules Start/Update
  static void Disable(Behaviour* b);  // sends OnDisable, stops routines
  static void ScheduleDestroy(Object* object);
  static void DestroyNow(Object* object);
  static void DestroyAllRoots(bool includePersistent);
  static void RunStarts();
  static void CompactUpdateList();  // called only while the lists have holes
  static void ProcessDestroys();
  static void AddToUpdate(Behaviour* b);
};

}  // namespace engine
