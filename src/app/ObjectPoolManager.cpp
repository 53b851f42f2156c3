/*
 * Moves copies of a template between two records: the idle queue of the template's pool and the
 * spawned list, which is indexed by copy id. Spawn takes from the queue or instantiates, then
 * lists the copy; Recycle looks the copy up to learn its template and queues it again. Everything
 * is keyed by instance id, and a resource path is first turned into a template, whose id then
 * leads to the pool. References may outlive their objects, so they are tested before use.
 * Releasing a path has to empty the pool before the template goes.
 */
#include "app/ObjectPoolManager.h"

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include <memory>
#include <utility>

#include "engine/Seam.h"

using engine::Debug;
using engine::GameObject;

namespace {

// A local static, so the loader can be set before any pool instance exists.
ObjectPoolManager::ResourceLoader& Loader() {
  static ObjectPoolManager::ResourceLoader loader;
  return loader;
}

// A destroy may still be pending, in which case the object exists but must not be handed out
// again.
bool Alive(const GameObject* go) { return go && !go->IsDestroyed() && !go->IsDestroyPending(); }

}  // namespace

void PoolQuitWatcher::OnApplicationQuit() { ObjectPoolManager::gShutdown = true; }

void ObjectPoolManager::SetResourceLoader(ResourceLoader loader) { Loader() = std::move(loader); }

// Clears the flag an earlier instance may have left set, and builds the root at once so that its
// PoolQuitWatcher is in place to hear the quit.
ObjectPoolManager::ObjectPoolManager() {
  gShutdown = false;
  Root();
}

ObjectPoolManager::~ObjectPoolManager() { gShutdown = true; }

// Builds the root again whenever the reference is empty, so call this instead of reading mRoot.
GameObject* ObjectPoolManager::Root() {
  if (!mRoot) {
    GameObject* root = GameObject::Create("ObjectPoolManager (Singleton)");
    engine::DontDestroyOnLoad(root);
    root->AddComponent<PoolQuitWatcher>();
    mRoot = root;
  }
  return mRoot.Get();
}

// ---- templates by path ----

GameObject* ObjectPoolManager::FindOrLoadTemplate(const std::string& path) {
  // A known path is not enough: if its template is gone, the lookup falls through, loads again and
  // overwrites the path's old id with the new one.
  if (auto id = paths2ID.find(path); id != paths2ID.end())
    if (auto tpl = id2Templates.find(id->second); tpl != id2Templates.end() && tpl->second) return tpl->second.Get();
  GameObject* prefab = LoadTemplate(path);
  if (!prefab) return nullptr;
  paths2ID[path] = prefab->GetInstanceID();
  id2Templates[prefab->GetInstanceID()] = prefab;
  return prefab;
}

GameObject* ObjectPoolManager::LoadTemplate(const std::string& path) {
  if (auto cached = loadedTemplates.find(path); cached != loadedTemplates.end() && cached->second)
    return cached->second.Get();
  std::shared_ptr<const engine::LayoutTemplate> layout;
  if (Loader().LoadResource) {
    layout = Loader().LoadResource(path);
  } else {
    engine::WarnSeamUnfilled("ObjectPoolManager.SetResourceLoader", "templates load from the engine's resources");
    layout = engine::Resources::LoadLayout(path);
  }
  if (!layout) return nullptr;
  // Built under an inactive holder, so the template itself never wakes.
  if (!templateHolder) {
    GameObject* holder = GameObject::Create("Templates", Root());
    holder->SetActive(false);
    templateHolder = holder;
  }
  GameObject* prefab = engine::Layout::Build(*layout, templateHolder.Get());
  if (prefab) loadedTemplates[path] = prefab;
  return prefab;
}

// Destroys the built template and then tells the loader. Copies are not touched here, so the
// caller deals with them first.
void ObjectPoolManager::ReleaseTemplate(const std::string& path) {
  if (auto cached = loadedTemplates.find(path); cached != loadedTemplates.end()) {
    if (cached->second) engine::Destroy(cached->second.Get());
    loadedTemplates.erase(cached);
  }
  if (Loader().ReleaseRes) Loader().ReleaseRes(path, false);
}

// ---- bookkeeping ----

ObjectPoolManager::Pool& ObjectPoolManager::PoolOf(GameObject* prefab) {
  // try_emplace leaves an existing pool as it is; only a new one records its template, which also
  // makes a directly given template findable by id.
  auto [it, added] = pooledObjects.try_emplace(prefab->GetInstanceID());
  if (added) {
    it->second.prefab = prefab;
    id2Templates[prefab->GetInstanceID()] = prefab;
  }
  return it->second;
}

// Removing any earlier entry first keeps one entry per copy id. The index stores list iterators,
// which stay valid while other entries come and go.
void ObjectPoolManager::AddSpawned(GameObject* copy, int prefabId) {
  RemoveSpawned(copy->GetInstanceID());
  spawnedIndex[copy->GetInstanceID()] = spawnedObjects.insert(spawnedObjects.end(), {copy, copy->GetInstanceID(), prefabId});
}

void ObjectPoolManager::RemoveSpawned(int copyId) {
  auto it = spawnedIndex.find(copyId);
  if (it == spawnedIndex.end()) return;
  // The list entry goes first, because the iterator to it lives in the index entry erased next.
  spawnedObjects.erase(it->second);
  spawnedIndex.erase(it);
}

// Returns a fresh vector, so callers may spawn or recycle while walking it. Spawned copies come in
// spawn order, idle ones longest waiting first; references whose object is gone are left out.
std::vector<GameObject*> ObjectPoolManager::CopiesOf(GameObject* prefab, bool spawned) const {
  std::vector<GameObject*> out;
  if (!prefab) return out;
  const int id = prefab->GetInstanceID();
  if (spawned) {
    for (const SpawnedEntry& e : spawnedObjects)
      if (e.prefabId == id && e.copy) out.push_back(e.copy.Get());
  } else if (auto pool = pooledObjects.find(id); pool != pooledObjects.end()) {
    for (const auto& copy : pool->second.idle)
      if (copy) out.push_back(copy.Get());
  }
  return out;
}

// ---- pools ----

void ObjectPoolManager::CreatePool(const std::string& res_path, int32_t initialPoolSize) {
  GameObject* prefab = Instance().FindOrLoadTemplate(res_path);
  if (!prefab) {
    Debug::LogError("CreatePool, load res fail=>" + res_path);
    return;
  }
  CreatePool(prefab, initialPoolSize);
}

void ObjectPoolManager::CreatePool(GameObject* prefab, int32_t initialPoolSize) {
  if (!prefab) {
    Debug::LogError("CreatePool, prefab is null");
    return;
  }
  ObjectPoolManager& self = Instance();
  if (self.pooledObjects.count(prefab->GetInstanceID())) return;  // never refilled
  Pool& pool = self.PoolOf(prefab);
  // A size of 0 or less still registers an empty pool, so a later Spawn skips its own CreatePool
  // and instantiates on demand.
  if (initialPoolSize < 1) return;
  // Copies are made from the template while it is inactive, so they start inactive.
  const bool active = prefab->ActiveSelf();
  prefab->SetActive(false);
  while (static_cast<int32_t>(pool.idle.size()) < initialPoolSize)
    pool.idle.emplace_back(engine::Instantiate(prefab, self.Root()));
  // The template gets its own state back, since Spawn also instantiates from it when no idle copy
  // is left.
  prefab->SetActive(active);
}

// The first Spawn of a template creates a pool of one and takes that copy straight out. There is
// no upper limit: an empty queue just means a new copy.
GameObject* ObjectPoolManager::Spawn(GameObject* prefab, GameObject* parent, engine::Vector3 position,
                                     engine::Quaternion rotation) {
  if (!prefab) return nullptr;
  ObjectPoolManager& self = Instance();
  if (!self.pooledObjects.count(prefab->GetInstanceID())) CreatePool(prefab, 1);
  Pool& pool = self.PoolOf(prefab);
  // Copies destroyed elsewhere (or about to be) are dropped on the way.
  GameObject* copy = nullptr;
  // With idle copies A (destroyed), B and C, A is dropped, B is taken and C stays queued.
  while (!copy && !pool.idle.empty()) {
    GameObject* candidate = pool.idle.front().Get();
    pool.idle.pop_front();
    if (Alive(candidate)) copy = candidate;
  }
  if (!copy) copy = engine::Instantiate(prefab);
  copy->SetParent(parent, false);
  engine::Transform* t = copy->transform();
  // A reused copy still carries the placement of its last use, so all three values are set again.
  // The scale becomes 1 whatever the template's own root scale is.
  t->SetLocalPosition(position);
  t->SetLocalRotation(rotation);
  t->SetLocalScale(engine::Vector3::One());
  // Activated only now, so code that runs on activation sees the final parent and placement.
  copy->SetActive(true);
  self.AddSpawned(copy, prefab->GetInstanceID());
  return copy;
}

GameObject* ObjectPoolManager::Spawn(const std::string& res_path, GameObject* parent) {
  GameObject* prefab = Instance().FindOrLoadTemplate(res_path);
  if (!prefab) {
    Debug::LogError("Spawn, load res fail=>" + res_path);
    return nullptr;
  }
  return Spawn(prefab, parent, {}, engine::Quaternion::Identity());
}

GameObject* ObjectPoolManager::Spawn(GameObject* prefab) {
  return Spawn(prefab, nullptr, {}, engine::Quaternion::Identity());
}

// ---- giving back ----

void ObjectPoolManager::Recycle(GameObject* obj) {
  ObjectPoolManager& self = Instance();
  if (gShutdown || !obj) return;
  auto it = self.spawnedIndex.find(obj->GetInstanceID());
  // An object that is not listed as spawned is destroyed, so recycle a copy once: a second call
  // finds no entry.
  if (it == self.spawnedIndex.end() || !self.RecycleInto(obj, it->second->prefabId)) engine::Destroy(obj);
}

// Takes the template from the caller, so an object that was never spawned here can join the pool
// too. PoolOf makes sure there is a pool to join.
void ObjectPoolManager::Recycle(GameObject* obj, GameObject* prefab) {
  if (!obj || !prefab) return;
  ObjectPoolManager& self = Instance();
  self.PoolOf(prefab);
  self.RecycleInto(obj, prefab->GetInstanceID());
}

bool ObjectPoolManager::RecycleInto(GameObject* obj, int prefabId) {
  auto pool = pooledObjects.find(prefabId);
  // Fails before anything is changed, which lets Recycle destroy the object instead.
  if (pool == pooledObjects.end()) return false;
  pool->second.idle.emplace_back(obj);
  RemoveSpawned(obj->GetInstanceID());
  obj->SetParent(Root(), false);
  obj->SetActive(false);
  return true;
}

// The copy keeps its spawned entry and is not queued, so Spawn cannot hand it out, while
// GetSpawned and RecycleAll still find it.
void ObjectPoolManager::VirtualRecycle(GameObject* obj) {
  ObjectPoolManager& self = Instance();
  if (gShutdown || !obj) return;
  auto it = self.spawnedIndex.find(obj->GetInstanceID());
  if (it == self.spawnedIndex.end()) return engine::Destroy(obj);
  obj->SetParent(self.Root(), false);
  obj->SetActive(false);
}

// Here prefab is only tested for null. The spawned list is not consulted, so an unlisted object is
// parked rather than destroyed.
void ObjectPoolManager::VirtualRecycle(GameObject* obj, GameObject* prefab) {
  ObjectPoolManager& self = Instance();
  if (gShutdown || !obj || !prefab) return;
  obj->SetParent(self.Root(), false);
  obj->SetActive(false);
}

void ObjectPoolManager::RecycleAll(GameObject* prefab) {
  if (!prefab) return;
  ObjectPoolManager& self = Instance();
  // Collect first: recycling changes spawnedObjects.
  for (const SpawnedEntry& e : self.spawnedObjects)
    if (e.prefabId == prefab->GetInstanceID()) self.tempList.push_back(e);
  // A copy that is already gone cannot give its id any more; the id kept in the entry lets it be
  // removed all the same.
  for (const SpawnedEntry& e : self.tempList) {
    if (e.copy) Recycle(e.copy.Get(), prefab);
    else self.RemoveSpawned(e.copyId);
  }
  // The list is a shared member: entries left in it would be recycled into the next caller's
  // template.
  self.tempList.clear();
}

// ---- listing ----

std::vector<GameObject*>& ObjectPoolManager::GetPooled(GameObject* prefab, std::vector<GameObject*>& list,
                                                       bool appendList) {
  if (!appendList) list.clear();
  for (GameObject* copy : Instance().CopiesOf(prefab, false)) list.push_back(copy);
  return list;
}

std::vector<GameObject*> ObjectPoolManager::GetPooled(GameObject* prefab) { return Instance().CopiesOf(prefab, false); }

std::vector<GameObject*>& ObjectPoolManager::GetSpawned(GameObject* prefab, std::vector<GameObject*>& list,
                                                        bool appendList) {
  if (!appendList) list.clear();
  for (GameObject* copy : Instance().CopiesOf(prefab, true)) list.push_back(copy);
  return list;
}

std::vector<GameObject*> ObjectPoolManager::GetSpawned(GameObject* prefab) { return Instance().CopiesOf(prefab, true); }

// ---- destroying ----

void ObjectPoolManager::DestroyPooled(const std::string& res_path) {
  ObjectPoolManager& self = Instance();
  auto id = self.paths2ID.find(res_path);
  // An unknown path is ignored silently; a known path whose template is gone is logged.
  if (id == self.paths2ID.end()) return;
  auto tpl = self.id2Templates.find(id->second);
  if (tpl == self.id2Templates.end() || !tpl->second) {
    Debug::LogError("DestroyPooled fail=>res id not exists");
    return;
  }
  DestroyPooled(tpl->second.Get());
}

void ObjectPoolManager::DestroyPooled(GameObject* prefab) {
  if (!prefab) return;
  ObjectPoolManager& self = Instance();
  auto pool = self.pooledObjects.find(prefab->GetInstanceID());
  if (pool == self.pooledObjects.end()) return;
  for (const auto& copy : pool->second.idle)
    if (copy) engine::Destroy(copy.Get());
  // The pool itself stays registered, so CreatePool will not fill it again and Spawn instantiates
  // until copies are recycled.
  pool->second.idle.clear();
}

void ObjectPoolManager::DestroyAll(GameObject* prefab) {
  // Recycling first brings the spawned copies into the idle queue, which DestroyPooled then
  // empties.
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

void ObjectPoolManager::DestroyAllWithRes(const std::string& res) {
  if (res.empty()) {
    Debug::LogError("DestroyAllWithRes res path null=>" + res);
    return;
  }
  ObjectPoolManager& self = Instance();
  if (gShutdown) return;
  auto id = self.paths2ID.find(res);
  if (id == self.paths2ID.end()) {
    Debug::LogError("DestroyAllWithRes=> res id not exist=>" + res);
    return;
  }
  auto tpl = self.id2Templates.find(id->second);
  if (tpl == self.id2Templates.end() || !tpl->second) {
    Debug::LogError("RecycleAll fail=>res id not exists");
    return;
  }
  GameObject* prefab = tpl->second.Get();
  const int prefabId = id->second;
  // The order matters: both calls need the living template and its pool, and ReleaseTemplate
  // destroys that template. The id and path entries go last, after which the path counts as
  // unknown and the next Spawn loads it anew.
  RecycleAll(prefab);
  DestroyPooled(prefab);
  self.pooledObjects.erase(prefabId);
  self.ReleaseTemplate(res);
  self.id2Templates.erase(prefabId);
  self.paths2ID.erase(res);
}

void ObjectPoolManager::DestroyAll() {
  ObjectPoolManager& self = Instance();
  for (const SpawnedEntry& e : self.spawnedObjects)
    if (e.copy) engine::Destroy(e.copy.Get());
  self.spawnedObjects.clear();
  self.spawnedIndex.clear();
  // The idle lists keep their entries; Spawn skips the destroyed ones.
  for (auto& [id, pool] : self.pooledObjects)
    for (const auto& copy : pool.idle)
      if (copy) engine::Destroy(copy.Get());
}

// ---- queries ----

int32_t ObjectPoolManager::CountPool() { return static_cast<int32_t>(Instance().pooledObjects.size()); }

// Compares with the template object's name, not its resource path. Pools without idle copies count
// as well; those whose template is gone do not.
bool ObjectPoolManager::ExistResInPool(const std::string& name) {
  for (const auto& [id, pool] : Instance().pooledObjects)
    if (pool.prefab && pool.prefab->Name() == name) return true;
  return false;
}
