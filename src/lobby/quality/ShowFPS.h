#pragma once
// The frame-rate overlay of non-release builds: a frame-rate counter, the
// device ids and the player id, shown while the debug panel's switches allow
// it (neither CloseDebug nor CloseFPS). In a release build its texts stay
// hidden. The texts are set on the object by the scene: the layout names
// them by path below the overlay's object ("mFpsText", "mAndroidIDText",
// "mDeviceIDText", "mInfoText").
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/LayoutLinks.h"

namespace engine {
class Text;
}

namespace Corvane {

class ShowFPS : public engine::Behaviour {
 public:
  static constexpr const char* str_FPS = "FPS:{0}";
  static constexpr const char* str_PID = "PId:{0}";

  engine::Ref<engine::Text> mFpsText, mAndroidIDText, mDeviceIDText, mInfoText;
  float fpsMeasuringDelta = 1;
  int mFrameCount = 30;
  float mTime = 1;
  float mFps = 0;
  bool closeFpsState = true;

  // True when the build is not a release build.
  static bool OverlaysAllowed();

  void Deserialize(const nlohmann::json& fields) override;
  void Awake() override;
  void Update() override;

 private:
  engine::LayoutLinks links_;
};

}  // namespace Corvane
