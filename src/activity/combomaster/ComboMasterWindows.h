#pragma once
// The combo master's windows and widgets: in a level, the display of the
// level's target before play, the sign beside the combo bar and the warning
// before leaving a level whose target is reached; in the lobby, the button
// (event list type 206), the notice, the progress description with its chest
// flags and the help; after a level, the reward window, the progress widget
// of the level-end windows and the share picture. They read the model and
// change nothing in it. Layouts under "UI/ComboMaster<sub type>/".
#include <functional>
#include <string>
#include <vector>

#include "activity/combomaster/ComboMasterActivityModel.h"
#include "activity/streak/StreakWindows.h"
#include "config/LocalizedText.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Corvane {

class LevelCollection;

// The sign "ComboMasterInGameSign" (alone, or inside the reward window):
// the reached and the not-reached state, each with the target's number.
class ComboMasterInGameSignView : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> __ComboEnabledState;
  engine::Ref<LocalizeText> __ComboEnabledStateTargetText;
  engine::Ref<engine::GameObject> __ComboDisabledState;
  engine::Ref<LocalizeText> __ComboDisabledStateTargetText;
  ComboMasterInGameSignView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// The display "ComboMasterBeforeGameDisplay": its clip, the target and the description.
class ComboMasterBeforeGameDisplayView : public CodeGenView {
 public:
  engine::Ref<engine::Animator> Animator;
  engine::Ref<LocalizeText> __TargetComboQuantityText;
  engine::Ref<LocalizeText> __DescriptionText;
  ComboMasterBeforeGameDisplayView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// Six reward slots "__Reward1" to "__Reward6" under a group, each with its
// "__Image" and "__Text" (the reward window's and the share picture's).
struct ComboMasterRewardSlots {
  static constexpr int kSlots = 6;
  engine::Ref<engine::GameObject> Cell[kSlots];
  engine::Ref<engine::Image> Image[kSlots];
  engine::Ref<LocalizeText> Text[kSlots];
};

// The reward window "ComboMasterReward", with the sign inside it.
class ComboMasterRewardView : public CodeGenView {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Slider> __Slider;
  engine::Ref<LocalizeText> __QuantityText;
  engine::Ref<engine::Image> __RewardGroup;
  ComboMasterRewardSlots Rewards;
  engine::Ref<engine::Button> __ShareButton;
  engine::Ref<LocalizeText> __ShareButtonText;
  engine::Ref<engine::Button> __ClaimButton;
  engine::Ref<LocalizeText> __ClaimButtonText;
  engine::Ref<engine::GameObject> ComboMasterInGameSign;
  ComboMasterInGameSignView Sign;
  ComboMasterRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The level-end widget "ComboMasterStartUiSchedule".
class ComboMasterStartUiScheduleView : public CodeGenView {
 public:
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Button> __ScheduleButton;
  engine::Ref<engine::Image> __ScheduleFillArea;
  engine::Ref<engine::GameObject> __GiftGroup;
  engine::Ref<engine::GameObject> __ParticleSystem;
  engine::Ref<engine::Image> __GiftImage;
  engine::Ref<LocalizeText> __DescriptionText1;
  engine::Ref<LocalizeText> __DescriptionText2;
  engine::Ref<LocalizeText> __ProgressText;
  ComboMasterStartUiScheduleView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The share picture "ComboMasterShare": its reward slots.
class ComboMasterShareView : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> __RewardGroup;
  ComboMasterRewardSlots Rewards;
  ComboMasterShareView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// The leave warning "ComboMasterDiscontinueWarning".
class ComboMasterDiscontinueWarningView : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> ComboMasterDiscontinueWarning;
  engine::Ref<engine::Button> __close;
  engine::Ref<LocalizeText> __EnabledTargetComboQuantityText;
  engine::Ref<LocalizeText> __DisabledTargetComboQuantityText;
  engine::Ref<LocalizeText> __DescriptionText;
  engine::Ref<engine::Button> __ExitButton;
  engine::Ref<LocalizeText> __ExitText;
  engine::Ref<engine::Button> __WarningButton;
  engine::Ref<LocalizeText> __WarningText;
  ComboMasterDiscontinueWarningView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The notice: the panel it pops on, close and play.
class ComboMasterNoticeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "ComboMaster/ComboMasterNotice";
  static constexpr const char* AssetPath = "UI/ComboMaster/ComboMasterNotice";
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Button> CloseButton, PlayButton;
  ComboMasterNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The rules: the panel it pops on, its timer and the tap on the root.
class ComboMasterHelpView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "ComboMaster/ComboMasterHelp";
  static constexpr const char* AssetPath = "UI/ComboMaster/ComboMasterHelp";
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Text> TimerText;
  ComboMasterHelpView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "<folder>/ComboMasterNotice": close continues the lobby pop-up queue.
class ComboMasterNoticeController : public StreakWindow {
 public:
  static ComboMasterNoticeController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  const ComboMasterNoticeView& view() const { return view_; }

 private:
  ComboMasterNoticeView view_;
};

// One reward of a chest flag's tip: its picture and amount.
class ComboMasterProgressTipRewardCellView : public CodeGenView {
 public:
  engine::Ref<engine::Image> __Image;
  engine::Ref<LocalizeText> __Text;
  ComboMasterProgressTipRewardCellView() {
    Bind("__Image", __Image);
    Bind("__Text", __Text);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// A chest flag's reward tip: its panel and the six reward cells.
class ComboMasterProgressTipRewardView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> __ComboMasterProgressTipReward;
  engine::Ref<engine::Image> __rewards;
  ComboMasterProgressTipRewardCellView Cells[ComboMasterRewardSlots::kSlots];
  // The cells' nodes and, once bound, their parts, as the reward filling takes them.
  ComboMasterRewardSlots Slots;
  ComboMasterProgressTipRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// A chest flag on the progress bar: its bubble (open and closed box, the
// spoons) and its reward tip.
class ComboMasterPercentFlagImageView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> Rect;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Button> Bubble;
  engine::Ref<engine::GameObject> BoxOpenState;
  engine::Ref<engine::GameObject> BoxCloseState;
  engine::Ref<engine::Text> ScheduleText;
  engine::Ref<engine::GameObject> Tip;
  ComboMasterProgressTipRewardView TipView;
  ComboMasterPercentFlagImageView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// "<folder>/ComboMasterProgressDescription": the progress bar with a flag per
// chest, each with its bubble and its reward tip (bound where they stand).
class ComboMasterProgressDescriptionView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "ComboMaster/ComboMasterProgressDescription";
  static constexpr const char* AssetPath = "UI/ComboMaster/ComboMasterProgressDescription";
  static constexpr int kFlags = 3;
  using Flag = ComboMasterPercentFlagImageView;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Button> __close;
  engine::Ref<engine::Button> __InformationButton;
  engine::Ref<engine::Button> __PlayButton;
  engine::Ref<engine::Text> __PlayText;
  engine::Ref<engine::Slider> __Slider;
  engine::Ref<engine::Text> __TimerText;
  engine::Ref<engine::GameObject> __AllFinishedText;
  engine::Ref<engine::GameObject> __percentFlagImage[kFlags];
  Flag Flags[kFlags];
  ComboMasterProgressDescriptionView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class ComboMasterProgressDescriptionController : public StreakWindow {
 public:
  static ComboMasterProgressDescriptionController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;
  const ComboMasterProgressDescriptionView& view() const { return view_; }

 private:
  // Builds flag n (1..3) for the chest at `position`; false when it ends hidden.
  bool BuildFlag(int n, int position, float left, float right);
  void HideTips(const engine::GameObject* except = nullptr);
  ComboMasterProgressDescriptionView view_;
  float tick_ = 1.f;
};

class ComboMasterHelpController : public StreakWindow {
 public:
  static ComboMasterHelpController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
  const ComboMasterHelpView& view() const { return view_; }

 private:
  ComboMasterHelpView view_;
  float tick_ = 1.f;
};

// Before a fail or a quit of a counting level whose target is already reached.
class ComboMasterDiscontinueWarningController : public StreakWindow {
 public:
  static ComboMasterDiscontinueWarningController* Open(std::function<void()> stay, std::function<void()> leave,
                                                       LevelCollection* level, const std::string& failOrQuit);
  // Keeps the way back, the way on, the level and "fail" or "quit".
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            LevelCollection* lc, const std::string& failOrQuit);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  const ComboMasterDiscontinueWarningView& View() const { return view_; }

  LevelCollection* LevelCollection_ = nullptr;
  std::function<void()> ActionOpenLastWindow;
  std::function<void()> ActionCloseWarningCallback;
  std::string FailOrQuit;

 protected:
  // Once, before its first frame: both target labels show the level's target.
  void Start() override;

 private:
  // The close tween on the panel, then closed and destroyed, then the answer's action.
  void Answer(bool leave);
  int LevelId() const;
  ComboMasterDiscontinueWarningView view_;
  int levelId_ = 0;
};

// After a won counting level: the spoon earned or missed, the bar and the opened chest.
class ComboMasterRewardController : public StreakWindow {
 public:
  using Chest = ComboMasterActivityModel::Chest;
  // Null when the level does not count (the caller goes on with `next` itself).
  // The window opens with the arguments (next, level, chest).
  static ComboMasterRewardController* Open(std::function<void()> next, LevelCollection* level, const Chest* chest);
  // The same for the level's id and longest combo chain.
  static ComboMasterRewardController* Open(std::function<void()> next, int levelId, int maxCombo, const Chest* chest);
  void PrivateAwake() override;
  // Arguments: the routine to start when the window goes (std::function<void()>),
  // the level (LevelCollection* or, from the id form, a LevelTarget) and the chest (const Chest*).
  void OnOpenWindow(const Args& objs) override;
  // What the window shows of the level: its id and its longest combo chain.
  struct LevelTarget {
    int levelId = 0;
    int maxCombo = 0;
  };
  int GetTargetSpoon() const;
  float GetProgress(bool before) const;

  // Animation events.
  void OnActivatedPlaySound();
  void OnSuccessPlaySound();
  void OnFailPlaySound();
  void OnSkipDisable();
  void OnSliderAppear();
  void OnAnimationAppearFinished();
  void OnAnimationFailFinished();
  void OnOpenBoxPlaySound();
  void OnOpenPop(int cell);
  void OnNothing() {}
  const ComboMasterRewardView& View() const { return view_; }

 protected:
  void OnDestroy() override;

 private:
  void Skip();
  void Share();
  engine::Routine Slide(float from, float to);
  ComboMasterRewardView view_;
  std::function<void()> next_;
  const Chest* chest_ = nullptr;
  bool newSpoon_ = false;
  int sfxIndex_ = -1;
  // The six reward cells, once the window has opened.
  std::vector<engine::Ref<engine::GameObject>> _rewardCells;
};

class ComboMasterInGameSignController : public engine::Behaviour {
 public:
  static engine::GameObject* Create(engine::GameObject* parent, int levelId, const ComboMasterActivityModel::Chest* chest);
  // Takes the level's target (at the chest's stage when one is given), shows it in both states, then no combo yet.
  void Init(int levelId, const ComboMasterActivityModel::Chest* chest);
  // Shows whether the longest chain reached the target; the sound at the first reach.
  int OnAddCombo(int currentLevelMaxComboCount, bool doesSoundPlay);
  int Target() const { return target_; }
  // Binds the sign where it is (a missing child is logged with its path).
  void Awake() override;
  const ComboMasterInGameSignView& View() const { return view_; }

 private:
  ComboMasterInGameSignView view_;
  int _levelId = 0;
  int target_ = 0;
};

// On a notched full-screen iPhone the display lays itself out once more at
// the end of its first frame plus 0.1 s (it listens to the orientation
// while alive); elsewhere it does nothing of the kind.
class ComboMasterBeforeGameDisplayController : public engine::Behaviour {
 public:
  static constexpr float kLayoutDelay = 0.1f;
  static engine::GameObject* Create(engine::GameObject* parent, int levelId, std::function<void()> onFinished);
  // Shows the level's target in the label and the description; keeps the callback.
  void Init(int levelId, std::function<void()> onAnimationFinished);
  void Awake() override;
  void OnDestroy() override;
  void OnAnimationFinished();
  const ComboMasterBeforeGameDisplayView& View() const { return view_; }

 private:
  ComboMasterBeforeGameDisplayView view_;
  int _levelId = 0;
  std::function<void()> onFinished_;
  uint64_t orientationToken_ = 0;
};

// The lobby button "ComboMasterButton": its tap, the two fixed description
// texts and the time left.
class ComboMasterButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "ComboMaster/ComboMasterButton";
  static constexpr const char* AssetPath = "UI/ComboMaster/ComboMasterButton";
  engine::Ref<engine::RectTransform> __ComboMasterButtonRect;
  engine::Ref<engine::Button> __ComboMasterButton;
  engine::Ref<engine::Image> __ComboMasterButtonImage;
  engine::Ref<engine::RectTransform> __NormalGroup;
  engine::Ref<engine::Text> __DescriptionText1, __DescriptionText2;
  engine::Ref<engine::Text> __TimerText;
  ComboMasterButtonView() {
    const std::string b = "__ComboMasterButton";
    Bind(b, __ComboMasterButtonRect, __ComboMasterButton, __ComboMasterButtonImage);
    Bind(b + "/StateGroup/__NormalGroup", __NormalGroup);
    Bind(b + "/StateGroup/__NormalGroup/NormalImage/__DescriptionText1", __DescriptionText1);
    Bind(b + "/StateGroup/__NormalGroup/NormalImage/__DescriptionText2", __DescriptionText2);
    Bind(b + "/TimerGroup/__TimerText ", __TimerText);  // the name ends with a blank
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

class ComboMasterButtonController : public MainUIScrollListButton {
 public:
  static ComboMasterButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  const ComboMasterButtonView& view() const { return view_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowTime();
  ComboMasterButtonView view_;
  float timer_ = 1.f;
};

class ComboMasterStartUiScheduleController : public engine::Behaviour {
 public:
  using Chest = ComboMasterActivityModel::Chest;
  // After a new spoon: 0.8 s still, then the text and a 0.8 s fill; the chest's clip at 1.6 s.
  static constexpr float kStep = 0.8f;
  static bool IsAvailable(int levelId, const Chest* chest);
  static engine::GameObject* Open(engine::GameObject* parent, int levelId, const Chest* chest, int sortingOrder);
  void Init(int levelId, const Chest* chest);
  // The fill for the spoons before (or after) the last win: 0.1 empty to just under 0.9 full.
  float GetProgress(bool before) const;
  int GetTargetSpoon() const;
  void exchange();
  // Binds the widget (its root to the local origin; a missing child is logged).
  void Awake() override;
  const ComboMasterStartUiScheduleView& View() const { return view_; }

 protected:
  void Start() override;

 private:
  engine::Routine Fill();
  void SetProgress(uint32_t spoons, int target, float fill);
  ComboMasterStartUiScheduleView view_;
  int levelId_ = -1;
  const Chest* chest_ = nullptr;
};

class ComboMasterShareController : public engine::Behaviour {
 public:
  void Awake() override;
  void Refresh(const ComboMasterActivityModel::Chest* chest);
  const ComboMasterShareView& View() const { return view_; }

 private:
  ComboMasterShareView view_;
};

namespace ComboMasterWindows {
bool OpenNotice();
// The chest's reward slots: icon (at its native size) and amount of each
// reward with a row; the other slots are hidden. `showFilled` off leaves a
// filled slot as visible as the layout has it.
void FillRewardCells(const ComboMasterRewardSlots& slots, const ComboMasterActivityModel::Chest* chest,
                     bool showFilled = true);
void RegisterAnimationEvents();
}  // namespace ComboMasterWindows

}  // namespace Corvane
