#pragma once
// The model members both piggy bank editions share, on their own records:
// the chain's open state, the current piggy and its data, fill, the drop,
// time left, price, the time-out restart and the event's end, and the hold
// on the edition's windows (`MainT`, `WarningT`; `LeadT` opens the end's
// dialogue, `ButtonT` redraws the lobby button). An edition `T` gives
// `kOpenLogPrefix` (the open test's log label) and its own record making,
// piggy data (`GetOneData`) and purchase rules, and may stop its own work at
// the event's end with `OnEnded()`; the members are defined for both editions
// in PiggyBankCommon.cpp.
#include <cstdint>
#include <memory>
#include <string>

#include "activity/offerevents/OfferEventBase.h"
#include "activity/piggybank/PiggyBankConfig.h"
#include "engine/Object.h"

namespace CorvaneKit::Storage {
class StorageCookPiggyBankOneData;
}  // namespace CorvaneKit::Storage

namespace Corvane {

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
class PiggyBankModelBase : public ConfiguredEventModel<T, Store> {
 public:
  using Record = RecordT;
  using OneData = CorvaneKit::Storage::StorageCookPiggyBankOneData;

  bool IsActivityOpened() override;
  bool IsActivityInReward() override;

  static Store& Configs() { return Store::instance(); }

  // The instance's record when there is one (never made here).
  std::shared_ptr<Record> Stored() const;
  // The current piggy's id; empty while the event is closed.
  std::string GetNowConfigId();
  // The current piggy id as a number; -1 when closed or none.
  int GetActivedPiggyId();
  // An empty id means the current piggy; nullptr when there is none.
  const PiggyBankActivityConfig* GetConfig(const std::string& configId = {});
  // Milliseconds left of the piggy (negative once passed; 0 without data).
  int64_t GetOneDataEndTime(const std::string& configId = {});
  std::string GetPiggyBankLeftTimeString();
  static int64_t GetTimeStamp();
  // The fill, or 0 while it is below RewardDown.
  int GetRewardDiamondNumber(const std::string& configId = {});
  int GetFill(const std::string& configId = {});
  bool CheckIfCanOpen(const std::string& configId);

  // The price text: the store's localized price of the shop item, else CurPrice.
  std::string GetCurrentPrice(const std::string& configId = {});
  std::string GetConfigIdByShopConfigId(int shopConfigId);

  void SelectNextConfigId();
  void CheckAllOpenState();
  // A rebuilt record keeps the defaults.
  void ForceResetStorageActivityData();

  // addNum 0: draws the drop of a won level and adds it (capped at RewardUp);
  // returns the diamonds added.
  int AddRandomDiamondData(int addNum);
  // A timed-out piggy starts a new life (see piggychain::RestartLife).
  void RefreshNowPiggyBank();
  // Once the event closed: the end's dialogue, the record finished.
  void CheckActivityEndTimeOut();
  // The edition's work at the event's end; none by default.
  void OnEnded() {}

#ifndef NDEBUG
  // Delivers the current piggy as bought, without a payment.
  void Debug_Purchase();
#endif

  engine::Ref<MainT> InsWindowUi;
  engine::Ref<WarningT> InsWarningUi;
  bool IsAutoOpenWindow = false;
  bool IsAutoOpenFullWindow = false;

 private:
  T& Self() { return static_cast<T&>(*this); }
};

}  // namespace Corvane
