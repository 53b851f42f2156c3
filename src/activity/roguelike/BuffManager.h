#pragma once
// The live buffs of one rogue-like level, built from the owned buffs (buff id
// to copies) at level start. Each buff edits the level's own copies of its
// settings once (InitLevel), before the desks and the HUD start; during play
// the level core ticks them on unpaused frames, passes them finished orders
// and asks a shield to absorb a triggered failure. Walks follow the order in
// which types, and ids within a type, were first added; a query by type sees
// the first buff of that type. Main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "activity/roguelike/RogueLikeConfig.h"
#include "level/core/LevelBuffs.h"

namespace Corvane {

class BaseBuff {
 public:
  using Buff = Config::RogueLike::Buff;
  BaseBuff(BuffType type, std::shared_ptr<Buff> config, int num)
      : buffType_(type), config_(std::move(config)), num_(num) {}
  virtual ~BaseBuff() = default;

  virtual void Init(LevelCollection& level) = 0;
  virtual void TriggerAction(LevelCollection& /*level*/, Customer& /*customer*/) {}
  virtual bool Consume() { return false; }
  virtual bool IsValid() const { return true; }
  virtual void Update(float /*delta*/) {}

  BuffType Type() const { return buffType_; }
  const Buff& BuffConfig() const { return *config_; }
  const std::shared_ptr<Buff>& BuffConfigPtr() const { return config_; }
  int Num() const { return num_; }
  bool EnabledUpdate = false;

 private:
  BuffType buffType_;
  std::shared_ptr<Buff> config_;
  int num_;
};

// The buff class of a type; null for None and unknown types.
std::unique_ptr<BaseBuff> MakeBuff(int type, std::shared_ptr<Config::RogueLike::Buff> row, int num);

class ShieldBuff;
class DoubleCoinInSecondsBuff;
class RemoveLevelTargetBuff;

class BuffManager final : public ILevelBuffs {
 public:
  using Entry = std::pair<int, std::unique_ptr<BaseBuff>>;
  using TypeEntry = std::pair<BuffType, std::vector<Entry>>;

  void InitBuffs(const std::vector<std::pair<int, int>>& owned);
  void InitLevel(LevelCollection& level);

  // ILevelBuffs
  void Update(float delta) override;
  void OnOrderFinished(LevelCollection& level, Customer& customer) override { TriggerAction(level, customer); }
  bool TryConsume(BuffType type) override { return TryConsume(type, nullptr); }
  // As above; consumedAction (if set) runs once a buff has spent its use.
  bool TryConsume(BuffType type, const std::function<void()>& consumedAction);
  bool HasBuff(BuffType type) const override { return TryGetBuffByType(type) != nullptr; }
  bool IsDoubleCoinRunning() const override;
  int RemovedLevelPassType() const override;

  void TriggerAction(LevelCollection& level, Customer& customer);
  BaseBuff* TryGetBuffByType(BuffType type) const;
  template <class T>
  T* TryGetBuffByType(BuffType type) const {
    return dynamic_cast<T*>(TryGetBuffByType(type));
  }
  const std::vector<Entry>* TryGetBuffDicByType(BuffType type) const;
  int GetBuffLeftTotalTimesByType(BuffType type) const;
  const std::vector<TypeEntry>& ActivedBuffs() const { return actived_; }

 private:
  std::vector<TypeEntry> actived_;
};

class ShieldBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& /*level*/) override {}
  bool Consume() override;
  bool IsValid() const override;
  int ConsumedCount = 0;
};

class DoubleCoinInSecondsBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override;
  void Update(float delta) override;
  float BuffLeftTime = 0;

 private:
  LevelCollection* level_ = nullptr;
};

class RemoveLevelTargetBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override;
  int RemovedLevelPassType = -1;
};

class ExtraPraiseBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& /*level*/) override {}
  void TriggerAction(LevelCollection& level, Customer& customer) override;
  int PraiseGap = 0;
};

}  // namespace Corvane
