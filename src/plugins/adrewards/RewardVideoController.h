#pragma once
// The store's closing offer "Common/RewardVideo". The ad variant pays coins
// or gems from the placement's reward configuration for a rewarded video;
// the invite variant starts a messenger invitation and, when the app comes
// back, explains how the invitation reward is earned. The ad variant closes
// as the video starts; its reward is granted when the video reports back,
// from values taken when it started (the window is gone by then).
#include <string>

#include "economy/LevelUiSeams.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class RewardVideoController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/RewardVideo";
  enum class StoreType : int { AD = 0, Invite = 1 };

  // The children the window finds by path.
  class Lookups : public CodeGenView {
   public:
    engine::Ref<engine::Button> sureButton;  // "RewardVideo/sureButton"
    engine::Ref<engine::Button> close;       // "RewardVideo/close"
    engine::Ref<engine::Image> coin;         // "RewardVideo/MidImage/coin"
    engine::Ref<LocalizeText> Text1;         // "RewardVideo/MidImage/Text1"
    engine::Ref<engine::Transform> panel;    // "RewardVideo"
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  // Opens the window as a pop-up with the variant; the store then sets the
  // placement (E_CloseStore). Nothing when the layout cannot be built.
  static RewardVideoController* OpenFromStore(StoreType type);

  engine::Ref<engine::Button> ButtonSureButton;
  engine::Ref<engine::Button> ButtonCloseButton;
  engine::Ref<engine::Image> MidImage;
  engine::Ref<LocalizeText> Text1;
  RewardedVideoPositionEnum VideoPosition = RewardedVideoPositionEnum::E_MainScene;
  StoreType PanelType = StoreType::AD;
  bool InviteMessagerSuccess = false;

  void PrivateAwake() override;
  // Argument: at most one StoreType (or its int value).
  void OnOpenWindow(const Args& objs) override;
  void OnApplicationPause(bool paused) override;

  void OnSureClick();
  void OnCloseClick();

  // The reward of a video that reported back for `position` (step values
  // taken when the video started).
  static void OnVideoFinished(bool isFinished, RewardedVideoPositionEnum position);

 private:
  Lookups lookups_;
};

}  // namespace Corvane
