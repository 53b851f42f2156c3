#pragma once
// The weekly diamonds card (type 45): bought once per event, it grants
// nothing at once; from the purchase moment on the player claims each day's
// rewards once, one day per 24 h counted from that moment, for as many days
// as its rewards table has rows. Missed days are lost. Now is the server
// time in ms.
//
// A purchase delivered again for the same event starts the days anew from its
// moment and keeps the claimed days. A claim is taken only for a bought card's
// day from 1 to today within the card's days; a day without a rewards row is
// marked claimed and grants nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/monthcard/MonthCardConfig.h"
#include "activity/offerevents/OfferEventBase.h"
#include "storage/StoragePiggyCardRecords.h"

namespace Corvane {

class WeeklyDiamondsActivityModel
    : public ConfiguredEventModel<WeeklyDiamondsActivityModel, Config::WeeklyDiamondsConfigManager> {
 public:
  using Storage = CorvaneKit::Storage::StorageCookWeeklyDiamondsActivity;
  static constexpr EActivityType kType = EActivityType::OPS_EVENT_TYPE_WEEKLY_DIAMOND;
  static constexpr int64_t kDayMs = 86'400'000;

  std::shared_ptr<Storage> GetStorageActivityData();

  using ActivityEntity::IsActivityOpened;
  bool IsActivityOpened() override;

  bool BoughtState();
  int64_t BoughtTime();
  int GetTotalDays();
  // 0 while not bought, else whole days since the purchase + 1.
  int GetCurrentDay();
  bool ReceiveState(int day);
  // The purchase cut to a whole second, plus the days, less a second.
  int64_t ReceiveEndTime();
  // Milliseconds to the next day, less 1100 ms, at least 0.
  int64_t GetLeftTimeStringToClaim();
  std::string GetActivityLeftTimeString();

  bool CheckActivityNoticePop();
  void Purchase(int shopItemId);
  void OnPurchaseSuccess();
  bool Receive(int day);

  void SycBought(int64_t time);
  void SycReceiveState(int day);
  void ClearReceiveState();
#ifndef NDEBUG
  void Debug_ClearStorage();
  void Debug_LastDay();
  // The buy entry of the debug tools: delivers a purchase past the store when
  // the card is not bought yet. It is a debug-build call of its own; the
  // debug menu's weekly tab keeps its three commands.
  void Debug_Buy();
#endif

  bool Poped = false;

 private:
  static int64_t NowMs() { return static_cast<int64_t>(Now()); }
  std::shared_ptr<Storage> _unsaved;
};

}  // namespace Corvane
