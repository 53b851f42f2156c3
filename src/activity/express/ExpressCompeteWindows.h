#pragma once
// The express race's lobby entry, windows and widgets: the controller the
// lobby uses, the lobby button, the ranking window (five lanes, four gift
// boxes, the progress slider), its lane cells, the reward tips bubble, the
// reward window, the daily notice, the help and guide windows, the
// step-by-step guide and the race's analytics.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/express/ExpressCompeteModel.h"
#include "activity/express/ExpressCompeteViews.h"
#include "analytics/RMBI.h"
#include "config/CommonUtilsLevels.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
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
  // `score`: the race total, which stays 64-bit (sent whole).
  static void ShowMain(uint64_t score, int rankChange);
  static void ClickGamePlayButton(int levelId);
  static void PopHelp();
  static void CumulativeReward(int rewardId);
  static void CumulativeRankReward(int place);
  // How many race instances the save has met.
  static unsigned RoundCount();
  // Item change reasons of the race's grants: data1 the amount, data2 the current count.
  static RMBI::ItemChangeReasonArgs GetRankCumulativeRewards(int amount, int current);
  static RMBI::ItemChangeReasonArgs GetRankRewards(int amount, int current);
  // Sends the level-info payload the level analytics keep.
  static void LevelInfo();
  static int _activityType() { return static_cast<int>(ExpressCompete2021ActivityModel::kType); }
  static ExpressCompete2021ActivityModel& _expressCompete2021ActivityModel();
  static ExpressCompete2021ActivityConfigManager& _expressCompete2021ActivityConfigManager();
};

// What the lobby asks of the race; one per process.
class ExpressCompete2021ActivityController {
 public:
  static ExpressCompete2021ActivityController& Instance();
  // The lobby button: none while the race is not shown, nor in the reward
  // period for a player who never joined.
  static IMainUIScrollListButton* CreateButton(engine::Transform* parent);
  // Set once the notice has been opened in this run.
  static inline bool Opened = false;
  static UIWindow* OpenNoticeUI(bool isAuto);
  static UIWindow* OpenMainUI(bool isAuto);
  bool CanGetAnyScoreReward();
  void ClaimCurrTurnReward(int rewardId);
  bool IsActivityRecommendLevel() const { return false; }
  // Leads the player to the level that earns race points: into the highest
  // world when the lobby shows another, else the map scrolls to the level's
  // restaurant and its start panel opens; with keys enough for a later world,
  // to the way out of this one.
  void TryGoToRecommendLevel();

  // The rounds of up to four worlds, kept between navigations.
  std::map<int32_t, CommonUtils::RoundRows> RoundConfigsCache;
};

class ExpressCompeteButtonController : public MainUIScrollListButton {
 public:
  ExpressCompeteButtonController() = default;
  // A clone binds its own children when it wakes.
  ExpressCompeteButtonController(const ExpressCompeteButtonController& other)
      : MainUIScrollListButton(other), _timer(other._timer), _currentState(other._currentState) {}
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

// One lane: the runner, its points, the name and the rank reward box. The
// player's lane and the rivals' are twins on their own layouts.
class ExpressCompeteCellController : public engine::Behaviour {
 public:
  ExpressCompeteCellController() = default;
  ExpressCompeteCellController(const ExpressCompeteCellController& other);
  virtual const ExpressCompeteCellView& view() const = 0;
  // Keeps the values and refreshes; the player's lane first stores its rank.
  void UpdateData(const ExpressCompete2021PlayerEntry& entry, uint64_t maxScore, uint64_t minScore, bool showBox);
  void UpdateData(uint64_t score);
  void Refresh();
  // The runner from the lane start to `x` in a second, eased, on whole units.
  void PlayAnimate(float x);
  // Counts `text` up from `from` to `to` in `time` seconds, 30 steps a second.
  void DoNumberJump(engine::Text* text, int64_t from, int64_t to, float time, std::string suffix);
  void OnRankBoxClick(int rank, engine::Transform* node);
  const ExpressCompete2021PlayerEntry* Entry() const { return m_entryData.get(); }
  // Where the runner ends: xPos_min + xPos_delta x score / (max - min).
  float RunnerTargetX() const;
  bool ShowsBox() const { return m_showBox; }

  engine::Ref<engine::Transform> playerGrop;
  engine::Ref<engine::Button> RewardBoxButton;
  int xPos_min = -180;
  int xPos_max = 300;  // not read: the end follows from start and length
  float xPos_delta = 480;

 protected:
  void Awake() override;
  virtual ExpressCompeteCellView& MutableView() = 0;
  virtual bool IsSelfCell() const = 0;

 private:
  std::unique_ptr<ExpressCompete2021PlayerEntry> m_entryData;
  uint64_t m_maxScore = 0, m_minScore = 0;
  bool m_showBox = false;
};

class ExpressCompeteCelllSelfController final : public ExpressCompeteCellController {
 public:
  ExpressCompeteCelllSelfController() = default;
  ExpressCompeteCelllSelfController(const ExpressCompeteCelllSelfController& other)
      : ExpressCompeteCellController(other) {}
  const ExpressCompeteCellView& view() const override { return m_View; }

 protected:
  ExpressCompeteCellView& MutableView() override { return m_View; }
  bool IsSelfCell() const override { return true; }

 private:
  ExpressCompeteCelllSelfView m_View;
};

class ExpressCompeteCellOtherController final : public ExpressCompeteCellController {
 public:
  ExpressCompeteCellOtherController() = default;
  ExpressCompeteCellOtherController(const ExpressCompeteCellOtherController& other)
      : ExpressCompeteCellController(other) {}
  const ExpressCompeteCellView& view() const override { return m_View; }

 protected:
  ExpressCompeteCellView& MutableView() override { return m_View; }
  bool IsSelfCell() const override { return false; }

 private:
  ExpressCompeteCellOtherView m_View;
};

class ExpressCompeteRankingListMainUIController : public UIWindow {
 public:
  ExpressCompeteRankingListMainUIController() = default;
  // A clone binds and fills itself when it wakes.
  ExpressCompeteRankingListMainUIController(const ExpressCompeteRankingListMainUIController& other)
      : UIWindow(other) {}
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
  void OnCloseWindow(bool destroy) override;

  std::vector<ExpressCompete2021PlayerEntry> m_playerEntrylist;
  engine::Ref<ExpressCompeteCelllSelfController> m_PlayerSelf;
  std::vector<engine::Ref<ExpressCompeteCellOtherController>> m_PlayerOthers;
  engine::Ref<engine::Transform> m_giftGroup;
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

// One line of a reward tip, filled from a reward line of the model: an
// item's icon and amount, or the head picture of a head reward.
class ExpressCompeteRankingListTipsCell {
 public:
  void Init(engine::GameObject* cell, const ExpressCompete2021RewardVO& rewardVO);
  const ExpressCompeteTipsCellView& view() const { return _view; }

 private:
  ExpressCompeteTipsCellView _view;
  ExpressCompete2021RewardVO _rewardVO;
  int _targetValue = 0;  // unset
  engine::Sequence _tweenSeq;  // unset
};

// One line of the reward window: the item's icon and amount.
class ExpressCompeteGetRewardCell {
 public:
  void Init(engine::GameObject* cell, const ExpressCompete2021RewardVO& rewardVO);
  void RefreshView();
  const ExpressCompeteGetRewardCellView& view() const { return _view; }

 private:
  ExpressCompeteGetRewardCellView _view;
  ExpressCompete2021RewardVO _rewardVO;
};

// The reward bubble of a rank (kind 0) or a score reward (kind 1). It never
// takes a press: the next press anywhere closes it at the end of that frame
// and still reaches what lies below.
class ExpressCompeteTipsController : public UIWindow, public engine::RaycastFilter {
 public:
  ExpressCompeteTipsController() = default;
  ExpressCompeteTipsController(const ExpressCompeteTipsController& other) : UIWindow(other), engine::RaycastFilter(other) {}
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
  std::vector<std::unique_ptr<ExpressCompeteRankingListTipsCell>> _cellList;
  engine::Ref<engine::Transform> Back, _RewardsContent;
};

// The rewards just granted (kind 0 rank, kind 1 score reward) and a claim button.
class ExpressCompeteGetRewardController : public UIWindow {
 public:
  ExpressCompeteGetRewardController() = default;
  ExpressCompeteGetRewardController(const ExpressCompeteGetRewardController& other) : UIWindow(other) {}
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
  std::vector<std::unique_ptr<ExpressCompeteGetRewardCell>> _cellList;
  const char* reward_pre = nullptr;  // the line layout, taken at each opening
  engine::Ref<engine::Transform> _contentGroup;
};

// The daily notice of a running race.
class ExpressCompeteIllustratetUIController : public UIWindow {
 public:
  ExpressCompeteIllustratetUIController() = default;
  ExpressCompeteIllustratetUIController(const ExpressCompeteIllustratetUIController& other) : UIWindow(other) {}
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
  engine::Ref<engine::Button> PlayBtn;
  engine::Ref<engine::Text> TimeText;
};

class ExpressCompeteHelpController : public UIWindow {
 public:
  void PrivateAwake() override;
  void OnCloseBtnClick();
  bool isCanClose = false;
  // Seconds of the root animator's "appear" clip (0 without one); the close
  // button answers only once they have passed.
  float m_AnimAppearDuration = 0;

 protected:
  void Update() override;

 private:
  float shownFor_ = 0;
};

class ExpressCompeteGuideUIController : public UIWindow {
 public:
  ExpressCompeteGuideUIController() = default;
  ExpressCompeteGuideUIController(const ExpressCompeteGuideUIController& other) : UIWindow(other) {}
  const ExpressCompeteGuideUIView& view() const { return _view; }
  void PrivateAwake() override;

 private:
  ExpressCompeteGuideUIView _view;
};

// The first-time guide over the ranking window, one per process: the saved
// step 0 starts it, each press on its mask goes one row further (rows 1 to 4
// of the guide table), and the press after the fourth saves 6 and runs the
// end action (the ranking window's: the guide window). The mask, hand and
// speaker are made once, in the UI root's guide layer, and serve every
// ranking window.
class ExpressCompeteGuideController : public Singleton<ExpressCompeteGuideController> {
 public:
  engine::Ref<GuideMask> GuideMaskComponent;
  engine::Ref<GuideArrow> m_GuideHand;
  engine::Ref<GuideNpcSay> GuideNpcSayComponent;
  engine::Ref<engine::RectTransform> guideTransform;
  // Multiplies every size and scale of the guide rows.
  float m_MaskScale = 1;

  // Takes the guide group of a ranking window and shows the saved step.
  void Init(engine::RectTransform* guideGroup);
  void SetGuideStep5Action(std::function<void()> action) { step5CallBack = std::move(action); }
  void ToNextStep();
  void UpdateStepState(int step);
  // Without `show` the hand hides; with it, it points from left to right at
  // the target with that radius, its ring hidden.
  void InitArrow(bool show, engine::Transform* target, float radius);
  void HideGuide();
  // Any press on the mask, in its hole or not, goes one step further.
  void OnTouchMaskEvent(GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint);
  // The window of `guideGroup` goes: the widgets hide and the end action is
  // dropped, so no guide stays over the lobby.
  void Release(engine::Transform* guideGroup);
  int ShownStep() const { return shownStep_; }

 private:
  void Build();
  void HideWidgets();
  std::function<void()> step5CallBack;
  int shownStep_ = 0;
};

}  // namespace Corvane
