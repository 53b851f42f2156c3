#pragma once
// The bell levels' windows and the stage reward window of both phases:
//  - the level start window (the bell model's next level; play enters it
//    through the loading scene) and the retry window over a lost bell level
//    (play restarts it in place), one layout;
//  - the completion window of a won bell level: it saves the level's result
//    as it opens (bells added, level marked won), once, so a win is never
//    lost nor credited twice; close goes back to the bell scene, next does
//    too and opens the next level's start window;
//  - the stage reward window: opening claims the stage, closing announces
//    it; it closes only once its box-opening clip has ended. The window keeps every claim it was opened with until it closes,
//    so a reopening that claims nothing never drops an earlier claim.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/xmas/XmasLevelBoosts.h"
#include "activity/xmas/XmasViews.h"
#include "app/EventDispatcher.h"
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"
#include "engine/Fwd.h"

namespace Corvane {

namespace Config {
class GalleryActivityConfig;
}

class LevelCollection;

class XmasWindowBase : public UIWindow {
 public:
  XmasWindowBase() = default;
  // A copy listens to nothing and tweens nothing until it opens.
  XmasWindowBase(const XmasWindowBase& other) : UIWindow(other) {}
  void OnCloseWindow(bool destroy = false) override;

 protected:
  void OnDestroy() override;
  void Listen(const std::string& name, std::function<void(BaseEvent&)> fn);
  // The shared closing tween on the window's bound panel (none: closed at
  // once), then closed and destroyed.
  void CloseDestroyed(std::function<void()> then = {});
  // The shared opening tween on the panel.
  void TweenOpenPanel() const;
  // What the windows do with their bound children; a child the bind missed
  // changes nothing.
  static void Hook(engine::Button* button, std::function<void()> fn);
  static void ShowNode(engine::GameObject* node, bool shown);
  static void ShowNode(engine::Component* node, bool shown);
  static void SetTextOf(engine::Text* text, const std::string& value);
  static void SetTextOf(LocalizeText* text, const std::string& value);
  static void SetInteractableOf(engine::Button* button, bool on);
  bool closing_ = false;
  // The panel the open and close tweens move ("ROOT"), from the window's bind.
  engine::Ref<engine::Transform> panel_;

 private:
  void StopListening();
  std::vector<std::pair<std::string, uint64_t>> listeners_;
};

class XmasLevelStart2Controller : public XmasWindowBase {
 public:
  XmasLevelStart2Controller() = default;
  // A copy binds its own layout and builds its own panels when it wakes.
  XmasLevelStart2Controller(const XmasLevelStart2Controller& other) : XmasWindowBase(other) {}
  static constexpr const char* kName = "XmasLevelStart2";
  // Opens only in the bell state with a level left to win.
  static XmasLevelStart2Controller* Open(bool isAuto);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnPlayClick();
  void OnCloseClick();
  int ShownLevel() const { return activityLevelId_; }
  XmasLevelTargets* Targets() const { return targets_.get(); }
  XmasLevelBoosts* Boosts() const { return boosts_.get(); }
  // The boosts play starts the level with.
  std::vector<BoostTypeEnum> StartBoosts() const;
  const XmasLevelStart2View& view() const { return view_; }

 protected:
  // The bind and the targets and boost panels on the layout, once.
  void CreatePanels();
  XmasLevelStart2View view_;
  // The next level's models, targets and boosts; the title shows
  // `activityLevelId` (the next level's when 0).
  void ShowLevel(int activityLevelId);
  // Both store refreshes redraw the boosts; a selection survives.
  void ListenStore();
  int activityLevelId_ = 0;
  int rmLevelId_ = 0;
  XmasNextLevelModels models_;
  std::unique_ptr<XmasLevelTargets> targets_;
  std::unique_ptr<XmasLevelBoosts> boosts_;
};

class XmasLevelRetry2Controller : public XmasLevelStart2Controller {
 public:
  static XmasLevelRetry2Controller* Open(LevelCollection* lc);
  void Init(LevelCollection* lc);
  void OnOpenWindow(const Args& args) override;
  void OnRetryPlayClick();
  void OnRetryCloseClick();
  void PrivateAwake() override;

 private:
  LevelCollection* level_ = nullptr;
};

class XmasLevelCompletedUI2Controller : public XmasWindowBase {
 public:
  XmasLevelCompletedUI2Controller() = default;
  // A copy binds its own layout when it wakes.
  XmasLevelCompletedUI2Controller(const XmasLevelCompletedUI2Controller& other) : XmasWindowBase(other) {}
  static constexpr const char* kName = "XmasLevelCompletedUI2";
  static constexpr float kButtonsWait = 1.0f;  // seconds before the buttons answer
  static XmasLevelCompletedUI2Controller* Open(LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(LevelCollection* lc);
  void OnCloseClick();
  void OnNextClick();
  bool Saved() const { return saved_; }
  const XmasLevelCompletedUI2View& view() const { return view_; }

 private:
  XmasLevelCompletedUI2View view_;
  void SaveResult();
  void Leave(bool openLevelStart);
  LevelCollection* level_ = nullptr;
  bool saved_ = false;
  bool left_ = false;
};

// The stage reward window of either phase (`bell`); the snow phase opens it
// as this type, the bell phase as `XmasBellRewardController`.
class XmasRewardController : public XmasWindowBase {
 public:
  XmasRewardController() = default;
  // A copy binds its own layout when it wakes.
  XmasRewardController(const XmasRewardController& other) : XmasWindowBase(other) {}
  static constexpr int kSlotCount = XmasRewardView::kSlots;
  // The stage's card from the phase's album at native size, fitted into 81 x 61.
  static void ShowStageCard(engine::Image* image, const Config::GalleryActivityConfig* album, int cardId);
  // A reward in one slot: its picture from the common atlas and its amount;
  // an id of no reward row leaves the slot hidden.
  static void UpdateRewardCell(const XmasImageTextSlotView& cell, int rewardId, int cnt);
  static constexpr const char* kName = "XmasReward";
  // Claims the stage, then shows it.
  static constexpr const char* kBoxOpen = "XmasReward_box_open";
  static XmasRewardController* Open(int stageId, bool bell);
  // The snow phase's window.
  static XmasRewardController* Open(int stageId) { return Open(stageId, false); }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(int stageId, bool bell, bool claimed);
  // A tap anywhere or on confirm closes it, once the box has opened.
  void OnClick();
  // The end of the box-opening clip: the taps answer from now on.
  void OnAnimationFinished();
  bool Ready() const { return ready_; }
  bool IsBell() const { return bell_; }
  // The stages claimed by the openings of this window, announced when it closes.
  const std::vector<int>& PendingStages() const { return pending_; }
  const XmasRewardView& view() const { return view_; }

 protected:
  // The window of `phase` on its folder's layout.
  template <class W>
  static W* OpenAs(int stageId, bool bell);

 private:
  XmasRewardView view_;
  int stageId_ = 0;
  bool bell_ = false;
  bool ready_ = false;
  std::vector<int> pending_;
};

// The bell phase's stage reward window: the same window on the bell
// phase's layout, with the bell model's claim, stages and analytics.
class XmasBellRewardController : public XmasRewardController {
 public:
  static XmasBellRewardController* Open(int stageId);
};

// Fills the event's window hooks with these windows.
void InstallXmasLevelWindows();

}  // namespace Corvane
