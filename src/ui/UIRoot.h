#pragma once
// The persistent UI root: owns the canvas hierarchy, builds window instances
// from layout resources ("UI/<path>", then the built-in "Export/UI/<path>",
// each with an "_IPAD" variant tried first on screens of at most 16:10), and
// keeps the sorting-order counter that puts each new window above the last.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/render/Camera.h"
#include "ui/UIWindow.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class SpriteAtlas;
}  // namespace engine

namespace CorvaneKit::Asset {
class LayoutAsset;
}  // namespace CorvaneKit::Asset

namespace Corvane {

class UIRoot : public Manager<UIRoot> {
 public:
  engine::Ref<engine::Canvas> mRootCanvas;
  engine::Ref<engine::GameObject> mRoot;
  engine::Ref<engine::Camera> mUICamera;
  engine::Ref<engine::GameObject> mUILoading;
  engine::Ref<engine::GameObject> Shield;
  std::map<std::string, std::string> mWindowsRes;
  int mCanvasOrder = 10;
  // The UI camera's frustum planes, taken when the root is created (and again
  // when the screen's size changes under a camera that spans the screen);
  // none without a camera: then every box counts as seen.
  std::vector<engine::Plane> mCameraPlanes;

  const std::vector<engine::Plane>& CameraPlanes() const { return mCameraPlanes; }

  int CanvasOrder() const { return mCanvasOrder; }
  void CanvasOrder(int order) { mCanvasOrder = order; }

  // Plain form: attaches the controller registered as "<last path part>Controller".
  UIWindow* CreateWindow(const std::string& windowName, UIWindowType type,
                         UIWindowLayer layer = UIWindowLayer::Normal);
  template <class T>
  T* CreateWindow(const std::string& windowName, [[maybe_unused]] UIWindowType type,
                  [[maybe_unused]] UIWindowLayer layer = UIWindowLayer::Normal) {
    return dynamic_cast<T*>(CreateWith(windowName, [](engine::GameObject* go) -> UIWindow* {
      return AttachTyped<T>(go);
    }));
  }

  // The layout, or nothing. Records where it came from.
  std::shared_ptr<CorvaneKit::Asset::LayoutAsset> LoadPrefab(const std::string& windowName);
  // Adds the counter to every canvas of the instance (inactive ones too), then
  // raises the counter by 10.
  void SetCanvasOrder(engine::GameObject* obj);
  // Switches all touches on or off (interactable and raycast blocking of the root).
  void EnableTouch(bool b);
  std::optional<std::string> GetWindowPath(const std::string& winName) const;
  void ClearWindowsPath() { mWindowsRes.clear(); }

  // The text lookup used on plain texts of new windows. Until one is set the
  // texts stay as written (one warning).
  static void SetTextLocalizer(std::function<std::string(const std::string&)> localizer);
  static std::string LocalizePlainText(const std::string& text);
  // Localizes every plain text under `root` (inactive ones too): windows on
  // set-up, and layouts copied into a window or the map.
  static void LocalizePlainTexts(engine::GameObject* root);
  // Releases a window's layout resource when it is destroyed.
  static void ReleaseLayout(const std::string& resourcePath);

 protected:
  // Effects sort above every window (each window adds 10 to the counter).
  static constexpr int kEffectSortingOrder = 30000;
  // The input shield sorts above everything, effects included.
  static constexpr int kShieldSortingOrder = 32000;
  void InitImmediately() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The answer to an engine request for atlas `name`: "<name>/<name>", or
  // the request itself when it is a path with its folder.
  static std::shared_ptr<engine::SpriteAtlas> LoadRequestedAtlas(std::string_view name);

 private:
  template <class T>
  static UIWindow* AttachTyped(engine::GameObject* go);
  UIWindow* CreateWith(const std::string& windowName, const std::function<UIWindow*(engine::GameObject*)>& attach);
  void EnsureHierarchy();
  void TakeCameraPlanes();
  bool atlasHandlerSet_ = false;
  int planesWidth_ = 0;
  int planesHeight_ = 0;
};

template <class T>
UIWindow* UIRoot::AttachTyped(engine::GameObject* go) {
  return engine::detail::AddComponentTo<T>(go);
}

}  // namespace Corvane
