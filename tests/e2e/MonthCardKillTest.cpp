// Each card bought in a child process that is killed with SIGKILL between the
// payment and the delivery (just after the platform took the payment, or
// inside the store's grant before the save reached the disk). The next start
// on the same data folder and server delivers the card exactly once.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "KillRestartFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "activity/monthcard/MonthCardActivityModel.h"
#include "activity/monthcard/MonthCardInstall.h"
#include "activity/monthcard/WeeklyDiamondsActivityModel.h"
#include "config/CommonUtilsTime.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "game_server/GameServer.h"
#include "net/APIManager.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"

namespace month_card_kill_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;
using Json = nlohmann::json;
namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "monthcard-kill-secret";
// Milliseconds, the unit of `noon` and of the event times in `Put`.
constexpr int64_t kDay = 86'400'000;
// The row ties three places together: the event's config names it, the child buys it, and the test
// case picks its way of telling a delivery by it. A changed number has to stay the same in all
// three, which is why the configs use the constants.
constexpr int kMonthRow = 1401;
constexpr int kWeeklyRow = 2101;
constexpr const char* kMonthProduct = "com.corvane.cafe.monthcard";
constexpr const char* kWeeklyProduct = "com.corvane.cafe.weeklydiamonds";

using e2e::KillAt;

// Builds thirty daily rewards that grow by 10 a day, so day 1 gives 10 and day 30 gives 300. A
// wrong day would therefore show as a different amount.
std::string MonthConfig() {
  Json rewards = Json::array();
  for (int d = 1; d <= 30; ++d) rewards.push_back({{"Day", d}, {"RewardType", 1}, {"RewardAmount", 10 * d}});
  return Json{{"activityconfig",
               {{{"Id", 1}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"Price", 4.99},
                 {"ShopItemId", kMonthRow}, {"FinalRewardType", 1}, {"FinalRewardAmount", 500}, {"OfferBonus", 300}}}},
              {"reward", rewards},
              {"resign", {{{"Id", 1}, {"Cost", 25}}}}}
      .dump();
}

// Unlike the month card's rewards, the seven daily rows are equal: item 1, 100 pieces each.
std::string WeeklyConfig() {
  Json rows = Json::array();
  for (int d = 1; d <= 7; ++d) rows.push_back({{"Id", d}, {"rewardItemList", {1}}, {"rewardItemCountList", {100}}});
  return Json{{"normalconfig",
               {{{"Id", 1}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"ShopId", kWeeklyRow},
                 {"Discount", "+500%"}, {"ConfigKeyName", "WeeklyRewards"}}}},
              {"weeklyrewards", rows}}
      .dump();
}

class MonthCardKillTest : public e2e::KillRestartFixture {
 protected:
  MonthCardKillTest() : KillRestartFixture("monthcard_kill", kSecret) {}
  void SetUp() override {
    // An ASSERT that fails in the base returns from the base's function alone, so the failure is
    // checked here; going on could reach `Put` with a null server.
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    // Noon of the local day, so that the simulated clock stays clear of midnight.
    noon = CommonUtils::ConvertUTCTimeToLocalZeroUTCTime(static_cast<int64_t>(
               std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count())) +
           kDay / 2;
    // `noon` has to be set by now, since `Put` derives the event's times from it.
    Put("month-kill", "29", MonthConfig());
    Put("weekly-kill", "45", WeeklyConfig());
  }
  void TearDown() override {
    UninstallMonthCards();
    LoopbackLobbyFixture::TearDown();
  }

  // Stores an event that is already one day old at `noon`, ends 10 days after it and pays rewards
  // until 40 days after it. The thirty reward days of a card bought at `noon` thus fit into the
  // reward period.
  void Put(const std::string& id, const std::string& type, const std::string& config) {
    P::ResActivity e;
    e.set_activity_id(id);
    e.set_activity_type(type);
    e.set_start_time(static_cast<uint64_t>(noon - kDay));
    e.set_end_time(static_cast<uint64_t>(noon + 10 * kDay));
    e.set_reward_end_time(static_cast<uint64_t>(noon + 40 * kDay));
    e.set_config(config);
    server->Data().PutActivity({id, e.SerializeAsString(), true});
  }

  // A start of the game as the lobby has it: the cards installed, a login,
  // the purchase service and the server's events.
  void StartGame() {
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    InstallMonthCards();
    Login();
    // `Login` asserts in its own function, so its failure has to be passed on by hand. Callers of
    // `StartGame` check it the same way.
    if (HasFatalFailure()) return;
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    ASSERT_TRUE(StepUntil([] { return CorvaneKit::IAPManager::Instance().IsInitialized(); }))
        << "the purchase service never started";
    // The lambda reads `noon` through `this` at each call, so a later change of `noon` moves the
    // clock without setting it again. It is set before the events are requested, so that they are
    // judged by the simulated time.
    ActivityEntity::SetServerClock([this] { return static_cast<uint64_t>(noon); });
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    // The reply arrives over later frames, and both cards have to be ready, whichever one the case
    // buys.
    ASSERT_TRUE(StepUntil([] {
      return MonthCardActivityModel::Instance()->initedFromServer() &&
             WeeklyDiamondsActivityModel::Instance()->initedFromServer();
    })) << "the server's events never reached the cards";
    Step(3);
  }

  // The child is this test program run again, told by its environment which
  // card to buy, where to die, and the data folder, device and server to use.
  void BuyInChildAndDieAt(int row, KillAt at) {
    // `NOON` hands over the parent's clock. The child's own `SetUp` computes a fresh value, which
    // would be a day off if the real midnight passed between the two.
    RunChildUntilKilled("MonthCardKillChild.BuysAndDiesWhereItIsTold", at,
                        {{"ROW", std::to_string(row)}, {"NOON", std::to_string(noon)}});
  }

  static MonthCardActivityModel& Month() { return *MonthCardActivityModel::Instance(); }
  static WeeklyDiamondsActivityModel& Weekly() { return *WeeklyDiamondsActivityModel::Instance(); }

  // The simulated present in milliseconds: set in `SetUp`, replaced by the parent's value in the
  // child, and moved on by the test before its second delivery.
  int64_t noon = 0;
};

using MonthCardKillChild = e2e::KillChild<MonthCardKillTest>;

// In an ordinary run this skips itself. In the child, `noon` is replaced before `StartGame`, whose
// clock reads it, and `LeaveOwnServer` comes before the login, so that the purchase is made
// against the parent's server.
TEST_F(MonthCardKillChild, BuysAndDiesWhereItIsTold) {
  if (!InKillChild()) GTEST_SKIP() << "run by the kill tests";
  const int row = static_cast<int>(ChildNumber("ROW"));
  noon = ChildNumber("NOON");
  LeaveOwnServer();
  StartGame();
  // `_exit` ends the process at once, without `TearDown` or destructors. The codes 6 (the start
  // failed) and 3 (the kill did not come) tell the two failures apart.
  if (HasFatalFailure()) _exit(6);
  // Armed after the start and right before the purchase, so that the login and the loading run
  // without a kill point set.
  e2e::ArmKill(KillPoint());
  StoreUIModel::Instance()->Purchase(row, nullptr);
  // The condition is never true, so this just steps frames for up to 30 s, giving the purchase
  // time to run into the kill.
  StepUntil([] { return false; });
  _exit(3);  // never reached the kill point
}

// `row` and `product` must belong to the same card: the child buys by row, while the parent looks
// up payments by product.
struct KillCase {
  const char* name;
  int row;
  const char* product;
  KillAt at;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class MonthCardKillEachCase : public MonthCardKillTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(MonthCardKillEachCase, TheRestartDeliversTheCardOnce) {
  const KillCase& c = GetParam();
  // The month card counts as delivered once its stored purchase time is above 0, the weekly one by
  // its bought flag.
  auto delivered = [&] {
    return c.row == kMonthRow ? Month().GetStorage()->PurchasedTime() > 0 : Weekly().BoughtState();
  };
  BuyInChildAndDieAt(c.row, c.at);
  if (HasFatalFailure()) return;
  StartGame();
  if (HasFatalFailure()) return;
  // Together with the next check this shows that the kill fell between payment and delivery. Both
  // have to come before `DeliverAsTheLobby`, which changes the second.
  ASSERT_EQ(LocalPurchaseStore::Instance()->PaidCount(c.product), 1) << c.name << ": the child paid";
  EXPECT_FALSE(delivered()) << c.name << ": not delivered before the kill";
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil(delivered)) << c.name << ": the paid card never arrived";
  // The server's record is awaited separately, since the card can arrive locally some frames
  // before the server has noted it.
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(c.product) == 1; })) << c.name;
  const int64_t bought =
      c.row == kMonthRow ? Month().GetStorage()->PurchasedTime() : Weekly().BoughtTime();

  // Another chance to deliver, a moment later, grants nothing more.
  noon += 1000;
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  // `noon` is 1000 ms later by now, so a second grant stamped from that clock would change the
  // time recorded above.
  EXPECT_EQ(c.row == kMonthRow ? Month().GetStorage()->PurchasedTime() : Weekly().BoughtTime(), bought) << c.name;
  EXPECT_EQ(FulfilledOnServer(c.product), 1) << c.name;
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(c.product), 0) << c.name;
  EXPECT_FALSE(CorvaneKit::IAPManager::Instance().GetUnfulfilledPayment(c.product)) << c.name;
}

// Two cards by two kill points give four cases. The names become part of the test names, so they
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EachCard, MonthCardKillEachCase,
                         ::testing::Values(KillCase{"MonthAfterPayment", kMonthRow, kMonthProduct, KillAt::AfterPayment},
                                           KillCase{"MonthInsideGrant", kMonthRow, kMonthProduct, KillAt::InsideGrant},
                                           KillCase{"WeeklyAfterPayment", kWeeklyRow, kWeeklyProduct,
                                                    KillAt::AfterPayment},
                                           KillCase{"WeeklyInsideGrant", kWeeklyRow, kWeeklyProduct,
                                                    KillAt::InsideGrant}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace month_card_kill_test
