#pragma once
// The windows over the start of a rogue-like level. The goal card
// (FOLDER/StartGameTargetUI_RL) shows the level's goals, pauses the level at
// the end of its first frame and closes by itself at the end of its appear
// clip (1 s without one), or 0.1 s after a tap once the clip allowed taps;
// its close hands over to the HUD's buff fly-in. The buff appearance
// (FOLDER/RogueLikeBuff_Appear) flies the chosen buff to its place on the HUD
// when its clip calls move() (or after a time-out without it) and ends 0.45 s
// later with the end action. Main thread only.
#include <functional>
#include <memory>

#include "activity/roguelike/RogueLikeConfig.h"
#include "activity/roguelike/RogueLikeLevelViews.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

namespace Config {
class CopyConfig;
}
class LevelCollection;

class StartGameTargetUI_RLController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/StartGameTargetUI_RL";
  static constexpr const char* kAppearClip = "UITarget_appear";
  static constexpr float kTapCloseDelay = 0.1f;

  // A goal row's icons, one shown per goal type.
  struct PassIcons {
    engine::Ref<engine::GameObject> Dish, Like, Coin, Combocoins;
  };
  class View : public CodeGenView {
   public:
    static constexpr const char* AssetPath4UIWindow = "RogueLike/StartGameTargetUI_RL";
    static constexpr const char* AssetPath = "UI/RogueLike/StartGameTargetUI_RL";
    engine::Ref<engine::Transform> Target1, Target2, Target3, Target4;
    PassIcons Target1Icons, Target2Icons;
    engine::Ref<engine::Text> Target1QuantityText, Target2QuantityText;
    engine::Ref<engine::GameObject> Target2Checked;
    engine::Ref<engine::GameObject> Angry, Scorch, Throw;  // Target3
    engine::Ref<engine::GameObject> Time, Pepole;          // Target4
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  // Opens the card over the level and initialises it; false when it cannot open.
  static bool OpenFor(LevelCollection* levelCollection, std::function<void()> act);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& /*objs*/) override {}
  void OnReloadWindow() override {}
  void Update() override;

  void Init(std::function<void()> act, LevelCollection* levelCollection);
  void OnClickBtn();
  // Animation events: close() allows the tap unless skipping is disabled; end() always.
  void close();
  void end();
  void OnBtnClose();

  static void SetPassIcon(engine::Transform* row, const PassIcons& icons, int passType);
  void SetFailIcon(int failType);
  void SetLimitIcon(bool timed);

  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::GameObject> mAniNode;
  engine::Ref<engine::Button> mRootButton;
  std::function<void()> mAction;
  LevelCollection* levelCollection = nullptr;  // not owned
  std::shared_ptr<Config::CopyConfig> TheCopyConfig;
  engine::Ref<engine::Transform> Target1Tr, Target2Tr, Target3Tr, Target4Tr;
  engine::Ref<engine::Text> PassValueText, SecondPassValueText;
  float mTime = 10;
  bool IsInit = true;
  bool CanClose = false;
  bool DisableSkip = false;

 private:
  engine::Routine PauseAtEndOfFrame();
  void SendGoalAnalytics() const;
  View _view;
  bool closed_ = false;
};

class RogueLikeBuff_AppearController : public UIWindow {
 public:
  using Buff = Config::RogueLike::Buff;
  using EndAction = std::function<void(std::shared_ptr<Buff>)>;
  static constexpr const char* kLayout = "/RogueLikeBuff_Appear";
  static constexpr float kMoveSeconds = 0.4f;
  static constexpr float kCloseAfterMove = 0.45f;
  // Without move() from the clip the buff leaves after this long.
  static constexpr float kMoveTimeOut = 2.0f;

  RogueLikeBuff_AppearController() = default;
  // A copy has no binding; it binds when it wakes.
  RogueLikeBuff_AppearController(const RogueLikeBuff_AppearController& other) : UIWindow(other) {}
  // Opens the window (not yet initialised); null when it does not open.
  static RogueLikeBuff_AppearController* Open();
  // Opens the window and initialises it; without the window the end action runs at once.
  static RogueLikeBuff_AppearController* OpenFor(std::shared_ptr<Buff> buffConfig, engine::GameObject* target,
                                                 EndAction endAction);

  void PrivateAwake() override;
  void Update() override;
  void Init(std::shared_ptr<Buff> buffConfig, engine::GameObject* target, EndAction endAction);
  void move();
  // The end of the wait after move(): the window leaves.
  void Continue();
  void OnCloseClick();

  using View = RogueLikeBuff_AppearView;
  const View& view() const { return _view; }

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::GameObject> _target;
  std::shared_ptr<Buff> _buffConfig;
  EndAction _endAction;

 private:
  View _view;
  float waited_ = 0;
  float sinceMove_ = -1;  // negative until move()
  bool closed_ = false;
};

}  // namespace Corvane
