/*
 * Runs the offer events against a world whose server time moves when a test calls At, so expiry
 * can be tested without waiting. SetUp builds storage and configs, installs the events and pins
 * the clock. A test then turns a config built with Offer and Sections into a running event through
 * Start. Deliver, CloseRewardWindow and FinishLevel play the outside triggers: a paid shop row,
 * the claim tap and a level result. Cook and Gems read back what those triggers changed.
 */
#pragma once
// The offer events on a pinned server clock: a fresh world with a save, the
// shipped tables (with their offer shop rows 1801.., 1811.., 1901.., 2001..,
// 2201), the events installed and their entries applied through the event
// list. Rewards: 1 diamonds, 2 coins, 3 energy.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../ui/ActivityUiTestSupport.h"
#include "activity/offerevents/MagicBoxModel.h"
#include "activity/offerevents/OfferEventModels.h"
#include "activity/offerevents/OfferEventsInstall.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/Threads.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageOfferEventRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"

namespace offereventtest {

using Json = nlohmann::json;
using activitytest::kDay;
using activitytest::kHour;
using activitytest::kNow;

// The id also drives the push order and the discount text, so Offer(3, ...) gets order 3 and
// "-30%". The rewards and counts are parallel arrays; the defaults give 100 of reward 1.
inline Json Offer(int id, int shopId, int limit, Json rewards = {1}, Json counts = {100}) {
  return Json{{"Id", id},         {"rewardItemList", rewards}, {"rewardItemCountList", counts}, {"shopId", shopId},
              {"uiPushOrder", id}, {"buyLimited", limit},      {"discount", "-" + std::to_string(id * 10) + "%"}};
}

// "normalconfig" naming the offer section `section` (written as given).
inline Json Sections(const std::string& section, Json offers, Json main = Json::object()) {
  Json head{{"Id", 7}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"ConfigKeyName", section}};
  // Keys in `main` replace the defaults above, so a test can set its own Id or open conditions.
  head.update(main);
  Json config{{"normalconfig", {head}}};
  // The offers go under the lower-cased name while ConfigKeyName keeps its spelling: section "AbC"
  // is stored under "abc". The cast to unsigned char is needed because tolower is undefined for
  // negative char values.
  std::string lower = section;
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  config[lower] = std::move(offers);
  return config;
}

class OfferEventTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    using namespace CorvaneKit::Storage;
    // Cook() reads the StorageCook registered here.
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Corvane::GameConfigManager::Instance()->InitConfigs();
    Corvane::InstallOfferEvents();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // pinnedNow is static and keeps the last test's time, so it is reset here before the clock
    // that reads it is set.
    At(kNow);
    // The lambda reads pinnedNow at each call, so a later At takes effect without setting the
    // clock again.
    Corvane::ActivityEntity::SetServerClock([] { return pinnedNow; });
  }
  void TearDown() override {
    // The events are taken down before the base fixture they were installed on top of.
    Corvane::UninstallOfferEvents();
    ActivityUiTest::TearDown();
  }

  // Both time sources move together; setting one alone would let the server time and the activity
  // clock disagree.
  static void At(uint64_t ms) {
    pinnedNow = ms;
    SetServerTime(ms);
  }
  static inline uint64_t pinnedNow = kNow;

  // The times count from kNow, not from pinnedNow: an earlier At does not shift the start, which
  // stays one hour before kNow. The closing Step lets the applied entry take effect before the
  // test goes on.
  static void Start(const std::string& type, const std::string& id, const Json& config, uint64_t end = kNow + 7 * kDay,
                    const std::string& subType = {}) {
    ApplyEntry(type, id, kNow - kHour, end, end + kDay, config.dump(), subType);
    Step();
  }
  static CorvaneKit::Storage::StorageCook* Cook() {
    return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  }
  static int Gems() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }
  static std::shared_ptr<Corvane::Config::ShopConfig> Shop(int id) {
    return Corvane::GameConfigManager::Instance()->GetShopConfig(id);
  }
  // A completed payment of the shop row, as the purchase manager reports it.
  static void Deliver(int shopId, const std::string& tid) {
    auto row = Shop(shopId);
    // A missing row fails the test but returns from this helper alone; the caller's next lines
    // still run.
    ASSERT_TRUE(row) << shopId;
    Corvane::StoreUIModel::Instance()->GetIPAReward(*row, tid);
  }
  static ::CommonGetRewardController* RewardWindow() {
    return Corvane::UIManager::Instance()->GetUIWindow<::CommonGetRewardController>();
  }
  static void CloseRewardWindow() {
    // With no reward window open this just steps a frame, so it can follow a delivery that shows
    // none.
    if (auto* w = RewardWindow()) w->OnCloseClick();  // the claim tap
    Step();
  }
  static void FinishLevel(bool won) {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<LevelResultEvent>(won));
    Step();
  }
  // Frames of `seconds` each, `count` times.
  static void Frames(int count, double seconds = 0.1) { Step(count, seconds); }
};

}  // namespace offereventtest
