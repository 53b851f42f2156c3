/*
 * Keeps the timed buffs in a map keyed by boost number, where creating, querying, removing and
 * ticking all meet. Only Tick runs finish callbacks; the other removals drop them silently.
 */
#include "level/robot/BoostBuffModel.h"

#include <utility>

namespace Corvane {

void BoostBuffModel::CreateBoostBuff(int boostId, float seconds) {
  auto it = buffDic.find(boostId);
  if (it != buffDic.end()) {
    it->second.timer = seconds;
    return;
  }
  BoostBuff buff;
  buff.boostId = boostId;
  buff.timer = seconds;
  buff.totalTimer = seconds;
  buffDic.emplace(boostId, std::move(buff));
}

bool BoostBuffModel::HasBoostBuff(BoostTypeEnum type) const { return buffDic.count(static_cast<int>(type)) > 0; }

bool BoostBuffModel::HasAnyBoostBuff() const { return !buffDic.empty(); }

BoostBuff* BoostBuffModel::GetBuff(BoostTypeEnum type) {
  auto it = buffDic.find(static_cast<int>(type));
  return it == buffDic.end() ? nullptr : &it->second;
}

void BoostBuffModel::ClearBuffs() { buffDic.clear(); }

void BoostBuffModel::CheckSelectBoost(const std::vector<int>& boostIds) {
  for (int id : boostIds) buffDic.erase(id);
}

void BoostBuffModel::CheckSelectBoost(const std::vector<BoostTypeEnum>& boostIds) {
  for (BoostTypeEnum id : boostIds) buffDic.erase(static_cast<int>(id));
}

void BoostBuffModel::BuffsBeginning() {
  for (auto& [id, buff] : buffDic) buff.isStart = true;
}

void BoostBuffModel::Tick(float dt) {
  std::vector<int> ended;
  for (auto& [id, buff] : buffDic) {
    buff.Update(dt);
    // Tests the time left, not the start flag, so a buff created with 0 seconds ends on the next
    // tick even before BuffsBeginning. With 0.25 left and a step of 0.5, the timer reaches -0.25
    // and the buff ends.
    if (buff.timer <= 0) ended.push_back(id);
  }
  // Callbacks run after their buff left the map; a callback may change the map.
  for (int id : ended) {
    auto it = buffDic.find(id);
    if (it == buffDic.end()) continue;
    // Moved out first because erase destroys the buff together with its callback.
    std::function<void()> callback = std::move(it->second.finishCallBack);
    buffDic.erase(it);
    if (callback) callback();
  }
}

}  // namespace Corvane
