#pragma once
// The win streak's and the mystery box's windows and widgets: the lobby
// notice, the description with the streak's level marks, the lobby button,
// the level-start hat, the warnings before a fail or quit, the in-level badge
// and small-food button, and the progress widget of the level-end windows;
// the mystery box adds its reward and help windows. They read the models and
// never change a count. Layouts under "UI/<event folder>/".
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activity/seasonal/SeasonalLevelRoot.h"
#include "app/EventDispatcher.h"
#include "config/LocalizedText.h"
#include "economy/LevelEnums.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"
#include "engine/Fwd.h"

namespace Corvane {

class LevelCollection;

// What every streak and combo-master window does with its layout's children.
class StreakWindow : public UIWindow {
 public:
  void PrivateAwake() override {}

 protected:
  engine::GameObject* Child(std::string_view path) const;
  void OnClick(std::string_view path, std::function<void()> fn);
  void SetText(std::string_view path, const std::string& text);
  void SetLocalized(std::string_view path, const std::string& key);
  void Show(std::string_view path, bool shown);
  void SetSprite(std::string_view path, const std::string& atlas, const std::string& sprite);
  void SetBar(std::string_view path, float value);
  void Close(bool worldCheckContinue = false) { CloseWindowWithinUIMgr(true, worldCheckContinue); }
  // The shared close tween on the child `panel`, then closed and destroyed,
  // then `then`. Taps while it closes do nothing; without the child it closes at once.
  void TweenCloseThen(std::string_view panel, bool worldCheckContinue = false, std::function<void()> then = {});
  // The same on a bound panel (null: it closes at once).
  void TweenCloseThen(engine::GameObject* panel, bool worldCheckContinue = false, std::function<void()> then = {});
  bool Closing() const { return closing_; }

 private:
  bool closing_ = false;
};

// Which streak event a shared window or widget serves.
enum class StreakKind { WinStreak, MysteryBox };

// The streak notices' binding (both layouts hold a "WinStreakNotice" panel).
class StreakNoticeView : public BoundView, public SeasonalLayoutPaths<"WinStreak", "WinStreakNotice"> {
 public:
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Button> CloseButton, PlayButton;
  StreakNoticeView() {
    Bind("WinStreakNotice", Panel);
    Bind("WinStreakNotice/UI_TOP/close", CloseButton);
    Bind("WinStreakNotice/UI_BOTTOM/PlayButton", PlayButton);
  }
};

// The mystery box's granted boost: its text, its icon and the confirm button.
class MysteryBoxGetBuffRewardView : public BoundView,
                                    public SeasonalLayoutPaths<"MysteryBox", "MysteryBoxGetBuffReward"> {
 public:
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Button> ConfirmButton;
  // The box; its skeleton figure, when it has one, restarts at each start.
  engine::Ref<engine::GameObject> Box;
  MysteryBoxGetBuffRewardView() {
    Bind("DescriptionText", DescriptionText);
    Bind("Root/MysteryBox_Icon", Icon);
    Bind("Root/ConfirmButton", ConfirmButton);
    Bind("Root/Box", Box);
  }
};

// The rules' binding (the mystery box's and the timed streak's layouts): the
// root is the button a tap anywhere closes them with.
class StreakHelpView : public BoundView {
 public:
  engine::Ref<engine::Button> RootButton;

 protected:
  StreakHelpView() { Bind("", RootButton); }
};
class MysteryBoxHelpView : public StreakHelpView, public SeasonalLayoutPaths<"MysteryBox", "MysteryBoxHelp"> {};

// The lobby buttons' binding, the same children below each layout's button
// node: the button, its two state groups, the timer and (the mystery box's)
// the drawn boost's icon in the enabled group.
class StreakButtonView : public BoundView {
 public:
  engine::Ref<engine::GameObject> ButtonNode, NormalGroup, EnabledGroup;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> ButtonImage, IconImage;
  engine::Ref<LocalizeText> TimerText;

 protected:
  // The win streak's binds the node's picture too; the box's binds its icon.
  StreakButtonView(const std::string& node, StreakKind kind) {
    const bool box = kind == StreakKind::MysteryBox;
    if (box) Bind(node, ButtonNode, Button);
    else Bind(node, ButtonNode, Button, ButtonImage);
    Bind(node + "/StateGroup/__NormalGroup", NormalGroup);
    Bind(node + "/StateGroup/__EnabledGroup", EnabledGroup);
    if (box) Bind(node + "/StateGroup/__EnabledGroup/__IconImage", IconImage);
    Bind(node + "/TimerGroup/__TimerText ", TimerText);  // the name ends in a blank
  }
};
class WinStreakButtonView : public StreakButtonView, public SeasonalLayoutPaths<"WinStreak", "WinStreakButton"> {
 public:
  WinStreakButtonView() : StreakButtonView("__WinStreakButton", StreakKind::WinStreak) {}
};
class MysteryBoxButtonView : public StreakButtonView, public SeasonalLayoutPaths<"MysteryBox", "MysteryBoxButton"> {
 public:
  MysteryBoxButtonView() : StreakButtonView("Root", StreakKind::MysteryBox) {}
};

// The level start panel's hats for 1, 2 and 3 (or more) wins in a row.
class StreakLevelHatView : public BoundView {
 public:
  std::array<engine::Ref<engine::GameObject>, 3> Hats;
  std::array<engine::Ref<engine::Image>, 3> HatImages;
  StreakLevelHatView() {
    for (size_t i = 0; i < Hats.size(); ++i) {
      const std::string path = "__WinStreakLevelHatLv" + std::to_string(i + 1);
      Bind(path, Hats[i], HatImages[i]);
    }
  }
};
class WinStreakLevelHatView : public StreakLevelHatView,
                              public SeasonalLayoutPaths<"WinStreak", "WinStreakLevelHat"> {};
class MysteryBoxLevelHatView : public StreakLevelHatView,
                               public SeasonalLayoutPaths<"MysteryBox", "MysteryBoxLevelHat"> {};

// The level-end windows' progress widget: its button, fill, countdown, the
// two state nodes and the root's animator; the mystery box's adds the drawn
// boost's icon in the enabled state.
class StreakStartUiScheduleView : public BoundView,
                                  public SeasonalLayoutPaths<"WinStreak", "WinStreakStartUiSchedule"> {
 public:
  engine::Ref<engine::Button> ScheduleButton;
  engine::Ref<engine::Image> Fill, IconImage;
  engine::Ref<LocalizeText> TimerText;
  engine::Ref<engine::GameObject> EnabledState, DisabledState;
  engine::Ref<engine::Animator> Animator;
  StreakStartUiScheduleView() : StreakStartUiScheduleView(false) {}

 protected:
  explicit StreakStartUiScheduleView(bool box) {
    Bind("", Animator);
    Bind("WinStreakStartUiSchedule/ScheduleButton", ScheduleButton);
    Bind("WinStreakStartUiSchedule/ScheduleButton/ScheduleFillArea", Fill);
    Bind("WinStreakStartUiSchedule/TimerGroup/TimerText", TimerText);
    Bind("WinStreakStartUiSchedule/ChiefStateGroup/EnabledState", EnabledState);
    Bind("WinStreakStartUiSchedule/ChiefStateGroup/DisabledState", DisabledState);
    if (box) Bind("WinStreakStartUiSchedule/ChiefStateGroup/EnabledState/__IconImage", IconImage);
  }
};
// Its paths hide the win streak's it derives from.
class MysteryBoxStartUiScheduleView : public StreakStartUiScheduleView {
 public:
  static constexpr const char* AssetPath4UIWindow = "MysteryBox/MysteryBoxStartUiSchedule";
  static constexpr const char* AssetPath = "UI/MysteryBox/MysteryBoxStartUiSchedule";
  MysteryBoxStartUiScheduleView() : StreakStartUiScheduleView(true) {}
};

// The level marks the description and the disabled warnings show: the win
// streak's marks with the reward's flag, or the mystery box's progress bar and
// four level cells. The binding reads them below `group`.
class StreakLevelsView : public BoundView {
 public:
  // One level of the win streak: its current, won and locked images and the
  // chef's flag shown at the current level.
  struct LevelMark {
    engine::Ref<engine::Image> ImageCurrent, ImageActived, ImageLock;
    engine::Ref<engine::GameObject> BuffMark;
  };
  // A row of a box cell's boosts tip.
  struct TipRow {
    engine::Ref<engine::GameObject> Node, Description;
    engine::Ref<engine::Image> Icon;
  };
  struct Cell {
    engine::Ref<engine::GameObject> Node, Bubble;
    // Cells 1..3: the number with its reached and unreached states.
    engine::Ref<engine::GameObject> NormalState, FinishedState;
    engine::Ref<engine::Text> NormalNumber, FinishedNumber;
    // The description's cells 0..2: the bubble's button and its boosts tip.
    engine::Ref<engine::Button> BubbleButton;
    engine::Ref<engine::GameObject> BuffsTip;
    std::array<TipRow, 4> TipRows;
    // The description's last cell: the drawn boost in its opened bubble.
    engine::Ref<engine::GameObject> OpenedState, ClosedState;
    engine::Ref<engine::Image> TargetIcon;
  };
  static constexpr int kCells = 4;
  // The win streak's marks, built when the window is created (BuildLevelMarks).
  std::vector<LevelMark> LevelMarks;
  engine::Ref<engine::GameObject> RewardFlag;
  engine::Ref<engine::Slider> ProgressBar;
  std::array<Cell, kCells> Cells;
  // One mark for each "Level_i" of the marks' group, i from 1 to `count`, in
  // that order; a missing level is skipped.
  void BuildLevelMarks(engine::Transform* root, int count);

 protected:
  // "<group>/RewardUltraCooker/ChiefFlagGroup"; the levels of `group` are
  // found by BuildLevelMarks.
  void BindMarks(const std::string& group);
  std::string marksGroup_;
  // The bar and "<group>/**LevelCell0..3"; `description`: with the tips and the drawn boost.
  void BindCells(const std::string& progress, bool description);
};

// "<folder>/WinStreakActivityDescription" and "<folder>/MysteryBoxActivityDescription".
class StreakDescriptionView : public StreakLevelsView,
                              public SeasonalLayoutPaths<"WinStreak", "WinStreakActivityDescription"> {
 public:
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Button> CloseButton, ConfirmButton;
  engine::Ref<LocalizeText> ConfirmText, TimerText;
  // The mystery box's rules.
  engine::Ref<engine::Button> HelpButton;
  explicit StreakDescriptionView(StreakKind kind);
};

// The four warnings: "<folder>/<WinStreak|MysteryBox><Enabled|Disabled>Warning".
// Leave and stay in all; the disabled ones show the marks and the wins to go,
// the win streak's have a close (leave), the box's enabled one its boost.
class StreakWarningView : public StreakLevelsView,
                          public SeasonalLayoutPaths<"WinStreak", "WinStreakDisabledWarning"> {
 public:
  engine::Ref<engine::Button> ExitButton, StayButton, CloseButton;
  engine::Ref<LocalizeText> DescriptionText;
  engine::Ref<engine::Image> BoostIcon;
  StreakWarningView(StreakKind kind, bool enabled);
};

// "<folder>/WinStreakNotice" and "<folder>/MysteryBoxNotice" (both with a
// "WinStreakNotice" root): close continues the lobby pop-up queue and runs
// the win streak's continuation; play only closes (the queue stops).
class StreakNoticeController : public StreakWindow {
 public:
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void SetNext(std::function<void()> next) { next_ = std::move(next); }
  const StreakNoticeView& view() const { return view_; }

 protected:
  virtual StreakKind Kind() const = 0;

 private:
  StreakNoticeView view_;
  std::function<void()> next_;
};
class WinStreakNoticeController : public StreakNoticeController {
  StreakKind Kind() const override { return StreakKind::WinStreak; }
};
class MysteryBoxNoticeController : public StreakNoticeController {
  StreakKind Kind() const override { return StreakKind::MysteryBox; }
};

// "<folder>/WinStreakActivityDescription" and "<folder>/MysteryBoxActivityDescription":
// the streak's level marks, the countdown and play (in a level: ok).
class StreakDescriptionController : public StreakWindow {
 public:
  static StreakDescriptionController* Open(StreakKind kind);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;
  StreakKind Kind() const { return kind_; }
  const StreakDescriptionView& view() const { return view_; }

 protected:
  explicit StreakDescriptionController(StreakKind kind) : kind_(kind), view_(kind) {}

 private:
  void Refresh();
  void ToggleBuffsTip(int k);
  StreakKind kind_;
  StreakDescriptionView view_;
  float tick_ = 1.f;
};
class WinStreakActivityDescriptionController : public StreakDescriptionController {
 public:
  WinStreakActivityDescriptionController() : StreakDescriptionController(StreakKind::WinStreak) {}
};
class MysteryBoxActivityDescriptionController : public StreakDescriptionController {
 public:
  MysteryBoxActivityDescriptionController() : StreakDescriptionController(StreakKind::MysteryBox) {}
};

// The warnings before a fail or a quit: with no boost yet (the wins still
// missing) and with boosts active. Leave goes on with the fail or quit (the
// streak is lost), continue goes back.
class StreakWarningController : public StreakWindow {
 public:
  static StreakWarningController* Open(StreakKind kind, bool enabled, std::function<void()> stay,
                                       std::function<void()> leave, LevelCollection* level);
  void PrivateAwake() override;
  StreakKind Kind() const { return kind_; }
  bool Enabled() const { return enabled_; }
  const StreakWarningView& view() const { return view_; }

 protected:
  StreakWarningController(StreakKind kind, bool enabled) : kind_(kind), enabled_(enabled), view_(kind, enabled) {}

 private:
  void Init(std::function<void()> stay, std::function<void()> leave, int levelId);
  void Answer(bool leave);
  StreakKind kind_;
  bool enabled_;
  StreakWarningView view_;
  std::function<void()> stay_;
  std::function<void()> leave_;
  int levelId_ = 0;
};
class WinStreakDisabledWarningController : public StreakWarningController {
 public:
  WinStreakDisabledWarningController() : StreakWarningController(StreakKind::WinStreak, false) {}
};
class WinStreakEnabledWarningController : public StreakWarningController {
 public:
  WinStreakEnabledWarningController() : StreakWarningController(StreakKind::WinStreak, true) {}
};
class MysteryBoxDisabledWarningController : public StreakWarningController {
 public:
  MysteryBoxDisabledWarningController() : StreakWarningController(StreakKind::MysteryBox, false) {}
};
class MysteryBoxEnabledWarningController : public StreakWarningController {
 public:
  MysteryBoxEnabledWarningController() : StreakWarningController(StreakKind::MysteryBox, true) {}
};

// "<folder>/MysteryBoxGetBuffReward": the drawn boost; confirm closes once
// the appear animation ended. "<folder>/MysteryBoxHelp": a tap closes it once
// its appear animation ended.
class MysteryBoxGetBuffRewardController : public StreakWindow {
 public:
  // The box's sound, this long after the window starts.
  static constexpr double kBoxSoundDelay = 1.15;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Start() override;
  void OnAppearFinished();
  const MysteryBoxGetBuffRewardView& view() const { return view_; }

 private:
  MysteryBoxGetBuffRewardView view_;
};
class MysteryBoxHelpController : public StreakWindow {
 public:
  void PrivateAwake() override;
  void OnAppearFinished();
  const MysteryBoxHelpView& view() const { return view_; }

 private:
  MysteryBoxHelpView view_;
};

// The lobby buttons (event list types 204 and 207).
class StreakButtonController : public MainUIScrollListButton {
 public:
  static StreakButtonController* Create(StreakKind kind, engine::Transform* parent);
  std::string Key() override;
  // Null before the button is woken.
  const StreakButtonView* view() const { return view_.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  virtual StreakKind Kind() const = 0;

 private:
  void RefreshTime();
  std::unique_ptr<StreakButtonView> view_;
  float tick_ = 1.f;
};
class WinStreakButtonController : public StreakButtonController {
  StreakKind Kind() const override { return StreakKind::WinStreak; }
};
class MysteryBoxButtonController : public StreakButtonController {
  StreakKind Kind() const override { return StreakKind::MysteryBox; }
};

// The hat on the level start panel: 1, 2 or 3 (for more) wins in a row.
class StreakLevelHatController : public engine::Behaviour {
 public:
  static engine::GameObject* Create(StreakKind kind, engine::Transform* parent);
  // Null before Create bound it.
  const StreakLevelHatView* view() const { return view_.get(); }

 private:
  std::unique_ptr<StreakLevelHatView> view_;
};

// The in-level badge of a granted boost and the small-food button.
class StreakGameUIController : public engine::Behaviour {
 public:
  static engine::GameObject* Create(StreakKind kind, BoostTypeEnum type, LevelCollection* level,
                                    engine::GameObject* parent, engine::GameObject* boostItem);
  // The end of the badge's animation: the badge goes, the boost item shows its unlimited state.
  void OnAnimationEnd();
  // On a notched iPhone the HUD lays itself out again this long after the badge's first frame.
  static constexpr float kLayoutDelay = 0.1f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::GameObject* boostItem_ = nullptr;
  EventListenerToken orientationToken_ = 0;
};
class StreakGameUICakeController : public engine::Behaviour {
 public:
  static engine::GameObject* Create(StreakKind kind, engine::GameObject* parent);
};

// The progress widget of the level-completed and retry windows. The mystery
// box's opens its reward window when the streak completes and runs `next`
// once its exchange animation ended (at once when no box opens).
class StreakStartUiScheduleController : public engine::Behaviour {
 public:
  static engine::GameObject* Open(StreakKind kind, engine::GameObject* group, int levelId, bool isLevelComplete,
                                  int sortingOrder, std::function<void()> next = {});
  // The exchange animation's event: the state nodes show the new state.
  void exchange();
  float Fill() const { return fill_; }
  // Null before Open bound it.
  const StreakStartUiScheduleView* view() const { return view_.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void RefreshState();
  void RunNext();
  bool PlayExchange();
  void ShowFill();
  void SetTimer(const std::string& text);
  StreakKind kind_ = StreakKind::WinStreak;
  int levelId_ = -1;
  bool isLevelComplete_ = false;
  float fill_ = 0;
  float progressSpeed_ = 0;
  float nextProgressPercent_ = 0;
  float tick_ = 1.f;
  std::function<void()> next_;
  std::unique_ptr<StreakStartUiScheduleView> view_;
};

namespace StreakWindows {
bool OpenWinStreakNotice(std::function<void()> next);
bool OpenMysteryBoxNotice(std::function<void()> next);
// The folder of the kind's event ("WinStreak…", "MysteryBox…").
std::string Folder(StreakKind kind);
// Registers the animation events of these layouts (once).
void RegisterAnimationEvents();
}  // namespace StreakWindows

}  // namespace Corvane
