#pragma once
// The endless treasure (type 49): a chain of chests taken strictly in order,
// each free (a button), paid (a store product of type 23) or by rewarded
// video. The chain is fixed in the instance's record the first time it is
// read after the configuration arrived; the main window opens by itself once
// per device-clock day (seconds / 86400) while the event is open.
//
// Claims: a free or video chest is claimed only at the current position and
// only once. A bought chest is always delivered, also when the event closed
// for the player meanwhile; one of a single reward is booked as free, one of
// more as paid (with the purchase's analytics).
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/treasure/EndlessTreasureConfig.h"
#include "analytics/RMBI.h"

namespace CorvaneKit::Storage {
class StorageCookEndlessTreasureActivity;
class StorageCookEndlessTreasureData;
}  // namespace CorvaneKit::Storage

namespace Corvane {

namespace Config {
class ShopConfig;
}
struct BIIAPExtra;

enum class EndlessTreasureState : int { None = 0, Open = 1, Reward = 2 };

class EndlessTreasureActivityModel : public ActivityEntityBaseModel<EndlessTreasureActivityModel> {
 public:
  using Record = CorvaneKit::Storage::StorageCookEndlessTreasureActivity;
  using Entry = CorvaneKit::Storage::StorageCookEndlessTreasureData;
  static constexpr EActivityType kType = EActivityType::OPS_EVENT_TYPE_ENDLESSTREASURE;

  EndlessTreasureActivityConfigManager& Config() const { return EndlessTreasureActivityConfigManager::instance(); }

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  // The instance's record with its chain; nullptr before the save is loaded.
  std::shared_ptr<Record> GetActivityStorage();
  bool IsActivityOpened() override;
  bool IsActivityAvailable();
  EndlessTreasureState CurrentState();
  std::string GetLeftTimeStr(EndlessTreasureState state);

  std::vector<std::shared_ptr<Entry>> GetAllChests();
  int GetNeedBuyIndex();
  // The chest id at the current position; 0 for an empty chain, -1 when all are claimed.
  int GetNeedBuyBundleID();
  // The id of the last of the leading claimed entries; 0 when the first is unclaimed.
  int GetLastBuyBundleID();
  bool IsGetAllRewards();
  bool CurrentIsChest();
  bool IsHasRedPoint() { return CurrentIsChest(); }
  std::string GetCurrentPrice(int chestId);
  void CheckNeedShowFree(EndlessTreasureChestsConfig& chest, int needBuyIndex);

  // The daily automatic opening; true when the main window opened.
  bool CheckPopMainUI();
  // Claims a free or video chest at the current position.
  void GetChestReward(const EndlessTreasureChestsConfig* chest);
  // Delivers a bought chest.
  void OnPurchasedSuccessfully(const Config::ShopConfig& shopConfig, const std::string& transactionId,
                               BIIAPExtra* iapPara);

#ifndef NDEBUG
  void Debug_ClearStorage();
  void Debug_ReceiveCurrent();
#endif

 private:
  // Marks the first entry of that id claimed; the 1-based position walked
  // (the chain length when none matched).
  int MarkClaimed(Record& record, int chestId);
  static void ShowRewards(const std::map<int, int>& rewards, int chestId);
};

// The event's analytics (live-ops events of type EndlessTreasure).
struct EndlessTreasureActivityBI {
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1, const std::string& data2 = {},
                        const std::string& data3 = {});
  static void ShowButton();
  static void PopMain(bool isAuto);
  static void PopReward(int index, int type);
  static void EndActivity();
  static BIIAPExtra ClickBuyBoxMonetization();
  // The item-change arguments of the event's grants: reason EndlessTreasure (85).
  static RMBI::ItemChangeReasonArgs GetItemChangeReason();
};

}  // namespace Corvane
