#pragma once
// The piggy bank event: a paid offer that fills while the player wins levels.
// Each won level drops a random number of diamonds into the current piggy (up
// to its capacity) through the level-end fill window; buying the piggy's shop
// item pays the diamonds and the next link of the player's chain becomes
// current, until the chain is used up (`isFinishAll`). A piggy lives for its
// configured time and then starts a new life, keeping or losing its fill.
//
// The record of the instance is made the first time the event is asked after
// the player reached the unlock level; the piggies open to the player are
// fixed then. While the event is closed there is no current piggy and nothing
// is read or written for one. A delivered purchase that matches no piggy, or
// arrives while the event's bundles are missing, is logged and kept for a
// later delivery. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/offerevents/OfferEventBase.h"
#include "activity/piggybank/PiggyBankConfig.h"
#include "engine/Object.h"

namespace CorvaneKit::Storage {
class StorageCookPiggyBankActivity;
class StorageCookPiggyBankOneData;
}  // namespace CorvaneKit::Storage

namespace Corvane {

struct BIIAPExtra;
class PiggyBankMainUIController;
class PiggyBankWarningController;

class PiggyBankActivityModel : public ConfiguredEventModel<PiggyBankActivityModel, PiggyBankActivityConfigManager> {
 public:
  using Record = CorvaneKit::Storage::StorageCookPiggyBankActivity;
  using OneData = CorvaneKit::Storage::StorageCookPiggyBankOneData;

  static constexpr const char* kFolder = "PiggyBank";
  static constexpr const char* kMainPath = "PiggyBank/PiggyBankMainUI";
  static constexpr const char* kLeadPath = "PiggyBank/PiggyBankLead";
  static constexpr const char* kHelpPath = "PiggyBank/PiggyBankHelp";
  static constexpr const char* kWarningPath = "PiggyBank/PiggyBankWarning";
  static constexpr const char* kRewardAniPath = "PiggyBank/PiggyBankRewardAni";
  static constexpr const char* kRewardPath = "PiggyBank/PiggyBankReward";
  static constexpr const char* kButtonLayout = "UI/PiggyBank/PiggyBankButton";

  PiggyBankActivityModel() { activityName = kFolder; }

  bool IsActivityOpened() override;
  bool IsActivityInReward() override;

  static PiggyBankActivityConfigManager& Configs() { return PiggyBankActivityConfigManager::instance(); }

  // The instance's record, made first when absent; nullptr without a loaded save.
  std::shared_ptr<Record> GetStorageActivityData();
  // The instance's record when there is one (never made here).
  std::shared_ptr<Record> Stored() const;
  // The current piggy's id; empty while the event is closed.
  std::string GetNowConfigId();
  // The current piggy id as a number; -1 when closed or none.
  int GetActivedPiggyId();
  // An empty id means the current piggy; nullptr when there is none.
  const PiggyBankActivityConfig* GetConfig(const std::string& configId = {});
  // The piggy's data, made when absent; nullptr when there is no such piggy
  // (an empty id while the event is closed) or no save.
  std::shared_ptr<OneData> GetOneData(const std::string& configId = {});
  // Milliseconds left of the piggy (negative once passed; 0 without data).
  int64_t GetOneDataEndTime(const std::string& configId = {});
  std::string GetPiggyBankLeftTimeString();
  static int64_t GetTimeStamp();
  // The fill, or 0 while it is below RewardDown.
  int GetRewardDiamondNumber(const std::string& configId = {});
  int GetFill(const std::string& configId = {});
  bool CheckIfCanOpen(const std::string& configId);

  // ---- lobby checks ----
  bool GetIsFull();
  bool GetAutoOpenState();

  // ---- filling ----
  // addNum 0: draws the drop of a won level and adds it (capped at RewardUp);
  // returns the diamonds added.
  int AddRandomDiamondData(int addNum);
  // The drop range [entry 0, entry 1) of a piggy, as used by the draw.
  static int DrawDrop(const PiggyBankActivityConfig& config);

  // ---- buying ----
  void Purchase();
  void Purchase(int shopItemId);
  // The price text: the store's localized price of the shop item, else CurPrice.
  std::string GetCurrentPrice(const std::string& configId = {});
  std::string GetConfigIdByShopConfigId(int shopConfigId);
  // The diamonds a purchase of the piggy pays now.
  int PayoutOf(const std::string& configId);
  // Delivers a completed purchase of the piggy bank product type.
  void PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID, BIIAPExtra* iapPara);
  void PurchasedSuccessfully(const Config::ShopConfig& shopConfig, const std::string& configId, BIIAPExtra* iapPara);

  // ---- chain and time-out ----
  void SelectNextConfigId();
  void CheckAllOpenState();
  void InitStorageActivityData();
  void ForceResetStorageActivityData();
  void RefreshNowPiggyBank();
  void CheckActivityEndTimeOut();

#ifndef NDEBUG
  void Debug_Purchase();
  void DEBUG_ClearStorageActivityData();
#endif

  engine::Ref<PiggyBankMainUIController> InsWindowUi;
  engine::Ref<PiggyBankWarningController> InsWarningUi;
  bool IsAutoOpenWindow = false;
  bool IsAutoOpenFullWindow = false;
};

}  // namespace Corvane
