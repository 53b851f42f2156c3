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
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Singleton.h"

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
  // One reward of a tier: a reward id and its count.
  struct Reward {
    int id = 0;
    int count = 0;
  };
  // The rewards of a row in order; nothing when the id and count lists differ
  // in length or hold a text that is not an integer (or a negative count).
  static std::optional<std::vector<Reward>> ParseRewards(const Config::ReturnBonusConfig& row);

  // The first row with that id, or nothing.
  static std::shared_ptr<Config::ReturnBonusConfig> GetConfig(int configId);
  // The pending tier id (0 or less: none).
  int GetShouldClaimReturnBonusConfigId() const;
  // The player's last login as the server reports it; 0 for a new account.
  uint64_t GetLastLoginTime() const;

  // Where the last login comes from: nothing while the player-properties
  // service has no record. The default reads PlayerPropertiesManager; tests
  // install their own, nullptr restores it (so does a world reset).
  using LastLoginSource = std::function<std::optional<uint64_t>()>;
  static void SetLastLoginSource(LastLoginSource source);
};

}  // namespace Corvane
