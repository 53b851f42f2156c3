#pragma once
// The window "Common/LevelFailedUI", shown when a level is lost for good: the
// goals with the score reached, the fail condition and whether it was hit,
// upgrade marks on the retry button, and three ways on (retry in place,
// upgrades of the level's world, back to the map). Its opener opens it by path
// and then calls Init with the lost level. Each way out sends the level's end
// events once and closes the window.
#include "engine/Object.h"
#include "engine/ProviderList.h"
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

class LevelCollection;

// What the failed window asks of the live events that are not built yet: the
// streak events' saved win counts, the express compete event, and the Xmas
// bell event's own ways out of a lost bell level. Every event adds its
// provider; notices reach every provider in the order they were added, and the
// express compete runs when any provider says so. A provider implements only
// its event's members (the others decline). With no provider, or none
// answering, the default does nothing (no event runs) and warns once per member.
class ILevelFailedEvents {
 public:
  virtual ~ILevelFailedEvents() = default;
  // A lost level breaks every streak: the saved win count of the win streak,
  // timed-buff win streak, mystery box and the three rush events goes to 0.
  virtual void ResetSaveWinCounts() { engine::DeclineAnswer(); }
  virtual bool IsExpressCompeteRunning() { return engine::DeclineAnswer(false); }
  // The bell event's retry window over the lost level.
  virtual void OpenXmasBellRetry(LevelCollection* /*level*/) { engine::DeclineAnswer(); }
  // Back to the bell event's scene.
  virtual void EnterBellActivityScene(bool /*fromWin*/) { engine::DeclineAnswer(); }

  // The providers' combined answers.
  static ILevelFailedEvents& Get();
  // Not owned. Adding one already added keeps it once.
  static void Add(ILevelFailedEvents* events);
  static void Remove(ILevelFailedEvents* events);
  // Drops every provider (tests).
  static void Clear();
};

class LevelFailedUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/LevelFailedUI";

  // The children the window reaches, bound from its root.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Button> CloseButton, RetryButton, UpgradeButton;
    engine::Ref<engine::GameObject> UpgradeNotice, RedPoint;
    engine::Ref<engine::Image> Target1Coin;
    engine::Ref<engine::Text> Target1Text;
    engine::Ref<engine::GameObject> Target2, Target3;
    engine::Ref<engine::Image> Target3Coin;
    engine::Ref<engine::Text> Target3Text;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  engine::Ref<engine::GameObject> mAniNode;
  engine::Ref<engine::Text> TitleText;
  Corvane::LevelCollection* LevelCollection = nullptr;  // the lost level; not owned
  engine::Ref<engine::Animator> UIAnimator;
  engine::Ref<engine::Transform> RetryButtonTS;
  // Unscaled engine seconds of the last shake of the retry button.
  double LastUpdateTime = 0;
  bool DoesRetryBtnShake = false;
  engine::Ref<engine::Button> UpgradeButton;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy = false) override;
  void OnReloadWindow() override;
  void Update() override;

  void Init(Corvane::LevelCollection* levelCollection);
  // The goal icon of a pass type on an image.
  static void SetLevelTargetImage(engine::Image* target, int passType);

  engine::Routine OnInit();
  void OnClickRetry();
  void OnClickUpgrade();
  void OnClickClose();

  // Whether Init filled the window for an Xmas bell level.
  bool IsXmasBellLevel() const;

 private:
  // Sends the level's end events and closes; false when a way out already ran.
  bool LeaveOnce();
  void UpdateUpgradeMarks();
  View _view;
  bool left_ = false;
  bool waitingOpen_ = false;
  engine::RoutineHandle onInit_;
};

}  // namespace Corvane
