#pragma once
// What the two phase models of the Christmas event share: the entry (its
// sub type checked, the tables read, the event's guests and album found), the
// open types of the settings row, the phase's counter in the shared record
// (snowflakes, bells) and the stage rewards: a stage is claimable once the
// phase owns its number of cards; claiming pays its rewards and marks it (and,
// for the last one, the phase's final reward) in the phase's own fields;
// after the claim the stage's completion is announced and the last one closes
// the event's windows.
//
// A phase model derives from XmasPhaseModel<Model> and supplies:
//   kTypeName, kAlbumPuzzleType     its guests' type text, its album
//   kCount                          its counter in the shared record
//   kClaimedStages, kClaimedFinal   its stage fields in the shared record
//   kStageActivityType              the type its completion event names
//   ItemEvent()                     the item its counter changes report
//   Config()                        its table manager
//   MyCardsCount()                  the cards its stages count
// and may supply the hooks OnConfigsRead() (after the entry's tables are
// read), OnCountChanged(score), OnStageClaimed() and OnFinalStageClaimed().
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "analytics/RMBI.h"
#include "storage/StorageLevelEventRecords.h"

namespace Corvane::Config {
class GalleryActivityConfig;
}

namespace Corvane {

class GalleryActivityModel;

template <class Model>
class XmasPhaseModel : public ActivityEntityBaseModel<Model>, public ActivityModelInterface {
 public:
  // The sub type becomes part of every window's path: an unsafe one refuses the entry (logged).
  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  // The phase's last stage is claimed.
  bool AllStagesClaimed();
  // Guests of the phase's type in an open level, none otherwise.
  void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) override;

  std::shared_ptr<CorvaneKit::Storage::StorageCookXmasActivity> GetStorage();
  std::shared_ptr<GalleryActivityModel> GetGalleryActivityModel() const;
  // Diamonds for `n` missing counter units: ceil(rate x n) in single precision.
  int GetDiamond(int n) const;

  bool IsStageClaimed(int stageId);
  bool CanStageBeClaimed(int stageId);
  bool ClaimStage(int stageId);
  void AfterClaimStage(int stageId);

  std::vector<std::string> AvatarNames;
  std::shared_ptr<const Config::GalleryActivityConfig> GalleryActivityConfig;

 protected:
  // The settings row's open types hold; false without a row.
  bool OpenTypesHold();
  // The counter held, 0 without a record.
  int CountHeld();
  // Adds `score` (negative: spends) to the counter, clamped to 32 bits, and reports it.
  void ChangeCount(int score, const RMBI::ItemChangeReasonArgs& reason);
  // Redeeming: pays `price` from the counter; false (nothing paid) when it holds less.
  bool PayFromCount(int price, const RMBI::ItemChangeReasonArgs& reason);
  // Redeeming with diamonds: the counter held (0 if negative) pays its part,
  // diamonds the rest. False, nothing paid, when the player has too few
  // diamonds or spending them fails; otherwise the counter's part is spent and
  // `grant` runs.
  bool PayWithDiamonds(int price, const RMBI::ItemChangeReasonArgs& reason, const std::function<void()>& grant);

  void OnConfigsRead() {}
  void OnCountChanged(int /*score*/) {}
  void OnStageClaimed() {}
  void OnFinalStageClaimed() {}

 private:
  Model& self() { return static_cast<Model&>(*this); }
  const Model& self() const { return static_cast<const Model&>(*this); }
};

}  // namespace Corvane
