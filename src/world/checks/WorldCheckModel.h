#pragma once
// The lobby pop-up queue. On every arrival in the lobby Init copies the
// check table, sorted by SortOrder, and starts a walk at the end of the
// frame: rows run one after another until one check shows something (a
// window, a guide step, a scroll, an animation) and returns true; the walk
// stops there. A window the queue opened continues it when it closes
// (ContinueCheck); a window closed otherwise breaks it (BreakCheck), after
// which only ForceCheck rows run.
//
// Rows name their check; names are looked up in a registry of the known
// checks only (unknown names are skipped and logged). One walk at a time:
// a continue while a walk is pending or running starts no second one.
// Main thread only; the model is a process-wide engine object that hosts
// the walk routine.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "world/checks/WorldCheck.h"
#include "world/map/LobbySeams.h"

struct EnterWorldParm;

namespace Corvane {

class UIWindow;
class WorldCheckModel;

// Check name -> check operation.
class WorldCheckRegistry {
 public:
  using Check = std::function<bool(WorldCheckModel&)>;
  void Add(std::string name, Check check);
  // Null for a name that is not registered.
  const Check* Find(std::string_view name) const;
  std::vector<std::string> Names() const;
  // Every check the game knows (the table may name only these).
  static const WorldCheckRegistry& Known();

 private:
  std::map<std::string, Check, std::less<>> checks_;
};

class WorldCheckModel : public Manager<WorldCheckModel>, public ILobbyPopupQueue {
 public:
  bool OpenFoodCookerWindow = false;
  bool RecommendLevel = false;
  bool IsCompletedReunlockLevel = false;
  // The open lobby main window, taken on every Init (reads null without one).
  engine::Ref<UIWindow> mainUI;

  // Device-clock milliseconds of the last configuration-hub re-sync (0: never).
  int64_t ConfigHubLastCheckTime = 0;
  int64_t ConfigHubIntervalTime = 180000;
  int64_t ConfigHubDeltaTime = 180000;

  // Windows that may be open while the walk continues.
  std::vector<std::string> _normalWindows{"Common/MainUI", "Common/WorldScrollMap", "Common/IdleGuide"};

  // Once-per-run flags of the rogue-like notice and the advert reward window.
  static bool& RogueLikeNoticeAutoOpened();
  static bool& TVRewardAutoOpened();

  // What every arrival starts around the features' background work: before
  // it the activity framework's pull of missing event resources (the
  // activity model sets it when it comes alive; without the model there is
  // nothing to pull), after it the return bonus's pick of its offer (the
  // lobby sets it when it installs; until then it is skipped, warned once).
  static void SetActivityResourcePull(std::function<void()> pull);
  static void SetReturnBonusCheck(std::function<void()> check);

  // ILobbyPopupQueue: a new arrival; restarts the walk from the first row.
  void Init(const EnterWorldParm& parm) override;
  // The walk as a frame-stepped routine (hosted on the model by Init and
  // ContinueCheck); it waits for the end of the frame, then runs rows.
  engine::Routine StartCheck();
  // Resumes after the last row that ran: refused (logged) outside the World
  // scene or while a window other than the normal ones is open; absorbed by
  // a walk already pending or running.
  void ContinueCheck();
  void BreakCheck();
  void RecoveryContinue();
  // Re-syncs the configuration hub on the first arrival, then once the
  // interval has passed (the interval grows by the delta each time).
  void ConfigHubCheck();

  // The registry the walk looks names up in (null: the known checks). Tests
  // give their own.
  void SetRegistry(const WorldCheckRegistry* registry) { registry_ = registry; }
  // The device clock in Unix ms and the hub's re-sync (tests pose their own;
  // empty restores the real ones).
  void SetClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }
  void SetConfigHubSync(std::function<void()> sync) { hubSync_ = std::move(sync); }

  // Read by tests and tools.
  int32_t CurrentCheckIndex() const { return _currentCheckIndex; }
  bool IsBroken() const { return _beBroke; }
  bool IsWalkPending() const { return walk_.IsRunning(); }
  const std::vector<Config::WorldCheck::WorldCheck>& Checks() const { return _checks; }

  // ---- the checks with logic of their own ----
  bool CheckUpgradeCookerOrFoodGuide();
  bool CheckStartNextLevel();
  bool CheckGalleryGuider();
  bool CheckHourlyBonusGuider();
  bool CheckGuideToPlayLevel();
  bool CheckCollectFragGuider();
  bool CheckItemStoreGuider();
  bool CheckUnlockNewWorldGuider();
  bool CheckGalleryWorld2ShowGuide();
  bool CheckActivityButtonListController();
  bool CheckRogueLikeNotice();
  bool CheckGetFragment();
  bool CheckFindFragment();
  bool FlyLevelCompletedRewards();
  bool CheckNewWorldBounds();
  bool CheckActivityTokenStore();
  bool CheckThanksgiving();
  bool CheckAutoOpenPiggyBank();
  bool CheckAutoOpenPiggyBank2022();
  bool CheckAutoOpenUpgradePackage();
  bool CheckAutoOpenActivityScene();
  bool CheckEndlessTreasurePopUI();
  bool CheckExpressionComplete2021PopUI();
  bool CheckSaleBag();
  bool CheckFBLogin();
  bool CheckFacebookLike();
  bool CheckPromotion();
  bool CheckGalleryAchievementCards();
  bool CheckActivityAutoScollAndOpenLevelStartUI();
  bool CheckLevelFailedAd();
  bool CheckShowAds();
  bool CheckTVReward();
  bool CheckIDFA();

  // ---- shared steps (not nameable by the table) ----
  void AutoOpenLevelStartUI(int32_t levelid);
  void StartGuiderUnlockNewWorld();
  void UpdateLevelStarsAchievements();
  // Stamps the device clock as the last pop of every sale bundle that may open
  // by itself, so none opens again the same day.
  void SaveSaleBagLastPopTime();

 protected:
  void InitImmediately() override;
  void OnDestroy() override;

 private:
  void RunRows();
  int64_t Now() const;
  const WorldCheckRegistry& Registry() const { return registry_ ? *registry_ : WorldCheckRegistry::Known(); }

  std::vector<Config::WorldCheck::WorldCheck> _checks;
  bool hasTable_ = false;
  int32_t _currentCheckIndex = -1;
  bool _beBroke = false;
  const WorldCheckRegistry* registry_ = nullptr;
  std::function<int64_t()> clock_;
  std::function<void()> hubSync_;
  engine::RoutineHandle walk_;
  bool walkRunning_ = false;  // the walk is running its rows right now
  bool continueWhileRunning_ = false;
};

}  // namespace Corvane
