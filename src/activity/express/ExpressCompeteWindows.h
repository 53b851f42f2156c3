#pragma once
// The express race's lobby entry, windows and widgets: the controller the
// lobby uses, the lobby button, the ranking window (five lanes, four gift
// boxes, the progress slider), its lane cells, the reward tips bubble, the
// reward window, the daily notice, the help and guide windows, the
// step-by-step guide and the race's analytics.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/express/ExpressCompeteModel.h"
#include "activity/express/ExpressCompeteViews.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/RaycastFilter.h"
#include "guide/widgets/GuideTouch.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class GuideArrow;
class GuideMask;
class GuideNpcSay;

// The race's live-ops analytics.
struct ExpressCompete2021Activity2021 {
  static void SendEvent(int action, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {},
                        const std::string& data3 = {});
  static void GoToLobbyShowIcon();
  static void ShowNotice(bool isAuto);
  static void ClickPlayButtonOnNotice();
  static void ShowMain(int score, int rankChange);
  static void ClickGamePlayButton(int levelId);
  static void PopHelp();
  static void CumulativeReward(int rewardId);
  static void CumulativeRankReward(int place);
  // How many race instances the save has met.
  static unsigned RoundCount();
};

// What the lobby asks of the race.
struct ExpressCompete2021ActivityController {
  // The lobby button: none while the race is not shown, nor in the reward
  // period for a player who never joined.
  static IMainUIScrollListButton* CreateButton(engine::Transform* parent);
  static UIWindow* OpenNoticeUI(bool isAuto);
  static UIWindow* OpenMainUI(bool isAuto);
  static bool CanGetAnyScoreReward();
  static void ClaimCurrTurnReward(int rewardId);
  // Leads the player to the level that earns race points: into the highest
  // world when the lobby shows another, else the map scrolls to the level's
  // restaurant and its start panel opens; with keys enough for a later world,
  // to the way out of this one.
  static void TryGoToRecommendLevel();
};

class ExpressCompeteButtonController : public MainUIScrollListButton {
 public:
  const ExpressCompeteButtonView& view() const { return _view; }
  static ExpressCompeteButtonController* CreateButton(engine::Transform* parent);
  std::string Key() override;
  void Refresh();

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _timer = 0;
  int _currentState = 0;
  ExpressCompeteButtonView _view;
};

// One lane: the runner, its points, the name and the rank reward box.
class ExpressCompeteCellController : public engine::Behaviour {
 public:
  const ExpressCompeteCellView& view() const { return _view; }
  void UpdateData(const ExpressCompete2021PlayerEntry& entry, uint64_t maxScore, uint64_t minScore, bool showBox);
  const ExpressCompete2021PlayerEntry* Entry() const { return m_entryData.get(); }
  float RunnerTargetX() const { return targetX_; }
  bool ShowsBox() const { return m_showBox; }
  void OnRankBoxClick(int rank, engine::Transform* node);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  std::unique_ptr<ExpressCompete2021PlayerEntry> m_entryData;
  uint64_t m_maxScore = 0, m_minScore = 0;
  bool m_showBox = false;
  float targetX_ = ExpressCompete2021ActivityModel::kLaneStart;
  float moveTime_ = 1.0f;  // seconds of the runner's move left
  float fromX_ = ExpressCompete2021ActivityModel::kLaneStart;
  float jumpTime_ = 0.6f;  // seconds of the points count-up left
  ExpressCompeteCellView _view;
};

class ExpressCompeteRankingListMainUIController : public UIWindow {
 public:
  const ExpressCompeteRankingListMainUIView& view() const { return _view; }
  static constexpr int kGiftBoxes = 4;
  static constexpr int kFirstBoxRewardId = 2;
  static ExpressCompeteRankingListMainUIController* OpenMainUI(bool isAuto);
  void PrivateAwake() override;
  void UpdateData();
  void TryGetRankReward();
  void OnScoreBoxClick(int rewardId, engine::Transform* node);
  void OnBtnClose();
  void OnOkBtn();
  void OnHelpBtn();

  std::vector<ExpressCompete2021PlayerEntry> m_playerEntrylist;
  engine::Ref<ExpressCompeteCellController> m_PlayerSelf;
  std::vector<engine::Ref<ExpressCompeteCellController>> m_PlayerOthers;
  std::vector<engine::Ref<engine::GameObject>> m_giftsBox;
  bool offline = false;

 protected:
  void Update() override;

 private:
  void PlayAnimationGitfBox(engine::GameObject* box, int rewardId);
  engine::Routine OpenRewardAfter(float seconds, int rewardId);
  float _timer = 0;
  int currentActivityState = 0;
  ExpressCompeteRankingListMainUIView _view;
};

// The reward bubble of a rank (kind 0) or a score reward (kind 1). It never
// takes a press: the next press anywhere closes it at the end of that frame
// and still reaches what lies below.
class ExpressCompeteTipsController : public UIWindow, public engine::RaycastFilter {
 public:
  const ExpressCompeteTipsView& view() const { return _view; }
  static ExpressCompeteTipsController* Open(int kind, int rankOrId, engine::Transform* node, int offsetX, int offsetY);
  static bool IsOpen();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void SetPos(engine::Transform* node, int offsetX, int offsetY);
  bool IsRaycastLocationValid(engine::Vector2 sp, engine::Camera* eventCamera) override;
  int CellCount() const;

 protected:
  void Update() override;

 private:
  engine::Routine DeleyTimeAction();
  void Clear();
  bool closing_ = false;
  ExpressCompeteTipsView _view;
};

// The rewards just granted (kind 0 rank, kind 1 score reward) and a claim button.
class ExpressCompeteGetRewardController : public UIWindow {
 public:
  const ExpressCompeteGetRewardView& view() const { return _view; }
  static ExpressCompeteGetRewardController* Open(int kind, int rewardId);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void OnBtnClaim();
  int CellCount() const;

 private:
  bool canInteractive = true;
  ExpressCompeteGetRewardView _view;
};

// The daily notice of a running race.
class ExpressCompeteIllustratetUIController : public UIWindow {
 public:
  const ExpressCompeteIllustratetUIView& view() const { return _view; }
  static ExpressCompeteIllustratetUIController* OpenNoticeUI(bool isAuto);
  void PrivateAwake() override;
  void OnPlayBtnClick();
  void OnBtnClose();

 protected:
  void Update() override;

 private:
  float _timer = 0;
  int currentActivityState = 0;
  ExpressCompeteIllustratetUIView _view;
};

class ExpressCompeteHelpController : public UIWindow {
 public:
  void PrivateAwake() override;
  void OnCloseBtnClick();
  bool isCanClose = false;

 protected:
  void Update() override;

 private:
  float untilClose_ = 0;
};

class ExpressCompeteGuideUIController : public UIWindow {
 public:
  const ExpressCompeteGuideUIView& view() const { return _view; }
  void PrivateAwake() override;

 private:
  ExpressCompeteGuideUIView _view;
};

// The first-time guide over the ranking window: the saved step 0 starts it,
// each press on its mask goes one row further (rows 1 to 4 of the guide
// table), and the press after the fourth saves 6 and runs the end action (the
// ranking window's: the guide window). The mask, hand and speaker are made
// once, in the UI root's guide layer, and serve every ranking window.
class ExpressCompeteGuideController : public engine::Behaviour {
 public:
  engine::Ref<GuideMask> GuideMaskComponent;
  engine::Ref<GuideArrow> m_GuideHand;
  engine::Ref<GuideNpcSay> GuideNpcSayComponent;
  engine::Ref<engine::RectTransform> guideTransform;
  // Multiplies every size and scale of the guide rows.
  float m_MaskScale = 1;

  static ExpressCompeteGuideController* Init(engine::RectTransform* guideGroup,
                                             std::function<void()> step5CallBack = nullptr);
  void SetGuideStep5Action(std::function<void()> action) { step5CallBack_ = std::move(action); }
  void ToNextStep();
  void UpdateStepState(int step);
  // Without `show` the hand hides; with it, it points from left to right at
  // the target with that radius, its ring hidden.
  void InitArrow(bool show, engine::Transform* target, float radius);
  void HideGuide();
  // Any press on the mask, in its hole or not, goes one step further.
  void OnTouchMaskEvent(GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint);
  int ShownStep() const { return shownStep_; }

  void OnDestroy() override;

 private:
  void Build();
  std::function<void()> step5CallBack_;
  int shownStep_ = 0;
};

}  // namespace Corvane
