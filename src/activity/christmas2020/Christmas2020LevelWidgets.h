#pragma once
// The Christmas 2020 event's smaller windows and pieces:
// - the leaf counter in its levels (leaves fly from each fully served event
//   customer; the number changes when the first lands);
// - the floating win-streak object of its level windows: today's wins "n/5"
//   while the day's streak runs, else the event's time left; a tap opens the
//   start notice (or the main window);
// - the notices: start, lucky days and reward period;
// - the win-streak window with its growing tree, the box window, the gift
//   tip and the streak's help;
// - the lack-of-resources window of an album card short of event currency.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/christmas2020/Christmas2020Views.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/seasonal/SeasonalHubBadge.h"
#include "activity/seasonal/SeasonalHubHelpWindow.h"
#include "activity/seasonal/SeasonalHubNotice.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/seasonal/SeasonalLevelViews.h"
#include "activity/ui/LevelEventHubViews.h"
#include "activity/ui/LevelEventNoticeWindow.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace engine {
class LayoutTemplate;
class SkeletonFigure;
}  // namespace engine

namespace Corvane {

class LevelCollection;

struct Christmas2020LevelWidgets {
  // The model's notice and win-streak hooks.
  static void Install();
  static void Uninstall();
};

// "Christmas2020/Christmas2020GameUI": the leaf the leaves fly to and the count beside it.
class Christmas2020GameUIView : public SeasonalLevelRoot<BoundPartView, seasonalroot::Rect, seasonalroot::Animator>,
                                public SeasonalLayoutPaths<"Christmas2020", "Christmas2020GameUI"> {
 public:
  engine::Ref<engine::Transform> __LeafTransform;
  engine::Ref<engine::RectTransform> __LeafRectTransform;
  engine::Ref<engine::Image> __LeafImage;
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  Christmas2020GameUIView();
};

// The leaf counter of the HUD in the event's levels.
class Christmas2020GameUIController : public Easter2020GameUIController {
 public:
  static constexpr const char* kLayout = Christmas2020GameUIView::AssetPath;
  Christmas2020GameUIController() = default;
  Christmas2020GameUIController(const Christmas2020GameUIController& other) : Easter2020GameUIController(other) {}
  // The counter under `parent`, which is activated; null unless the running
  // event collects in the level.
  static Christmas2020GameUIController* Create(LevelCollection* lc, engine::GameObject* parent);
  // The HUD's counter: the layout at `path` under `parent` (the HUD has made
  // the event's tests and keeps the parent as it is); null when it does not load.
  static Christmas2020GameUIController* CreateForHud(const std::string& path, engine::GameObject* parent);
  static EventCollectFlight ChristmasFlight();
  // Binds the view in place, shows "0" and loads the leaf's layout.
  void Awake() override;
  const Christmas2020GameUIView& view() const { return _view; }
  // The loaded leaf layout; null when it did not load.
  const std::shared_ptr<const engine::LayoutTemplate>& FlyMapleleaves() const { return flyMapleleaves_; }

 protected:
  engine::Text* CounterText() const override { return _view.__QuantityTextTextMesh.Get(); }
  engine::Transform* FlightTarget() override;
  engine::GameObject* MakeFlyer() override;

 private:
  Christmas2020GameUIView _view;
  std::shared_ptr<const engine::LayoutTemplate> flyMapleleaves_;
};

// "Christmas2020/Christmas2020FloatingObject": the streak's icon with the
// anchor of its tip, and the count (or time left) under it. The start
// window's layout nests the same children at its floating object's node.
class Christmas2020FloatingObjectView : public Christmas2020StartUIView::FloatingObjectBinding,
                                        public SeasonalLayoutPaths<"Christmas2020", "Christmas2020FloatingObject"> {};

class Christmas2020StartNoticeController;

// What the event's notices and its floating object take from the hub.
struct Christmas2020NoticeHub {
  using Model = Christmas2020ActivityModel;
  using Config = Christmas2020ConfigManager;
  using Bi = Christmas2020ActivityBI;
  static void OpenMain();
};

// The count of today's streak (or the event's time left once it is claimed or closed).
class Christmas2020FloatingObjectController
    : public SeasonalHubBadge<Christmas2020NoticeHub, Christmas2020StartNoticeController> {
 public:
  enum ClickOpenUI : int { NoticeUi = kNoticeUi, MainUi = kMainUi };
  static constexpr const char* kLayout = Christmas2020FloatingObjectView::AssetPath;
  static constexpr const char* kIcon = "XmasFloatingObject/BgImage/__IconImage";
  static constexpr const char* kQuantityGroup = "XmasFloatingObject/QuantityGroup";
  static constexpr const char* kQuantityText = "XmasFloatingObject/QuantityGroup/__QuantityText";
  Christmas2020FloatingObjectController() = default;
  // A copy binds its own node when it wakes.
  Christmas2020FloatingObjectController(const Christmas2020FloatingObjectController& other)
      : SeasonalHubBadge(other) {}
  // A copy of the layout under `parent`; null when it does not load.
  static Christmas2020FloatingObjectController* Create(engine::GameObject* parent);
  // The component on a node that already holds the object's children.
  static Christmas2020FloatingObjectController* Attach(engine::GameObject* node);
  void Awake() override;
  void SetData(int clickOpenUI) { click_ = clickOpenUI; }
  void UpdateTime() { Refresh(); }
  const Christmas2020FloatingObjectView& view() const { return _view; }
  engine::GameObject* QuantityGroup() const { return quantityGroup.Get(); }

 protected:
  engine::Text* Countdown() const override;
  std::string BadgeText() const override;

 private:
  Christmas2020FloatingObjectView _view;
  engine::Ref<engine::GameObject> quantityGroup;
};

template <class W>
using Christmas2020NoticeWindow = LevelEventNoticeWindow<Christmas2020ActivityModel, Christmas2020ConfigManager, W>;

// The start notice: `m_type` 0 opened by the lobby, which leads into the
// main window; 1 from the floating object, which only closes.
class Christmas2020StartNoticeController
    : public SeasonalHubNotice<Christmas2020NoticeHub, Christmas2020StartNoticeController, LevelEventStartNoticeView> {
 public:
  ACTIVITY_RES_NAME(Christmas2020StartNoticeController, "Christmas2020Notice");
  static constexpr const char* kLayout = "Christmas2020/Christmas2020Notice";
  static constexpr SeasonalHubNoticeEdition kNotice = kSeasonalStartNotice<Christmas2020ActivityModel>;
  void OnPlayClick() { Play(); }
};

class Christmas2020ChaseNoticeView : public BoundView {
 public:
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Button> closeButton, PlayButton;
  engine::Ref<engine::Text> TimerText;
  Christmas2020ChaseNoticeView();
};

// The lucky-days notice: their time left, then on into the main window.
class Christmas2020ChaseNoticeController
    : public SeasonalHubNotice<Christmas2020NoticeHub, Christmas2020ChaseNoticeController, Christmas2020ChaseNoticeView> {
 public:
  ACTIVITY_RES_NAME(Christmas2020ChaseNoticeController, "Christmas2020DoubleRewardNotice");
  static constexpr const char* kLayout = "Christmas2020/Christmas2020DoubleRewardNotice";
  static constexpr SeasonalHubNoticeEdition kNotice{
      .promotion = 2, .opensMain = true,
      .timeLeft = [] { return Christmas2020ActivityModel::Instance()->GetLuckyDaysLastTimeString(); }};
  void OnPlayClick() { Play(); }
};

// The reward-period notice; it opens nothing else. Its type is set by
// `Open(type)` (never reset); the lobby opens it with `OpenPlain`, which keeps it.
class Christmas2020EndNoticeController
    : public SeasonalHubNotice<Christmas2020NoticeHub, Christmas2020EndNoticeController, SeasonalShowtimeNoticeView> {
 public:
  ACTIVITY_RES_NAME(Christmas2020EndNoticeController, "Christmas2020ShowtimeNotice");
  static constexpr const char* kLayout = "Christmas2020/Christmas2020ShowtimeNotice";
  static constexpr SeasonalHubNoticeEdition kNotice{.promotion = 3};
  static Christmas2020EndNoticeController* OpenPlain() { return Base::Open(UIWindowType::PopupTip); }
  std::string canvasNode() const override { return "WinStreakNotice"; }
  void OnPlayClick() { Play(); }
};

// "Christmas2020/Christmas2020WinStreaksBoxGetReward": the box window's root and its "ROOT".
// A streak window whose root takes the tap: the root's own components.
using Christmas2020WinStreaksRootView = SeasonalTappedWindowRoot<BoundView>;

class Christmas2020WinStreaksBoxGetRewardView
    : public Christmas2020WinStreaksRootView,
      public SeasonalLayoutPaths<"Christmas2020", "Christmas2020WinStreaksBoxGetReward"> {
 public:
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  Christmas2020WinStreaksBoxGetRewardView();
};

// The box: a gift going into it after a win, or the box opening.
class Christmas2020WinStreaksBoxGetRewardController : public UIWindow {
 public:
  static constexpr const char* kLayout = Christmas2020WinStreaksBoxGetRewardView::AssetPath4UIWindow;
  static constexpr const char* kIconImage = "ROOT/GiftGroup/Content/IconImage";
  static constexpr const char* kNumText = "ROOT/GiftGroup/Content/NumText";
  // The gift's icon and count the window finds.
  class Parts : public BoundView {
   public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> numTxt;
    Parts();
  };
  const Christmas2020WinStreaksBoxGetRewardView& view() const { return _view; }
  static Christmas2020WinStreaksBoxGetRewardController* Open();
  void PrivateAwake() override;
  // 1: the last win's gift goes into the box; 2: the box opens. Others: nothing.
  void Init(int type, std::function<void()> onCompleteCallback);

 private:
  Christmas2020WinStreaksBoxGetRewardView _view;
  Parts parts_;
};

// The list of the gifts in the box, at an anchor of the tree. It opens over
// a screen-wide shield: a tap outside closes it, a tap on its button reaches
// the button, any other tap on it is held.
class Christmas2020WinStreaksTipRewardsController
    : public UIActivityComponent<Christmas2020ActivityModel, Christmas2020ConfigManager,
                                 Christmas2020WinStreaksTipRewardsController> {
 public:
  ACTIVITY_RES_NAME(Christmas2020WinStreaksTipRewardsController, "Christmas2020WinStreaksTipRewards");
  static constexpr const char* kLayout = "UI/Christmas2020/Christmas2020WinStreaksTipRewards";
  // Null unless the event runs or pays out.
  static Christmas2020WinStreaksTipRewardsController* Create(engine::Transform* parent,
                                                             const std::map<int, int>& rewards);
  void Awake() override;
  void UpdateRewards(const std::map<int, int>& rewards);
  void ShowHide(bool show, bool sound) override;
  int ShownCount() const;
  engine::GameObject* Shield() const { return m_blocker.Get(); }

 protected:
  void Start() override;

 private:
  static inline engine::Ref<Christmas2020WinStreaksTipRewardsController> m_current;
  static inline engine::Ref<engine::Transform> m_root;
  engine::Ref<engine::Transform> m_button;
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<engine::GameObject> m_rewardTemplate;
  engine::Ref<engine::GameObject> m_blocker;
};

// "Christmas2020/Christmas2020WinStreaksHelp": the root's parts only.
class Christmas2020WinStreaksHelpView : public Christmas2020WinStreaksRootView,
                                        public SeasonalLayoutPaths<"Christmas2020", "Christmas2020WinStreaksHelp"> {};

// The two children the streak's help finds: the "tap to continue" line and the first rule.
class Christmas2020WinStreaksHelpParts : public BoundView {
 public:
  engine::Ref<engine::RectTransform> m_tapToContinue;
  engine::Ref<engine::Text> m_desc1;
  Christmas2020WinStreaksHelpParts();
  engine::GameObject* TapToContinue() const;
};

// The streak's help: it appears with its clip; only then the "tap to
// continue" line shows and a tap on the window hides it with its clip.
class Christmas2020WinStreaksHelpController
    : public SeasonalHubHelpWindow<Christmas2020NoticeWindow<Christmas2020WinStreaksHelpController>,
                                   Christmas2020WinStreaksHelpController, Christmas2020WinStreaksHelpParts> {
 public:
  ACTIVITY_RES_NAME(Christmas2020WinStreaksHelpController, "Christmas2020WinStreaksHelp");
  static constexpr const char* kLayout = "Christmas2020/Christmas2020WinStreaksHelp";
  static constexpr SeasonalHubHelpEdition kHelp{.sound = "sfx_christmas_winstreak_help", .resetPosition = false};
  static constexpr const char* kTapToContinue = "Root/BottomGroup/DescriptionText";
  static constexpr const char* kDesc1 = "Root/RulesGroup/LGroup/DescriptionText";
  using Parts = Christmas2020WinStreaksHelpParts;
  static Christmas2020WinStreaksHelpController* Open(std::function<void()> onClose = {});

 protected:
  void Opened() override;
};

// "Christmas2020/Christmas2020WinStreaks": the title's buttons, the tree's get
// button and tap, the digit strip and the box group's nested box view.
class Christmas2020WinStreaksView : public SeasonalWindowRoot<BoundView>,
                                    public SeasonalLayoutPaths<"Christmas2020", "Christmas2020WinStreaks"> {
 public:
  static constexpr const char* kBoxGetReward = "ROOT/BoxGetRewardGroup/Christmas2020WinStreaksBoxGetReward";
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Transform> HelpButtonTransform;
  engine::Ref<engine::Button> HelpButtonButton;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> GetButtonTransform;
  engine::Ref<engine::Button> GetButtonButton;
  engine::Ref<engine::Transform> NumScrollTransform;
  engine::Ref<engine::ScrollRect> NumScrollScrollRect;
  engine::Ref<engine::RectTransform> NumScrollScrollRectViewport;
  engine::Ref<engine::RectTransform> NumScrollScrollRectContent;
  engine::Ref<engine::Transform> btnTreeTransform;
  engine::Ref<engine::Button> btnTreeButton;
  engine::Ref<engine::Transform> Christmas2020WinStreaksBoxGetRewardTransform;
  // Bound under its node without resetting its position.
  Corvane::Christmas2020WinStreaksBoxGetRewardView Christmas2020WinStreaksBoxGetRewardView;
  Christmas2020WinStreaksView();
};

class Christmas2020WinStreaksController : public UIWindow {
 public:
  static constexpr const char* kLayout = Christmas2020WinStreaksView::AssetPath4UIWindow;
  static constexpr float kDigitStep = 31.84f;
  static constexpr int kMarks = 6;
  // What the window finds besides its view: the tree with its two effects,
  // the progress group ("/5" and the count-down), the description, the six
  // anchors of the gift tip (Mark0..Mark5), the box group and the background.
  class Parts : public BoundView {
   public:
    engine::Ref<engine::SkeletonFigure> treeAnimator;
    engine::Ref<engine::GameObject> treeScheduleGroup;
    engine::Ref<engine::Text> numTextTSF;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::GameObject> vfx_level_1_4, vfx_level_5;
    engine::Ref<engine::Text> descTxt;
    engine::Ref<engine::RectTransform> tipRewardsMarkList[kMarks];
    engine::Ref<engine::Button> bgButton;
    engine::Ref<engine::GameObject> boxGetRewardGroup;
    Parts();
  };
  using View = Christmas2020WinStreaksView;
  const View& view() const { return _view; }
  static Christmas2020WinStreaksController* Open(bool fromLevel, int oldConstantWins, int newConstantWins,
                                                 bool autoOpenHelp, std::function<void()> closeAction);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void Init(bool fromLevel, int oldConstantWins, int newConstantWins, bool autoOpenHelp);
  void OnCloseClick();
  void OnHelpClick();
  void OnTreeClick();
  void CheckClaimed();
  void UpdateBottomMiddle(int currConstantWins, bool isTween);
  void PlayNumScrollAnimation(int num, bool isTween);
  void PlayTreeAnimation(bool isAppear, int constantWins, std::function<void()> onComplete);
  void PlayReverseTreeAnimation(int oldConstantWins, std::function<void()> onComplete);
  static std::string TreeGrowSound(int oldConstantWins, int newConstantWins);
  void SetPlayTreeAnimationState(bool isPlay);
  void CloseSelf();
  void DestroyTipRewards();
  bool IgnoresClose() const { return ignoreClose; }
  // The clip last set on the tree ("" before any).
  const std::string& TreeClip() const { return treeClip_; }
  engine::GameObject* TipRewards() const { return tipRewards.Get(); }

 private:
  engine::Routine StartAnimatino(bool fromLevel, int oldWins, int newWins);
  engine::Routine CountDown(int diffSec);
  engine::Routine After(float seconds, std::function<void()> then);
  engine::SkeletonFigure* Tree() const;
  // Sets `clip` on the tree: a looping clip completes at once, another when
  // it ends; without the tree's skeleton it completes at once.
  void PlayTreeClip(const std::string& clip, bool loop, std::function<void()> onComplete);
  View _view;
  Parts parts_;
  engine::Ref<engine::GameObject> tipRewards;
  bool ignoreClose = false;
  bool autoOpenHelp = false;
  bool fromLevel = false;
  std::function<void()> onCloseAction;
  std::string treeClip_;
  int countDownRun_ = 0;
};

}  // namespace Corvane
