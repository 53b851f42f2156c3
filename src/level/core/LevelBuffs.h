#pragma once
// The buffs a level carries (the rogue-like event's, built by the event
// layer), as the level core sees them: ticked on unpaused frames, told of
// every finished order, asked to absorb a triggered failure and queried by
// kind. Every level has one: an ordinary level (and a sub-level) keeps the
// empty NoLevelBuffs its collection starts with; a rogue-like level swaps in
// the event's filled manager.
//
// The rogue-like level's start (in play, one point of event energy, one
// entry) is the event's too: RogueLikeLevelStart reaches it; unset, it logs
// one warning and the level spends nothing. Main thread only.
#include <functional>

namespace Corvane {

class Customer;
class LevelCollection;

// The kinds of buff (the buff table's BuffType column).
enum class BuffType : int {
  None = 0,
  AddFoodPrice = 1,
  AddCookerCount = 2,
  AddCookerEfficiency = 3,
  AddPriceOfTip = 4,
  AddLevelTime = 5,
  AddCustomerCount = 6,
  AddComboTime = 7,
  AddCoinsOfCombo = 8,
  AddSpeedOfCustomer = 9,
  AddMaxPatientValue = 10,
  AddPatientValueByProviding = 11,
  Shield = 12,
  AlwaysFullTips = 13,
  RemoveLevelTarget = 14,
  DoubleCoinInSeconds = 15,
  ExtraProvide = 16,
  ExtraPraise = 17,
  AddBurnTime = 18,
  AddGlobalEfficiency = 19,
};

class ILevelBuffs {
 public:
  virtual ~ILevelBuffs() = default;
  // An unpaused frame, in game-speed-scaled seconds.
  virtual void Update(float delta) = 0;
  // An order has finished (after it was scored and the HUD updated).
  virtual void OnOrderFinished(LevelCollection& level, Customer& customer) = 0;
  // A buff of the kind spends a use; true when one did.
  virtual bool TryConsume(BuffType type) = 0;
  // A live buff of the kind.
  virtual bool HasBuff(BuffType type) const = 0;
  // The double-coin buff still has time left.
  virtual bool IsDoubleCoinRunning() const = 0;
  // The pass type a live target-removing buff took off the level, or -1.
  virtual int RemovedLevelPassType() const { return -1; }
};

// The buffs of a level that has none: every query answers "no buff".
class NoLevelBuffs final : public ILevelBuffs {
 public:
  void Update(float) override {}
  void OnOrderFinished(LevelCollection&, Customer&) override {}
  bool TryConsume(BuffType) override { return false; }
  bool HasBuff(BuffType) const override { return false; }
  bool IsDoubleCoinRunning() const override { return false; }
};

struct RogueLikeLevelStart {
  // The level scene builds (or retries) an event level with this event level number.
  std::function<void(int activityLevelId)> onLevelBuilt;
  static RogueLikeLevelStart& Instance();
  // Runs the hook, or warns once.
  static void LevelBuilt(int activityLevelId);
};

}  // namespace Corvane
