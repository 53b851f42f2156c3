#pragma once
// The league main window's cells: one cell per league of the ladder in one
// of four looks (locked, about to unlock with its progress bar, open with its
// reward box, finished), the ranking rows of the player's current league and
// the empty spacer row that opens and closes while the player's row flies to
// a new place. The window drives the cells; the cells read the league model
// and the league table. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "activity/league/LeadBoardGameController.h"
#include "activity/league/LeaderboardViews.h"
#include "config/LeaderBoardConfig.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Corvane {

class UILeaderboardMainController;

// One league cell.
class UILeaderboardLeagueCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardLeagueCell";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardLeagueCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> LockStateTransform;
  engine::Ref<engine::RectTransform> LockStateRectTransform;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::RectTransform> ProgressBarRectTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> ProgressTitleTextTransform;
  engine::Ref<engine::RectTransform> ProgressTitleTextRectTransform;
  engine::Ref<LocalizeText> ProgressTitleTextTextMesh;
  engine::Ref<engine::Transform> LockTitleTextTransform;
  engine::Ref<engine::RectTransform> LockTitleTextRectTransform;
  engine::Ref<LocalizeText> LockTitleTextTextMesh;
  engine::Ref<engine::Transform> NormalStateTransform;
  engine::Ref<engine::RectTransform> NormalStateRectTransform;
  engine::Ref<engine::Transform> BoxButtonGroupTransform;
  engine::Ref<engine::Button> BoxButtonGroupButton;
  engine::Ref<engine::Transform> NormalTitleTextTransform;
  engine::Ref<engine::RectTransform> NormalTitleTextRectTransform;
  engine::Ref<LocalizeText> NormalTitleTextTextMesh;
  UILeaderboardLeagueCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One ranking row: rank, name, score; the player's own row is highlighted.
class UILeaderboardPlayerCellController : public engine::Behaviour {
 public:
  using Player = std::shared_ptr<LeadBoardGameController::LeaderPlayer>;
  void Init(Player leaderPlayer);
  void RefreshUI();
  void UpdateRankNumber();
  void UpdateScore(int score);
  // The score text's node: where icons fly to.
  engine::Transform* GetCustomIcon() const;
  const Player& LeaderPlayer() const { return _leaderPlayer; }
  UILeaderboardPlayerCellView _view;

 private:
  engine::Ref<engine::Animator> _animator;
  Player _leaderPlayer;
};

// The spacer standing in for the player's row: full height 72, opened and
// closed over its clips' lengths.
class UILeaderboardPlayerEmptyCellController : public engine::Behaviour {
 public:
  static constexpr float kFullHeight = 72;
  void Awake() override;
  void Update() override;
  void ScaleToRealSize();     // opens to full height ("switchover_2")
  void ScaleToNoneSize();     // closes ("switchover_1")
  void ScaleToNoneSizeEnd();  // closed at once
  void Hide();                // height 0
  // The clips' frames: the height at `rate` (clamped to 0..1) of the move.
  void ScaleToRealSize(float rate);
  void ScaleToNoneSize(float rate);
  float Height() const;

 private:
  void SetHeight(float h);
  void Drive(const char* state, bool opening);
  engine::Ref<engine::RectTransform> rectTr;
  engine::Ref<engine::Animator> _animator;
  enum class Motion { None, Opening, Closing } motion_ = Motion::None;
  float elapsed_ = 0, length_ = 1;
};

class UILeaderboardLeagueCellController : public engine::Behaviour {
 public:
  using Player = UILeaderboardPlayerCellController::Player;
  static constexpr const char* kLockSprite = "UI_leaderboard_BG_12";
  void Init(std::shared_ptr<Config::LeaderBoardListConfig> config, UILeaderboardLeagueCellController* preLBLCellController);
  void RefreshUI();
  void SetState();
  void ResetState();
  void RefreshLogic();
  void SetProcess(bool playAnimatiion);
  void UpdateProccess() { SetProcess(true); }
  void AddPlayer();
  void AddPlayerExcludeMe();
  void ReleaseAllPlayer();
  void ShowMyself();
  // Positions are below the list content's top (negative); the player's slot
  // is the empty row when there is one, else the own row when shown.
  float GetMinePositionY() const;
  // The cell's own position in the list content.
  float GetPositionY() const;
  int GetMineLineNumber() const;
  void UpdateMineLineNumber(int linenumber);
  engine::Transform* GetPlayerCustomIcon() const;
  UILeaderboardPlayerEmptyCellController* SwapEmptyAndMinePoistion(UILeaderboardMainController* mainController);
  UILeaderboardPlayerEmptyCellController* AddEmptyToMinePoistion(UILeaderboardMainController* mainController);
  void MineMoveTo(float deltaH, float moveTime);
  void OnCilckRewardBox();

  engine::Routine PlayGotRewardFinished();
  engine::Routine PlayChangeStateToUnlock();
  engine::Routine PlayChangeStateToFinished();
  engine::Routine PlayChangeStateToCloseOpen();
  engine::Routine UpdateMineScoreInLeague(UILeaderboardMainController* mainController);

  int Id() const { return LeaderBoardConfig ? LeaderBoardConfig->Id() : 0; }
  // The animator state the look was last set to.
  const std::string& StateName() const { return state_; }
  float ProgressValue() const;
  std::string ProgressText() const;
  bool LockLookShown() const;

  UILeaderboardLeagueCellView _view;
  engine::Ref<engine::Transform> StateGourp;
  std::shared_ptr<Config::LeaderBoardListConfig> LeaderBoardConfig;
  bool IsFinished = false;
  bool IsCurrentLeauge = false;
  std::vector<Player> players;
  std::vector<engine::Ref<UILeaderboardPlayerCellController>> lpcc;
  engine::Ref<UILeaderboardPlayerCellController> lppcc;
  engine::Ref<UILeaderboardPlayerEmptyCellController> eppcc;

 private:
  void AddPlayers(bool excludeMe);
  void Jump(const std::string& state);
  UILeaderboardPlayerEmptyCellController* MakeEmpty(const char* name, int siblingIndex);
  float ContentY(const engine::Transform* node) const;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<UILeaderboardLeagueCellController> _preLBLCellController;
  std::string state_;
};

}  // namespace Corvane
