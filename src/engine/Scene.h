#pragma once
// Scenes: named sets of root objects. A scene is built by a registered builder
// or from the layout list in the resource "Scenes/<name>". Loading a scene
// destroys every root object that is not persistent, then builds the new one.
#include <functional>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;
  using LoadedListener = std::function<void(const std::string& sceneName)>;

  static void RegisterBuilder(std::string name, Builder builder);
  static bool SceneExists(const std::string& name);

  // Loads at the end of the current frame (or of the next one when called
  // between frames). False when the scene is unknown.
  static bool LoadScene(const std::string& name);
  // Loads over the following frames. Progress rises to 0.9 and holds there
  // while scene activation is not allowed; then the scene replaces the current
  // one and the operation completes. nullptr when the scene is unknown.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  static const std::string& ActiveSceneName();
  // The scene-loaded notice; returns an id for removal.
  static int AddSceneLoadedListener(LoadedListener listener);
  static void RemoveSceneLoadedListener(int id);

  // Frame-loop side: carries out due loads (called by World at frame end).
  static void ProcessPending();
  static void Reset();
};

}  // namespace engine
