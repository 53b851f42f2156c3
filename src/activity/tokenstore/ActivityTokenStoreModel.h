#pragma once
// The token store of the event that set it up: token bundles sold for real
// money. It decides when the store is open (from the event's start plus its
// bundle opening time, while the event runs), remembers the day the store
// window last opened (the lobby pops it up once per UTC day), starts a
// purchase through the store model and, when a purchase of the event-token
// product type is delivered, shows and grants its bundle's rewards.
//
// A purchase starts only for a bundle of the current event and only with a
// network connection (else the offline notice). A paid purchase delivered
// while no bundle of the current event matches it (the event changed, or has
// not set the store up yet) is kept in the save and granted once an event
// that sells it sets the store up; it is never dropped.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activity/config/ActivityTableRecords.h"
#include "engine/Singleton.h"

namespace Corvane::Config {
class ShopConfig;
}

namespace Corvane {

class ActivityConfigManager;
struct BIIAPExtra;

class ActivityTokenStoreModel : public Manager<ActivityTokenStoreModel> {
 public:
  static constexpr const char* CACHE_WINDOW_OPEN_TIME = "ActivityTokenStoreLastWindowOpenTime";
  // The store model's product type of event-token purchases.
  static constexpr int kActivityTokenProductType = 13;

  // Called by the owning event for its server entry when its settings row has
  // token bundles open. A later call replaces everything. `manager` must stay
  // alive while the model uses it (the event's configuration singleton).
  void Init(ActivityConfigManager* manager, std::function<bool()> isActivityOpened,
            std::function<bool()> isActivityInReward, std::function<int()> hasTokenCount, uint64_t startTime,
            uint64_t endTime, const ActivityConfig& activityConfig);

  bool IsOpened() const;
  bool IsWindowOpenedToday() const;
  // Stores the device clock in whole seconds as the last window opening.
  void MarkWindowOpened() const;
  // The first settings row of the manager; nullptr before Init or without rows.
  const ActivityConfig* GetActivityConfig() const;
  // The bundle sold as that shop row, or nullptr.
  const ActivityTokenBundleConfig* GetConfig(const Config::ShopConfig* shopConfig) const;
  const ActivityTokenBundleConfig* GetConfigByShopItemId(int shopItemId) const;

  // Starts the purchase of the bundle's shop row with the analytics extra.
  void Buy(const ActivityTokenBundleConfig* bundle, const BIIAPExtra* extra);
  // The delivery of a completed event-token purchase: opens the reward
  // window with the bundle's rewards and grants them. False (nothing shown or
  // granted, logged) when the shop row matches no bundle of the current event;
  // a paid one is then kept in the save and granted by a later Init whose
  // event sells that shop row.
  bool PopRewardUIWindow(const Config::ShopConfig* shopConfig, BIIAPExtra* extra);
  // Grants the kept purchases that the current event sells; true when any was.
  bool DeliverPendingBundles();
  // The key of the store model's reward callback.
  static constexpr const char* kRewardCallbackId = "ActivityTokenStoreModel";
  // Reward id -> amount by position; a repeated id keeps its last amount.
  static std::map<int32_t, int32_t> RewardMap(const ActivityTokenBundleConfig& bundle);

  ActivityConfigManager* GetActivityConfigManager() const { return activityConfigManager_; }
  int HasTokenCount() const { return hasTokenCount_ ? hasTokenCount_() : 0; }
  uint64_t StartTime() const { return startTime_; }
  uint64_t EndTime() const { return endTime_; }
  const ActivityConfig& GetInitActivityConfig() const { return activityConfig_; }

  // The lobby pop-up queue's check: opens the store window once per day while
  // the store is open; true when it opened.
  bool RunLobbyCheck();
  // Puts the store's answers into the lobby pop-up queue's features (the
  // features installed before keep answering everything else).
  static void InstallLobbyCheck();

  // The device clock in whole Unix seconds; tests install their own (nullptr
  // restores the device's). A world reset restores it too.
  using SecondsSource = std::function<int64_t()>;
  static void SetDeviceClock(SecondsSource clock);
  static int64_t DeviceNowSeconds();

 protected:
  void InitImmediately() override;

 private:
  void KeepPending(int shopItemId, const std::string& transactionId);

  ActivityConfigManager* activityConfigManager_ = nullptr;
  std::function<bool()> isActivityOpened_;
  std::function<bool()> isActivityInReward_;
  std::function<int()> hasTokenCount_;
  uint64_t startTime_ = 0;
  uint64_t endTime_ = 0;
  ActivityConfig activityConfig_;
};

}  // namespace Corvane
