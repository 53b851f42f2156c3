#pragma once
// A purchase cut off by a kill, for the end-to-end tests. The parent test runs
// one test of this program again in a child process, which plays the same
// installation (the parent's data folder, device and loopback server) and is
// killed where it is told: right after the local store took the payment, or
// inside the delivery. The parent then starts the game again over the same
// data and checks that the paid item arrives exactly once.
//
//   class MyKillTest : public e2e::KillRestartFixture { ... StartGame() ... };
//   using MyKillChild = e2e::KillChild<MyKillTest>;
//   TEST_F(MyKillChild, BuysAndDiesWhereItIsTold) {
//     if (!InKillChild()) GTEST_SKIP() << "run by the kill tests";
//     LeaveOwnServer(); StartGame(); e2e::ArmKill(KillPoint()); <buy>; ...
//   }
//   TEST_P(...) { RunChildUntilKilled("MyKillChild.BuysAndDiesWhereItIsTold", at, {...}); ... }
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/BuildPaths.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "game_server/GameServer.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"

namespace e2e {

enum class KillAt { AfterPayment = 1, InsideGrant = 2 };

// Names the cases of a test parametrised by the kill point.
inline std::string KillPointName(const ::testing::TestParamInfo<KillAt>& info) {
  return info.param == KillAt::AfterPayment ? "AfterPayment" : "InsideGrant";
}

[[noreturn]] inline void DieNow() {
  raise(SIGKILL);
  _exit(4);
}

// In the child: dies as soon as the purchase reaches the kill point.
inline void ArmKill(KillAt at) {
  if (at == KillAt::AfterPayment)
    CorvaneKit::Purchase::LocalPurchaseStore::Instance()->SetPaidHook([](const auto&) { DieNow(); });
  if (at == KillAt::InsideGrant)
    Corvane::StoreUIModel::Instance()->AddOnGetIPARewardCallback(
        "kill", [](const auto&, const auto&) { DieNow(); }, Corvane::StoreUIModel::kEveryProductType);
}

class KillRestartFixture : public LoopbackLobbyFixture {
 protected:
  using LoopbackLobbyFixture::LoopbackLobbyFixture;

  // True in a child process that a kill test started.
  static bool InKillChild() { return std::getenv("KILL_CHILD_DATA") != nullptr; }
  static KillAt KillPoint() { return static_cast<KillAt>(std::atoi(std::getenv("KILL_CHILD_AT"))); }
  // A value the parent handed the child (`values` of RunChildUntilKilled).
  static std::string ChildValue(const std::string& name) {
    const char* value = std::getenv(("KILL_CHILD_VALUE_" + name).c_str());
    return value ? value : "";
  }
  static std::int64_t ChildNumber(const std::string& name) { return std::atoll(ChildValue(name).c_str()); }

  // Runs `childTest` ("Suite.Name") of this program in a child process on
  // this installation and waits for it; the child must end killed. The
  // preferences are closed meanwhile, so both processes never write them at once.
  void RunChildUntilKilled(const std::string& childTest, KillAt at,
                           const std::vector<std::pair<std::string, std::string>>& values = {}) {
    engine::Preferences::Save();
    engine::Preferences::Close();
    const std::string data = engine::Application::PersistentDataPath().string();
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    const std::string filter = "--gtest_filter=" + childTest;
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("KILL_CHILD_AT", std::to_string(static_cast<int>(at)).c_str(), 1);
      setenv("KILL_CHILD_DATA", data.c_str(), 1);
      setenv("KILL_CHILD_DEVICE", device.c_str(), 1);
      setenv("KILL_CHILD_PORT", std::to_string(server->Port()).c_str(), 1);
      for (const auto& [name, value] : values) setenv(("KILL_CHILD_VALUE_" + name).c_str(), value.c_str(), 1);
      execl("/proc/self/exe", "e2e_tests", filter.c_str(), nullptr);
      _exit(5);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    engine::Preferences::Open(engine::Application::PersistentDataPath() / "preferences.sqlite");
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended with status " << status << " instead of being killed";
  }

  static std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

  // Puts the sample events' entry `activityId` on this fixture's server as
  // `type` (empty: the sample's own type), from a day before `now` to a week
  // after, its rewards a day longer.
  void PutSampleEvent(const std::string& activityId, const std::string& type, std::int64_t now,
                      const std::string& subType = {}) {
    constexpr std::int64_t kDay = 86'400'000;
    const auto file = nlohmann::json::parse(std::ifstream(build_paths::SampleEvents()), nullptr, false);
    nlohmann::json entry;
    if (file.is_object() && file.contains("activities"))
      for (const auto& a : file["activities"])
        if (a.value("activityId", "") == activityId) entry = a;
    ASSERT_TRUE(entry.is_object() && !entry.value("config", "").empty())
        << "the sample events hold the entry " << activityId;
    CorvaneKit::Network::API::Protocol::ResActivity e;
    e.set_activity_id(activityId);
    e.set_activity_type(type.empty() ? entry.value("activityType", "") : type);
    if (!subType.empty()) e.set_activity_sub_type(subType);
    e.set_start_time(static_cast<std::uint64_t>(now - kDay));
    e.set_end_time(static_cast<std::uint64_t>(now + 7 * kDay));
    e.set_reward_end_time(static_cast<std::uint64_t>(now + 8 * kDay));
    e.set_config(entry.value("config", ""));
    server->Data().PutActivity({activityId, e.SerializeAsString(), true});
  }

  // A start of the game as the lobby has it: the store, `install` (the
  // event's), a login, the purchase service, and the server's events on the
  // clock `now` until `ready` (the event's model took its entry).
  void StartLobbyWithEvent(const std::function<void()>& install, const std::int64_t& now,
                           const std::function<bool()>& ready) {
    Corvane::StoreUIModel::Instance()->Init();
    Corvane::StoreWindowSetup::Init();
    install();
    Login();
    if (HasFatalFailure()) return;
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    ASSERT_TRUE(StepUntil([] { return CorvaneKit::IAPManager::Instance().IsInitialized(); }))
        << "the purchase service never started";
    Corvane::ActivityEntity::SetServerClock([&now] { return static_cast<std::uint64_t>(now); });
    Corvane::ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(StepUntil(ready)) << "the server's event never reached the model";
    Step(3);
  }

  // Payments of `productId` the server has fulfilled.
  int FulfilledOnServer(const std::string& productId) {
    int n = 0;
    for (const auto& p : server->Data().AllPayments())
      if (p.status == Loopback::Store::PaymentStatus::Fulfilled && p.productId == productId) ++n;
    return n;
  }

  // What the lobby does on arrival: deliver every payment not yet delivered.
  void DeliverAsTheLobby() {
    Corvane::StoreUIModel::Instance()->DeliverUnfulfilledPayments();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    ASSERT_TRUE(StepUntil([] { return !CorvaneKit::IAPManager::Instance().IsPurchaseInProgress(); }));
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    Step(10);
  }
};

// The child's side of the kill test `Test`: outside a child it sets up
// nothing (its test skips); in one it plays the parent's installation against
// the parent's server.
template <class Test>
class KillChild : public Test {
 protected:
  void SetUp() override {
    if (KillRestartFixture::InKillChild()) LoopbackLobbyFixture::SetUp();
  }
  void BeforeBoot() override {
    LoopbackLobbyFixture::BeforeBoot();
    if (!KillRestartFixture::InKillChild()) return;
    const std::filesystem::path data = std::getenv("KILL_CHILD_DATA");
    engine::Preferences::Close();
    engine::Application::SetPersistentDataPath(data);
    engine::Preferences::Open(data / "preferences.sqlite");
    testsupport::PointClientAtServer(std::atoi(std::getenv("KILL_CHILD_PORT")), this->Secret());
    engine::SystemInfo::SetDeviceUniqueIdentifier(std::getenv("KILL_CHILD_DEVICE"));
  }
  // The kill leaves everything behind; the parent's TearDown cleans up.
  void TearDown() override {}

  // The child's own server and scratch folder go unused: they go before the kill.
  void LeaveOwnServer() {
    this->server.reset();
    std::error_code ec;
    std::filesystem::remove_all(this->dir, ec);
  }
};

}  // namespace e2e
