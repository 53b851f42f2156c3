/*
 * Runs the lobby's table of checks row by row and keeps its place between runs. Init copies and
 * sorts the rows, resets the index and flags and starts StartCheck, which waits for the end of the
 * frame and hands over to RunRows. RunRows looks up each row's function by name in the registry
 * and returns once one reports that it showed something; _currentCheckIndex then stays on that row
 * until ContinueCheck starts another routine. Window closes reach ContinueCheck and BreakCheck
 * through the hooks that InitImmediately installs. ConfigHubCheck, a time-limited sync, is
 * triggered by Init but is independent of the rows.
 */
#include "world/checks/WorldCheckModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "config/CommonUtilsTime.h"
#include "config/ConfigHubManager.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"
#include "world/ClientMgr.h"
#include "world/checks/HudLinks.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(WorldCheckModel);

// ---- the registry ----

void WorldCheckRegistry::Add(std::string name, Check check) { checks_[std::move(name)] = std::move(check); }

const WorldCheckRegistry::Check* WorldCheckRegistry::Find(std::string_view name) const {
  auto it = checks_.find(name);
  // An entry that holds an empty function counts as missing too, so a caller may invoke any
  // non-null result directly.
  return it == checks_.end() || !it->second ? nullptr : &it->second;
}

std::vector<std::string> WorldCheckRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(checks_.size());
  for (const auto& [name, check] : checks_) names.push_back(name);
  return names;
}

const WorldCheckRegistry& WorldCheckRegistry::Known() {
  // Built once, on the first call, and const afterwards, so pointers that Find returns from it are
  // not invalidated by later additions.
  static const WorldCheckRegistry known = [] {
    using Member = bool (WorldCheckModel::*)();
    // The strings must match the table's FunctionName exactly, because lookup is by text; a new
    // member check cannot be run by a row until it has a pair here.
    static constexpr std::pair<const char*, Member> kOwn[] = {
        {"CheckUpgradeCookerOrFoodGuide", &WorldCheckModel::CheckUpgradeCookerOrFoodGuide},
        {"CheckStartNextLevel", &WorldCheckModel::CheckStartNextLevel},
        {"CheckGalleryGuider", &WorldCheckModel::CheckGalleryGuider},
        {"CheckHourlyBonusGuider", &WorldCheckModel::CheckHourlyBonusGuider},
        {"CheckGuideToPlayLevel", &WorldCheckModel::CheckGuideToPlayLevel},
        {"CheckCollectFragGuider", &WorldCheckModel::CheckCollectFragGuider},
        {"CheckItemStoreGuider", &WorldCheckModel::CheckItemStoreGuider},
        {"CheckUnlockNewWorldGuider", &WorldCheckModel::CheckUnlockNewWorldGuider},
        {"CheckGalleryWorld2ShowGuide", &WorldCheckModel::CheckGalleryWorld2ShowGuide},
        {"CheckActivityButtonListController", &WorldCheckModel::CheckActivityButtonListController},
        {"CheckRogueLikeNotice", &WorldCheckModel::CheckRogueLikeNotice},
        {"CheckGetFragment", &WorldCheckModel::CheckGetFragment},
        {"CheckFindFragment", &WorldCheckModel::CheckFindFragment},
        {"FlyLevelCompletedRewards", &WorldCheckModel::FlyLevelCompletedRewards},
        {"CheckNewWorldBounds", &WorldCheckModel::CheckNewWorldBounds},
        {"CheckActivityTokenStore", &WorldCheckModel::CheckActivityTokenStore},
        {"CheckThanksgiving", &WorldCheckModel::CheckThanksgiving},
        {"CheckLevelFailedAd", &WorldCheckModel::CheckLevelFailedAd},
        {"CheckAutoOpenPiggyBank", &WorldCheckModel::CheckAutoOpenPiggyBank},
        {"CheckAutoOpenPiggyBank2022", &WorldCheckModel::CheckAutoOpenPiggyBank2022},
        {"CheckAutoOpenUpgradePackage", &WorldCheckModel::CheckAutoOpenUpgradePackage},
        {"CheckSaleBag", &WorldCheckModel::CheckSaleBag},
        {"CheckFacebookLike", &WorldCheckModel::CheckFacebookLike},
        {"CheckFBLogin", &WorldCheckModel::CheckFBLogin},
        {"CheckPromotion", &WorldCheckModel::CheckPromotion},
        {"CheckGalleryAchievementCards", &WorldCheckModel::CheckGalleryAchievementCards},
        {"CheckActivityAutoScollAndOpenLevelStartUI", &WorldCheckModel::CheckActivityAutoScollAndOpenLevelStartUI},
        {"CheckExpressionComplete2021PopUI", &WorldCheckModel::CheckExpressionComplete2021PopUI},
        {"CheckAutoOpenActivityScene", &WorldCheckModel::CheckAutoOpenActivityScene},
        {"CheckEndlessTreasurePopUI", &WorldCheckModel::CheckEndlessTreasurePopUI},
        {"CheckShowAds", &WorldCheckModel::CheckShowAds},
        {"CheckTVReward", &WorldCheckModel::CheckTVReward},
        {"CheckIDFA", &WorldCheckModel::CheckIDFA},
    };
    WorldCheckRegistry registry;
    for (const auto& [name, member] : kOwn)
      registry.Add(name, [member](WorldCheckModel& model) { return (model.*member)(); });
    // Added after the model's own checks, and Add overwrites, so a delegating name equal to one
    // above would replace it. The lambda captures the name by value because it outlives this loop.
    for (const std::string& name : LobbyFeatureChecks::DelegatingNames())
      registry.Add(name, [name](WorldCheckModel&) { return LobbyFeatureChecks::Run(name); });
    return registry;
  }();
  return known;
}

// ---- lifecycle ----

bool& WorldCheckModel::RogueLikeNoticeAutoOpened() {
  // Held outside the instance, so the flag survives the model being destroyed and created again.
  static bool opened = false;
  return opened;
}

bool& WorldCheckModel::TVRewardAutoOpened() {
  static bool opened = false;
  return opened;
}

namespace {

std::function<void()>& ActivityResourcePull() {
  static std::function<void()> pull;
  return pull;
}

std::function<void()>& ReturnBonusCheck() {
  static std::function<void()> check;
  return check;
}

}  // namespace

void WorldCheckModel::SetActivityResourcePull(std::function<void()> pull) { ActivityResourcePull() = std::move(pull); }

void WorldCheckModel::SetReturnBonusCheck(std::function<void()> check) { ReturnBonusCheck() = std::move(check); }

void WorldCheckModel::InitImmediately() {
  // The window framework continues or breaks the walk on every close.
  UIManager::SetWorldCheckHooks([] { WorldCheckModel::Instance()->ContinueCheck(); },
                                [] { WorldCheckModel::Instance()->BreakCheck(); });
  LobbyServices::SetPopupQueue(this);
}

void WorldCheckModel::OnDestroy() {
  // The hooks reach the model through Instance(); a gone model must not be
  // brought back by a later close.
  UIManager::SetWorldCheckHooks({}, {});
  // Clears the slot only while it still points at this model, so a queue installed by someone else
  // in the meantime is left in place.
  if (LobbyServices::HasPopupQueue(this)) LobbyServices::SetPopupQueue(nullptr);
}

int64_t WorldCheckModel::Now() const { return clock_ ? clock_() : CommonUtils::GetTimeStamp(); }

// ---- the walk ----

void WorldCheckModel::Init(const EnterWorldParm& parm) {
  RecommendLevel = parm.RecommendLevel;
  IsCompletedReunlockLevel = parm.IsCompletedReunlockLevel;
  OpenFoodCookerWindow = parm.OpenFoodCookerWindow;

  ILobbyFeatures& features = LobbyFeatureChecks::Features();
  if (ActivityResourcePull()) ActivityResourcePull()();
  features.TryPullBundleRes();
  if (ReturnBonusCheck()) ReturnBonusCheck()();
  else engine::WarnSeamUnfilled("WorldCheckModel::SetReturnBonusCheck", "no return bonus is picked");
  features.TryGetNewStoreTest();
  features.RequestMailList();
  features.RequestPromotionConfig();

  mainUI = hudlinks::Window();

  const auto& table = Config::WorldCheck::WorldCheckConfigManager::Instance()->WorldCheckList;
  hasTable_ = table.has_value();
  // Sorting works on a copy, which leaves the shared configuration in its own order; a missing
  // table gives an empty list.
  _checks = hasTable_ ? *table : std::vector<Config::WorldCheck::WorldCheck>{};
  // std::sort is not stable, so rows whose relative order matters need different SortOrder values.
  std::sort(_checks.begin(), _checks.end(),
            [](const auto& a, const auto& b) { return a.SortOrder < b.SortOrder; });

  _beBroke = false;
  // RunRows increments before it reads, so -1 makes row 0 the first to run.
  _currentCheckIndex = -1;
  continueWhileRunning_ = false;
  // A new arrival replaces a walk of the last one that has not run yet.
  if (walk_.IsRunning()) StopRoutine(walk_);
  walk_ = StartRoutine(StartCheck());

  ConfigHubCheck();
}

engine::Routine WorldCheckModel::StartCheck() {
  co_await engine::EndOfFrame{};
  RunRows();
}

void WorldCheckModel::RunRows() {
  if (!hasTable_) return;
  walkRunning_ = true;
  // Steps past the row that stopped the last walk: after a stop at row 2, a continue starts at row
  // 3. Once all rows are done the index is at or beyond the size, so further continues run
  // nothing.
  ++_currentCheckIndex;
  while (_currentCheckIndex >= 0 && static_cast<std::size_t>(_currentCheckIndex) < _checks.size()) {
    // A copy: a check may reach back into the model.
    const Config::WorldCheck::WorldCheck row = _checks[static_cast<std::size_t>(_currentCheckIndex)];
    bool shown = false;
    // A MinFinishedLevel below 1 means no level condition, and ClientMgr is then not consulted.
    const bool qualifies = row.MinFinishedLevel < 1 || ClientMgr::Instance()->MaxLevel() >= row.MinFinishedLevel;
    if (qualifies) {
      const WorldCheckRegistry::Check* check = Registry().Find(row.FunctionName);
      if (!check) {
        engine::Debug::LogWarning("WorldCheckModel: no check named '" + row.FunctionName + "'; row skipped");
      } else if (row.ForceCheck || !_beBroke) {
        shown = (*check)(*this);
      }
    }
    if (shown) {
      // The flag outlasts this walk, until RecoveryContinue or the next Init. If row 0 shows
      // something and has CanBreak, the continue after it passes over a plain row 1 but still runs
      // a row 2 that has ForceCheck.
      if (row.CanBreak) _beBroke = true;
      engine::Debug::Log("WorldCheckModel: " + row.FunctionName);
      // What it showed is gone already (closed with the continue flag while
      // the check ran): the walk goes on instead of waiting for a continue
      // that came too early.
      if (!continueWhileRunning_) {
        walkRunning_ = false;
        return;
      }
    }
    // Dropped after each row, so a continue raised during a check that showed nothing cannot make
    // the walk run past a later row that does show something.
    continueWhileRunning_ = false;
    ++_currentCheckIndex;
  }
  walkRunning_ = false;
}

void WorldCheckModel::ContinueCheck() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  if (!fsm || fsm->GetCurrSceneType() != SceneType::World) {
    engine::Debug::LogError("WorldCheckModel: continue outside the World scene ignored");
    return;
  }
  // A refused continue leaves the index alone and is not retried; the walk stays where it is until
  // another call gets through.
  if (UIManager::Instance()->IsWindowOpenExcept(_normalWindows)) {
    engine::Debug::LogError("WorldCheckModel: continue ignored while a window is open");
    return;
  }
  if (walk_.IsRunning()) {
    // One walk at a time: a walk still to run resumes after the index anyway;
    // a walk inside a check goes on once that check returns.
    if (walkRunning_) continueWhileRunning_ = true;
    return;
  }
  walk_ = StartRoutine(StartCheck());
}

// Sets only the flag: it neither ends a walk under way nor resumes a stopped one, so after a stop
// the remaining ForceCheck rows still need a ContinueCheck.
void WorldCheckModel::BreakCheck() { _beBroke = true; }

// Affects only rows not yet reached; those already passed over are not revisited, and no walk is
// started.
void WorldCheckModel::RecoveryContinue() { _beBroke = false; }

void WorldCheckModel::ConfigHubCheck() {
  auto sync = [this] {
    if (hubSync_) hubSync_();
    else ConfigHub::ConfigHubManager::Instance()->OnLoginSuccess();
  };
  const int64_t now = Now();
  // Zero marks that no sync has happened yet. This first sync leaves the interval as it is; only
  // later ones lengthen it.
  if (ConfigHubLastCheckTime == 0) {
    ConfigHubLastCheckTime = now;
    // With the default values and a first sync at 1,000,000 ms, a call at 1,100,000 is too soon
    // and one at 1,200,000 syncs. The interval is then 360,000, so the next sync comes at
    // 1,560,000 at the earliest.
    sync();
  } else if (now - ConfigHubLastCheckTime < ConfigHubIntervalTime) {
    // Too soon.
  } else {
    sync();
    // The clock is read again so that the next interval counts from the return of the sync call,
    // not from its start.
    ConfigHubLastCheckTime = Now();
    ConfigHubIntervalTime += ConfigHubDeltaTime;
  }
  engine::Debug::Log("WorldCheckModel: config hub last sync " + std::to_string(ConfigHubLastCheckTime) +
                     " ms, interval " + std::to_string(ConfigHubIntervalTime) + " ms");
}

}  // namespace Corvane
