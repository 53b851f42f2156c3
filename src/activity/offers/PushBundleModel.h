#pragma once
// The pushed bundle: closing the store without buying may push a
// time-limited bundle to a player past level 2010, chosen by the player's
// average payment (groups by `Id`, highest first) and pushed at growing
// intervals (days since the last push). A push that ends unbought is followed
// by the bundle one id lower (when the table says so); any purchase restarts
// the sequence. Table "Configs/PushBundleConfig/pushbundle"; device clock.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane::Config {

class ShopConfig;

class PushBundleConfig : public ConfigRecord<PushBundleConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> TriggerType{this, "TriggerType"};
  Column<int> LowerPrice{this, "LowerPrice"};
};

class PushBundleItemConfig : public ConfigRecord<PushBundleItemConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<int> LiveTime{this, "LiveTime"};
  Column<int> Discount{this, "Discount"};
  Column<std::vector<int>> RewardItemList{this, "RewardItemList"};
  Column<std::vector<int>> RewardItemCountList{this, "RewardItemCountList"};
};

class PushBundleUserGroupConfig : public ConfigRecord<PushBundleUserGroupConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> AvgPaymentMin{this, "AvgPaymentMin"};
  Column<int> AvgPaymentMax{this, "AvgPaymentMax"};
  Column<int> InitBundleId{this, "InitBundleId"};
};

class PushBundleTimeIntervalConfig : public ConfigRecord<PushBundleTimeIntervalConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Time{this, "Time"};  // days
};

}  // namespace Corvane::Config

namespace Corvane {

struct BIIAPExtra;

class PushBundleConfigManager {
 public:
  static constexpr const char* kPath = "Configs/PushBundleConfig/pushbundle";
  static PushBundleConfigManager& Instance();
  // Loads the table; false (logged) when the text is missing or empty.
  bool InitConfigs();
  // Loads from a JSON object (tests).
  void InitFromJson(const Config::Json& file);
  bool Loaded() const { return loaded_; }

  std::shared_ptr<Config::PushBundleConfig> PushBundleConfig;
  std::vector<Config::PushBundleItemConfig> PushBundleItemConfigs;
  std::vector<Config::PushBundleUserGroupConfig> PushBundleUserGroupConfigs;
  std::vector<Config::PushBundleTimeIntervalConfig> PushBundleTimeIntervalConfigs;

 private:
  bool loaded_ = false;
};

class PushBundleModel {
 public:
  enum class TriggerType { CloseShop = 1, LevelPass = 2, LevelFail = 3, Login = 4 };

  static PushBundleModel& Instance();
  static void SetWindowOpener(std::function<bool()> opener);

  bool TryTriggerPushBundle(TriggerType trigger);
  const Config::PushBundleUserGroupConfig* GetUserGroupConfig();
  const Config::PushBundleItemConfig* GetBundle(int id) const;
  int GetCurrentActivedPushBundleId();
  int64_t GetLeftTime();
  bool TryPopPushBundleUI();
  void ResetTrigger();
  void Purchase(int pushBundleId);
  void OnPurchased(const Config::ShopConfig& shopConfig, BIIAPExtra& extra);
  // Resets the run's pop flag (tests).
  void ResetForTests() { _popedNotice = false; }
#ifndef NDEBUG
  // Forgets the pushes and the purchase: the next trigger pushes from the start.
  void DebugResetStorage();
#endif

 private:
  bool IsLive();
  bool _popedNotice = false;
};

}  // namespace Corvane
