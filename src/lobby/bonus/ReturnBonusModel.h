#pragma once
// The returning-player bonus: a one-time welcome-back reward for a player who
// comes back after days away. At lobby start `CheckReturnBonus` picks the
// tier of the table "returnbonus" with the largest minimum of days that both
// the time since the last login and the time since the last grant meet, and
// keeps it pending in the save; the pop-up queue's `TryPopReturnBonus` grants
// the pending tier and opens "Common/WelcomeBack" to show it.
//
// Times are 64-bit server milliseconds (APIManager::GetServerTime). The
// pending tier survives a restart: it lives in the main save record until
// it is granted. Main thread only.
#include <cstdint>
#include <memory>

#include "app/Singleton.h"

namespace Corvane {

namespace Config {
class ReturnBonusConfig;
}

class ReturnBonusModel : public Manager<ReturnBonusModel> {
 public:
  static constexpr const char* kWindowPath = "Common/WelcomeBack";
  static constexpr int64_t kDayMs = 86'400'000;

  // Picks the tier met now and keeps it pending (a pending tier of a higher
  // id is never lowered).
  void CheckReturnBonus();
  // Grants the pending tier and opens the welcome-back window; true when it did.
  bool TryPopReturnBonus();
  // Grants a tier's rewards, records the grant time and clears the pending
  // tier; false, granting nothing, for an unknown tier.
  bool ClaimReturnBonus(int configId);
  // The first row with that id, or nothing.
  static std::shared_ptr<Config::ReturnBonusConfig> GetConfig(int configId);
  // The pending tier id (0 or less: none).
  int GetShouldClaimReturnBonusConfigId() const;
  // The player's last login as the server reports it; 0 for a new account.
  uint64_t GetLastLoginTime() const;
};

}  // namespace Corvane
