#pragma once
// The win streak (server type 12, any sub type but "TimeLimitedBoosters"):
// consecutive won levels count up; from the configured length on, the
// configured boosts are free in every level the player starts. The level
// flow's streak calls move the count: a plain or league level's entry moves
// the saved count into memory and saves 0, a win saves the kept count + 1,
// the failed window and leaving the scene drop the memory, so a lost, quit
// or killed level ends the streak. A win in a level whose entry kept no count
// leaves the saved streak as it was. Queries create no record; the record
// (one per event instance) also marks the player as taking part, which keeps
// the event open when its open conditions stop holding. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "activity/streak/StreakConfig.h"
#include "activity/streak/StreakCountModel.h"

namespace CorvaneKit::Storage {
class StorageCookWinStreakActivity;
}

namespace Corvane {

class WinStreakActivityModel;

struct WinStreakEdition
    : StreakEdition<CorvaneKit::Storage::StorageCookWinStreakActivity, Config::WinStreakConfigManager,
                    &Config::WinStreakConfigManager::GetWinStreakConfig> {
  static constexpr StreakEditionInfo kInfo{.folder = "WinStreak", .openLabel = "连续通关", .logsCountChange = true};
  static void OpenNotice(std::function<void()> next);
  static int BiEventType();
};

class WinStreakActivityModel : public StreakLengthModel<WinStreakActivityModel, WinStreakEdition> {
 public:
  static constexpr EActivityType kType = static_cast<EActivityType>(12);

  // Closed for the timed-buff sub type, which its own model serves.
  bool IsActivityOpened() override;

  void IncreaseWinLevelContinuousAmount();
  bool IsHaveBuff(int boostType);
  std::vector<int> GetActivedBuffs();
};

}  // namespace Corvane
