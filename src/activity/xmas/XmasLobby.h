#pragma once
// The Christmas event in the lobby: the entry button (snow look in the snow
// states, bell look in the bell states; a tap opens the snow main window, the
// bell scene or, while the bell phase waits for its start, the notice) and
// the snow main window: the snowflake counter, the snow album's cards for
// sale, the stage track and the time left. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasStageCells.h"
#include "app/GameEvents.h"
#include "config/LocalizedText.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BoundView.h"
#include "engine/Fwd.h"

namespace Corvane {

class ActivityStage;

// "Xmas/UI/XmasMainUICell": one card of the snow album in the main window's
// list: its name, its picture, its price while for sale, its owned state.
class XmasMainUICellView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasMainUICell";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasMainUICell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Transform> __CardNameTextTransform;
  engine::Ref<engine::RectTransform> __CardNameTextRectTransform;
  engine::Ref<LocalizeText> __CardNameTextTextMesh;
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Transform> __NormalStateTransform;
  engine::Ref<engine::RectTransform> __NormalStateRectTransform;
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<LocalizeText> __QuantityTextTextMesh;
  engine::Ref<engine::Transform> __FinishStateTransform;
  engine::Ref<engine::RectTransform> __FinishStateRectTransform;
  XmasMainUICellView();
};

// A card cell: its name, its price while for sale, its owned state; a tap
// on a card for sale opens the puzzle buy window. It redraws when its card
// is got ("GALLERY_GET_NEW_ACTIVITY_CARD").
class XmasMainUICellController : public engine::Behaviour {
 public:
  XmasMainUICellController() = default;
  // A copy holds no binding and hears nothing: cells are made by Create.
  XmasMainUICellController(const XmasMainUICellController& other) : engine::Behaviour(other) {}
  // The cell layout under `parent`, named "Card<id>"; null when the layout
  // does not load or bind.
  static XmasMainUICellController* Create(engine::GameObject* parent, int cardId);
  void Refresh(int cardId);
  void OnClick();
  int CardId() const { return _cardId; }
  const XmasMainUICellView& View() const { return _view; }
  void OnDestroy() override;

 private:
  bool Bind();
  XmasMainUICellView _view;
  int _cardId = 0;
  // The card's redeem price in snowflakes; negative: not for sale.
  int _price = -1;
  int listener_ = 0;
};

// "Xmas/UI/XmasButton": the button, its snow and bell pictures, the time
// left and the red dot.
class XmasButtonView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasButton";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasButton";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> XmasButtonTransform;
  engine::Ref<engine::Button> XmasButtonButton;
  engine::Ref<engine::Transform> __Image1Transform;
  engine::Ref<engine::RectTransform> __Image1RectTransform;
  engine::Ref<engine::Image> __Image1Image;
  engine::Ref<engine::Transform> __Image2Transform;
  engine::Ref<engine::RectTransform> __Image2RectTransform;
  engine::Ref<engine::Image> __Image2Image;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> __ReminderTransform;
  engine::Ref<engine::RectTransform> __ReminderRectTransform;
  XmasButtonView();
};

class XmasButtonController : public engine::Behaviour {
 public:
  static constexpr const char* kName = "XmasButton";
  // The red-dot key of the button; the phase models set its children.
  static constexpr const char* kReminderKey = "xmasbutton";
  XmasButtonController() = default;
  // A copy binds its own layout when it wakes.
  XmasButtonController(const XmasButtonController& other) : engine::Behaviour(other) {}
  // The button layout under `parent` with this controller (null parent or
  // layout: none). XmasActivityModelHelper::CreateButton decides whether the
  // lobby shows one.
  static XmasButtonController* CreateButton(engine::Transform* parent);
  void Awake() override;
  void Start() override;
  void Update() override;
  void Refresh();
  void OnClick();
  bool BellLook() const { return bellLook_; }
  // A pointer guide at the button, 0.3 s later, while its step is not
  // finished: the snow one in the snow states (1 to 3), the bell one in the
  // bell state. False when none was scheduled.
  bool TryShowSnowGuide();
  bool TryShowBellGuide();
  // The button last made in the lobby; null once it is gone.
  static XmasButtonController* Live();
  // The lobby's guide check: the snow guide, else the bell guide, at the
  // live button. False without a button.
  static bool CheckButtonGuides();
  const XmasButtonView& view() const { return view_; }

 private:
  bool ScheduleGuide(int step, int tutorialId);
  XmasButtonView view_;
  float timer_ = 0;
  bool bellLook_ = false;
  bool shown_ = false;
};

class XmasMainUIController : public XmasWindowBase {
 public:
  XmasMainUIController() = default;
  // A copy binds its own layout when it wakes.
  XmasMainUIController(const XmasMainUIController& other) : XmasWindowBase(other) {}
  static constexpr const char* kName = "XmasMainUI";
  static constexpr int kStageCells = XmasMainUIView::kGiftCells;
  static constexpr float kBarSeconds = 1.0f / 6;
  static XmasMainUIController* Open(const std::string& source);
  static XmasMainUIController* GetWindow();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  // The first frame: the card list's inertia comes back (RecoveryElasticity).
  void Start() override;
  void Update() override;
  // The card cells: the cards still to collect first, then the owned ones,
  // each group in show order; a negative show order hides a card.
  void InitCards();
  // The counter, play, the bar, the gift boxes and the multiplier badge.
  void Refresh();
  // In the reward times of both phases the play button is hidden.
  void RewardTimeHideButton();
  // The stage check as the window opens: the first claimable gift box plays
  // its completion and its reward window opens; else the first unclaimed
  // box plays its click and the card list goes back to its start.
  void StartCheckStages();
  // After a card got: the counter and play as in Refresh, the bar moves by
  // one card over 1/6 s, then (unless `notOpenRewardUI`) the stage check.
  void CheckStages(bool notOpenRewardUI);
  // 0.3 s after the first frame the card list slides on its inertia again.
  void RecoveryElasticity();
  void CheckShowGuideStep1();
  void CheckShowGuideStep2();
  // "GALLERY_REFRESH_ACTIVITY_MAIN_UI": the got card's cell moves last,
  // then the stage check with the event's special value.
  void OnGotNewCard(const GalleryRefreshMainUIEvent& evt);
  // "ACTIVITY_STAGE_COMPLETED" of the snow phase: Refresh.
  void OnStageCompleted(const ActivityStageCompletedEvent& evt);
  void OnCloseClick();
  void OnClickHelp();
  void OnClickWhole();
  // The play button: the window closes; in the world scene the player is
  // led to the newest playable level.
  void OnClickPlay();
  // A card cell was tapped: a card for sale opens the puzzle buy window.
  void OnCardClick(int cardId);
  static int AlbumCardCount();
  // A gift box tapped (box index + 1): as its own tap.
  void OnClickStage(int index);
  void CloseAllTips();
  bool TipShown(int index) const;
  const std::vector<XmasStageCell>& StageCells() const { return _stageCells; }
  // The cards of the cells, in list order.
  std::vector<int> ShownCards() const;
  const XmasMainUIView& view() const { return _view; }

 private:
  XmasMainUIView _view;
  // Seconds to the next redraw of the time left.
  float _timer = 0;
  // The gift boxes 1 to 4.
  std::vector<XmasStageCell> _stageCells;
  std::vector<engine::Ref<XmasMainUICellController>> _cardsCells;
};

// The reward tip of a stage gift box ("XmasMainUITipReward"), on the tip's
// binding held by its window: the stage's rewards in the slots "**Tip1" to
// "**Tip8", then its card.
class XmasMainUITipRewardController : public engine::Behaviour {
 public:
  static constexpr int kSlots = XmasMainUITipRewardView::kSlots;
  XmasMainUITipRewardController() = default;
  // A copy holds no binding until it is initialised.
  XmasMainUITipRewardController(const XmasMainUITipRewardController& other) : engine::Behaviour(other) {}
  void Init(const XmasMainUITipRewardView& view, const ActivityStage& stage);
  // One slot: hidden for a reward of no row.
  static void UpdateRewardTips(const XmasMainUITipRewardTipView& cell, int rewardId, int cnt);
  // The binding it was initialised with, or null.
  const XmasMainUITipRewardView* view() const { return _view; }

 private:
  const XmasMainUITipRewardView* _view = nullptr;
};

// The snow phase's help: its background closes it, but only once its
// appear animation has ended ("OnAnimationFinished").
class XmasHelpController : public XmasWindowBase {
 public:
  XmasHelpController() = default;
  // A copy binds its own layout when it wakes.
  XmasHelpController(const XmasHelpController& other) : XmasWindowBase(other) {}
  static constexpr const char* kName = "XmasHelp";
  static constexpr const char* kAppear = "XmasHelp_appear";
  static XmasHelpController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnAnimationFinished();
  void OnCloseClick();
  bool CanClose() const;
  const XmasHelpView& view() const { return view_; }

 private:
  XmasHelpView view_;
};

// Registers the button in the lobby's event list and fills the window hooks.
void InstallXmasLobby();
void UninstallXmasLobby();

}  // namespace Corvane
