/*
 * Supplies the token event, its JSON entry, the shop rows and the test base class on which the
 * token store tests stand. An applied entry reaches TokenEvent::InitFromServerData, which loads
 * the tables, claims token rewards for the event and gives the store model callbacks into the
 * event. After that Earn and Spend change the count and announce it with REFRESH_TOKEN_BUNDLE. The
 * shop rows and the receiver have to be in place before an entry is applied, which SetUp takes
 * care of.
 */
#pragma once
// A small token event built on the event bases: its server entry carries the
// shared tables with token bundles, its tokens live in the model, rewards of
// the token type reach it through the reward owner, and it sets up the token
// store the way a token event does when its entry arrives.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../ui/ActivityUiTestSupport.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/config/ActivityConfigManager.h"
#include "activity/tokenstore/ActivityTokenStoreController.h"
#include "activity/tokenstore/ActivityTokenStoreModel.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Application.h"
#include "engine/Threads.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace tokenstoretest {

using Json = nlohmann::json;
using activitytest::kDay;
using activitytest::kHour;
using activitytest::kNow;

// Must name the same type as the enumerator in RegisterTokenEvent, or the entries would not reach
// TokenEvent.
inline constexpr const char* kType = "OPS_EVENT_TYPE_WEIGH_ANCHOR";
inline constexpr int kTokenReward = 4001;
inline constexpr int kGemReward = 4002;

class TokenEventConfig : public Corvane::ActivityBaseConfigManager<TokenEventConfig> {
 public:
  // The store model is given a pointer to this object; it belongs to the config singleton, so it
  // outlasts the call that passes it.
  Corvane::ActivityConfigManager tables;
};

class TokenEvent : public Corvane::ActivityEntityBaseModel<TokenEvent> {
 public:
  int tokens = 0;

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override {
    // Runs first because StartTime and EndTime, passed to the store below, belong to the base and
    // are not set here.
    ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                       configJson, activitySubType);
    Corvane::ActivityConfigManager& tables = TokenEventConfig::instance().tables;
    tables.InitConfigs(configJson);
    // Captures nothing and looks the event up on each grant, so installing it again with every
    // entry is harmless.
    CommonUtils::SetActivityTokenOwner([](int32_t, uint32_t count, bool) { TokenEvent::Instance()->Earn(static_cast<int>(count)); });
    // Without a config row, or with the bundle flag off, the store is not set up by this entry;
    // the tables and the token owner are already in place by then.
    if (tables.ActivityConfigs().empty() || tables.ActivityConfigs().front()->IsOpenTokenBundle() != 1) return;
    // The state and the token count are passed as functions, so the store reads the current values
    // and needs no new Init when they change.
    Corvane::ActivityTokenStoreModel::Instance()->Init(
        &tables, [] { return TokenEvent::Instance()->IsActivityOpened(); },
        [] { return TokenEvent::Instance()->IsActivityInReward(); }, [] { return TokenEvent::Instance()->tokens; },
        StartTime, EndTime, *tables.ActivityConfigs().front());
  }
  void Earn(int count) {
    // The count changes before the event goes out, so listeners that read it back see the new
    // total.
    tokens += count;
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("REFRESH_TOKEN_BUNDLE"));
  }
  bool Spend(int count) {
    // Zero, negative and uncovered amounts are refused without a refresh event; spending the exact
    // balance is allowed.
    if (count < 1 || count > tokens) return false;
    tokens -= count;
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("REFRESH_TOKEN_BUNDLE"));
    return true;
  }
};

// The token event hears its type's entries (receivers outlive world resets: once per process).
inline void RegisterTokenEvent() {
  // The static is initialised on the first call only. As the function is inline, all test files of
  // one program share it.
  static const bool registered = [] {
    TokenEvent::RegisterReceiver(Corvane::EActivityType::OPS_EVENT_TYPE_WEIGH_ANCHOR);
    return true;
  }();
  (void)registered;
}

// Bundles 1..3 sold as shop rows 901..903; bundle 2 has no counts, bundle 3 a sale text.
inline Json EventConfig(int openAfterSeconds, int isOpen = 1) {
  // Rewards and counts pair up by position: bundle 1 gives 30 of 4001 and 5 of 4002. Bundle 2
  // needs Json::array(), since empty braces would become null instead of an empty list.
  return Json{
      {"activityconfig", {{{"Id", 1}, {"IsOpenTokenBundle", isOpen}, {"TokenBundleOpenTime", openAfterSeconds},
                           {"TokenBundleWindow", "Common/ActivityTokenStore"}}}},
      {"tokenbundle",
       {{{"Id", 1}, {"ShopItemId", 901}, {"RewardItemList", {kTokenReward, kGemReward}}, {"RewardItemCountList", {30, 5}}},
        {{"Id", 2}, {"ShopItemId", 902}, {"RewardItemList", {kTokenReward}}, {"RewardItemCountList", Json::array()}},
        {{"Id", 3}, {"ShopItemId", 903}, {"RewardItemList", {kTokenReward}}, {"RewardItemCountList", {200}},
         {"Discount", "+50%"}}}},
      {"rewards",
       {{{"Id", kTokenReward}, {"Type", 6}, {"Name", "REWARD_activitytoken_name"}},
        {{"Id", kGemReward}, {"Type", 1}, {"Name", "REWARD_gem_name"}}}},
  };
}

// A shop row of the event-token product type.
inline void AddShopRow(int id, const std::string& productId) {
  auto row = std::make_shared<Corvane::Config::ShopConfig>();
  row->Id = id;
  row->Product_Id = productId;
  row->ProductType = 13;
  row->Price = 0.99f;
  auto& game = *Corvane::GameConfigManager::Instance();
  // The list is optional and is created when absent. The same row object goes into the list and
  // the dictionary, so a change to it shows in both.
  if (!game.ShopConfigs) game.ShopConfigs.emplace();
  game.ShopConfigs->push_back(row);
  game.ShopConfigsDic[id] = row;
}

class TokenStoreTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Corvane::GameConfigManager::Instance()->InitConfigs();
    for (int id : {901, 902, 903}) AddShopRow(id, "token_pack_" + std::to_string(id));
    RegisterTokenEvent();
    // One test switches the connection off, so every test starts by switching it on again.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The clock reads the member on every call, so a test moves device time by assigning
    // deviceSeconds.
    Corvane::ActivityTokenStoreModel::SetDeviceClock([this] { return deviceSeconds; });
  }

  // The qualified name is required: a plain AddShopRow would find this member and call itself.
  static void AddShopRow(int id, const std::string& productId) { tokenstoretest::AddShopRow(id, productId); }
  static std::shared_ptr<Corvane::Config::ShopConfig> Shop(int id) {
    return Corvane::GameConfigManager::Instance()->GetShopConfig(id);
  }

  // The event runs from an hour ago for a week.
  static void StartEvent(int openAfterSeconds = 0, uint64_t start = kNow - kHour) {
    ApplyEntry(kType, "anchor-1", start, start + 7 * kDay, start + 8 * kDay, EventConfig(openAfterSeconds).dump());
  }
  static Corvane::ActivityTokenStoreModel* Store() { return Corvane::ActivityTokenStoreModel::Instance(); }
  static int Gems() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }

  // Lies 16,000 seconds into its UTC day, 04:26:40, so there is room to move forward before the
  // date changes.
  int64_t deviceSeconds = 1'798'000'000;
};

}  // namespace tokenstoretest
