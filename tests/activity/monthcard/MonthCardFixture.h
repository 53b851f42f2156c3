#pragma once
// The month card's and the weekly card's tests: a fresh world with a save,
// the game's tables (reward 1 diamonds, 3 energy), the cards installed, a
// pinned server clock and a pinned time zone (local midnights differ from
// UTC ones), and server entries built from small tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../ui/ActivityUiTestSupport.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/monthcard/MonthCardActivityModel.h"
#include "activity/monthcard/MonthCardFly.h"
#include "activity/monthcard/MonthCardInstall.h"
#include "activity/monthcard/WeeklyDiamondsActivityModel.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Threads.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIRoot.h"

namespace monthcardtest {

using Json = nlohmann::json;
using activitytest::kDay;
using activitytest::kHour;
using activitytest::kNow;
inline constexpr int64_t kMinute = 60'000;
inline constexpr int kMonthShopId = 950;
inline constexpr int kWeeklyShopId = 951;

// N reward days (day d pays 10 * d diamonds, every third day energy), reissue
// rows with the given costs, the final reward of 500 of `finalReward`.
inline Json MonthConfig(int days, std::vector<int> reissueCosts, int finalReward = 1) {
  Json rewards = Json::array();
  for (int d = 1; d <= days; ++d)
    rewards.push_back({{"Day", d}, {"RewardType", d % 3 == 0 ? 3 : 1}, {"RewardAmount", d % 3 == 0 ? 2 : 10 * d}});
  Json resign = Json::array();
  for (std::size_t i = 0; i < reissueCosts.size(); ++i)
    resign.push_back({{"Id", static_cast<int>(i) + 1}, {"Cost", reissueCosts[i]}});
  return Json{{"activityconfig",
               {{{"Id", 1}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"Price", 4.99},
                 {"ShopItemId", kMonthShopId}, {"FinalRewardType", finalReward}, {"FinalRewardAmount", 500},
                 {"OfferBonus", 300}}}},
              {"reward", rewards},
              {"resign", resign}};
}

// Weekly rows for the listed days: day d pays 20 * d diamonds and 1 energy.
inline Json WeeklyConfig(std::vector<int> days, const std::string& keyName = "Rewards_Week") {
  Json rows = Json::array();
  for (int d : days) rows.push_back({{"Id", d}, {"rewardItemList", {1, 3}}, {"rewardItemCountList", {20 * d, 1}}});
  std::string lower = keyName;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Json{{"normalconfig",
               {{{"Id", 7}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"ShopId", kWeeklyShopId},
                 {"Discount", "+200%"}, {"ConfigKeyName", keyName}}}},
              {lower, rows}};
}

inline void AddShopRow(int id, int productType, float price) {
  auto row = std::make_shared<Corvane::Config::ShopConfig>();
  row->Id = id;
  row->Product_Id = "com.test.card" + std::to_string(id);
  row->ProductType = productType;
  row->Price = price;
  auto& game = *Corvane::GameConfigManager::Instance();
  if (!game.ShopConfigs) game.ShopConfigs.emplace();
  game.ShopConfigs->push_back(row);
  game.ShopConfigsDic[id] = row;
}

class MonthCardTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    if (const char* tz = std::getenv("TZ")) savedZone = tz, hadZone = true;
    Zone("XST-8");  // UTC+8: a local day starts at 16:00 UTC
    engine::MainThreadDispatcher::MarkMainThread();
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Corvane::GameConfigManager::Instance()->InitConfigs();
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    AddShopRow(kMonthShopId, 14, 4.99f);
    AddShopRow(kWeeklyShopId, 21, 1.99f);
    Corvane::InstallMonthCards();
    now = kNow;
    Corvane::ActivityEntity::SetServerClock([this] { return now; });
    Corvane::SetMonthCardFlyer([this](int id, int count, engine::Vector2, float, std::function<void()> done) {
      flights.push_back({id, count});
      if (done) done();
    });
  }
  void TearDown() override {
    Corvane::SetMonthCardFlyer(nullptr);
    Corvane::UninstallMonthCards();
    if (hadZone) setenv("TZ", savedZone.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    ActivityUiTest::TearDown();
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

  static Corvane::MonthCardActivityModel& Month() { return *Corvane::MonthCardActivityModel::Instance(); }
  static Corvane::WeeklyDiamondsActivityModel& Weekly() { return *Corvane::WeeklyDiamondsActivityModel::Instance(); }
  static int Gems() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }
  static void SetGems(int n) {
    Corvane::DiamondModel::Instance()->SetDiamondNumber(
        n, Corvane::GetWay::Free, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
  }
  // Local midnight of the day holding kNow.
  static uint64_t Midnight() {
    return static_cast<uint64_t>(CommonUtils::ConvertUTCTimeToLocalZeroUTCTime(static_cast<int64_t>(kNow)));
  }

  // A month card event running from 10 days before today for 40 days, with a
  // reward phase of 10 more days.
  void StartMonth(const Json& config, const std::string& id = "month-1") {
    ApplyEntry("29", id, Midnight() - 10 * kDay, Midnight() + 40 * kDay, Midnight() + 50 * kDay, config.dump());
  }
  void StartWeekly(const Json& config, uint64_t end, uint64_t rewardEnd, const std::string& id = "weekly-1") {
    ApplyEntry("45", id, kNow - kDay, end, rewardEnd, config.dump());
  }
  // Buys the card through its store delivery at `at`.
  void BuyMonthAt(uint64_t at) {
    now = at;
    Month().OnPurchased(nullptr, "");
  }

  struct Flight {
    int rewardId, count;
  };
  uint64_t now = 0;
  std::vector<Flight> flights;
  std::string savedZone;
  bool hadZone = false;
};

}  // namespace monthcardtest
