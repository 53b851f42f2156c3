#pragma once
// The seasonal rushes' windows, one template each: the main window (the
// round's stages on the streak bar, claimed one at a time, then the cards),
// the fail notice, the exit warning in a level, the rules, the last-stage
// tip, the badge in the level-completed window and the lobby button; here
// the color and the dessert rush's editions (event list types 213 and 211),
// the hamburger rush's in HamburgerRushWindows.h. The color rush's layouts
// are under "UI/Activities/ColorRush/", the dessert rush's under
// "UI/DessertRush/". InstallSeasonalRushWindows() points the models' window
// hooks here.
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
#include "engine/Fwd.h"

namespace CorvaneKit::Asset {
class LayoutAsset;
}

namespace Corvane {
class LevelCollection;
}

namespace Corvane {

void InstallSeasonalRushWindows();
void UninstallSeasonalRushWindows();

// An edition names its own class, layout view and model; what differs beyond
// those (the layouts' child names, keys, the button type, the steps it takes
// its own way) is the edition's value in the .cpp.

// A window bound to the layout of `View` once it wakes (a clone binds its
// own copy of the layout); its layout path is the view's.
template <class View, class Base = RushWindow>
class RushBoundWindow : public Base {
 public:
  static constexpr const char* kPath = View::AssetPath4UIWindow;
  RushBoundWindow() = default;
  RushBoundWindow(const RushBoundWindow& other) : Base(other) {}
  const View& view() const { return view_; }

 protected:
  // Binds the view and (unless told not to) localizes the layout's plain texts.
  void Bind(bool localizeTexts = true);
  View view_;
};

// Base of the main windows: the lock, the claim chain and the timer.
class SeasonalRushMainBase : public RushWindow {
 public:
  bool Locked() const { return _disableOperate; }

 protected:
  engine::Routine Jump(float from, float to, float seconds);
  // The bound progress bar the jumps move.
  virtual engine::Slider* MainBar() const = 0;
  // The window's parts the claim chain refreshes: the stage cells and bar,
  // the picture (`effect`: a stage was just claimed), the gifts.
  virtual void UpdateRound() = 0;
  virtual void UpdateCakeImage(bool effect) = 0;
  virtual void UpdateBoxState() = 0;
  bool _disableOperate = false;
  // Set by an edition that stays locked while a card window of its rush is
  // open; the timer frees it once none is.
  bool cardsLock_ = false;
};

// What both main windows do alike: opening (the play label says back to the
// level or play now), the timer (closing once the event has nothing left),
// the lock on the close, help and play buttons.
template <class Self, class View, class M>
class SeasonalRushMainWindow : public SeasonalRushMainBase {
 public:
  SeasonalRushMainWindow() = default;
  // A clone binds its own copy of the layout when it wakes.
  SeasonalRushMainWindow(const SeasonalRushMainWindow& other) : SeasonalRushMainBase(other) {}
  static Self* Open(bool isAuto, bool inLevel);
  static Self* Get();
  static void Close();
  float BarValue() const;
  const View& view() const { return _view; }

 protected:
  engine::Slider* MainBar() const override { return _view.ProgressBarSlider.Get(); }
  engine::Routine UpdateTime();
  void CheckCloseInReward();
  void OnCloseClick();
  void OnHelpClick();
  void OnPlayClick();
  // The claim chain: claims the next reached stage (locked while its reward
  // shows); once the reward closes, the picture and gifts, a wait, then the
  // next. Without a stage to claim the cells (and with `updatePicture` the
  // picture) show the progress and the lock comes off.
  void CheckStateReward(bool updatePicture = true);
  void OnCloseGetReward();
  engine::Routine CheckRewardAfterUpdateCake();
  // A tap on stage cell `cell` (stage i): the cards' tip on the last stage,
  // else the stage's rewards.
  template <class Cell>
  void OnGiftTap(const Cell& cell, int i);
  View _view;
};

// "Activities/ColorRush/ColorRushMainPanel": the colouring picture of nine
// parts, one per stage of the event; on opening it first catches up with the
// progress made since the player last saw it.
class ColorRushMainUIController
    : public SeasonalRushMainWindow<ColorRushMainUIController, ColorRushMainPanelView, ColorRushActivityModel> {
 public:
  static constexpr const char* kPath = "Activities/ColorRush/ColorRushMainPanel";
  static constexpr const char* kTrail = ColorRushDefine::MAIN_PANEL_TRAIL;
  static constexpr int kParts = 9;
  ColorRushMainUIController() = default;
  ColorRushMainUIController(const ColorRushMainUIController& other) : SeasonalRushMainWindow(other) {}

  void PrivateAwake() override;
  void Start() override;
  void PlaySliderAnimation(const RushConfig::Round& round, int stage, std::function<void()> onEnd);
  void CheckCard(float delay);
  // Picture part k (in colouring order) shows.
  bool PartShown(int k) const;

 private:
  engine::Ref<engine::GameObject> Part(int k) const;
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
  engine::Routine E_DelayOpenScratchCard(float delay);
  void Completion();
  void UpdateRound() override;
  void UpdateCakeImage(bool effect) override;
  void UpdateBoxState() override;
  void UpdateI18n();
  void SetCells(int shown);
  void ShowPart(int k);
  // Flies the trail from the cell's icon to the part, which then turns active
  // (its "appear" plays); `hideIcon` hides the cell's icon as well.
  void FlyTrail(int cell, int part, bool hideIcon);
  void OnStateRewardBoxClick(int i);
  int FinishedParts() const;  // B: the parts of the finished rounds
  int CoveredClaims() const;  // r: the claimed stages the streak still covers
};

// A main window of three stage cells along the bar and one picture per
// progress step (the dessert and the hamburger rush). An edition that opens
// at once (`opensAtOnce`) gets the in-level flag with the open and fills
// itself then, skipping the claims in a level; the others fill on their
// first frame.
template <class Self, class View, class M>
class SeasonalRushStageWindow : public SeasonalRushMainWindow<Self, View, M> {
 public:
  SeasonalRushStageWindow() = default;
  SeasonalRushStageWindow(const SeasonalRushStageWindow& other) : SeasonalRushMainWindow<Self, View, M>(other) {}

  void PrivateAwake() override;
  void OnOpenWindow(const UIWindow::Args& objs) override;
  void Start() override;
  void PlaySliderAnimation(const RushConfig::Round& round, int stage, std::function<void()> onEnd);
  void CheckCard();
  // The three stage cells, cell 0 first.
  const std::array<DessertRushMainUILevelCellView*, 3>& Cells() const { return _cells; }

 protected:
  void OnDestroy() override;

 private:
  std::array<DessertRushMainUILevelCellView*, 3> _cells{&this->_view.xxLevelCell0View, &this->_view.xxLevelCell1View,
                                                       &this->_view.xxLevelCell2View};
  // The picture's effect, replayed when a stage is claimed.
  engine::Ref<engine::Transform> _cakeEffect;
  bool inLevel_ = false;
  void Opening();
  engine::Routine SliderAnimation(std::function<void()> onEnd);
  void UpdateRound() override;
  void UpdateCakeImage(bool effect) override;
  void UpdateBoxState() override;
  void UpdateI18n();
  void OnStateRewardBoxClick(int i);
};

// "DessertRush/DessertRushMainUI": one dessert picture per progress step.
class DessertRushMainUIController
    : public SeasonalRushStageWindow<DessertRushMainUIController, DessertRushMainUIView, DessertRushActivityModel> {
 public:
  static constexpr const char* kPath = "DessertRush/DessertRushMainUI";
  DessertRushMainUIController() = default;
  DessertRushMainUIController(const DessertRushMainUIController& other) : SeasonalRushStageWindow(other) {}
};

// The fail notice, shown once in the reward period: either button closes it.
template <class Self, class View, class M>
class SeasonalRushFailNotice : public RushBoundWindow<View> {
 public:
  static Self* Open();
  void PrivateAwake() override;
  void OnCloseClick();
};

class ColorRushFailNoticeController
    : public SeasonalRushFailNotice<ColorRushFailNoticeController, ColorRushFailNoticePanelView,
                                    ColorRushActivityModel> {};

class DessertRushFailNoticeController
    : public SeasonalRushFailNotice<DessertRushFailNoticeController, DessertRushFailNoticeView,
                                    DessertRushActivityModel> {};

// The rules: a tap on the window closes them.
template <class Self, class View, class M>
class SeasonalRushHelp : public RushBoundWindow<View> {
 public:
  static Self* Open();
  void PrivateAwake() override;
  void OnCloseClick();
};

// The color rush's rules close on a tap only after 3 s of game time (closing
// at once when the game is paused: a frozen clock would keep them).
class ColorRushHelpUIController
    : public SeasonalRushHelp<ColorRushHelpUIController, ColorRushHelpPanelView, ColorRushActivityModel> {
 public:
  ColorRushHelpUIController() = default;
  ColorRushHelpUIController(const ColorRushHelpUIController& other) : SeasonalRushHelp(other) {}
  void PrivateAwake() override;
  bool Closable() const { return closable_; }

 private:
  engine::Routine Unlock();
  bool closable_ = false;
};

class DessertRushHelpUIController
    : public SeasonalRushHelp<DessertRushHelpUIController, DessertRushHelpUIView, DessertRushActivityModel> {};

// The exit warning in a target level that banked the streak: the round's
// progress, stay (back to the level, reopening what led here) or leave (go on
// with the quit or the fail). Null unless the rush runs and the level banked.
// The level is kept by its id: the level may be gone before the window.
template <class Self, class View, class Cell, class M>
class SeasonalRushFailBase : public RushBoundWindow<View> {
 public:
  std::function<void()> ActionOpenLastWindow;
  std::function<void()> ActionCloseWarningCallback;
  int LevelId = 0;
  std::string FailOrQuit;

  static Self* Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                    const LevelCollection* lc, const std::string& failOrQuit);
  static Self* Get();
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            const LevelCollection* lc, const std::string& failOrQuit);
  void OnCloseClick();
  void OnNoClick();
  void OnYesClick();
  void OnStateRewardBoxClick(int index);
  void OnHelpClick();
  // In the lobby with the cards unlocked: the paid or the free card window.
  void CheckCard();

 protected:
  SeasonalRushFailBase() = default;
  SeasonalRushFailBase(const SeasonalRushFailBase& other)
      : RushBoundWindow<View>(other),
        ActionOpenLastWindow(other.ActionOpenLastWindow),
        ActionCloseWarningCallback(other.ActionCloseWarningCallback),
        LevelId(other.LevelId),
        FailOrQuit(other.FailOrQuit) {}
  // Binds the view, the cells' taps and shows the round.
  void BindWarning(std::vector<Cell*> cells);
  void ExitBI(bool yes, int levelId);
  virtual void UpdateRound() = 0;
  std::vector<Cell*> _cells;
};

class ColorRushFailUIController
    : public SeasonalRushFailBase<ColorRushFailUIController, ColorRushFailPanelView, ColorRushFailPanelGiftCellView,
                                  ColorRushActivityModel> {
 public:
  ColorRushFailUIController() = default;
  ColorRushFailUIController(const ColorRushFailUIController& other) : SeasonalRushFailBase(other) {}
  void PrivateAwake() override;
  void UpdateRound() override;
};

// The exit warning over the stage cells of a `SeasonalRushStageWindow`
// edition, with the time left.
template <class Self, class View, class M>
class SeasonalRushStageWarning : public SeasonalRushFailBase<Self, View, DessertRushFailUILevelCellView, M> {
 public:
  SeasonalRushStageWarning() = default;
  SeasonalRushStageWarning(const SeasonalRushStageWarning& other)
      : SeasonalRushFailBase<Self, View, DessertRushFailUILevelCellView, M>(other) {}
  void PrivateAwake() override;
  void UpdateRound() override;
  void UpdateTime();

 private:
  engine::Routine Timer();
};

class DessertRushFailUIController
    : public SeasonalRushStageWarning<DessertRushFailUIController, DessertRushFailUIView, DessertRushActivityModel> {
 public:
  DessertRushFailUIController() = default;
  DessertRushFailUIController(const DessertRushFailUIController& other) : SeasonalRushStageWarning(other) {}
};

// The tip of the last stage of the last round, whose prize is the cards; a
// press outside its text back closes it.
template <class Self, class View>
class SeasonalRushTip : public RushBoundWindow<View, CloseWithTouchOutside> {
 public:
  SeasonalRushTip() = default;
  SeasonalRushTip(const SeasonalRushTip& other) : RushBoundWindow<View, CloseWithTouchOutside>(other) {}
  static Self* Open(engine::Transform* gift);
  void PrivateAwake() override;
  engine::RectTransform* GetTouchCheckRect() override;

  engine::Ref<engine::Transform> TextBack;
};

class ColorRushTipRewardController : public SeasonalRushTip<ColorRushTipRewardController, ColorRushTipRewardView> {};

class DessertRushTipRewardController
    : public SeasonalRushTip<DessertRushTipRewardController, DessertRushTipRewardView> {};

// The badge in the level-completed window: the stage picture and the streak
// over the round's goal, its bar moving by the win just added. The dessert
// and hamburger badge's tap opens its main window. Null unless the rush runs.
template <class Self, class View, class M>
class SeasonalRushBadge : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = View::AssetPath;
  SeasonalRushBadge() = default;
  // A clone binds its own copy of the layout when it wakes.
  SeasonalRushBadge(const SeasonalRushBadge& other) : engine::Behaviour(other) {}
  static Self* Create(engine::Transform* parent, int sortingOrder);
  const View& view() const { return _view; }
  // The tap of an edition whose badge opens its main window.
  void OnClick();

 protected:
  void Awake() override;
  void Start() override;
  View _view;
};

class ColorRushFloatingObjectController
    : public SeasonalRushBadge<ColorRushFloatingObjectController, ColorRushFloatingObjectView,
                               ColorRushActivityModel> {};

class DessertRushFloatingObjectController
    : public SeasonalRushBadge<DessertRushFloatingObjectController, DessertRushFloatingObjectView,
                               DessertRushActivityModel> {};

// The lobby button: its tap opens the main window; its timer ticks every
// second (a routine, or the frames' time where the edition says) until the
// event has nothing left to show, then it is removed.
template <class Self, class View, class M>
class SeasonalRushButton : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = View::AssetPath;
  SeasonalRushButton() = default;
  // A clone binds its own copy of the layout when it wakes.
  SeasonalRushButton(const SeasonalRushButton& other) : MainUIScrollListButton(other) {}
  static Self* Create(engine::Transform* parent);
  std::string Key() override;
  void OnButtonClick();
  // The timer text, or the button's removal once the event has nothing left to show.
  void UpdateTime();
  const View& view() const { return _view; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  View _view;
  float tick_ = 0.0f;
};

class ColorRushButtonController
    : public SeasonalRushButton<ColorRushButtonController, ColorRushButtonView, ColorRushActivityModel> {};

class DessertRushButtonController
    : public SeasonalRushButton<DessertRushButtonController, DessertRushButtonView, DessertRushActivityModel> {};

}  // namespace Corvane
