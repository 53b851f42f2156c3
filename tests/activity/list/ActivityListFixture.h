#pragma once
// Fixture of the event list tests: a fresh world with a loaded save, a fixed
// server clock, server entries built in one call, and a receiver that records
// what it was handed (and can be told to throw).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/activity.proto.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace activitytest {

using namespace Corvane;
// The storage's event type, not the bus's forward-declared one of the same name.
using Corvane::EActivityType;
namespace P = CorvaneKit::Network::API::Protocol;

inline EActivityType Type(int value) { return static_cast<EActivityType>(value); }

struct EntryFields {
  std::string id{};
  std::string type{};
  uint64_t start = 1000, end = 2000, rewardEnd = 3000;
  bool manualEnd = false;
  std::vector<std::string> resources{};
  std::string subType{};
  std::string config{};
};

inline P::ResActivity Entry(const EntryFields& s) {
  P::ResActivity e;
  e.set_activity_id(s.id);
  e.set_activity_type(s.type);
  e.set_start_time(s.start);
  e.set_end_time(s.end);
  e.set_reward_end_time(s.rewardEnd);
  e.set_manual_end(s.manualEnd);
  for (const auto& r : s.resources) e.add_resource_path(r);
  e.set_activity_sub_type(s.subType);
  e.set_config(s.config);
  return e;
}

inline P::SGetResActivities Reply(const std::vector<EntryFields>& specs) {
  P::SGetResActivities reply;
  for (const auto& s : specs) *reply.add_activities() = Entry(s);
  return reply;
}

// Records the ids it was handed; throws for ids in `failFor`.
struct RecordingReceiver {
  std::vector<std::string> received;
  std::vector<std::string> failFor;

  ActivityReceiver Make(std::string name) {
    ActivityReceiver r;
    r.name = std::move(name);
    r.receive = [this](const ActivityReceiver::Entry& e) {
      for (const auto& id : failFor)
        if (id == e.activity_id()) throw std::runtime_error("receiver failed for " + id);
      received.push_back(e.activity_id());
    };
    return r;
  }
};

class ActivityListFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    ActivityEntity::SetServerClock([this] { return now; });
  }
  void TearDown() override {
    for (const auto& [type, name] : registered) ActivityModel::UnregisterReceiver(type, name);
    WorldTest::TearDown();
  }

  // Registers for the test only.
  void Register(EActivityType type, ActivityReceiver receiver) {
    registered.emplace_back(type, receiver.name);
    ActivityModel::RegisterReceiver(type, std::move(receiver));
  }
  template <class T>
  void RegisterModel(EActivityType type, std::string typeText = {},
                     std::function<bool(const ActivityReceiver::Entry&)> accepts = {}) {
    registered.emplace_back(type, engine::FullTypeName<T>());
    T::RegisterReceiver(type, std::move(typeText), std::move(accepts));
  }

  static ActivityModel& Model() { return *ActivityModel::Instance(); }
  static CorvaneKit::Storage::StorageCook& Cook() {
    return *CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  }
  static CorvaneKit::Storage::StorageCommon& Common() {
    return *CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  }

  uint64_t now = 1500;
  std::vector<std::pair<EActivityType, std::string>> registered;
};

}  // namespace activitytest
