#pragma once
// The Easter 2020 lobby entry button (countdown, red dot, map guide), the two
// notices that lead to the main window, and the view bindings of the event's
// small layouts (floating egg counter, currency counter, flying currency,
// bunny, loading screen). Main thread only.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace Corvane {

// ---- views ----

// "Easter2020/Easter2020Button": the root and its icon animation, the button,
// the countdown (its node name ends in a blank) and the red dot.
class Easter2020ButtonView : public BoundPartView, public SeasonalLayoutPaths<"Easter2020", "Easter2020Button"> {
 public:
  static constexpr const char* kLoop = "Loop";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animation;
  engine::Ref<engine::GameObject> Root;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::RectTransform> TimerTextRect;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::GameObject> Reminder;
  engine::Ref<engine::RectTransform> ReminderRect;
  Easter2020ButtonView();
};

// "Easter2020/Easter2020Notice": the panel, close, the countdown and play.
class Easter2020NoticeView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Easter2020", "Easter2020Notice"> {
 public:
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Image> ROOTImage;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Image> closeImage;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::Button> PlayButton;
  Easter2020NoticeView();
};

// "Easter2020/Easter2020DoubleRewardNotice": the panel, the multiplier text
// (from the layout) and the confirm button.
class Easter2020DoubleRewardNoticeView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Easter2020", "Easter2020DoubleRewardNotice"> {
 public:
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Image> ROOTImage;
  engine::Ref<engine::Text> MultipleText;
  engine::Ref<engine::Button> ConfirmButton;
  Easter2020DoubleRewardNoticeView();
};

// "Easter2020/Easter2020FloatingObject": the egg icon, its tip anchor and the count.
class Easter2020FloatingObjectView : public SeasonalLevelRoot<BoundPartView, seasonalroot::Rect>,
                                     public SeasonalLayoutPaths<"Easter2020", "Easter2020FloatingObject"> {
 public:
  engine::Ref<engine::GameObject> XmasFloatingObject;  // the body: its animator counts and plays the clips
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::GameObject> ShowTipNode;
  engine::Ref<engine::Text> QuantityText;
  Easter2020FloatingObjectView();
};

// "Easter2020/Easter2020FlyCurrency": the flying bell.
using Easter2020FlyCurrencyView =
    SeasonalLayoutRoot<"Easter2020", "Easter2020FlyCurrency", BoundPartView, seasonalroot::Rect, seasonalroot::Image>;

// "Easter2020/easterbunny".
using easterbunnyView = SeasonalLayoutRoot<"Easter2020", "easterbunny", BoundPartView, seasonalroot::Rect>;

// "Easter2020/EasterLoading": the loading screen of the event's scene changes.
class EasterLoadingView : public BoundPartView, public SeasonalLayoutPaths<"Easter2020", "EasterLoading"> {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animation;
  EasterLoadingView();
};

// ---- entry button and notices ----

class Easter2020ButtonController : public engine::Behaviour {
 public:
  static constexpr const char* kSlot = "Easter2020Button";
  // The red-dot key of the button's reminder.
  static constexpr const char* kReminderKey = "Easter2020Button";
  // The button under `parent` while the event is open (or in a reward period that was met); else null.
  static Easter2020ButtonController* CreateButton(engine::Transform* parent);
  void Awake() override;
  void Start() override;
  void Update() override;
  // The entry guide while the event is open and it is not done; false when it does not start.
  bool TryShowGuide();
  void Refresh();
  void OnClick();
  const Easter2020ButtonView& view() const { return _view; }
  bool SendedBi = false;

 private:
  Easter2020ButtonView _view;
  float _timer = 0;
};

class Easter2020NoticeController : public UIWindow {
 public:
  static void Open(bool isAuto);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Update() override;
  void OnClose();
  void OnPlay();
  const Easter2020NoticeView& view() const { return _view; }

 private:
  Easter2020NoticeView _view;
  float _timer = 0;
};

class Easter2020DoubleRewardNoticeController : public UIWindow {
 public:
  // Sends the notice analytics (not automatic), then opens the notice.
  static void Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnPlay();
  const Easter2020DoubleRewardNoticeView& view() const { return _view; }

 private:
  Easter2020DoubleRewardNoticeView _view;
};

// ---- floating egg counter's count ----

// What the counter's appear clip calls by name.
class XmasFloatingObjectAppearAnimationEvent : public CodeGenAnimationEvent {
 public:
  virtual void OnAnimationShowNumber() = 0;
};

// Counts the won levels up on the floating egg counter when its appear clip
// ("FloatingObject_appear") asks; the finish tip at the end when given a node.
class Easter2020FloatingObjectAnimator : public engine::Behaviour, public XmasFloatingObjectAppearAnimationEvent {
 public:
  static constexpr const char* kAppear = "FloatingObject_appear";
  static constexpr const char* kRewardTips = "RewardTips";
  static constexpr float kCountSeconds = 0.5f;
  void Init(engine::Text* txt, int cur, int target, int max, bool delay, engine::GameObject* show_tip_node);
  void OnAnimationShowNumber() override;
  int Current() const { return _cur; }

 private:
  engine::Ref<engine::Text> _txt;
  int _cur = 0;
  int _target = 0;
  int _max = 0;
  bool _delay = false;
  engine::Ref<engine::GameObject> _show_tip_node;
};

// Registers the clip events of these pieces (once).
void InstallEaster2020EntryButton();

}  // namespace Corvane
