#pragma once
// The league's lobby windows: the first-visit notice with its help, the
// promotion and champion notices, the lobby button, the reward cells, the
// reward tip bubble and the main window with its ladder of league cells,
// the ranking of the current league and its opening sequence (rank check,
// champion reward, promotion). Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "activity/league/LeadBoardDefine.h"
#include "activity/league/LeadBoardGameController.h"
#include "activity/league/LeaderboardViews.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/RaycastFilter.h"
#include "ui/UIWindow.h"

namespace Corvane {

struct LeagueWindowPaths {
  static constexpr const char* kNotice = "Activities/Leaderboard/LeaderboardNotice";
  static constexpr const char* kHelp = LeadBoardDefine::PREFAB_HELP_UI;
  static constexpr const char* kPromotion = LeadBoardDefine::PATH_ACTIVITY_WIN_PROMOTIONNOTICE;
  static constexpr const char* kChampion = LeadBoardDefine::PATH_ACTIVITY_WIN_CHAMPIONNOTICE;
  static constexpr const char* kMain = LeadBoardDefine::PREFAB_MAIN_UI;
  static constexpr const char* kTips = "Activities/Leaderboard/UILeaderboardTipReward";
  static constexpr const char* kButton = LeadBoardDefine::PREFAB_MAINUI_ICONBUTTON;
  static constexpr const char* kLeagueCell = LeadBoardDefine::PREFAB_LEAGUE_UI;
  static constexpr const char* kPlayerCell = "UI/Activities/Leaderboard/UILeaderboardPlayerCell";
  static constexpr const char* kEmptyPlayerCell = LeadBoardDefine::PREFAB_EMPTYPLAYERCELL_UI;
  static constexpr const char* kTaskCell = LeadBoardDefine::PREFAB_TASK_UI;
  static constexpr const char* kRewardCell = "UI/Activities/Leaderboard/UILeaderboardRewardCell";
  static constexpr const char* kTipRewardCell = "UI/Activities/Leaderboard/UILeaderboardTipRewardCell";
};

// Installs the windows into the controller's lobby hooks.
void InstallLeagueWindows();

// On the world map, opens the level entry of the last restaurant that is not
// locked; elsewhere nothing.
void LeagueOpenLastRestaurantEntry();

class LeaderboardNoticeController : public UIWindow {
 public:
  void PrivateAwake() override;
  void OnPlayClick();
  void OnHelpClick();
  LeaderboardNoticeView view;

 private:
  engine::Routine AutoHelp();
};

class LeaderboardHelpController : public UIWindow {
 public:
  void PrivateAwake() override;
  LeaderboardHelpView view;
};

// One reward line in a cell of the promotion notice or of the tip bubble;
// a reward without a row keeps the layout's look.
void FillLeagueRewardCell(LocalizeText* text, engine::Image* icon, const LeaderboardRewardVO& item);

// A reward cell of the promotion notice's reward row.
class UILeaderboardRewardCellController {
 public:
  void Init(engine::GameObject* obj, const LeaderboardRewardVO& item);
  UILeaderboardRewardCellView _view;
  LeaderboardRewardVO _rewardVO;
};

// A reward cell of the reward bubble.
class LeaderboardRankingTipsCellController {
 public:
  void Init(engine::GameObject* obj, const LeaderboardRewardVO& item);
  UILeaderboardTipRewardCellView view;
  LeaderboardRewardVO rewardVO;
};

class LeaderboardPromotionNoticeController : public UIWindow {
 public:
  static LeaderboardPromotionNoticeController* Open(std::function<void()> closeAction);
  void PrivateAwake() override;
  // The icon and text of the phase, and one reward cell per line of its champion reward.
  void SetLeagueIcon(int maxPhaseID);
  void ShowReward(int maxPhaseID);
  void OnPlayClick();
  void OnCloseClick();
  std::function<void()> CloseAction;
  LeaderboardPromotionNoticeView view;
  std::vector<std::unique_ptr<UILeaderboardRewardCellController>> RewardCells;
};

class LeaderboardChampionNoticeController : public UIWindow {
 public:
  static LeaderboardChampionNoticeController* Open(std::function<void()> closeAction);
  void PrivateAwake() override;
  void OnPlayClick();
  void OnCloseClick();
  std::function<void()> CloseAction;
  LeaderboardChampionNoticeView view;
};

// The lobby button with its countdown and task-reward dot.
class LeaderboardMainUIIconController : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RefreshRedPoint();
  // The notice the lobby button opens (champion, promotion or the main window).
  void OnClickLeaderBoardBtn();
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> reminder;
  engine::Ref<engine::Text> timer;
  float total = 0;

 private:
  bool listening_ = false;
  EventListenerToken token_ = 0;
};

// The reward bubble: one cell per reward of a league (type 0) or a stage box
// (type 1); the next press anywhere closes it at the end of that frame, and
// a press inside it (40 units of slack above and below) goes no further.
class LeaderboardTipsRewardController : public UIWindow, public engine::RaycastFilter {
 public:
  static LeaderboardTipsRewardController* Open(int phaseIDorIndex, int type, engine::Transform* node, float offsetX,
                                               float offsetY);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void SetPos(engine::Transform* node, float offsetX, float offsetY);
  // Whether a press at this local point of the bubble group is taken.
  bool TakesPress(float x, float y) const;
  // Asked for each hit test on the window's full-screen catcher: a press
  // starts the close and is kept from the windows below inside the band.
  bool IsRaycastLocationValid(engine::Vector2 sp, engine::Camera* eventCamera) override;
  int CellCount() const { return static_cast<int>(_cellList.size()); }
  void Update() override;
  UILeaderboardTipRewardView view;
  std::vector<std::unique_ptr<LeaderboardRankingTipsCellController>> _cellList;
  // The bubble placed next to the tapped node, and the parent of its cells: both "__RewardGroup".
  engine::Ref<engine::Transform> Back;
  engine::Ref<engine::Transform> _RewardsContent;

 private:
  engine::Routine DeleyTimeAction();
  void ClearCells(bool keepArrow);
  bool closing_ = false;
};

// The league list's scroll geometry: `half` is half the scroll view's height,
// `height` the content's, `position` the content's scroll position; row
// positions are magnitudes below the content's top.
struct LeagueScrollGeometry {
  static constexpr float kTopMargin = 24, kPlayerRowExtra = 36;
  float half = 0, height = 0, position = 0;
  // The row is in view, with a margin at the top.
  bool CheckPositionInRange(float y) const;
  // The distance to scroll by to bring the row into view.
  float CaluclateScrollPosition(float y) const;
  // Where to scroll to show the row (the player's own row sits lower); false
  // when the list stays where it is.
  bool ScrollTarget(float posY, bool isPlayerCell, float& target) const;
};

class UILeaderboardLeagueCellController;
class UILeaderboardTaskProccessRewardController;

class UILeaderboardMainController : public UIWindow {
 public:
  static constexpr float kRestoredElasticity = 0.135f;
  void PrivateAwake() override;
  const UILeaderboardMainView& view() const { return _view; }
  void OnCloseClick();
  void OnPlayClick();
  void OnHelpClick();
  void Update() override;
  // Rebuilds the task page: claimable tasks first, then running, then
  // claimed, each by id. The second form waits while a sequence runs.
  void RefreshTask();
  void OnTasksDicRefresh();
  // With input blocked: scrolls to the player's row (at once when in view),
  // hands its score node to `completeCB`, then replays the opening sequence.
  engine::Routine TryScorllToMinePos(std::function<void(engine::Transform*)> completeCB);
  bool InputBlocked() const;
  // The rows shown in the player's league cell, best first.
  std::vector<LeadBoardGameController::LeaderPlayer> ShownPlayers() const;
  // The league of the cell that shows the player's ranking.
  int ShownPhase() const;
  // No opening, reward or promotion sequence is running.
  bool SequenceDone() const { return running_ == 0; }

  // For the cells: the list's scroll geometry and moves (positions are
  // magnitudes below the content's top).
  LeagueScrollGeometry Geometry() const;
  bool CheckPositionInRange(float y) const { return Geometry().CheckPositionInRange(y); }
  float CaluclateScrollPosition(float y) const { return Geometry().CaluclateScrollPosition(y); }
  engine::Routine ScrollToPos(float vdy, float useTime);
  engine::Routine TryScollToPos(float posY, bool isPlayerCell, float useTime);
  // The list content's layout (its group and size fitter) off or on; on
  // lays the list out at once.
  void SetFitter(bool on);
  void SwitchFitterOffOn() {
    SetFitter(false);
    SetFitter(true);
  }

  UILeaderboardLeagueCellController* GetLeagueCCbyPhaseID(int phaseID) const;
  // The cells drawn below `checkLeague`, in list order.
  std::vector<UILeaderboardLeagueCellController*> GetAfterLeaguesBySubliingIndex(
      const UILeaderboardLeagueCellController* checkLeague) const;
  // The cells in league-table order (first league first).
  std::vector<UILeaderboardLeagueCellController*> Cells() const;

  engine::Ref<engine::Transform> playerTr;
  engine::Ref<UILeaderboardTaskProccessRewardController> TaskProccessRewardController;

 private:
  void BuildList();
  void BuildGiftBoxes();
  void RaiseBlock();
  void LowerBlock();
  UILeaderboardLeagueCellController* CurrentCell() const;
  engine::Routine AdjustMinLeaguePos(UILeaderboardLeagueCellController* mine);
  engine::Routine CheckRank(UILeaderboardLeagueCellController* mine);
  engine::Routine CheckReward(UILeaderboardLeagueCellController* mine);
  engine::Routine GetRewardFinished(UILeaderboardLeagueCellController* current, int nextPhaseID);
  engine::Routine CreateNextLeaguePlayes(UILeaderboardLeagueCellController* current, int nextPhaseID);
  engine::Routine ScrollToLeaguePos(UILeaderboardLeagueCellController* leagueCellController);
  engine::Routine ScrollToPlayerInLeaguePos(UILeaderboardLeagueCellController* leagueCellController, float useTime);
  // Moves the list to scroll position `c`.
  void SetScrollPosition(float c);

  UILeaderboardMainView _view;
  std::vector<engine::Ref<UILeaderboardLeagueCellController>> _list;
  engine::Ref<engine::Transform> content_;
  engine::Ref<engine::Transform> taskContent_;
  engine::Ref<engine::GameObject> block_;
  engine::Ref<engine::ScrollRect> scroll_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<LocalizeText> timer_;
  float total_ = 0;
  int running_ = 0;
};

}  // namespace Corvane
