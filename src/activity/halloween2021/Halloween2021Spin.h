#pragma once
// The battle pass's prize wheel past the last pass level, and a small tip box.
// - The spin window shows eight prize cells, the experience held and a spin
//   button. A spin asks the model, which takes its cost, draws the prize by
//   weight and grants it; the window only plays the wheel (cell 1 then shows
//   the prize) and shows the prize in the common reward window. While a spin
//   runs, the spin and close buttons do nothing. It closes itself within a
//   second once the pass stops running. A table of fewer than seven prizes is
//   a configuration error (logged); the cells then repeat the prizes.
// - The tip box shows a text at an offset from an anchor and closes at the
//   end of the frame of the first press outside its text.
// Both are pop-ups destroyed when closed. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/ui/RaycastFilter.h"
#include "activity/halloween2021/Halloween2021SpinViews.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class CommonBattlePassSpinConfig;

class Halloween2021SpinController : public UIWindow {
 public:
  using Prizes = std::map<int, std::shared_ptr<CommonBattlePassSpinConfig>>;
  static constexpr const char* kLayout = Halloween2021SpinView::AssetPath4UIWindow;
  static constexpr int kCells = Halloween2021SpinView::kCells;
  // The fewest prizes eight cells show with one wrap.
  static constexpr int kMinPrizes = 7;

  static Halloween2021SpinController* Open(const Prizes& spinConfigDic, std::function<void()> callback);
  // The prize cell `cell` (1..8) shows when cell 1 shows `start`, among n prizes.
  static int GetAddRandomIndex(int start, int cell, int n);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Update() override;

  void OnClickSpinButton();
  void OnClickSpinButtonGray() {}
  // Left unbound: the layout has no help tip, cake pack or state hook of its own.
  void OnHelpTipBtnClick() {}
  void OnCakePackBtnClick() {}
  void OnActivityStateChangeEvent() {}
  void OnCloseClick();
  void OnHelpBtnClick();
  // The wheel animation's events.
  void OnChangeIcon();
  void OnFinishedTurn();
  // Lays the eight cells out from `randomNum` (-1: a random start in [1, n - 1]).
  void ResetRewardUI(int randomNum);

  // The prize id each cell shows now (0: none).
  int CellPrize(int cell) const { return cellPrizes_[static_cast<size_t>(cell - 1)]; }
  bool IsRunning() const { return isRuning; }
  int RewardIdShown() const { return RewardId; }
  const Halloween2021SpinView& view() const { return _view; }
  engine::Text* Desc() const { return m_desc.Get(); }

  Prizes SpinConfigDic;
  int RewardId = -1;
  std::function<void()> Callback;

 private:
  void UpdateExp();
  void RefreshSpinButtonState();
  void ShowGetReward();
  // Shows `prize` (none: hides the cell) in `cellUI`.
  void ResetCellUI(Halloween2021SpinCellView& cellUI, const CommonBattlePassSpinConfig* prize);
  bool isRuning = false;
  float time = 0;
  bool isActivityClose = false;
  bool started_ = false;
  engine::Ref<engine::Transform> mAniNode;
  // The title text "Root/BGGroup/ButtomBG/TitleText".
  engine::Ref<engine::Text> m_desc;
  Halloween2021SpinView _view;
  int cellPrizes_[kCells] = {};
};

class Halloween2021SpinTipBoxController : public UIWindow, public engine::RaycastFilter {
 public:
  static Halloween2021SpinTipBoxController* Open();
  void PrivateAwake() override;
  // The text at (offsetX, offsetY) from `node`, kept where it lands.
  void ShowTipMsg(const std::string& msg, engine::Transform* node, int offsetX, int offsetY);
  bool IsRaycastLocationValid(engine::Vector2 sp, engine::Camera* eventCamera) override;
  bool CloseScheduled() const { return StartRemove; }
  const Halloween2021SpinTipBoxView& view() const { return view_; }

  engine::Ref<engine::Transform> Back, TextBack;
  engine::Ref<engine::Text> MsgText;
  bool StartRemove = false;

 private:
  Halloween2021SpinTipBoxView view_;
};

}  // namespace Corvane
