// Tokens bought in the token store for real money, through the store model,
// the purchase manager, the local platform store and the loopback game server,
// then spent by their event.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "TokenStoreFixture.h"
#include "activity/tokenstore/ActivityTokenStoreCellController.h"
#include "config/LocalizedText.h"
#include "economy/store/model/StoreFixture.h"
#include "engine/Transform.h"
#include "ui/CommonGetRewardController.h"
#include "ui/views/ActivityTokenStoreCellView.h"
#include "ui/views/ActivityTokenStoreView.h"

namespace tokenstoretest {
namespace {

using Corvane::ActivityTokenStoreCellController;
using Corvane::ActivityTokenStoreController;

class TokenPurchaseTest : public storetest::StoreFixture {
 protected:
  // The purchase service starts once the token rows are in the shop table.
  bool StartService() const override { return false; }

  void SetUp() override {
    StoreFixture::SetUp();
    if (HasFatalFailure()) return;
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    for (int id : {901, 902, 903}) AddShopRow(id, "test.tokens.pack" + std::to_string(id));
    StartPurchases();
    RegisterTokenEvent();
    const uint64_t now = CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
    activitytest::ApplyEntry(kType, "anchor-buy", now - kDay, now + 30 * kDay, now + 31 * kDay,
                                             EventConfig(0).dump());
    Settle();
  }

  static ActivityTokenStoreCellController* CellOf(ActivityTokenStoreController* window, int i) {
    return window->View().Content->GetChild(i)->gameObject()->GetComponent<ActivityTokenStoreCellController>();
  }
  static std::string Count(ActivityTokenStoreController* window) {
    return window->View().QuantityText->UiText()->text();
  }
};

TEST_F(TokenPurchaseTest, TokensBoughtInTheStoreReachTheEventOnceAndItsSpendingShows) {
  ActivityTokenStoreController* window = ActivityTokenStoreController::Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Count(window), "0");

  // The first cell sells bundle 3: 200 tokens.
  Platform().QueueAnswer(storetest::Answer::Succeed);
  CellOf(window, 0)->View().BuyButton->onClick.Invoke();
  ASSERT_TRUE(StepUntil([] { return !Corvane::WaitingManager::Instance()->IsOpening(); }));
  ASSERT_TRUE(StepUntil([] { return TokenEvent::Instance()->tokens > 0; }));
  Settle();
  EXPECT_EQ(TokenEvent::Instance()->tokens, 200);
  EXPECT_EQ(Count(window), "200");
  auto* rewards = Windows().GetUIWindow<CommonGetRewardController>();
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->Rewards, (std::map<int, int>{{kTokenReward, 200}}));
  {
    std::lock_guard guard(book->lock);
    EXPECT_EQ(book->fulfilled.size(), 1u) << "the payment is confirmed with the server";
  }

  // Undelivered payments delivered again: nothing more.
  Store().DeliverUnfulfilledPayments();
  Settle(10);
  EXPECT_EQ(TokenEvent::Instance()->tokens, 200);

  // A cancelled purchase grants nothing.
  Platform().QueueAnswer(storetest::Answer::Cancel);
  CellOf(window, 2)->View().BuyButton->onClick.Invoke();
  ASSERT_TRUE(StepUntil([] { return !Corvane::WaitingManager::Instance()->IsOpening(); }));
  Settle();
  EXPECT_EQ(TokenEvent::Instance()->tokens, 200);

  // The event spends them; the window follows.
  ASSERT_TRUE(TokenEvent::Instance()->Spend(150));
  Settle();
  EXPECT_EQ(Count(window), "50");
}

}  // namespace
}  // namespace tokenstoretest
