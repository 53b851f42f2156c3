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
#include "activity/piggybank/PiggyBankCommon.h"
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
class PiggyBankLeadController;
class PiggyBankButtonController;

class PiggyBankActivityModel
    : public PiggyBankModelBase<PiggyBankActivityModel, PiggyBankActivityConfigManager,
                                CorvaneKit::Storage::StorageCookPiggyBankActivity, PiggyBankMainUIController,
                                PiggyBankWarningController, PiggyBankLeadController, PiggyBankButtonController> {
 public:
  static constexpr const char* kOpenLogPrefix = "piggy ";

  static constexpr const char* kFolder = "PiggyBank";
  static constexpr const char* kMainPath = "PiggyBank/PiggyBankMainUI";
  static constexpr const char* kLeadPath = "PiggyBank/PiggyBankLead";
  static constexpr const char* kHelpPath = "PiggyBank/PiggyBankHelp";
  static constexpr const char* kWarningPath = "PiggyBank/PiggyBankWarning";
  static constexpr const char* kRewardAniPath = "PiggyBank/PiggyBankRewardAni";
  static constexpr const char* kRewardPath = "PiggyBank/PiggyBankReward";
  static constexpr const char* kButtonLayout = "UI/PiggyBank/PiggyBankButton";

  // The instance's record, made first when absent; nullptr without a loaded save.
  std::shared_ptr<Record> GetStorageActivityData();
  // The piggy's data, made when absent; nullptr when there is no such piggy
  // (an empty id while the event is closed) or no save.
  std::shared_ptr<OneData> GetOneData(const std::string& configId = {});

  // ---- lobby checks ----
  bool GetIsFull();
  bool GetAutoOpenState();

  // ---- filling ----
  // The drop range [entry 0, entry 1) of a piggy, as used by the draw.
  static int DrawDrop(const PiggyBankActivityConfig& config);

  // ---- buying ----
  void Purchase();
  void Purchase(int shopItemId);
  // The diamonds a purchase of the piggy pays now.
  int PayoutOf(const std::string& configId);
  // Delivers a completed purchase of the piggy bank product type.
  void PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID, BIIAPExtra* iapPara);
  void PurchasedSuccessfully(const Config::ShopConfig& shopConfig, const std::string& configId, BIIAPExtra* iapPara);

  // ---- chain and time-out ----
  void InitStorageActivityData();

#ifndef NDEBUG
  void DEBUG_ClearStorageActivityData();
#endif
};

}  // namespace Corvane
