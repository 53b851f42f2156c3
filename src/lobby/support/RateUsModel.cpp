/*
 * Decides whether the rate-us prompt is due and opens it. ShouldPopUpRateUs goes from the last
 * level's result to the configuration to the save record and says no at the first test that fails
 * or lacks its data. PopUpRateUs does not repeat those tests, so callers ask first.
 */
#include "lobby/support/RateUsModel.h"

#include <utility>

#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/EveryReset.h"
#include "engine/Singleton.h"
#include "lobby/support/RateUsController.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

// The comma expression registers the reset hook once, on the first call, and yields true. The hook
// calls Clock() itself, so it must not run before both statics are initialised.
std::function<int64_t()>& Clock() {
  static std::function<int64_t()> clock;
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { Clock() = nullptr; }), true);
  return clock;
}

// UTC day number of Unix milliseconds.
int64_t DayOf(int64_t ms) { return ms / 1000 / 86'400; }

}  // namespace

RateUsModel& RateUsModel::Instance() { return Singleton<RateUsModel>::Instance(); }

int64_t RateUsModel::NowMs() { return Clock() ? Clock()() : CommonUtils::GetTimeStamp(); }
void RateUsModel::SetClock(std::function<int64_t()> clock) { Clock() = std::move(clock); }

bool RateUsModel::ShouldPopUpRateUs() {
  // The won-level flag is read without clearing it: every check of one visit
  // to the lobby gets the same answer.
  if (!ClientMgr::HasInstance() || !ClientMgr::Instance()->GetLastLevelSuccess()) return false;
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  if (!global || !CommonUtils::IsLevelUnlocked(global->RateUsUnlockLevel())) return false;
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook) return false;
  auto& data = cook->RateUsData.Get();
  if (data.Finished()) return false;
  const int64_t last = data.LastPopUpTime();
  if (last == 0) IsFirstPop = true;
  // Calendar days count, not elapsed hours: shown at 86,399,000 ms (day 0), the prompt is due
  // again at 86,400,000 ms (day 1), one second later. A clock set back to an earlier day gives no
  // prompt.
  return last == 0 || DayOf(NowMs()) > DayOf(last);
}

bool RateUsModel::PopUpRateUs(const UIWindow::Args& objs) {
  auto* window = UIManager::Instance()->OpenWindow<RateUsController>(kWindowPath, UIWindowType::Normal, objs);
  if (!window) return false;  // not shown: the day stays open for another try
  if (auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>())
    cook->RateUsData->LastPopUpTime = NowMs();
  return true;
}

}  // namespace Corvane
