#pragma once
// A small level event for the tests, built on the real bases: its model is an
// ActivityEntityBaseModel that the event list hands its server entry, its
// configuration is read by the shared event tables (customers, currency
// drops) and the event level sections (levels, timelines, upgrades). It
// fills the Easter role (type 25: its own levels only, event map 98 of world
// 99): its levels play on a copy of the first restaurant's tables, laid out
// from the map folder its bundle brings, its customers are NPC names followed
// by the type name, and a won level's tokens are added to its count.
#include <memory>
#include <string>

#include "activity/ActivityCommonModel.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityTableRecords.h"
#include "config/ConfigRecord.h"
#include "activity/level/ActivityLevelConfigManager.h"
#include "activity/level/ActivityLevelEvent.h"

namespace activityleveltest {

// Reads the event's customers ("npclist"), its token drops by level
// ("levelprobability") and its level sections; its currency is the token.
class SampleLevelConfigManager : public Corvane::ActivityConfigManagerInterface {
 public:
  void InitConfigs(const std::string& configJson) override;
  const std::vector<std::shared_ptr<Corvane::ActivityNPCList>>& NPCNames() const override { return npcs_; }
  Corvane::ActivityCurrencyType CurrencyType() const override { return Corvane::ActivityCurrencyType::FreeToken; }
  std::shared_ptr<Corvane::ActivityLevelProbability> GetActivityLevelProbabilityConfig(
      const Corvane::LevelCollection& lc) override;

  Corvane::ActivityLevelConfigManager Levels;

 private:
  Corvane::Config::Rows<Corvane::ActivityNPCList> npcs_;
  Corvane::Config::Rows<Corvane::ActivityLevelProbability> drops_;
};

class SampleLevelEventModel : public Corvane::ActivityEntityBaseModel<SampleLevelEventModel>,
                              public Corvane::ActivityModelInterface {
 public:
  static constexpr Corvane::EActivityType kType = Corvane::EActivityType::OPS_EVENT_TYPE_EASTER;
  // The folder of the event's customer figures below "UI/".
  static constexpr const char* kResFolder = "SampleLevelEvent";

  SampleLevelEventModel();
  ~SampleLevelEventModel() override;

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;

  bool IsGalleryUnlocked() override { return false; }
  void Prepare2PlayLevel(Corvane::LevelCollection& lc, bool isActivityOpened) override;
  void SaveResult(Corvane::LevelCollection& lc) override;

  SampleLevelConfigManager Config;
  Corvane::ActivityCommonModel Customers;
  int Tokens = 0;
  int SavedLevels = 0;

 private:
  std::shared_ptr<Corvane::IActivityLevelEvent> levelFace_;
};

}  // namespace activityleveltest
