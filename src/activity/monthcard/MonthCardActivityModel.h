#pragma once
// The month card (type 29): bought once per event, it pays one reward per
// local calendar day from the day of the purchase on, for as many days as its
// reward table has rows. A day not signed on its own day can be re-signed for
// diamonds (the k-th re-signed day of the card costs reissue row k); once day
// N is signed or passed, a grace period lets the player re-sign every missed
// day at once or give them up, and a card with every day signed pays its
// final reward.
//
// Days count from the local midnight of the purchase (the device's current
// zone, recomputed at each call), so a card bought at 23:59 is on day 2 a
// minute later. Every period needs the event live (running or in its reward
// phase, its open conditions holding). Now is the server time in ms.
//
// A purchase delivered outside the purchase period is not granted here and is
// not dropped either; the store keeps the payment for a later delivery (see
// CanTakePurchase). A single re-sign without a reissue row for its ordinal
// costs -1 and takes no diamonds. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/monthcard/MonthCardConfig.h"
#include "activity/offerevents/OfferEventBase.h"
#include "analytics/RMBI.h"
#include "lobby/notify/NotificationManager.h"
#include "storage/StoragePiggyCardRecords.h"

namespace Corvane {

namespace Config {
class ShopConfig;
}

class MonthCardActivityModel : public ConfiguredEventModel<MonthCardActivityModel, MonthCardActivityConfigManager> {
 public:
  using Storage = CorvaneKit::Storage::StorageCookMonthCardActivity;
  static constexpr EActivityType kType = EActivityType::OPS_EVENT_TYPE_MONTH_CARD;
  static constexpr int64_t kDayMs = 86'400'000;
  static constexpr const char* kAtlas = "MonthCardAtlas/MonthCardAtlas";

  enum class SignInState : int { None = 0, NotYetTime = 1, OverTime = 2, CanClaim = 3, Claimed = 4 };

  // The event's save record, created when missing (an unsaved one, logged,
  // while no save is loaded).
  std::shared_ptr<Storage> GetStorage();

  using ActivityEntity::IsActivityOpened;
  bool IsActivityOpened() override;
  bool IsActivityInReward() override;
  bool IsMeetCondition();
  // Running or in its reward phase.
  bool IsLive();

  bool IsInPurchaseDate();
  bool IsInSignInDate();
  bool IsInCacheDate();

  // Today's day number from 1, or -1 (not live, not bought).
  int GetCurrentDay();
  // Today's day number in the sign-in period, else -1.
  int GetCurrentPurchaesdDay();
  int GetTotalSignInRewardDays();
  int GetSignedInDays();
  SignInState GetStateByDay(int day);
  bool IsSignedInAllDays();

  bool Purchase();
  // Whether a delivered purchase would be taken now (the purchase period);
  // the store keeps one that would not for a later delivery.
  bool CanTakePurchase();
  void OnPurchased(const Config::ShopConfig* shopConfig, const std::string& transactionID);

  bool SignIn(int day);
  bool ResignIn(int day);
  bool ResignInAll();
  // The cost of the next single re-sign, -1 without a reissue row for it.
  int GetCostByResignIn();
  int GetResignInAllCost();
  void AddSignInReward(int day, const RMBI::ItemChangeReasonArgs& itemChangeReason);
  void GiveUpAllResign();
  bool IsCanClaimFinalReward();
  bool ClaimFinalReward();

  int64_t GetLeftTimeInPurchase();
  int64_t GetLeftTimeInReward();
  // Reward config id -> summed amount of the days in `state` (every day for None).
  std::map<int, int> GetAllRewardsByState(SignInState state);

  bool TryPopMonthCardBuy();
  bool TryPopMonthCardSignIn();
  // Schedules one reminder per coming local midnight up to day N; answers
  // the next free notification id.
  int PushNotifications(int startId, const std::string& title, const std::string& msg);
  void PreloadActivityAtlas();

 private:
  static int64_t NowMs() { return static_cast<int64_t>(Now()); }
  // The store's purchase tab, when a re-sign is short of diamonds.
  static void OpenPurchaseStore();

  bool _popMonthCardBuy = false;
  bool _popMonthCardSignIn = false;
  std::shared_ptr<Storage> _unsaved;
};

// What the lobby's reminders ask of the card.
class MonthCardReminders : public IMonthCardReminders {
 public:
  int PushNotifications(int nextId, const std::string& title, const std::string& message) override {
    return MonthCardActivityModel::Instance()->PushNotifications(nextId, title, message);
  }
};

}  // namespace Corvane
