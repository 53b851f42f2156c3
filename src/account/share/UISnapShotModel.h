#pragma once
// Renders a UI layout that is not on screen into a JPEG picture: the layout is
// created from the resources, filled by a component of the caller's choice,
// drawn once through a camera of its own into an off-screen picture of the
// layout root's size, encoded, saved as a file and handed to the caller.
// Every call runs to its end before it returns and leaves nothing behind but
// the file. A missing layout, a missing camera layout, an empty root or a file
// that cannot be written end the call with an error log, false and no
// callback. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

namespace engine {
class Camera;
}

namespace Corvane {

class UISnapShotModel : public Manager<UISnapShotModel> {
 public:
  using ShotFinished = std::function<void(const std::vector<uint8_t>&)>;

  static constexpr std::string_view kCameraLayout = "UI/Common/ScreenCamera";
  static constexpr int kJpegQuality = 50;
  // The depth the layout is drawn at, in front of the camera.
  static constexpr float kLayoutDepth = 100;

  // Renders the layout at `layoutPath` with a new component T on its root,
  // handed to `initFunction` first (when given).
  template <class T>
  bool SnapShot(std::string_view layoutPath, const std::string& imageSaveFullPath,
                const std::function<void(T*)>& initFunction, const ShotFinished& onShotFinished) {
    engine::GameObject* root = CreateLayout(layoutPath);
    if (!root) return false;
    engine::Ref<engine::GameObject> held(root);
    T* component = root->AddComponent<T>();
    if (initFunction) initFunction(component);
    if (!held) {
      engine::Debug::LogError("UISnapShotModel: the layout " + std::string(layoutPath) + " went while being filled");
      return false;
    }
    return ShootLayout(root, imageSaveFullPath, onShotFinished);
  }

  // Draws `layout` through `camera`, encodes, saves and calls back; the
  // layout and the camera's object are destroyed at once either way.
  bool RenderToTexture(const std::string& imageSaveFullPath, engine::GameObject* layout, engine::Camera* camera,
                       const ShotFinished& onShotFinished);
  // Writes the bytes as the whole file (replacing an old one).
  static bool SaveShotToFile(const std::vector<uint8_t>& bytes, const std::string& path);

 private:
  // Creates the layout and keeps its root's rectangle and transform fields:
  // a canvas fits its root to the screen when it wakes, and the picture takes
  // the size the layout was made with.
  engine::GameObject* CreateLayout(std::string_view layoutPath);
  nlohmann::json rootFields_;
  // Creates the camera, switches the root canvas to world space through it,
  // then RenderToTexture.
  bool ShootLayout(engine::GameObject* root, const std::string& imageSaveFullPath, const ShotFinished& onShotFinished);
};

}  // namespace Corvane
