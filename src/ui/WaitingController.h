#pragma once
// The modal waiting spinner "Common/Waiting": blocks touches above almost
// everything, shows its spinner after an optional real-time delay and closes
// itself after a time-out of scaled game time. Opened through WaitingManager.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Image;
}  // namespace engine

class WaitingController : public Corvane::UIWindow {
 public:
  static constexpr const char* kPath = "Common/Waiting";

  // The children the controller reaches, by path.
  class Bindings : public Corvane::CodeGenView {
   public:
    engine::Ref<engine::Image> bg;     // the root's backdrop
    engine::Ref<engine::Image> Image;  // the spinner
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  Bindings view;

  engine::Ref<engine::Image> ImageImage;
  engine::Ref<engine::Image> bg;
  engine::Vector3 Axis{0, 0, 1};
  float Tick = 0;
  float TimeOut = 30;
  float Delay = 0;
  float OriginAlpha = 1;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;

 private:
  engine::Routine ShowAfterDelay(float delay);
};

namespace Corvane {

class WaitingManager : public Manager<WaitingManager> {
 public:
  void OpenWindow(float timeOut = 30, float delayTime = 0);
  // Hidden and kept for the next open.
  void CloseWindow();
  bool IsOpening() const;
};

}  // namespace Corvane
