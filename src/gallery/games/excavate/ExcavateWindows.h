#pragma once
// The dig-site windows: the main window "Excavate/ExcavateMainUI" (the 6x6
// board as pooled cells, the first four pictures' reward icons, the time to
// the daily layout, the step, board, rewards and help buttons), its cells,
// the board purchase window, the rewards window, the bonus box that pays the
// bonus after 2 s, and the help. The main window is locked from the bonus
// until the box has paid: then only help answers, and the shop panel stays.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "gallery/games/excavate/ExcavateViews.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "ui/UIWindow.h"
#include "ui/widgets/CloseWithTouchOutside.h"

class BaseEvent;

namespace Corvane {

class ExcavateCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Excavate/ExcavateCell";
  static ExcavateCellController* Create(engine::Transform* parent);
  static void Clear();

  void Init(int index);
  void RefreshUI();
  void RefreshState();
  void UpdateIcon();
  void DelayRefreshUI(float t);
  void OnOpenClick();
  void Recycle();
  int Index = -1;
  const ExcavateCellView& View() const { return _view; }

 private:
  void Bind();
  ExcavateCellView _view;
  bool bound_ = false;
};

class ExcavateMainUIController : public UIWindow, public GalleryShopContentInterface {
 public:
  static constexpr const char* kPath = "Excavate/ExcavateMainUI";
  static constexpr const char* kAtlas = "ExcavateAtlas/ExcavateAtlas";
  static constexpr float kFlySeconds = 0.8f;
  static ExcavateMainUIController* Open();
  static ExcavateMainUIController* Get();

  void PrivateAwake() override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;
  bool IsLockState() override { return IsLock; }

  void Refresh();
  void UpdateRewardsIcon();
  void UpdateTime();
  void PrepareFly(ExcavateCellController* cell);
  void Fly();
  void OnCloseClick();
  void OnResetClick();
  void OnBuyStepsClick();
  void OnInformationClick();
  void OnOpenGrid();
  void OnResetCard();
  void OnSpecialReward();
  ExcavateCellController* Cell(int index) const;
  const ExcavateMainUIView& View() const { return _view; }

  bool IsLock = false;

 private:
  ExcavateMainUIView _view;
  std::vector<ExcavateMainUIRewardExchangeCellView*> _rewardsIcon;
  engine::Routine EverySecond();
  void SetGridLayout(bool on);
  std::vector<engine::Ref<ExcavateCellController>> _cells;
  std::vector<std::pair<const char*, std::uint64_t>> tokens_;
};

// The fresh-board purchase, with the time to the free daily layout and the possible rewards.
class ExcavateBuyCardUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Excavate/ExcavateBuyCardUI";
  static ExcavateBuyCardUIController* Open();
  void PrivateAwake() override;
  void OnCloseClick() { CloseWindowWithinUIMgr(true, false); }
  void OnBuyCard();
  void UpdateTime();
  const ExcavateBuyCardUIView& View() const { return _view; }

 private:
  engine::Routine EverySecond();
  ExcavateBuyCardUIView _view;
  std::vector<ExcavateBuyCardUIIconView*> _items;
};

class ExcavateTipsUIController : public CloseWithTouchOutside {
 public:
  static constexpr const char* kPath = "Excavate/ExcavateTipsUI";
  static ExcavateTipsUIController* Open();
  void PrivateAwake() override;
  engine::RectTransform* GetTouchCheckRect() override;
  void OnCloseClick() { CloseWindowWithinUIMgr(true, false); }
  const ExcavateTipsUIView& View() const { return _view; }

 private:
  ExcavateTipsUIView _view;
  std::vector<ExcavateTipsUIItemView*> _items;
};

class ExcavateSpecialBoxController : public UIWindow {
 public:
  static constexpr const char* kPath = "Excavate/ExcavateSpecialBox";
  static constexpr float kPayDelay = 2.0f;
  static ExcavateSpecialBoxController* Open();
  static ExcavateSpecialBoxController* Get();
  void PrivateAwake() override;
  void OnCloseClick() { CloseWindowWithinUIMgr(true, false); }
  // Starts the pay-out: after 2 s the completed pictures are paid, the main
  // window unlocked, this window closed and the board redrawn.
  void ClaimSpecialReward();
  void fly() {}
  const ExcavateSpecialBoxView& View() const { return _view; }

 private:
  engine::Routine PayOut();
  ExcavateSpecialBoxView _view;
};

class ExcavateHelpUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Excavate/ExcavateHelpUI";
  static ExcavateHelpUIController* Open();
  void PrivateAwake() override;
  void OnCloseClick() { CloseWindowWithinUIMgr(true, false); }
  const ExcavateHelpUIView& View() const { return _view; }

 private:
  ExcavateHelpUIView _view;
};

}  // namespace Corvane
