#pragma once
// The new-player offer: when the starter pack ended below its buy limit, a
// player who never paid gets a timed window (device clock) in which the first
// purchase of each listed diamond pack gives extra diamonds: the pack's
// amount again (the double type, first record's limits equal) or a random
// amount in [LowLimit, UpLimit) of the pack's record. The end time is stamped
// by the first check that passes the chain and payment rules, before the
// switch is looked at; the countdown uses the same device clock.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Config {
class NewChefConfig;
}
namespace engine {
class Transform;
}

namespace Corvane {

class NewChefModel {
 public:
  enum class UiType { Double = 0, Random = 1 };

  static NewChefModel& Instance();
  // Opens the notice of the type; false when it could not.
  static void SetNoticeOpener(std::function<bool(UiType)> opener);
  // Puts the reminder layout of the display type under the shop button.
  static void SetReminderAdder(std::function<void(engine::Transform*)> adder);

  bool CheckIfCanOpen();
  bool IsDead();
  bool TryOpenDialog();
  UiType GetUiType() const;
  // The pack's record; 0 gives the first record. Null when none.
  std::shared_ptr<Config::NewChefConfig> GetConfig(int shopItemId) const;
  bool GetBuyState(int shopItemId) const;
  void SetBuyState(int shopItemId);
  // The extra diamonds of one purchase; 0 for a pack without a record.
  int GetRandomnGemNum(int shopItemId);
  int64_t GetLeftTime();
  // The pop-up's analytics event (data1: the highest level won).
  void SendPopEvent(bool isAuto);
  // While the offer is open: its reminder with a badge under the shop button.
  void TryAddRedPoint(engine::Transform* transform);
  void UpdateRedPointData();
#ifndef NDEBUG
  // Forgets the offer: its end time, purchases and last pop-up.
  void Debug_clear();
#endif
};

}  // namespace Corvane
