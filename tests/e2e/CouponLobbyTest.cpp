// Coupons from links end to end in this process, against the loopback game
// server: a link delivered on the SDK bus claims the coupon, the lobby's
// check draws the reward window, its button grants the rewards once (of two
// rewards of one kind the later amount counts); the same coupon claimed again gives nothing
// and shows the server's refusal.
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "account/coupon/CouponController.h"
#include "account/coupon/DeepLinkModel.h"
#include "boot/SDKEventsHandler.h"
#include "protocol/coupon.proto.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game_server/GameServer.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "sdk/Utils.h"
#include "support/game/SettleRequests.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace coupon_lobby_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "coupon-e2e-secret";
constexpr const char* kGem = "REWARD_gem_name";

class CouponLobbyTest : public e2e::LoopbackLobbyFixture {
 protected:
  CouponLobbyTest() : LoopbackLobbyFixture("coupon", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
    DeepLinkModel::Instance().Reset();
    DeepLinkModel::Install();
    engine::GameObject* app = engine::GameObject::Create("GameMain", nullptr, true);
    engine::DontDestroyOnLoad(app);
    app->AddComponent<SDKEventsHandler>();
  }
  static void Settle() {
    ASSERT_TRUE(testsupport::SettleRequests());
    Step(3);
  }
  // What the platform's link receiver raises for a link that opened the app.
  static void OpenLink(const std::string& query) {
    auto parsed = CorvaneKit::Utils::ParseQueryString(query);
    CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::DeepLinkEvent>()->Data(&parsed).Trigger();
  }
  static int Diamonds() { return DiamondModel::Instance()->DiamondNumber(); }
  template <class T>
  static T* Top() {
    auto& stack = UIManager::Instance()->mStackWindows;
    return stack.empty() ? nullptr : dynamic_cast<T*>(stack.back().Get());
  }
};

TEST_F(CouponLobbyTest, ALinkCouponIsDrawnGrantedOnceAndASecondClaimGivesNothing) {
  P::Coupon coupon;
  coupon.set_coupon_id("SPRING");
  for (int amount : {20, 5}) {
    auto* reward = coupon.add_rewards();
    reward->set_reward_type(kGem);
    reward->set_reward_value(static_cast<uint32_t>(amount));
  }
  server->Data().PutCoupon({"SPRING", 0, -1, coupon.SerializeAsString()});

  OpenLink("route=coupon&couponId=SPRING");
  Settle();
  ASSERT_TRUE(StepUntil([] { return !DeepLinkModel::Instance().CouponList.empty(); })) << "no answer to the claim";

  ASSERT_TRUE(LobbyFeatureChecks::Run("CheckCouponList")) << "the lobby's check opens the reward window";
  Step(10);
  auto* window = Top<CouponController>();
  ASSERT_NE(window, nullptr);
  ExpectDrawn("coupon", window->gameObject(), {"Take your reward!", "5"}, 4);

  const int before = Diamonds();
  window->view.Button->Press();
  window->view.Button->Press();
  Settle();
  EXPECT_EQ(Diamonds(), before + 5) << "the later amount of the one kind, once";
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckCouponList")) << "nothing more waits";

  // The same link again: the server refuses, the refusal is shown, nothing is granted.
  OpenLink("route=coupon&couponId=SPRING");
  Settle();
  ASSERT_TRUE(StepUntil([] { return !DeepLinkModel::Instance().CouponList.empty(); }));
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckCouponList"));
  Step(5);
  auto* notice = Top<NoticeController>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString, "You have already claimed this coupon.");
  EXPECT_EQ(Diamonds(), before + 5);
}

}  // namespace

}  // namespace coupon_lobby_test
