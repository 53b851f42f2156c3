#pragma once
// The candy event (type 14). While it is open, every level the player starts
// takes part: some customers come as the event's pumpkin customer and a won
// level's candies join the instance's total. Each total reaches stage boxes
// (any order); an opened box pays its rewards and pours its water into the
// pumpkin; with every box opened the pumpkin is full and pays the final
// reward. All lasting state is the instance's save record
// (StorageCookHalloweenCandyActivity under "Activity_" + id); the event keeps
// no preferences and sends or hears no game events beyond its badge
// ("halloween" in the badge tree). Main thread only.
#include <cstdint>
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/halloweencandy/HalloweenCandyConfig.h"

namespace CorvaneKit::Storage {
class StorageCookHalloweenCandyActivity;
}

namespace Corvane {

class HalloweenCandyModel : public ActivityEntityBaseModel<HalloweenCandyModel>, public ActivityModelInterface {
 public:
  using Record = CorvaneKit::Storage::StorageCookHalloweenCandyActivity;
  static constexpr EActivityType kType = static_cast<EActivityType>(14);
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_HALLOWEEN_CANDY";
  // The event's customer figure.
  static constexpr const char* AvatarName = "pumpkinman";
  static constexpr const char* kFolder = "HalloweenCandy";

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  // Running, with an event row whose open conditions hold.
  bool IsActivityOpened() override;
  // In the reward period, with an event row, while something is claimable.
  bool IsActivityInReward() override;

  std::shared_ptr<Config::HalloweenCandyActivityConfig> GetActivityConfig() const;
  // The instance's record, created on first access.
  Record& GetStorageActivityData();
  void InitStorageActivityData();
  void ResetStorageActivityData();

  // ---- ActivityModelInterface ----
  // Adds the level's candies to the total (a won level's result).
  void SaveResult(LevelCollection& lc) override;
  void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) override;
  // Not supported by this event: logs an error and answers false.
  bool IsGalleryUnlocked() override;

  // ---- stages and the pumpkin ----
  bool GetOneStageClaimedState(int stageId) const;
  void SetOneStageClamedState(int stageId, bool claimed);
  // min(candies, the stage's NeedCandy); 0 for an unknown stage.
  int GetOneStageCandyProgress(int stageId) const;
  HalloweenCandyStageBoxState GetStageBoxState(int stageId) const;
  // A box is claimable, or every box is opened and the final reward is not taken.
  bool HasClaimingBox() const;
  int GetClaimStageCount() const;
  int GetHasWater() const;
  bool IsFullWater() const;
  // Grants the stage's rewards; neither tests nor marks the box.
  void ClaimStageReward(int stageId);
  // Grants the final reward and marks it taken.
  void ClaimFinalReward();
  bool GetFinalRewardClaimedState() const;
  bool GetAutoOpenState();
  int CandyCount() const;
  // The lobby button's badge: on while the event is open or paying out and a
  // box (or the full pumpkin's final reward) waits to be claimed.
  static constexpr const char* kBadge = "halloween";
  void UpdateRemind();

  static HalloweenCandyActivityConfigManager& Config() { return HalloweenCandyActivityConfigManager::instance(); }

  // Set once the collection window was created in this run.
  bool IsAotuOpenWindow = false;

 private:
  const Record& ReadRecord() const;
  void Grant(const std::string& rewardText) const;
};

}  // namespace Corvane
