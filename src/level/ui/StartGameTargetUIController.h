#pragma once
// The start targets window "Common/StartGameTargetUI": opened by the HUD over
// a level that starts, it shows the first goal with its value, the second
// goal when there is one, the fail condition and the clock of a timed level.
// It pauses the level at the end of its first frame and closes by itself at
// the end of its appear clip (1 s without one), or 0.1 s after a tap once the
// layout allowed taps (close()); closing destroys it, calls back the HUD
// (which resumes the level) and then starts the level's in-level guides.
// Main thread only.
#include <functional>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

namespace Config {
class CopyConfig;
}
class LevelCollection;

class StartGameTargetUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/StartGameTargetUI";
  static constexpr const char* kAppearClip = "UITarget_appear";

  enum class LevelPassType : int { None = -1, Coin = 0, Dish = 1, Like = 2, Combocoins = 3 };
  enum class FailedType : int { Non = 0, Throw = 1, Scorch = 2, Angry = 3, All = 4 };
  enum class GlobalLimitType : int { PeopleNum = 0, TimeOut = 1 };

  // The goal cells the window fills, bound from its root.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> Target1, Target2, Target3, Target4;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  void PrivateAwake() override;
  // objs[0]: the level's CopyConfig (std::shared_ptr<Config::CopyConfig>).
  void OnOpenWindow(const Args& objs) override;
  void OnReloadWindow() override {}
  void Update() override;

  // `act` runs once when the window closes (the HUD's OnShowTargetEnd).
  void Init(std::function<void()> act, LevelCollection* levelCollection);
  // The tap on the window: once taps are allowed, closes 0.1 s later.
  void OnClickBtn();
  // Allows taps; the layout's appear clip calls it.
  void close();
  void OnBtnClose();

  engine::Ref<engine::GameObject> mAniNode;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::Button> mRootButton;
  engine::Ref<engine::Transform> Target1Tr, Target2Tr, Target3Tr, Target4Tr;
  std::shared_ptr<Config::CopyConfig> TheCopyConfig;
  LevelPassType ThePassType = LevelPassType::None;
  FailedType TheFailedType = FailedType::Non;
  GlobalLimitType TheGlobalLimitType = GlobalLimitType::PeopleNum;
  std::function<void()> mAction;
  bool IsInit = true;
  float mTime = 10;  // seconds
  bool CanClose = false;
  LevelCollection* _levelCollection = nullptr;  // not owned

 private:
  void SetLevelTargetImage(engine::Transform* node, int passType, int needValue);
  void SetFailedNode(engine::Transform* node, FailedType failedType);
  void SetGlobalLimitNode(engine::Transform* node, GlobalLimitType limitType);
  engine::Routine PauseAtEndOfFrame();
  void SendShowBI();
  View _view;
  bool closed_ = false;
};

}  // namespace Corvane
