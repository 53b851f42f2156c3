#pragma once
// Timed boost buffs: a level boost that lasts some seconds instead of the
// whole level, keyed by boost type (at most one per type). While a buff of a
// type exists, the level treats that boost as bought. Buffs are created not
// started; BuffsBeginning starts their clocks; Tick (from the level's tick,
// scaled time) counts them down, removes the ones that ran out and then calls
// their finish callbacks. Main thread only.
#include <functional>
#include <map>
#include <vector>

#include "economy/LevelEnums.h"
#include "engine/Singleton.h"

namespace Corvane {

class BoostBuff {
 public:
  int boostId = -1;
  float timer = 0;
  float totalTimer = 0;
  bool isStart = false;
  std::function<void()> finishCallBack;

  void Update(float dt) {
    if (isStart) timer -= dt;
  }
};

class BoostBuffModel : public Manager<BoostBuffModel> {
 public:
  // An existing buff of the type gets `seconds` left (its total, start flag
  // and callback stay); else a new, unstarted buff without callback.
  void CreateBoostBuff(int boostId, float seconds);
  bool HasBoostBuff(BoostTypeEnum type) const;
  bool HasAnyBoostBuff() const;
  // The buff of that type, or null.
  BoostBuff* GetBuff(BoostTypeEnum type);
  // Removes every buff; no callback runs.
  void ClearBuffs();
  // Removes the buffs of the boosts chosen or given for the level; no callback runs.
  void CheckSelectBoost(const std::vector<int>& boostIds);
  void CheckSelectBoost(const std::vector<BoostTypeEnum>& boostIds);
  void BuffsBeginning();
  void Tick(float dt);

  const std::map<int, BoostBuff>& Buffs() const { return buffDic; }

 private:
  std::map<int, BoostBuff> buffDic;
};

}  // namespace Corvane
