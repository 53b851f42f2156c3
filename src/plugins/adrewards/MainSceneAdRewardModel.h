#pragma once
// The rules of the lobby's video reward chain: an ordered chain of bonuses,
// one granted per rewarded video watched at E_MainScene, a number of chains
// ("turns") per UTC day from the placement's reward configuration. The
// progress lives in the save (StorageCook.mainSceneRewardAd); the model has
// no state of its own and resets the day and the chain lazily, whenever the
// record is asked for. Time is the ad rules' UTC clock (AdClock, which tests
// set). Main thread only.
#include <cstdint>
#include <optional>

#include "engine/Singleton.h"

namespace CorvaneKit::Storage {
class StorageCookMainSceneRewardAd;
}

namespace Corvane {

class MainSceneAdRewardModel : public Manager<MainSceneAdRewardModel> {
 public:
  static constexpr int MAX_BONUS_COUNT = 5;  // declared by the format; no rule reads it

  // The record after the day and chain reset; nullptr before the save exists.
  CorvaneKit::Storage::StorageCookMainSceneRewardAd* GetStorage();
  // The record as it stands, without the reset; nullptr before the save exists.
  static CorvaneKit::Storage::StorageCookMainSceneRewardAd* Record();
  // Draws a new chain from the E_MainScene configuration.
  void CreateBonusList();
  // Milliseconds to the next UTC midnight, never below 0.
  int GetLeftTimeToReset();
  bool ShouldShowMainSceneAdButton();
  // A chain is left today (todayClaimTurn below the configured turns).
  bool IsRoundAvailable();
  // A rewarded video may play at E_MainScene now.
  bool IsMainSceneAdAvailable();

  // One claimed bonus of the chain: what was granted and the new count.
  struct Claimed {
    int bonusId = 0;
    int rewardId = 0;
    int amount = 0;
    int claimedCount = 0;
  };
  // Claims the next bonus of the chain (`cells` bonuses are shown): raises
  // claimedCount and grants the reward (reason Ads, announced at once).
  // Nothing changes when the chain is complete or the bonus or its reward
  // configuration is missing.
  std::optional<Claimed> ClaimNext(int cells);

  // The amount drawn for a bonus in this chain, or `min` when none was.
  int AmountOf(int bonusId, int min);
};

}  // namespace Corvane
