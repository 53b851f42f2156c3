// The Halloween 2021 battle pass window in this process against the loopback
// game server, with the sample events' pass entry: the golden pass bought
// from the pass window's key window through the store, the purchase manager,
// the local platform store and the server, owned once however often the
// lobby delivers; then, past the track's end, a spin of the prize wheel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "KillRestartFixture.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021HubWindows.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "activity/halloween2021/Halloween2021Spin.h"
#include "economy/iap/IAPManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/SettleRequests.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"

namespace halloween2021_pass_hub_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;

// Used to count the purchase on both sides, in the local platform store and on the server, so it
// has to be the product that the key window's button buys.
constexpr const char* kPassProduct = "com.corvane.cafe.halloween2021pass";

// Both tests need the pass and the Halloween event together. The purchase test follows one payment
// through to its end; the wheel test gives experience directly and needs no purchase.
class Halloween2021PassHubTest : public e2e::KillRestartFixture {
 protected:
  Halloween2021PassHubTest() : KillRestartFixture("halloween2021_pass_hub", "halloween2021-pass-hub-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    // Read once and handed to both events and to the lobby's start, so that they agree on the
    // time.
    now = NowMs();
    PutSampleEvent("halloween-2021-sample", Halloween2021Model::kTypeName, now);
    PutSampleEvent("battlepass-halloween-2021", CommonBattlePassActivityModel::kTypeName, now,
                   CommonBattlePassActivityModel::kSubTypeHalloween2021);
    if (HasFatalFailure()) return;
    // The condition names both events, so a test does not begin with one of them still on its way.
    StartLobbyWithEvent(&InstallHalloween2021, now, [] {
      return Halloween2021Model::Instance()->IsActivityOpened() && Pass().IsActivityOpened();
    });
  }
  void TearDown() override {
    // Windows are closed while the event code they work with is still installed.
    UIManager::Instance()->ClearAllWindows();
    UninstallHalloween2021();
    LoopbackLobbyFixture::TearDown();
  }
  static CommonBattlePassActivityModel& Pass() { return *CommonBattlePassActivityModel::Instance(); }
  // Missing storage counts as not golden, which lets StepUntil poll this at any time.
  static bool Golden() {
    auto r = Pass().GetActivityStorage();
    return r && r->IsBuyGoldenRoll();
  }
  // A missing window, node or button gives null, so a test can assert on the result before
  // pressing it.
  static engine::Button* ButtonOf(UIWindow* w, const std::string& path) {
    engine::GameObject* node = w ? w->gameObject()->Find(path) : nullptr;
    return node ? node->GetComponent<engine::Button>() : nullptr;
  }
  // The pass window as the main window's pass button opens it.
  static Halloween2021BattlePassMainUIController* OpenPass() {
    // The guide is marked finished before the window opens, so that its steps do not get in the
    // way of the button presses.
    Pass().GetActivityStorage()->GuideStep = CommonBattlePassActivityModel::Step5;
    Halloween2021HubWindows::Instance().openBattlePass(false);
    Step(3);
    return UIManager::Instance()->GetUIWindow<Halloween2021BattlePassMainUIController>();
  }

  std::int64_t now = 0;
};

TEST_F(Halloween2021PassHubTest, TheGoldenPassBoughtFromTheKeyWindowIsOwnedOnce) {
  auto* pass = OpenPass();
  ASSERT_NE(pass, nullptr);
  // Without this check, a pass that was golden from the start would satisfy the wait below without
  // any purchase.
  ASSERT_FALSE(Golden());
  engine::Button* buy = ButtonOf(pass, "Root/PassBuyAreaGroup/ButtonGroup/BuyButton");
  ASSERT_NE(buy, nullptr);
  buy->Press();
  Step(3);
  auto* key = UIManager::Instance()->GetUIWindow<Halloween2021DiamondKeyController>();
  ASSERT_NE(key, nullptr) << "the buy button opens the key window";
  ButtonOf(key, "Root/BottomGroup/OkButton")->Press();
  // The grant in the save and the fulfilment on the server are separate steps, so each has its own
  // wait.
  ASSERT_TRUE(StepUntil([] { return Golden(); })) << "the bought pass never arrived";
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(kPassProduct) == 1; }));
  EXPECT_EQ(LocalPurchaseStore::Instance()->PaidCount(kPassProduct), 1);
  Step(3);
  // The window was opened before the purchase and is not reopened: it has to pick up the grant
  // itself and hide its buy button.
  EXPECT_TRUE(pass->IsHasGolden()) << "the open window heard of the delivery";
  EXPECT_FALSE(pass->gameObject()->Find("Root/PassBuyAreaGroup/ButtonGroup/BuyButton")->ActiveInHierarchy());

  // The lobby's next deliveries grant nothing more.
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Golden());
  EXPECT_EQ(FulfilledOnServer(kPassProduct), 1);
  // With no open purchase in the store and no unfulfilled payment in the manager, a later delivery
  // has nothing left to work on.
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(kPassProduct), 0);
  EXPECT_FALSE(CorvaneKit::IAPManager::Instance().GetUnfulfilledPayment(kPassProduct));
}

TEST_F(Halloween2021PassHubTest, PastTheTracksEndTheClosingCellOpensTheWheelAndASpinPaysOnePrize) {
  // Every level but the last is paid for; the last row's Coins is never spent.
  const auto& line = Pass().Config().GetRewardLine();
  int total = 0;
  // Rows costing 5, 20 and 30 would give 25. Writing i + 1 < size() instead of subtracting from
  // the unsigned size keeps an empty track from wrapping around.
  for (size_t i = 0; i + 1 < line.size(); ++i) total += line[i]->Coins();
  const int cost = Pass().Config().GetActivityConfig()->ParmInt();
  // The track takes total, which leaves one and a half spins' cost. At a cost of 100 that is 150:
  // enough for one spin, with 50 left afterwards, too little for a second.
  Pass().AddExp(total + cost + cost / 2);
  auto r = Pass().GetActivityStorage();
  ASSERT_TRUE(Pass().IsCanPlaySpin()) << "level " << r->Level() << ", exp " << r->Exp();
  auto* pass = OpenPass();
  ASSERT_NE(pass, nullptr);
  // The level-up show runs first; then the closing cell's button opens the wheel.
  ASSERT_TRUE(StepUntil([&] { return pass->PendingLevels().empty(); }));
  engine::Transform* content = pass->Content();
  engine::Button* open = nullptr;
  // Goes through the track's cells and stops at the first one that has a confirm button.
  for (int i = 0; i < content->ChildCount() && !open; ++i)
    if (engine::GameObject* b = content->GetChild(i)->gameObject()->Find("ConfirmGroup/ConfirmButton"))
      open = b->GetComponent<engine::Button>();
  ASSERT_NE(open, nullptr);
  open->Press();
  Step(3);
  auto* spin = UIManager::Instance()->GetUIWindow<Halloween2021SpinController>();
  ASSERT_NE(spin, nullptr);
  // Read before the press, because the cost is taken within the press itself: the check after it
  // steps no frame.
  const int exp = r->Exp();
  ButtonOf(spin, "Root/ButtonGroup/SpinButton")->Press();
  EXPECT_EQ(r->Exp(), exp - cost) << "one spin's cost, taken once";
  EXPECT_EQ(r->SpinPlayNumber(), 1);
  ASSERT_TRUE(StepUntil([] { return UIManager::Instance()->GetUIWindow<CommonGetRewardController>() != nullptr; }))
      << "the turn's end shows the prize";
  auto* reward = UIManager::Instance()->GetUIWindow<CommonGetRewardController>();
  ASSERT_EQ(reward->Rewards.size(), 1u);
  const int prize = spin->CellPrize(1);
  const auto& prizes = Pass().Config().GetSpinDic();
  // Checked first because at() throws on an id that the prize table does not hold.
  ASSERT_TRUE(prizes.contains(prize));
  EXPECT_EQ(reward->Rewards.begin()->first, prizes.at(prize)->Type()) << "cell 1 shows the prize won";
  reward->OnCloseClick();
  // The wheel's turn finishes after the prize window is closed, so the closing click comes before
  // this wait.
  ASSERT_TRUE(StepUntil([&] { return !spin->IsRunning(); }));
  EXPECT_FALSE(Pass().IsCanPlaySpin());
  // Compared again after the turn, so that a second charge at its end would show.
  EXPECT_EQ(r->Exp(), exp - cost);
}

}  // namespace
}  // namespace halloween2021_pass_hub_test
