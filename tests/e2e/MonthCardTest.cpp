// The month card and the weekly diamonds card end to end in this process:
// the loopback game server announces both events, each card is bought
// through the store model, the purchase manager, the local platform store
// and the server, and then pays out day by day on a simulated clock. A card
// paid while the game could not take it is kept and delivered once later.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"
#include "LoopbackLobbyFixture.h"
#include "SnapshotCheck.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "activity/ActivityServices.h"
#include "activity/monthcard/MonthCardActivityModel.h"
#include "activity/monthcard/MonthCardInstall.h"
#include "activity/monthcard/MonthCardWindows.h"
#include "activity/monthcard/WeeklyDiamondsActivityModel.h"
#include "activity/monthcard/WeeklyDiamondsWindows.h"
#include "config/CommonUtilsTime.h"
#include "economy/currency/DiamondModel.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/ui/Selectable.h"
#include "game_server/GameServer.h"
#include "net/APIManager.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace month_card_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;
using Json = nlohmann::json;
namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "monthcard-e2e-secret";
// A day of 24 * 60 * 60 * 1000 milliseconds. The simulated clock, the event windows and the
// purchase times share this unit, so they add up without conversion.
constexpr int64_t kDay = 86'400'000;
// The platform store and the server's payments are looked up by these two product ids, so they
// have to stay the ids sold by shop rows 1401 and 2101 of the configurations below.
constexpr const char* kMonthProduct = "com.corvane.cafe.monthcard";
constexpr const char* kWeeklyProduct = "com.corvane.cafe.weeklydiamonds";

// Day d pays 10 * d, so day 1 pays 10, day 2 pays 20 and day 4 pays 40. Because the amounts
// differ, the diamond sums in the test show which day was paid, not just that some day was. The
// first late sign-in costs 25 and a second one 50.
std::string MonthConfig() {
  Json rewards = Json::array();
  for (int d = 1; d <= 30; ++d) rewards.push_back({{"Day", d}, {"RewardType", 1}, {"RewardAmount", 10 * d}});
  return Json{{"activityconfig",
               {{{"Id", 1}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"Price", 4.99},
                 {"ShopItemId", 1401}, {"FinalRewardType", 1}, {"FinalRewardAmount", 500}, {"OfferBonus", 300}}}},
              {"reward", rewards},
              {"resign", {{{"Id", 1}, {"Cost", 25}}, {{"Id", 2}, {"Cost", 50}}}}}
      .dump();
}

// Seven days of 100 give the 700 that the window is expected to show. The section key
// "weeklyrewards" is the ConfigKeyName value in lower case, so the two have to be changed
// together.
std::string WeeklyConfig() {
  Json rows = Json::array();
  for (int d = 1; d <= 7; ++d) rows.push_back({{"Id", d}, {"rewardItemList", {1}}, {"rewardItemCountList", {100}}});
  return Json{{"normalconfig",
               {{{"Id", 1}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"ShopId", 2101},
                 {"Discount", "+500%"}, {"ConfigKeyName", "WeeklyRewards"}}}},
              {"weeklyrewards", rows}}
      .dump();
}

class MonthCardTest : public e2e::LoopbackLobbyFixture {
 protected:
  MonthCardTest() : LoopbackLobbyFixture("monthcard", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    // A fatal assertion inside the base SetUp returns from that function only, so without this
    // check the setup would go on with no server or game behind it.
    if (HasFatalFailure()) return;
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    InstallMonthCards();
    Login();
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    // The purchase service comes up over several frames. Waiting here keeps a test from pressing a
    // price button before the service can take the purchase.
    ASSERT_TRUE(StepUntil([] { return CorvaneKit::IAPManager::Instance().IsInitialized(); }))
        << "the purchase service never started";
    // The server's time is read before the clock is replaced below and is cast to a signed value,
    // as the times derived from it are added and subtracted as int64_t.
    start = static_cast<int64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime());
    // Noon of the local day, so that the simulated days stay clear of midnight.
    noon = CommonUtils::ConvertUTCTimeToLocalZeroUTCTime(start) + kDay / 2;
    clock = noon;
    // The lambda reads the member at each call, so a test changes the day just by assigning clock;
    // nothing has to be registered again. The clock must already hold noon here, because the event
    // windows below are placed around that time.
    ActivityEntity::SetServerClock([this] { return static_cast<uint64_t>(clock); });
    // Both events are stored on the server before the client asks for them, so that the single
    // request below brings the two together.
    Put("month-e2e", "29", MonthConfig());
    Put("weekly-e2e", "45", WeeklyConfig());
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    // The answer arrives during later frames. Both models have to be filled before a test starts,
    // since each test relies on its card's event being there from its first line.
    ASSERT_TRUE(StepUntil([] {
      return MonthCardActivityModel::Instance()->initedFromServer() &&
             WeeklyDiamondsActivityModel::Instance()->initedFromServer();
    })) << "the server's events never reached the cards";
    Step(3);
  }
  // The cards are uninstalled while the game and the server of the base fixture still exist; the
  // base teardown comes last.
  void TearDown() override {
    UninstallMonthCards();
    LoopbackLobbyFixture::TearDown();
  }

  // The window is counted from noon, not from the real time, so the simulated days fall inside it.
  // Buying is possible from a day before noon until 10 days after it, and rewards run until day
  // 40. A card bought at the very end of the buying time therefore still has 40 - 10 = 30 days,
  // one for each reward row.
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
  // This counts rows in the server's own data, not what the client believes. A payment that is
  // stored but not yet fulfilled is left out, so 0 can also mean that a payment is still waiting.
  int FulfilledOnServer(const std::string& productId) {
    int n = 0;
    for (const auto& p : server->Data().AllPayments())
      if (p.status == Loopback::Store::PaymentStatus::Fulfilled && p.productId == productId) ++n;
    return n;
  }
  static MonthCardActivityModel& Month() { return *MonthCardActivityModel::Instance(); }
  static WeeklyDiamondsActivityModel& Weekly() { return *WeeklyDiamondsActivityModel::Instance(); }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }

  // All three are UTC milliseconds. noon stays fixed for the whole test as the base of the event
  // windows, while clock is the value that moves.
  int64_t start = 0, noon = 0, clock = 0;
};

TEST_F(MonthCardTest, TheMonthCardIsBoughtThroughTheStoreAndSignsInOnTheNextDayAndAfterAMissedDay) {
  // The buying time is judged by the simulated clock, which stands at noon, a day after the
  // event's start.
  ASSERT_TRUE(Month().IsInPurchaseDate());
  MonthCardBuyController* buy = MonthCardBuyController::Open();
  ASSERT_NE(buy, nullptr);
  Step(3);
  ExpectDrawn("month_buy", buy->gameObject(), {"Sign-in Challenge", "$4.99", "+300% value"}, 6);
  buy->view().PriceButtonButton->Press();
  // A purchase time of 0 means that no card is held, so the first value above 0 marks the moment
  // of the grant.
  ASSERT_TRUE(StepUntil([] { return Month().GetStorage()->PurchasedTime() > 0; })) << "the card never arrived";
  // The server's record follows the grant in its own time, so it is waited for and not checked at
  // once.
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(kMonthProduct) == 1; }));
  // A payment still open on the platform would be offered for delivery again, so the count has to
  // fall back to 0 once the card is granted.
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(kMonthProduct), 0) << "the purchase was confirmed";
  MonthCardSignInController* window = MonthCardSignInController::GetUIWindow();
  ASSERT_NE(window, nullptr) << "the purchase opens the sign-in window";
  Step(3);
  ASSERT_EQ(window->SelectedDay(), 1);
  // The baseline is taken after the purchase, so the sums below hold nothing but sign-in rewards
  // and the cost of the late sign-in.
  const int gems = Gems();
  window->view().__SignInTodayButtonButton->Press();
  EXPECT_EQ(Gems(), gems + 10);
  ExpectDrawn("month_signin", window->gameObject(), {"1/30"}, 6);
  window->view().CloseButtonButton->Press();
  Step(3);

  clock = noon + kDay;  // day 2
  // The window is closed and opened again after the clock has moved, so that it picks the new day
  // itself; the next assertion depends on that.
  window = MonthCardSignInController::Open();
  Step(3);
  ASSERT_EQ(window->SelectedDay(), 2);
  window->view().__SignInTodayButtonButton->Press();
  EXPECT_EQ(Gems(), gems + 10 + 20);
  window->view().CloseButtonButton->Press();

  clock = noon + 3 * kDay;  // day 4; day 3 missed
  window = MonthCardSignInController::Open();
  Step(3);
  // A day that was not claimed turns to OverTime as soon as a later day has begun. It can then be
  // had only through the paid late sign-in.
  EXPECT_EQ(Month().GetStateByDay(3), MonthCardActivityModel::SignInState::OverTime);
  window->view().__SignInTodayButtonButton->Press();
  EXPECT_EQ(Gems(), gems + 10 + 20 + 40);
  // The window stands on today, day 4, so the missed day has to be selected before its late
  // sign-in button can show.
  window->SelectDay(3);
  ASSERT_TRUE(window->view().ReSignButtonButton->gameObject()->ActiveSelf());
  window->view().ReSignButtonButton->Press();
  EXPECT_EQ(Month().GetStateByDay(3), MonthCardActivityModel::SignInState::Claimed);
  // The late sign-in takes its cost and still pays the missed day in full: -25 + 30 is a gain of
  // 5, which brings the total to 75 above the baseline.
  EXPECT_EQ(Gems(), gems + 10 + 20 + 40 - 25 + 30);
  // The daily claims and the late sign-in are paid in diamonds or for free, so the server still
  // knows one real payment.
  EXPECT_EQ(FulfilledOnServer(kMonthProduct), 1);
}

TEST_F(MonthCardTest, TheWeeklyCardIsBoughtThroughTheStoreAndClaimsTodayAndTomorrow) {
  WeeklyDiamondsUIController* window = WeeklyDiamondsUIController::Open();
  ASSERT_NE(window, nullptr);
  Step(3);
  ExpectDrawn("weekly", window->gameObject(), {"Weekly Diamonds", "$1.99", "+500%", "700", "Day 7"}, 6);
  window->view().PurchaseButtonButton->Press();
  ASSERT_TRUE(StepUntil([] { return Weekly().BoughtState(); })) << "the card never arrived";
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(kWeeklyProduct) == 1; }));
  Step(3);
  // The purchase and several frames have passed since Open, so the window is looked up again and
  // checked before the old pointer is used any further.
  window = WeeklyDiamondsUIController::Get();
  ASSERT_NE(window, nullptr);
  // The refresh brings the buttons in line with the bought state before their visibility is read.
  window->Refresh();
  const int gems = Gems();
  ASSERT_TRUE(window->view().GetButtonButton->gameObject()->ActiveSelf());
  window->view().GetButtonButton->Press();
  EXPECT_EQ(Gems(), gems + 100);
  EXPECT_TRUE(window->view().__DescribeTextTextMesh->gameObject()->ActiveSelf());

  // The window's tick in the last moments of day 1 brings the claim button back.
  const int64_t bought = Weekly().BoughtTime();
  // The days are counted from BoughtTime, so half a second before a full day has passed it is
  // still day 1.
  clock = bought + kDay - 500;
  // These frames let the window's own tick run and notice the time left. Nothing else refreshes
  // the window here.
  Step(70);
  ASSERT_TRUE(window->view().GetButtonButton->gameObject()->ActiveSelf()) << "day 2 is about to come";
  window->view().GetButtonButton->Press();
  // A visible button is not yet a claim: the press is checked against the day again, and day 1 has
  // already been paid.
  EXPECT_EQ(Gems(), gems + 100) << "day 1 is still today";
  clock = bought + kDay;
  window->view().GetButtonButton->Press();
  // At exactly one day after the purchase day 2 begins, and the same button pays its 100, which
  // makes 200 in all.
  EXPECT_EQ(Gems(), gems + 200);
}

TEST_F(MonthCardTest, ACardPaidWhileTheGameCouldNotTakeItIsDeliveredOnceLater) {
  // Paid while the card had no delivery in this run (as after a kill between
  // the payment and the grant): the payment stays open on the platform.
  UninstallMonthCards();
  // The purchase goes to the store model directly with the card's shop row, as the card and its
  // windows are uninstalled at this point.
  StoreUIModel::Instance()->Purchase(1401, nullptr);
  // PaidCount follows the money on the platform, which is taken even though nothing in the game
  // can grant the card.
  ASSERT_TRUE(StepUntil([] { return LocalPurchaseStore::Instance()->PaidCount(kMonthProduct) == 1; }));
  // Running requests are given time to finish and more frames follow. The zeros checked next then
  // mean that nothing was granted, and not that the grant was merely late.
  ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  Step(30);
  EXPECT_EQ(Month().GetStorage()->PurchasedTime(), 0);
  EXPECT_EQ(FulfilledOnServer(kMonthProduct), 0);

  // The next start installs the card; the lobby's start delivers what was paid.
  InstallMonthCards();
  // Installing the card does not by itself bring the kept payment; this call has the open payments
  // delivered again.
  StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  ASSERT_TRUE(StepUntil([] { return Month().GetStorage()->PurchasedTime() > 0; })) << "the kept card never arrived";
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(kMonthProduct) == 1; }));
  const int64_t bought = Month().GetStorage()->PurchasedTime();
  // The clock moves on by a second so that a second grant would store a different purchase time.
  // With the clock standing still, such a grant would write the same value and go unnoticed.
  clock += 1000;
  StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  // The second delivery gets the same chance to finish as a real one before the unchanged values
  // are checked.
  ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  Step(60);
  EXPECT_EQ(Month().GetStorage()->PurchasedTime(), bought) << "delivered once";
  EXPECT_EQ(FulfilledOnServer(kMonthProduct), 1);
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(kMonthProduct), 0);
}

}  // namespace

namespace {

// The game itself against the server executable with the sample events: the
// lobby's card buttons open the cards' windows; the buy window's price button
// buys the card through the local store, and the next run signs in.
class MonthCardRunTest : public e2e::GameServerProcessTest {
 protected:
  MonthCardRunTest() : GameServerProcessTest("month_card_run", {"--activities", build_paths::SampleEvents()}) {}
  // Collects the texts that the run printed for one opened window. It finds the line that reports
  // the opening, takes the lines directly after it that carry the text prefix and stops at the
  // first other line. Two texts A and B come back as "A|B|". If the window never opened the result
  // is empty, so a check that something is absent says little without one that something is
  // present.
  static std::string Texts(const std::string& output, const std::string& opened) {
    const auto at = output.find(opened);
    if (at == std::string::npos) return {};
    std::string texts;
    for (auto line = output.find('\n', at); line != std::string::npos; line = output.find('\n', line + 1)) {
      // The three spaces tell a text line from a report such as "tap-button: X opened Y", which
      // has one space after the colon.
      const std::string prefix = "tap-button:   ";
      if (output.compare(line + 1, prefix.size(), prefix) != 0) break;
      // The length runs from the end of the prefix to the next line break. If the output ends
      // without one, the count becomes very large and substr cuts it at the end of the output.
      texts += output.substr(line + 1 + prefix.size(), output.find('\n', line + 1) - line - 1 - prefix.size()) + "|";
    }
    return texts;
  }
};

TEST_F(MonthCardRunTest, TheCardButtonsOpenTheirWindowsAndABoughtCardSignsInOnTheNextRun) {
  const std::string buyPng = (dir / "month_buy.png").string();
  const Run buy = RunGame({"--data", DataDir(), "--tap-button", "MonthCardBuy", "--snapshot", buyPng});
  ASSERT_EQ(buy.status, 0) << buy.output;
  const std::string buyTexts = Texts(buy.output, "tap-button: MonthCardBuy opened MonthCard/MonthCardBuy");
  EXPECT_NE(buyTexts.find("Sign-in Challenge"), std::string::npos) << buy.output;
  EXPECT_NE(buyTexts.find("$4.99"), std::string::npos) << buyTexts;
  // The texts have to be words for the player; a raw text key left in the window would show up
  // with this prefix.
  EXPECT_EQ(buyTexts.find("&key."), std::string::npos) << buyTexts;
  const auto colours = e2e::SnapshotColours(buyPng);
  ASSERT_TRUE(colours.has_value());
  // A blank or nearly blank picture has few colours, so this shows that the window was really
  // drawn.
  EXPECT_GT(*colours, 8u);

  // The two taps belong to one run: the first opens the buy window and the second presses the
  // button inside it, so their order matters.
  const Run bought = RunGame({"--data", DataDir(), "--tap-button", "MonthCardBuy", "--tap-button", "PriceButton"});
  ASSERT_EQ(bought.status, 0) << bought.output;
  // This is a new process with the same data directory. The card it signs in with can only come
  // from what the run before left behind.
  const Run signIn = RunGame({"--data", DataDir(), "--tap-button", "MonthCardSignIn"});
  ASSERT_EQ(signIn.status, 0) << signIn.output;
  EXPECT_NE(signIn.output.find("tap-button: MonthCardSignIn opened MonthCard/MonthCardSignIn"), std::string::npos)
      << signIn.output;

  const Run weekly = RunGame({"--data", DataDir(), "--tap-button", "WeeklyDiamonds"});
  ASSERT_EQ(weekly.status, 0) << weekly.output;
  const std::string weeklyTexts = Texts(weekly.output, "tap-button: WeeklyDiamonds opened WeeklyDiamonds/WeeklyDiamondsUI");
  EXPECT_NE(weeklyTexts.find("Weekly Diamonds"), std::string::npos) << weekly.output;
  EXPECT_EQ(weeklyTexts.find("&key."), std::string::npos) << weeklyTexts;
}

}  // namespace

}  // namespace month_card_test
