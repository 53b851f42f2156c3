#pragma once
// The battle pass in the Halloween 2021 look:
// - the pass window: level, experience bar, time left and one reward cell per
//   pass level (free and golden reward) in a horizontal list, then a closing
//   cell that opens the spin once the track is complete. Levels reached while
//   it was closed are shown one after another (each bar fill 1 s; the cells of
//   the later ones stay masked until their own fill ends). It claims through
//   the model, opens the key window for the golden pass and hosts the pass
//   guide. It closes itself within a second once the pass stops running.
// - the key window: the golden pass for money; buying goes through the store,
//   which delivers to the model (the window never grants it).
// Both are pop-ups destroyed when closed. Main thread only.
#include <string>
#include <vector>

#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace CorvaneKit::Storage {
class StorageCookCommonBattlePassRewardCell;
}

namespace Corvane {

class Halloween2021BattlePassMainUIView
    : public SeasonalWindowRoot<BoundView>,
      public SeasonalLayoutPaths<"Activities/BattlePass/Halloween2021", "Halloween2021BattlePassMainUI"> {
 public:
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> CardsGroupTransform;
  engine::Ref<engine::ScrollRect> CardsGroupScrollRect;
  engine::Ref<engine::Transform> CardsGroupScrollRectViewport;
  engine::Ref<engine::Transform> CardsGroupScrollRectContent;
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> PurchasedButtonTransform;
  engine::Ref<engine::Button> PurchasedButtonButton;
  engine::Ref<engine::Transform> AlreadyActivatedButtonTransform;
  engine::Ref<engine::Button> AlreadyActivatedButtonButton;
  engine::Ref<engine::Transform> GoldPassGroupTransform;
  engine::Ref<engine::Button> GoldPassGroupButton;
  engine::Ref<engine::Transform> FreePassGroupTransform;
  engine::Ref<engine::Button> FreePassGroupButton;
  Halloween2021BattlePassMainUIView();
};

class Halloween2021BattlePassMainUIController : public UIWindow {
 public:
  using Cell = CorvaneKit::Storage::StorageCookCommonBattlePassRewardCell;
  static constexpr const char* kLayout = Halloween2021BattlePassMainUIView::AssetPath4UIWindow;
  static constexpr const char* kCellLayout =
      "UI/Activities/BattlePass/Halloween2021/Halloween2021BattlePassMainUIMiddleCell";
  static constexpr const char* kRearCellLayout =
      "UI/Activities/BattlePass/Halloween2021/Halloween2021BattlePassMainUIRearCell";
  static constexpr const char* kContent = "Root/MiddleGroup/CardsGroup/Viewport/Content";
  static constexpr const char* kCurrencyEvent = "MAIN_CURRENCYUI_CHANGESTATE";
  static constexpr const char* kUpdateCurrencyEvent = "ACTIVITY_HALLOWEEN2021_UPDATE_CURRENCY";
  static constexpr float kCellWidth = 175;
  static constexpr float kLevelFillSeconds = 1;
  // Cells the list shows at once: a waiting reward is scrolled to at most this many from the end.
  static constexpr int kVisibleCells = 5;
  // How far right the window's parts move on a notched screen turned any way but landscape right.
  static constexpr float kNotchShift = 60;

  static Halloween2021BattlePassMainUIController* Open(bool isAuto);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Update() override;
  void OnDestroy() override;

  void OnCloseClick();
  void OnBuyGoldenClick();
  void OpenSpin();
  void OnGetFreeReward(Cell& cell, engine::GameObject* group);
  void OnGetGoldenReward(Cell& cell, engine::GameObject* group);
  void OnBuyGoldenSucc(BaseEvent& e);
  void OnActivityStateChangeEvent(BaseEvent& e);
  void OnUpdateCurrencyEvent(BaseEvent& e);
  void OnScreenOrientationChanged(BaseEvent& e);
  // Places the front cell, the guide's anchors and the list for the screen
  // orientation (4, landscape right: as laid out; else 60 further right).
  void RefreshOnScreenOrientationChanged();
  void PlaceForOrientation(int orientation);

  void UpdateExp();
  void CheckScrollViewPosition();

  engine::Transform* Content() const;
  engine::GameObject* RewardCell(int level) const;
  // The cell's free or golden group (null without the cell).
  engine::GameObject* CellGroup(int level, const char* group) const;
  const std::vector<int>& PendingLevels() const { return _levelUpList; }
  bool IsHasGolden() const { return isHasGolden; }
  const Halloween2021BattlePassMainUIView& View() const { return _view; }

 private:
  void InitLevelUpOrder();
  void InitRewardCells();
  void UpdateRewardCell(Cell& cell, engine::GameObject* tr);
  void SetFreeDataState(const Cell& cell, engine::GameObject* tr);
  void SetGoldenDataState(const Cell& cell, engine::GameObject* tr);
  void CheckPlayLevelAnimation();
  void OpenRewardCellLevel(int level);
  void OpenRewardCellGetButton(int level);
  void PlayAllRewardCellsGoldenAni();
  void ShowDouble();
  void SetLevelText(int level);
  void SetProgress(const std::string& text, float value);
  void Listen(bool on);

  Halloween2021BattlePassMainUIView _view;
  bool isHasGolden = false;
  engine::Ref<engine::Slider> _levelProgressBar;
  engine::Ref<engine::Text> _levelText, _progressText;
  std::vector<int> _levelUpList;
  float tickTime = 1;
  bool isActivityClose = false;
  bool listening_ = false;
  bool closing_ = false;
  engine::Vector3 originFrontCellPos, GuideStep1Pos, GuideStep2Pos, GuideStep3Pos;
  engine::Vector2 originScrollLeft;
  engine::Tween fill_;
};

// The key window's five cells show what the golden pass brings as laid out; only the price is written.
class Halloween2021DiamondKeyView
    : public SeasonalWindowRoot<BoundView>,
      public SeasonalLayoutPaths<"Activities/BattlePass/Halloween2021", "Halloween2021DiamondKey"> {
 public:
  engine::Ref<engine::Transform> __NumTextTransform;
  engine::Ref<engine::RectTransform> __NumTextRectTransform;
  engine::Ref<engine::Text> __NumTextTextMesh;
  engine::Ref<engine::Transform> __NumTextTransform_3fbe5657;
  engine::Ref<engine::RectTransform> __NumTextRectTransform_3fbe5657;
  engine::Ref<engine::Text> __NumTextTextMesh_3fbe5657;
  engine::Ref<engine::Transform> __NumTextTransform_d1351423;
  engine::Ref<engine::RectTransform> __NumTextRectTransform_d1351423;
  engine::Ref<engine::Text> __NumTextTextMesh_d1351423;
  engine::Ref<engine::Transform> __NumTextTransform_22cc49c7;
  engine::Ref<engine::RectTransform> __NumTextRectTransform_22cc49c7;
  engine::Ref<engine::Text> __NumTextTextMesh_22cc49c7;
  engine::Ref<engine::Transform> __ImageSmallTransform;
  engine::Ref<engine::RectTransform> __ImageSmallRectTransform;
  engine::Ref<engine::Image> __ImageSmallImage;
  engine::Ref<engine::Transform> __NumTextTransform_5d8d1374;
  engine::Ref<engine::RectTransform> __NumTextRectTransform_5d8d1374;
  engine::Ref<engine::Text> __NumTextTextMesh_5d8d1374;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> OkButtonTransform;
  engine::Ref<engine::Button> OkButtonButton;
  engine::Ref<engine::Transform> __PriceTextTransform;
  engine::Ref<engine::RectTransform> __PriceTextRectTransform;
  engine::Ref<engine::Text> __PriceTextText;
  Halloween2021DiamondKeyView();
};

class Halloween2021DiamondKeyController : public UIWindow {
 public:
  static constexpr const char* kLayout = Halloween2021DiamondKeyView::AssetPath4UIWindow;
  static Halloween2021DiamondKeyController* Open(bool isAuto);
  void PrivateAwake() override;
  void OnBuyGoldenClick();
  void OnCloseClick();
  const Halloween2021DiamondKeyView& View() const { return _view; }

 private:
  Halloween2021DiamondKeyView _view;
};

}  // namespace Corvane
