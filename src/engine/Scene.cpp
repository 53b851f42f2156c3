/*
 * Requests only join a queue; ProcessPending carries them out later, so the scene is unchanged
 * when LoadScene or LoadSceneAsync returns. For each due load it clears the non-persistent roots,
 * builds from a registered builder or the JSON resource, sets the active name, calls the listeners
 * and completes the operation, in that order. Queue, builders, listeners and active name share one
 * state object with no lock, so calls from different threads must not overlap.
 */
#include "engine/Scene.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine {
namespace {

struct PendingLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
  int framesWaited = 0;
};

struct State {
  std::map<std::string, SceneManager::Builder> builders;
  std::deque<PendingLoad> pending;
  std::string active;
  std::map<int, SceneManager::LoadedListener> listeners;
  int nextListener = 1;
};

State& St() {
  static State s;
  return s;
}

std::string ScenePath(const std::string& name) { return "Scenes/" + name; }

void BuildScene(const std::string& name) {
  State& s = St();
  // A registered builder wins over a resource of the same name, which is then not read.
  if (auto it = s.builders.find(name); it != s.builders.end()) {
    it->second();
    return;
  }
  auto json = Resources::LoadJson(ScenePath(name));
  if (!json) return;
  const nlohmann::json* objects = json->is_array() ? &*json : nullptr;
  if (!objects && json->is_object() && json->contains("objects")) objects = &(*json)["objects"];
  if (!objects || !objects->is_array()) {
    Debug::LogError("scene '" + name + "': expected a list of layouts");
    return;
  }
  for (const auto& node : *objects) Layout::Build(node);
}

}  // namespace

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
  St().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::SceneExists(const std::string& name) {
  return St().builders.count(name) > 0 || Resources::Exists(ScenePath(name));
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!SceneExists(name)) {
    Debug::LogError("scene '" + name + "' does not exist");
    return false;
  }
  St().pending.push_back({name, nullptr});
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!SceneExists(name)) {
    Debug::LogError("scene '" + name + "' does not exist");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  St().pending.push_back({name, op});
  return op;
}

const std::string& SceneManager::ActiveSceneName() { return St().active; }

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
  State& s = St();
  s.listeners[s.nextListener] = std::move(listener);
  // Ids start at 1 and Reset does not rewind them, so an old id cannot remove a listener added
  // later.
  return s.nextListener++;
}

void SceneManager::RemoveSceneLoadedListener(int id) { St().listeners.erase(id); }

void SceneManager::ProcessPending() {
  State& s = St();
  // Loads run in request order; an asynchronous one blocks those behind it
  // until its activation is allowed.
  while (!s.pending.empty()) {
    PendingLoad& head = s.pending.front();
    if (head.op) {
      // The first two passes only report progress, 0.45 and then 0.9; the third is the earliest
      // that can activate the scene.
      if (head.framesWaited < 2) {
        ++head.framesWaited;
        head.op->SetProgress(0.45f * static_cast<float>(head.framesWaited));
        return;
      }
      if (!head.op->AllowSceneActivation()) return;
    }
    // Taken off the queue before the build, since a builder or listener may queue another load;
    // the loop reaches that one within this same call.
    PendingLoad load = std::move(head);
    s.pending.pop_front();
    World::DestroyAllRoots(false);
    BuildScene(load.name);
    s.active = load.name;
    // Iterating a copy lets a listener add or remove listeners; such changes take effect from the
    // next load.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) {
      try {
        listener(load.name);
      } catch (const std::exception& ex) {
        Debug::LogException(ex, "scene loaded");
      }
    }
    if (load.op) load.op->Complete();
  }
}

void SceneManager::Reset() {
  State& s = St();
  s.pending.clear();
  s.active.clear();
  s.listeners.clear();
  // Builders are code, not state; they stay registered.
}

}  // namespace engine
