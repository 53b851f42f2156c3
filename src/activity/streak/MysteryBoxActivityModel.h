#pragma once
// The mystery box (server type 26): won levels in a row count up as for the
// win streak; the win that completes the configured length draws one boost by
// weight among the table's unlocked boosts, and that boost is free in every
// level the player starts while the streak holds. A later completed streak
// draws again. The draw happens only on that win (or, when a completed streak
// found nothing unlocked, at the next level entry): asking never draws or
// saves, and boost 0 (nothing drawn) is never granted. A win in a level whose
// entry kept no count leaves the saved streak as it was. Queries create no
// record. Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "activity/streak/StreakConfig.h"
#include "activity/streak/StreakCountModel.h"

namespace CorvaneKit::Storage {
class StorageCookMysteryBoxActivity;
}

namespace Corvane {

struct MysteryBoxEdition
    : StreakEdition<CorvaneKit::Storage::StorageCookMysteryBoxActivity, Config::MysteryBoxConfigManager,
                    &Config::MysteryBoxConfigManager::GetMysteryBoxConfig> {
  static constexpr StreakEditionInfo kInfo{.folder = "MysteryBox", .openLabel = "随机连赢", .logsCountChange = true};
  static void OpenNotice(std::function<void()> next);
  static int BiEventType();
};

class MysteryBoxActivityModel : public StreakLengthModel<MysteryBoxActivityModel, MysteryBoxEdition> {
 public:
  static constexpr EActivityType kType = static_cast<EActivityType>(26);

  bool IsActivityOpened() override;

  // The unlocked boosts of the weight table with their running weight totals, in order.
  std::vector<std::pair<int, int>> DrawCandidates() const;
  // The first candidate whose running total reaches r; 0 when none does.
  static int PickCandidate(const std::vector<std::pair<int, int>>& candidates, int r);
  // Draws the boost (saved); nothing without a weight table, 0 without a candidate.
  void GeneralBoostBuff();
  bool IsHaveBuff(int boostType);
  std::vector<int> GetActivedBuffs();

  // The win that completes the streak draws its boost.
  void OnStreakCompleting() { GeneralBoostBuff(); }

  // Sprite and name key of a boost type; empty for a type without them.
  static std::string BoostIconName(int boostType);
  static std::string BoostNameKey(int boostType);
  // Of the granted boost; empty when none is granted.
  std::string GetActivedBoostIconName();
  std::string GetActivedBoostName();
};

}  // namespace Corvane
