/*
 * Counts consecutive serves and drops the count when the time for the next one runs out. AddCombo
 * raises the count, looks up the new countdown and tells the HUD and the level bus; Tick runs that
 * countdown and records a break on the level when it ends. Init must come first for the countdown,
 * HUD and break record to work, since without a level these steps are skipped and just the count
 * and the bus event remain.
 */
#include "level/core/ComboManager.h"

#include <algorithm>

#include "config/GameTables.h"
#include "level/robot/BoostBuffModel.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "sdk/DebugUtil.h"

namespace Corvane {

using CorvaneKit::DebugUtil;

void ComboManager::Init(Corvane::LevelCollection* levelCollection) { LevelCollection = levelCollection; }

void ComboManager::AddCombo(Customer* customer) {
  currentComboCount += 1;
  maxComboRecord_ = std::max(maxComboRecord_, currentComboCount);

  // The countdown of the n-th serve is the time allowed to reach count n + 1,
  // capped at the last row.
  float t = 0;
  // The row looked up is one ahead of the count. With a last row of 10, the first serve reads row
  // 2, the ninth reads row 10, and so do the tenth and later ones. The step from 1 to 2 matters
  // just when the last row is itself 1.
  if (LevelCollection) {
    auto last = LevelCollection->GetLastComboConfig();
    int k = currentComboCount + 1;
    if (last) k = std::min(last->ComboCount(), k);
    if (k == 1) k = 2;
    if (auto row = LevelCollection->GetComboConfig(k)) {
      t = row->Time();
    } else {
      // The rows never lack one; a table that does leaves the combo without a countdown.
      DebugUtil::LogError("[level] no combo row for count {0}; the combo has no countdown", k);
    }
    // The level's boost and the timed buff do not stack: either or both double the time once, so 5
    // seconds become 10.
    const bool boosted = (LevelCollection->LevelResult && LevelCollection->LevelResult->UseAddComboTimeBoost) ||
                         BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_AddComboTime);
    if (boosted) t *= 2;
  }
  nextTick = nextFullTick = t;

  if (LevelCollection && LevelCollection->GameUICtr) {
    LevelCollection->GameUICtr->SetComboCount(currentComboCount);
    LevelCollection->GameUICtr->SetComboProgressValue(nextFullTick > 0 ? nextTick / nextFullTick : 0.0f);
  }
  // Sent last, so listeners that read the manager or the HUD see the new count and countdown.
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_Combo, customer, currentComboCount);
}

// A countdown at 0 means none is running, so a count whose row was missing is not dropped here and
// stays until a reset or a later countdown runs out.
void ComboManager::Tick(float dt) {
  if (isPause || nextTick <= 0) return;
  IGameUIController* hud = LevelCollection ? LevelCollection->GameUICtr : nullptr;
  // Landing exactly on 0 also ends the combo. The remainder of dt is discarded, so nextTick never
  // goes negative.
  if (nextTick - dt <= 0) {
    nextTick = 0;
    if (currentComboCount > 0) {
      currentComboCount = 0;
      if (hud) hud->SetComboCount(0);
      if (LevelCollection) LevelCollection->ComboBreakTimes += 1;
    }
  } else {
    nextTick -= dt;
  }
  if (hud) hud->SetComboProgressValue(nextFullTick > 0 ? nextTick / nextFullTick : 0.0f);
}

// With nextTick at 0 the next Tick returns early, so no combo break is counted for the cleared
// combo.
void ComboManager::ResetByGame() {
  nextTick = 0;
  nextFullTick = 0;
  currentComboCount = 0;
  maxComboRecord_ = 0;
}

}  // namespace Corvane
