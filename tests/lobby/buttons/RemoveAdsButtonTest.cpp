// The remove-ads offer's button in the lobby's event list: built only for a
// player with ads, placed third, opening the offer on a tap, and dropped from
// the list once the offer is bought.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../economy/store/model/StoreFixture.h"
#include "app/EventDispatcher.h"
#include "config/CommonUtilsLevels.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "economy/store/removeads/RemoveAdsWindows.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/RemoveAdsButtonContorller.h"

namespace storetest {
namespace {

using Corvane::RemoveAdsButtonContorller;
using Corvane::RemoveAdsModel;
using Corvane::RemoveAdsNoticeController;

class RemoveAdsButtonTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    CommonUtils::LevelPassed(1022);  // the sample's unlock level of the offer
  }
  void TearDown() override {
    RemoveAdsModel::SetLobbyButtonRemover(nullptr);
    StoreFixture::TearDown();
  }
};

TEST_F(RemoveAdsButtonTest, TheButtonIsTheThirdChildAndOpensTheOffer) {
  engine::GameObject* content = engine::GameObject::Create("Content", nullptr, true);
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("Other" + std::to_string(i), content, true);
  auto* button = RemoveAdsButtonContorller::CreateIfShown(content->transform());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Key(), "RemoveAds");
  engine::GameObject* go = button->ButtonGameObject();
  EXPECT_EQ(go->Name(), Corvane::RemoveAdsDefine::CONST_REMOVEADSBUTTON_NAME);
  EXPECT_EQ(go->transform()->GetSiblingIndex(), 2);
  Step();
  go->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(IsOpen(RemoveAdsNoticeController::kPath));
  // An ad-free player gets no button.
  RemoveAdsNoticeController::Close();
  Settle(30);
  Cook().AdRemoveInterstitialState = 1;
  EXPECT_EQ(RemoveAdsButtonContorller::CreateIfShown(content->transform()), nullptr);
}

TEST_F(RemoveAdsButtonTest, ABoughtOfferDropsTheButtonFromTheEventList) {
  RemoveAdsButtonContorller::Install();
  std::vector<int> removed;
  auto token = EventDispatcher::Instance()->AddEventListener(
      Corvane::RemoveButtonFromCommonListEvent::kName, [&](BaseEvent& e) {
        removed.push_back(static_cast<Corvane::RemoveButtonFromCommonListEvent&>(e).ButtonType);
      });
  Store().GetIPAReward(*Row(184), "t-184");
  Settle(5);
  EXPECT_EQ(removed, std::vector<int>{RemoveAdsModel::kButtonType});
  EventDispatcher::Instance()->RemoveEventListener(Corvane::RemoveButtonFromCommonListEvent::kName, token);
}

}  // namespace
}  // namespace storetest
