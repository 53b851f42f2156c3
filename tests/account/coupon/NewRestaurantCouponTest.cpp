// The new-restaurant bonus through the coupon window: the installed provider
// opens the window with the bonus rows and their texts, and the rewards are
// the player's only once they are taken, and only once.
#include <gtest/gtest.h>

#include <map>

#include "account/coupon/CouponController.h"
#include "account/coupon/NewRestaurantCoupon.h"
#include "account/mail/MailFixture.h"
#include "account/mail/MailModel.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/windows/NewRestaurantSeams.h"

namespace coupontest {
namespace {

using Corvane::CouponController;
using Corvane::NewRestaurantServices;

class NewRestaurantCouponTest : public mailtest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    Corvane::InstallNewRestaurantCoupon();
  }
  void TearDown() override {
    NewRestaurantServices::SetCoupon(nullptr);
    MailFixture::TearDown();
  }
};

TEST_F(NewRestaurantCouponTest, TheBonusOpensTheCouponWindowAndIsGrantedOnceWhenTaken) {
  const int gem = Corvane::MailModel::ParseRewardId(kGem);
  ASSERT_GE(gem, 0);
  const int before = Diamonds();
  const RMBI::ItemChangeReasonArgs reason(RMBI::BiEventRM9::ITEM_CHANGE_REASON_UNLOCK_MAP);
  ASSERT_TRUE(NewRestaurantServices::Coupon().OpenCoupon({{gem, 20}}, reason, "&key.UI_title_take_reward",
                                                         "&key.UI_take_your_reward_text"));
  Step(2);
  auto* window =
      Corvane::UIManager::Instance()->GetUIWindow<CouponController>(CouponController::kPath);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Corvane::UIManager::Instance()->IsWindowOpen(CouponController::kPath));
  EXPECT_EQ(window->Items, (std::map<int, int>{{gem, 20}}));
  EXPECT_EQ(window->BI.reason, RMBI::BiEventRM9::ITEM_CHANGE_REASON_UNLOCK_MAP);
  EXPECT_EQ(window->TitleStr, Corvane::UIRoot::LocalizePlainText("&key.UI_title_take_reward"));
  EXPECT_EQ(window->DescStr, Corvane::UIRoot::LocalizePlainText("&key.UI_take_your_reward_text"));
  ASSERT_TRUE(window->view.ContentNode);
  EXPECT_EQ(window->view.ContentNode->ChildCount(), 1);
  EXPECT_EQ(Diamonds(), before) << "nothing before the player takes it";

  window->view.Button->Press();
  window->OnButtonClick();  // a second press on the closing window
  Step(3);
  EXPECT_EQ(Diamonds(), before + 20);
}

}  // namespace
}  // namespace coupontest
