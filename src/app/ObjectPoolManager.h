#pragma once
// Pools of ready-made copies of template objects, so windows with many cells
// and games with many repeated pieces reuse copies instead of creating and
// destroying them. Idle copies wait, inactive, under one hidden root kept
// across scene loads; a copy taken out counts as spawned until it is recycled.
// Templates are given directly or by resource path (loaded once and kept).
// Main thread only.
//
//   GameObject* cell = ObjectPoolManager::Spawn("UI/Gallery/Cell", list);
//   ObjectPoolManager::Recycle(cell);
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Singleton.h"

namespace engine {
class LayoutTemplate;
}

// Sits on the pool root and marks the pools shut down when the app quits.
class PoolQuitWatcher : public engine::Behaviour {
 public:
  void OnApplicationQuit() override;
};

class ObjectPoolManager : public Singleton<ObjectPoolManager> {
 public:
  // What the pools use of the resource manager: the layout at a path (loaded
  // as a scene object, not forced from a bundle, kept in its cache; null when
  // it cannot be had) and its release. The pool builds each template once from
  // its layout and keeps it, inactive, under the pool root until the path is
  // released. Until the start-up connects the manager here, layouts come from
  // the engine's resources (one warning).
  struct ResourceLoader {
    std::function<std::shared_ptr<const engine::LayoutTemplate>(const std::string& path)> LoadResource;
    std::function<void(const std::string& path, bool free)> ReleaseRes;
  };
  // An empty member keeps the engine-resources form of that operation.
  static void SetResourceLoader(ResourceLoader loader);

  ObjectPoolManager();
  ~ObjectPoolManager();

  // Set when the app quits or the instance goes; Recycle, VirtualRecycle and
  // DestroyAllWithRes then do nothing.
  static inline bool gShutdown = false;

  // The low-capacity flag: windows destroy their pools on close instead of
  // recycling their cells.
  bool lowCap() const { return mLowCap; }
  void lowCap(bool value) { mLowCap = value; }

  static void CreatePool(const std::string& res_path, int32_t initialPoolSize);
  static void CreatePool(engine::GameObject* prefab, int32_t initialPoolSize);

  static engine::GameObject* Spawn(engine::GameObject* prefab, engine::GameObject* parent, engine::Vector3 position,
                                   engine::Quaternion rotation);
  static engine::GameObject* Spawn(const std::string& res_path, engine::GameObject* parent);
  static engine::GameObject* Spawn(engine::GameObject* prefab);
  // The copy's T component, added when missing; nullptr when the path cannot be loaded.
  template <class T>
  static T* Spawn(const std::string& res_path, engine::GameObject* parent);

  static void Recycle(engine::GameObject* obj);
  static void Recycle(engine::GameObject* obj, engine::GameObject* prefab);
  // Parks a spawned copy under the root, inactive; it stays spawned.
  static void VirtualRecycle(engine::GameObject* obj);
  static void VirtualRecycle(engine::GameObject* obj, engine::GameObject* prefab);
  static void RecycleAll(engine::GameObject* prefab);

  // Fill `list` (emptied first unless appendList) with the template's idle or
  // spawned copies and return it; the one-argument forms return a new list.
  static std::vector<engine::GameObject*>& GetPooled(engine::GameObject* prefab,
                                                     std::vector<engine::GameObject*>& list, bool appendList = false);
  static std::vector<engine::GameObject*> GetPooled(engine::GameObject* prefab);
  static std::vector<engine::GameObject*>& GetSpawned(engine::GameObject* prefab,
                                                      std::vector<engine::GameObject*>& list, bool appendList = false);
  static std::vector<engine::GameObject*> GetSpawned(engine::GameObject* prefab);
  // Typed forms: the template is the given component's object; each copy
  // gives its T component (nullptr when it has none).
  template <class T>
  static std::vector<T*>& GetPooled(T* prefab, std::vector<T*>& list, bool appendList = false);
  template <class T>
  static std::vector<T*>& GetSpawned(T* prefab, std::vector<T*>& list, bool appendList = false);

  static void DestroyPooled(const std::string& res_path);
  static void DestroyPooled(engine::GameObject* prefab);
  static void DestroyAll(engine::GameObject* prefab);
  static void DestroyAllWithRes(const std::string& res);
  static void DestroyAll();

  static int32_t CountPool();
  static bool ExistResInPool(const std::string& name);

  // The hidden root of idle and parked copies.
  engine::GameObject* Root();

 private:
  struct Pool {
    engine::Ref<engine::GameObject> prefab;
    std::deque<engine::Ref<engine::GameObject>> idle;  // oldest recycled first
  };
  struct SpawnedEntry {
    engine::Ref<engine::GameObject> copy;
    int copyId;
    int prefabId;
  };
  using SpawnedList = std::list<SpawnedEntry>;

  engine::GameObject* FindOrLoadTemplate(const std::string& path);
  engine::GameObject* LoadTemplate(const std::string& path);
  void ReleaseTemplate(const std::string& path);
  Pool& PoolOf(engine::GameObject* prefab);  // creates an empty pool when missing
  // Appends a copy to the idle list of its template's pool; false without a pool.
  bool RecycleInto(engine::GameObject* obj, int prefabId);
  void AddSpawned(engine::GameObject* copy, int prefabId);
  void RemoveSpawned(int copyId);
  std::vector<engine::GameObject*> CopiesOf(engine::GameObject* prefab, bool spawned) const;
  template <class T>
  static std::vector<T*>& Typed(const std::vector<engine::GameObject*>& copies, std::vector<T*>& list, bool appendList);

  bool mLowCap = false;
  engine::Ref<engine::GameObject> mRoot;
  std::map<int, Pool> pooledObjects;                                  // template id -> its idle copies
  SpawnedList spawnedObjects;                                         // in the order they were spawned
  std::unordered_map<int, SpawnedList::iterator> spawnedIndex;        // copy id -> entry
  std::unordered_map<int, engine::Ref<engine::GameObject>> id2Templates;
  std::unordered_map<std::string, int> paths2ID;
  std::vector<SpawnedEntry> tempList;                                 // reused by RecycleAll

  // The templates built from path layouts, under an inactive holder.
  engine::Ref<engine::GameObject> templateHolder;
  std::unordered_map<std::string, engine::Ref<engine::GameObject>> loadedTemplates;
};

// ---- template implementations ----

template <class T>
T* ObjectPoolManager::Spawn(const std::string& res_path, engine::GameObject* parent) {
  static_assert(std::is_base_of_v<engine::Component, T>, "Spawn<T> gives a component of the copy");
  engine::GameObject* copy = Spawn(res_path, parent);
  return copy ? copy->GetOrAddComponent<T>() : nullptr;
}

template <class T>
std::vector<T*>& ObjectPoolManager::Typed(const std::vector<engine::GameObject*>& copies, std::vector<T*>& list,
                                          bool appendList) {
  if (!appendList) list.clear();
  for (engine::GameObject* copy : copies) list.push_back(copy->GetComponent<T>());
  return list;
}

template <class T>
std::vector<T*>& ObjectPoolManager::GetPooled(T* prefab, std::vector<T*>& list, bool appendList) {
  static_assert(std::is_base_of_v<engine::Component, T>, "GetPooled<T> takes a component of the template");
  return Typed(Instance().CopiesOf(prefab ? prefab->gameObject() : nullptr, false), list, appendList);
}

template <class T>
std::vector<T*>& ObjectPoolManager::GetSpawned(T* prefab, std::vector<T*>& list, bool appendList) {
  static_assert(std::is_base_of_v<engine::Component, T>, "GetSpawned<T> takes a component of the template");
  return Typed(Instance().CopiesOf(prefab ? prefab->gameObject() : nullptr, true), list, appendList);
}
