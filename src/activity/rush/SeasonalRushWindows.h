#pragma once
// The color and the dessert rush's own windows: the main window (the round's
// stages on the streak bar, claimed one at a time, then the cards), the fail
// notice, the exit warning in a level, the rules, the last-stage tip, the
// badge in the level-completed window and the lobby button (event list
// types 213 and 211). The color rush's layouts are under
// "UI/Activities/ColorRush/", the dessert rush's under "UI/DessertRush/".
// InstallSeasonalRushWindows() points the models' window hooks here.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/RushCardWindows.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/widgets/CloseWithTouchOutside.h"

namespace engine {
class Transform;
}

namespace CorvaneKit::Asset {
class LayoutAsset;
}

namespace Corvane {
class LevelCollection;
}

namespace Corvane {

void InstallSeasonalRushWindows();
void UninstallSeasonalRushWindows();

// Base of the two main windows: the lock, the claim chain and the timer.
class SeasonalRushMainBase : public RushWindow {
 public:
  bool Locked() const { return _disableOperate; }

 protected:
  engine::Routine Jump(float from, float to, float seconds);
  // The bound progress bar the jumps move.
  virtual engine::Slider* MainBar() const = 0;
  bool _disableOperate = false;
};

// "Activities/ColorRush/ColorRushMainPanel": the colouring picture of nine
// parts, one per stage of the event; on opening it first catches up with the
// progress made since the player last saw it.
class ColorRushMainUIController : public SeasonalRushMainBase {
 public:
  static constexpr const char* kPath = "Activities/ColorRush/ColorRushMainPanel";
  static constexpr const char* kTrail = ColorRushDefine::MAIN_PANEL_TRAIL;
  static constexpr int kParts = 9;
  ColorRushMainUIController() = default;
  // A clone binds its own copy of the layout when it wakes.
  ColorRushMainUIController(const ColorRushMainUIController& other) : SeasonalRushMainBase(other) {}
  static ColorRushMainUIController* Open(bool isAuto, bool inLevel);
  static ColorRushMainUIController* Get();
  static void Close();

  void PrivateAwake() override;
  void Start() override;
  void PlaySliderAnimation(const RushConfig::Round& round, int stage, std::function<void()> onEnd);
  void CheckCard(float delay);
  // Picture part k (in colouring order) shows.
  bool PartShown(int k) const;
  float BarValue() const;
  const ColorRushMainPanelView& view() const { return _view; }

 private:
  engine::Slider* MainBar() const override { return _view.ProgressBarSlider.Get(); }
  engine::Ref<engine::GameObject> Part(int k) const;
  ColorRushMainPanelView _view;
  // Cell i shows stage i of the current round.
  std::array<ColorRushMainPanelGiftCellView*, 3> _cells{&_view.xxGiftCell1View, &_view.xxGiftCell2View,
                                                       &_view.xxGiftCell3View};
  // The picture's parts in colouring order, and their animators.
  std::array<engine::Ref<engine::Transform>, kParts> _ColorStateImage;
  std::array<engine::Ref<engine::Animator>, kParts> _partAnimators;
  // The trail's layout, loaded when the window is made.
  std::shared_ptr<CorvaneKit::Asset::LayoutAsset> effectTemplate;
  engine::Routine Opening();
  engine::Routine InitState(std::function<void()> complete);
  engine::Routine E_DelayDoJumpProcessAndDrawn(int part, int cell, int to, int from, float max, float delay);
  engine::Routine SliderAnimation(float delay, std::function<void()> onEnd);
  engine::Routine CheckRewardAfterUpdateCake();
  engine::Routine E_DelayOpenScratchCard(float delay);
  engine::Routine UpdateTime();
  void Completion();
  void CheckStateReward(bool updateCakeImage);
  void OnCloseGetReward();
  void UpdateRound();
  void UpdateCakeImage(bool effect);
  void UpdateBoxState();
  void UpdateI18n();
  void CheckCloseInReward();
  void SetCells(int shown);
  void ShowPart(int k);
  // Flies the trail from the cell's icon to the part, which then turns active
  // (its "appear" plays); `hideIcon` hides the cell's icon as well.
  void FlyTrail(int cell, int part, bool hideIcon);
  void OnCloseClick();
  void OnHelpClick();
  void OnPlayClick();
  void OnStateRewardBoxClick(int i);
  int FinishedParts() const;  // B: the parts of the finished rounds
  int CoveredClaims() const;  // r: the claimed stages the streak still covers
};

// "DessertRush/DessertRushMainUI": one dessert picture per progress step.
class DessertRushMainUIController : public SeasonalRushMainBase {
 public:
  static constexpr const char* kPath = "DessertRush/DessertRushMainUI";
  DessertRushMainUIController() = default;
  DessertRushMainUIController(const DessertRushMainUIController& other) : SeasonalRushMainBase(other) {}
  static DessertRushMainUIController* Open(bool isAuto, bool inLevel);
  static DessertRushMainUIController* Get();
  static void Close();

  void PrivateAwake() override;
  void Start() override;
  void OnDestroy() override;
  void PlaySliderAnimation(const RushConfig::Round& round, int stage, std::function<void()> onEnd);
  void CheckCard();
  float BarValue() const;
  const DessertRushMainUIView& view() const { return _view; }

 private:
  engine::Slider* MainBar() const override { return _view.ProgressBarSlider.Get(); }
  DessertRushMainUIView _view;
  std::array<DessertRushMainUILevelCellView*, 3> _cells{&_view.xxLevelCell0View, &_view.xxLevelCell1View,
                                                       &_view.xxLevelCell2View};
  // The picture's effect, replayed when a stage is claimed.
  engine::Ref<engine::Transform> _cakeEffect;
  engine::Routine SliderAnimation(std::function<void()> onEnd);
  engine::Routine CheckRewardAfterUpdateCake();
  engine::Routine UpdateTime();
  void CheckStateReward();
  void OnCloseGetReward();
  void UpdateRound();
  void UpdateCakeImage(bool effect);
  void UpdateBoxState();
  void UpdateI18n();
  void CheckCloseInReward();
  void OnCloseClick();
  void OnHelpClick();
  void OnPlayClick();
  void OnStateRewardBoxClick(int i);
};

class ColorRushFailNoticeController : public RushWindow {
 public:
  static constexpr const char* kPath = ColorRushFailNoticePanelView::AssetPath4UIWindow;
  ColorRushFailNoticeController() = default;
  // A clone binds its own copy of the layout when it wakes.
  ColorRushFailNoticeController(const ColorRushFailNoticeController& other) : RushWindow(other) {}
  static ColorRushFailNoticeController* Open();
  void PrivateAwake() override;
  void OnCloseClick();
  const ColorRushFailNoticePanelView& view() const { return view_; }

 private:
  ColorRushFailNoticePanelView view_;
};

class DessertRushFailNoticeController : public RushWindow {
 public:
  static constexpr const char* kPath = DessertRushFailNoticeView::AssetPath4UIWindow;
  DessertRushFailNoticeController() = default;
  DessertRushFailNoticeController(const DessertRushFailNoticeController& other) : RushWindow(other) {}
  static DessertRushFailNoticeController* Open();
  void PrivateAwake() override;
  void OnCloseClick();
  const DessertRushFailNoticeView& view() const { return view_; }

 private:
  DessertRushFailNoticeView view_;
};

// The rules. The color rush's closes on a tap only after 3 s of game time
// (closing at once when the game is paused: a frozen clock would keep it).
class ColorRushHelpUIController : public RushWindow {
 public:
  static constexpr const char* kPath = ColorRushHelpPanelView::AssetPath4UIWindow;
  ColorRushHelpUIController() = default;
  ColorRushHelpUIController(const ColorRushHelpUIController& other) : RushWindow(other) {}
  static ColorRushHelpUIController* Open();
  void PrivateAwake() override;
  void OnCloseClick();
  bool Closable() const { return closable_; }

  const ColorRushHelpPanelView& view() const { return view_; }

 private:
  ColorRushHelpPanelView view_;
  engine::Routine Unlock();
  bool closable_ = false;
};

class DessertRushHelpUIController : public RushWindow {
 public:
  static constexpr const char* kPath = DessertRushHelpUIView::AssetPath4UIWindow;
  DessertRushHelpUIController() = default;
  DessertRushHelpUIController(const DessertRushHelpUIController& other) : RushWindow(other) {}
  static DessertRushHelpUIController* Open();
  void PrivateAwake() override;
  void OnCloseClick();
  const DessertRushHelpUIView& view() const { return view_; }

 private:
  DessertRushHelpUIView view_;
};

// The exit warning in a target level that banked the streak: the round's
// progress, stay (back to the level, reopening what led here) or leave (go on
// with the quit or the fail). Null unless the rush runs and the level banked.
// The level is kept by its id: the level may be gone before the window.
template <class Cell>
class SeasonalRushFailBase : public RushWindow {
 public:
  std::function<void()> ActionOpenLastWindow;
  std::function<void()> ActionCloseWarningCallback;
  int LevelId = 0;
  std::string FailOrQuit;

  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            const LevelCollection* lc, const std::string& failOrQuit);
  void OnCloseClick();
  void OnNoClick();
  void OnYesClick();
  virtual void OnStateRewardBoxClick(int index) = 0;
  virtual void OnHelpClick() = 0;
  virtual void CheckCard() = 0;

 protected:
  SeasonalRushFailBase() = default;
  SeasonalRushFailBase(const SeasonalRushFailBase& other)
      : RushWindow(other),
        ActionOpenLastWindow(other.ActionOpenLastWindow),
        ActionCloseWarningCallback(other.ActionCloseWarningCallback),
        LevelId(other.LevelId),
        FailOrQuit(other.FailOrQuit) {}
  virtual void ExitBI(bool yes, int levelId) = 0;
  std::vector<Cell*> _cells;
};

class ColorRushFailUIController : public SeasonalRushFailBase<ColorRushFailPanelGiftCellView> {
 public:
  static constexpr const char* kPath = ColorRushFailPanelView::AssetPath4UIWindow;
  ColorRushFailUIController() = default;
  ColorRushFailUIController(const ColorRushFailUIController& other) : SeasonalRushFailBase(other) {}
  static ColorRushFailUIController* Open(std::function<void()> actionOpenLastWindow,
                                         std::function<void()> closeWarningCallback, const LevelCollection* lc,
                                         const std::string& failOrQuit);
  static ColorRushFailUIController* Get();
  void PrivateAwake() override;
  void UpdateRound();
  void OnStateRewardBoxClick(int index) override;
  void OnHelpClick() override;
  // In the lobby with the cards unlocked: the paid or the free card window.
  void CheckCard() override;
  const ColorRushFailPanelView& view() const { return view_; }

 private:
  void ExitBI(bool yes, int levelId) override;
  ColorRushFailPanelView view_;
};

class DessertRushFailUIController : public SeasonalRushFailBase<DessertRushFailUILevelCellView> {
 public:
  static constexpr const char* kPath = DessertRushFailUIView::AssetPath4UIWindow;
  DessertRushFailUIController() = default;
  DessertRushFailUIController(const DessertRushFailUIController& other) : SeasonalRushFailBase(other) {}
  static DessertRushFailUIController* Open(std::function<void()> actionOpenLastWindow,
                                           std::function<void()> closeWarningCallback, const LevelCollection* lc,
                                           const std::string& failOrQuit);
  static DessertRushFailUIController* Get();
  void PrivateAwake() override;
  void UpdateRound();
  void UpdateTime();
  void OnStateRewardBoxClick(int index) override;
  void OnHelpClick() override;
  void CheckCard() override;
  const DessertRushFailUIView& view() const { return view_; }

 private:
  void ExitBI(bool yes, int levelId) override;
  engine::Routine Timer();
  DessertRushFailUIView view_;
};

// The tip of the last stage of the last round, whose prize is the cards; a
// press outside its text back closes it.
class ColorRushTipRewardController : public CloseWithTouchOutside {
 public:
  static constexpr const char* kPath = ColorRushTipRewardView::AssetPath4UIWindow;
  ColorRushTipRewardController() = default;
  ColorRushTipRewardController(const ColorRushTipRewardController& other) : CloseWithTouchOutside(other) {}
  static ColorRushTipRewardController* Open(engine::Transform* gift);
  void PrivateAwake() override;
  engine::RectTransform* GetTouchCheckRect() override;
  const ColorRushTipRewardView& view() const { return view_; }

  engine::Ref<engine::Transform> TextBack;

 private:
  ColorRushTipRewardView view_;
};

class DessertRushTipRewardController : public CloseWithTouchOutside {
 public:
  static constexpr const char* kPath = DessertRushTipRewardView::AssetPath4UIWindow;
  DessertRushTipRewardController() = default;
  DessertRushTipRewardController(const DessertRushTipRewardController& other) : CloseWithTouchOutside(other) {}
  static DessertRushTipRewardController* Open(engine::Transform* gift);
  void PrivateAwake() override;
  engine::RectTransform* GetTouchCheckRect() override;
  const DessertRushTipRewardView& view() const { return view_; }

  engine::Ref<engine::Transform> TextBack;

 private:
  DessertRushTipRewardView view_;
};

// The badge in the level-completed window: the stage picture and the streak
// over the round's goal, its bar moving by the win just added. The dessert
// badge's tap opens its main window. Null unless the rush runs.
class ColorRushFloatingObjectController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = ColorRushFloatingObjectView::AssetPath;
  ColorRushFloatingObjectController() = default;
  // A clone binds its own copy of the layout when it wakes.
  ColorRushFloatingObjectController(const ColorRushFloatingObjectController& other) : engine::Behaviour(other) {}
  static ColorRushFloatingObjectController* Create(engine::Transform* parent, int sortingOrder);
  const ColorRushFloatingObjectView& view() const { return _view; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  ColorRushFloatingObjectView _view;
};

class DessertRushFloatingObjectController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = DessertRushFloatingObjectView::AssetPath;
  DessertRushFloatingObjectController() = default;
  DessertRushFloatingObjectController(const DessertRushFloatingObjectController& other) : engine::Behaviour(other) {}
  static DessertRushFloatingObjectController* Create(engine::Transform* parent, int sortingOrder);
  void OnClick();
  const DessertRushFloatingObjectView& view() const { return _view; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  DessertRushFloatingObjectView _view;
};

class ColorRushButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = ColorRushButtonView::AssetPath;
  ColorRushButtonController() = default;
  // A clone binds its own copy of the layout when it wakes.
  ColorRushButtonController(const ColorRushButtonController& other) : MainUIScrollListButton(other) {}
  static ColorRushButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  void OnButtonClick();
  // The timer text, or the button's removal once the event has nothing left to show.
  void UpdateTime();
  const ColorRushButtonView& view() const { return _view; }

 protected:
  void Awake() override;

 private:
  ColorRushButtonView _view;
};

class DessertRushButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = DessertRushButtonView::AssetPath;
  DessertRushButtonController() = default;
  DessertRushButtonController(const DessertRushButtonController& other) : MainUIScrollListButton(other) {}
  static DessertRushButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  void OnButtonClick();
  void UpdateTime();
  const DessertRushButtonView& view() const { return _view; }

 protected:
  void Awake() override;

 private:
  DessertRushButtonView _view;
};

}  // namespace Corvane
