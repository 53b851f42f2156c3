#pragma once
// The 2022 piggy bank event: a second piggy bank on its own server entry,
// configuration, record and windows. As in the first piggy bank a chain of
// piggies fills through the level-end fill window and is bought in the
// store; on top of it, won levels made while the piggy is full are counted
// and open timed discount steps, each adding its extra diamonds to a
// purchase made while it runs.
//
// Counting: a won level ("LEVEL_RESULT") counts while the event is open, the
// piggy is full and no step runs. Step 0 is due once the count reaches the
// first LevelNumber; each later one at its own entry after the running step
// ended. The discount window opens a due step; its end is capped at the
// piggy's end and the count is set to the step's threshold. A new piggy
// starts again at no step.
//
// While the event is closed there is no current piggy and nothing is read or
// written for one. A delivered purchase that matches no piggy, or arrives
// while the event's bundles are missing, is logged and kept for a later
// delivery. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/piggybank/PiggyBankCommon.h"
#include "activity/piggybank/PiggyBank2022Config.h"
#include "engine/Object.h"

namespace CorvaneKit::Storage {
class StorageCookPiggyBank2022Activity;
class StorageCookPiggyBankOneData;
}  // namespace CorvaneKit::Storage

class BaseEvent;

namespace Corvane {

struct BIIAPExtra;
class PiggyBank2022MainUIController;
class PiggyBank2022WarningController;
class PiggyBank2022LeadController;
class PiggyBank2022ButtonController;

class PiggyBank2022ActivityModel
    : public PiggyBankModelBase<PiggyBank2022ActivityModel, PiggyBank2022ActivityConfigManager,
                                CorvaneKit::Storage::StorageCookPiggyBank2022Activity, PiggyBank2022MainUIController,
                                PiggyBank2022WarningController, PiggyBank2022LeadController,
                                PiggyBank2022ButtonController> {
 public:
  static constexpr const char* kOpenLogPrefix = "piggy 2022 ";

  // The instance's record, made first when absent (and the win listener
  // started); nullptr without a loaded save or server entry.
  std::shared_ptr<Record> GetStorageActivityData();
  // Made when absent; nullptr when there is no such piggy (an empty id while
  // the event is closed) or no save.
  std::shared_ptr<OneData> GetOneData(const std::string& configId = {});
  // What a purchase of the piggy pays besides the step's extra diamonds.
  int PayoutOf(const std::string& configId);
  bool GetIsFull();
  bool GetAutoOpenState();

  // ---- buying ----
  void Purchase(int shopItemId, int addDiamondCount);
  // Delivers a completed purchase; `discountAddDiamonds` is what the store
  // read of GetAddDiamonds(). False when nothing was paid (kept for later).
  bool PopRewardUIWindow(const Config::ShopConfig& shopConfig, int discountAddDiamonds,
                         const std::string& transactionID, BIIAPExtra* iapPara);
  void PurchasedSuccessfully(const Config::ShopConfig& shopConfig, const std::string& configId, BIIAPExtra* iapPara);
  void SetAddDiamonds(int n);
  int GetAddDiamonds();
  void ClearAddDiamonds();
  int GetShowAddDiamonds();
  void ClearShowAddDiamonds();

  // ---- chain and time-out ----
  void InitStorageActivityData();
  // The event's end stops the win counting.
  void OnEnded() { RemoveEventListener(); }

  // ---- counted wins and discount steps ----
  void AddEventListener() { levelResults_.Add(this); }
  void RemoveEventListener() { levelResults_.Remove(this); }
  void OnValueChange(BaseEvent& event);
  // The step that applies now, or -1.
  int CheckUseDiscount(const PiggyBank2022DiscountConfig& discountConfig);
  int GetUseDiscountIndex();
  // The opened step is over.
  bool CheckDiscountEndTime();
  bool CanShowDiscountNotice();
  // The discount window was shown: opens the next step when there is one.
  void SetOpenedDiscountNotice(const PiggyBank2022DiscountConfig& checkDiscountConfig);
  bool IsListening() const { return levelResults_.On(); }

#ifndef NDEBUG
  void DEBUG_ClearStorageActivityData();
#endif

 protected:
  void OnDestroy() override;

 private:
  LevelResultHook<PiggyBank2022ActivityModel> levelResults_;
};

// The edition's analytics.
struct PiggyBank2022BI {
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1, const std::string& data2 = {},
                        const std::string& data3 = {});
  static void ShowLobby();
  static void ShowRecommend();
  static void ShowMain(bool isAuto);
  static void CanBuy();
  static void Full();
  static void EndActivity();
  static void PurchasedSuccessfully();
  static inline bool sendEnd = false;  // the end event went out in this process
};

}  // namespace Corvane
