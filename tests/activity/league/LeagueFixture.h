/*
 * Puts a save, a set of small tables and a movable server clock in place for the league tests.
 * SetUp() feeds the JSON of Tables() to the config manager and sets a level inside the band, but
 * leaves the join to the test, which calls CanJoinGame() when its clock and level are as wanted.
 * Play is simulated by events put on the bus and delivered by a step of the world; the effects are
 * then read from the save record or the queued analytics. The helpers reach all of this through
 * shared instances, so they are static, and the map test uses kNow and Tables() without the class.
 */
#pragma once
// A save with the league's tables: a ladder of three phases (opponents 50/30/10,
// then 100/80, then 200/150), tasks over three days and stage boxes at 3, 6
// and 10 points, on a server clock the test moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activity/league/LeadBoardGameController.h"
#include "activity/league/LeaderBoardTask.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/LeaderBoardConfig.h"
#include "net/APIManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageLeaderboardRecords.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/QueuedAnalytics.h"

namespace leaguetest {

using Json = nlohmann::json;
using Corvane::LeadBoardGameController;
using Corvane::LeaderBoardConfigManager;
using Corvane::LeaderBoardTask;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageLeaderBoard;

// Times are in milliseconds, while LiveTime in the tables is in seconds.
inline constexpr uint64_t kNow = 1'798'000'000'000ULL;
inline constexpr uint64_t kHour = 3'600'000ULL;
inline constexpr uint64_t kDay = 24 * kHour;

// The reward and its amount are wrapped into lists of one element, as the table columns hold
// parallel lists. Without further arguments a task pays item 302 once.
inline Json Task(int id, int set, int type, int count, const std::string& eventKey, int reward = 302, int amount = 1,
                 int param = 0) {
  return Json{{"Id", id},
              {"Set", set},
              {"Type", type},
              {"Count", count},
              {"Desc", "&key.x"},
              {"Reward", {reward}},
              {"RewardCount", {amount}},
              {"EventKey", eventKey},
              {"param", param}};
}

// The second activityconfig record has a band that no test level reaches, so taking it by mistake
// would show at once. Returned by value, the tables can be changed by a test and loaded again.
inline Json Tables() {
  // The library reads a brace list as an object when each element is a pair starting with a
  // string, and as an array otherwise. So {302, 1} stays a list of two numbers.
  return Json{
      {"activityconfig",
       {{{"Id", 1}, {"LiveTime", 5 * 86400}, {"UnlockLevel", 1011}, {"LimitLevel", 1100}},
        {{"Id", 2}, {"LiveTime", 60}, {"UnlockLevel", 9999}, {"LimitLevel", 9999}}}},
      {"listconfig",
       {{{"Id", 1},
         {"Schedule", 0},
         {"RewardIdList", {302, 1}},
         {"RewardCountList", {2, 50}},
         {"ListName", "a"},
         {"Text", "&key.UI_league_promotion_1"}},
        {{"Id", 2},
         {"Schedule", 60},
         {"RewardIdList", {302}},
         {"RewardCountList", {3}},
         {"ListName", "b"},
         {"Text", "&key.UI_league_promotion_2"}},
        {{"Id", 3},
         {"Schedule", 120},
         {"RewardIdList", {302}},
         {"RewardCountList", {5}},
         {"ListName", "c"},
         {"Text", "&key.UI_league_promotion_3"}}}},
      {"data",
       {{{"Id", 1}, {"GuestNumber", 50}},
        {{"Id", 1}, {"GuestNumber", 30}},
        {{"Id", 1}, {"GuestNumber", 10}},
        {{"Id", 2}, {"GuestNumber", 100}},
        {{"Id", 2}, {"GuestNumber", 80}},
        {{"Id", 3}, {"GuestNumber", 200}},
        {{"Id", 3}, {"GuestNumber", 150}}}},
      {"task",
       {Task(11, 1, 2, 500, "COIN_CHANGED", 8001, 20), Task(12, 1, 6, 2, "LEVEL_RESULT"),
        Task(13, 1, 8, 2, "PASS_CHECKPOINT"), Task(21, 2, 9, 10, "SERVE_CUSTOMER"),
        Task(31, 3, 4, 3, "LEADERBOARD_PASS_LEAGUE", 302, 1, 1)}},
      {"reward",
       {{{"Id", 1}, {"Schedule", 3}, {"Reward", {302}}, {"RewardCount", {1}}},
        {{"Id", 2}, {"Schedule", 6}, {"Reward", {302}}, {"RewardCount", {2}}},
        {{"Id", 3}, {"Schedule", 10}, {"Reward", {302}}, {"RewardCount", {3}}}}},
  };
}

class LeagueTest : public testsupport::WorldTest {
 protected:
  // The base world has to exist before the clock, the tables and the save are reached.
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(0);
    SetServerTime(kNow);
    LeaderBoardConfigManager::Instance()->InitFromJson(Tables());
    Cook()->MaxLevel = 1031;
    LeadBoardGameController::GetWindows() = {};
  }
  void TearDown() override {
    // Test callbacks may hold references to locals of the test body, so they are dropped before
    // the next test could call them.
    LeadBoardGameController::GetWindows() = {};
    WorldTest::TearDown();
  }

  static void SetServerTime(uint64_t ms) { CorvaneKit::Network::API::APIManager::Instance()->SaveServerTime(ms); }
  static StorageCook* Cook() { return CorvaneKit::Storage::StorageManager::LoadedStorage<StorageCook>(); }
  static StorageLeaderBoard& Record() { return Cook()->LeaderboardData.Get(); }
  static LeadBoardGameController& League() { return LeadBoardGameController::Instance(); }
  // Raises a bus event and delivers it.
  template <class E, class... A>
  static void Raise(A&&... args) {
    // Dispatching queues the event; listeners hear it during the step that follows.
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<E>(std::forward<A>(args)...));
    Step();
  }
  // A level's result as the level flow raises it.
  static void PlayLevel(bool won, int served, int levelId = 1031, int stars = 3) {
    // A lost level raises no pass event, and the customer event carries the result, so the
    // listener can leave lost customers out of the score. The three are delivered by one step.
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<LevelResultEvent>(won));
    if (won) EventDispatcher::Instance()->DispatchEvent(std::make_shared<PassCheckPointEvent>(levelId, stars));
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<ServeCustomerEvent>(served, won));
    Step();
  }
  static int OpsEvents(int action) {
    int n = 0;
    // Counts over the whole queue, so a test that wants the effect of one action compares with the
    // count before it.
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 35 && m.ops_event().event_action() == action) ++n;
    return n;
  }
  static LeaderBoardTask* TaskOf(int id) {
    const auto& tasks = League().GetCurrentTask();
    auto it = tasks.find(id);
    // Null when the task is not offered. The task remains owned by the controller's map.
    return it == tasks.end() ? nullptr : it->second.get();
  }
  static std::vector<int> OfferedIds() {
    std::vector<int> ids = Record().TaskProccess.Keys();
    // Sorted, so a comparison does not depend on the order in which the save keeps its keys.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

}  // namespace leaguetest
