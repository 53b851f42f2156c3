/*
 * Gives economy tests control over time and tuning, and lets them read back what the models sent.
 * SetUp installs a clock that reads now_, then the tuning and boost rows, then notes how many
 * analytics events are already waiting, and last adds the bus listeners. A test changes now_,
 * calls a model, and steps a frame where the work or the bus delivery happens there. TakeChanges
 * and TakeBus each hand out what is new since their last call, while energyEvents keeps growing
 * until the test clears it.
 */
#pragma once
// Fixture for the economy models: the saved game's fixture (a fresh world, the
// save records and the analytics sender), a settable economy clock, a boost
// table and global tuning, recorders of the bus events the models raise, and a
// reader of the item-change analytics events they sent (through the analytics
// queue's backup, oldest first).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/EconomyClock.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Threads.h"
#include "engine/World.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/SavedGameTest.h"

namespace economytest {

using namespace CorvaneKit::Network::API::Protocol;
using CorvaneKit::BIManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// One item-change event as the models sent it.
struct Change {
  // Takes just the four values that equality compares, so expected lists can be written as {E, -2,
  // 5, "free"}. The remaining fields keep their defaults until TakeChanges fills them.
  Change(int item, int64_t amount, uint64_t current, std::string source)
      : item(item), amount(amount), current(current), source(std::move(source)) {}
  int item;
  int64_t amount;
  uint64_t current;
  std::string source;
  int reason = 0;
  uint32_t boostId = 0;
  std::string data1;
  // Leaves out reason, boostId and data1, so a test that cares about those must check them on
  // their own.
  bool operator==(const Change& o) const {
    return item == o.item && amount == o.amount && current == o.current && source == o.source;
  }
};
inline std::ostream& operator<<(std::ostream& out, const Change& c) {
  return out << "{item " << c.item << ", " << c.amount << " -> " << c.current << ", \"" << c.source << "\"}";
}

class EconomyTest : public testsupport::SavedGameTest {
 protected:
  static constexpr int64_t kStart = 1'700'000'000'000;  // ms

  void SetUp() override {
    SavedGameTest::SetUp();
    now_ = kStart;
    // The lambda reads now_ at each call, so assigning to now_ moves the models' time without
    // setting the clock again.
    Corvane::Economy::SetClock([this] { return now_; });
    // Cap 5, one energy per 600 seconds, and 12 diamonds for a refill. The expected numbers in the
    // energy tests are worked out from these.
    SetGlobal(5, 600, 1, 12);
    SetBoosts({{1, 1013, 30, 3, true}, {2, 1021, 30, 3, false}, {3, 1022, 20, 3, false}});
    // Events already queued at this point are counted as seen, so the first TakeChanges does not
    // return them.
    skipped_ = Pending().size();
    for (const char* name : {"COIN_CHANGED", "DIAMOND_CHANGED", "DEBRIS_CHANGED", "ADD_KEY", "ENERGY_CHANGED",
                             "REFRESH_BOOST_STORE", "USE_ITEM", "UNLIMITED_BOOST_CHANGED"})
      EventDispatcher::Instance()->AddEventListener(name, [this](BaseEvent& e) { busNames.push_back(e.type); });
    // A second listener on the same name: busNames gets the type, and this one keeps a copy of the
    // event with its numbers.
    EventDispatcher::Instance()->AddEventListener("ENERGY_CHANGED", [this](BaseEvent& e) {
      energyEvents.push_back(static_cast<EnergyChangedEvent&>(e));
    });
  }

  // Replaces the whole GlobalConfig object, so fields not set here fall back to their defaults
  // instead of keeping values from an earlier call.
  static void SetGlobal(int maxEnergy, int refillSeconds, int refillAmount, int gemPrice) {
    auto global = std::make_shared<Corvane::Config::GlobalConfig>();
    global->MaxUserEnergy = maxEnergy;
    global->EnergyRefillTime = refillSeconds;
    global->EnergyRefillAmount = refillAmount;
    global->EnergyGemPrice = gemPrice;
    Corvane::GameConfigManager::Instance()->GlobalConfig = global;
  }

  struct BoostRow {
    int id, unlockLevel, costDiamond, buyCount;
    bool freeInTutorial;
  };
  // The dictionary and the list share the same row objects. Both are rebuilt on each call, so no
  // boost from an earlier table remains.
  static void SetBoosts(const std::vector<BoostRow>& rows) {
    auto* configs = Corvane::GameConfigManager::Instance();
    Corvane::Config::Rows<Corvane::Config::BoostConfig> table;
    configs->BoostConfigDic.clear();
    for (const BoostRow& r : rows) {
      auto row = std::make_shared<Corvane::Config::BoostConfig>();
      row->Id = r.id;
      row->UnlockLevel = r.unlockLevel;
      row->CostDiamond = r.costDiamond;
      row->BuyCount = r.buyCount;
      row->IsFreeinTutorial = r.freeInTutorial;
      table.push_back(row);
      configs->BoostConfigDic[r.id] = row;
    }
    configs->BoostConfigs = table;
  }

  // The item changes sent since the last call (or since SetUp).
  std::vector<Change> TakeChanges() {
    std::vector<BiEvent> pending = Pending();
    std::vector<Change> changes;
    // skipped_ is an index into the full pending list, which works because that list is read from
    // its oldest event each time.
    for (std::size_t i = skipped_; i < pending.size(); ++i) {
      if (pending[i].payload_type() != "BiEventRM9") continue;
      BiEventRM9 event;
      EXPECT_TRUE(event.ParseFromString(pending[i].payload()));
      if (!event.has_item_change()) continue;
      const auto& c = event.item_change();
      Change& change = changes.emplace_back(c.item(), c.amount(), c.current(), c.source());
      change.reason = c.reason();
      change.boostId = c.boost_id();
      change.data1 = c.data1();
    }
    // Moves past other payload types too, not just the item changes returned.
    skipped_ = pending.size();
    return changes;
  }
  // The purchase analytics payloads sent so far.
  static std::vector<BiEventRM9::MonetizationIAPEvent> PurchaseEvents() {
    // Reads from the first pending event and ignores skipped_, so a second call returns the
    // earlier purchases again.
    std::vector<BiEventRM9::MonetizationIAPEvent> events;
    for (const BiEvent& e : Pending()) {
      if (e.payload_type() != "BiEventRM9") continue;
      BiEventRM9 event;
      event.ParseFromString(e.payload());
      if (event.has_monetization_i_a_p_event()) events.push_back(event.monetization_i_a_p_event());
    }
    return events;
  }

  // Delivers the bus queue; returns the names raised since the last call.
  std::vector<std::string> TakeBus() {
    // This is a real frame, so models that work per frame also advance, and what they raise may
    // show up in this or the next call.
    Step();
    auto names = busNames;
    busNames.clear();
    return names;
  }

  static RMBI::ItemChangeReasonArgs Reason(BiEventRM9::ItemChangeReason reason = BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL) {
    return RMBI::ItemChangeReasonArgs(reason);
  }

  int64_t now_ = kStart;
  std::vector<std::string> busNames;
  std::vector<EnergyChangedEvent> energyEvents;

 private:
  static std::vector<BiEvent> Pending() {
    // Has the queue written to the preferences first, since the events are read from there and not
    // from the manager.
    BIManager::Instance().LocalBackupImmediately();
    std::vector<BiEvent> events;
    if (!engine::Preferences::HasKey(BIManager::LOCAL_BI_LOG_KEY)) return events;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(BIManager::LOCAL_BI_LOG_KEY));
    CSendEvents backup;
    // A backup that cannot be decoded or parsed gives an empty list, the same result as a missing
    // key.
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return events;
    for (const BiEvent& e : backup.bi_events()) events.push_back(e);
    return events;
  }
  std::size_t skipped_ = 0;
};

}  // namespace economytest
