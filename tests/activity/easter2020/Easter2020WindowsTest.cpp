// The Easter windows outside its levels on a simulated clock: the entry
// button, the main window's card order and its opening stage check, the gift
// window (claims on open, finishes on close), card purchase with bells and
// with diamonds, the egg window and the golden coupon's delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Easter2020Fixture.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

namespace easter2020test {
namespace {

class Easter2020WindowsTest : public Easter2020Fixture {
 protected:
  void SetUp() override {
    Easter2020Fixture::SetUp();
    InstallEaster2020Windows();
  }
  static bool IsOpen(const std::string& layout) { return UIManager::Instance()->IsWindowOpen("Easter2020/" + layout); }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  static void Press(UIWindow* window, const std::string& path) {
    ASSERT_NE(window, nullptr);
    engine::GameObject* go = path.empty() ? window->gameObject() : window->gameObject()->Find(path);
    ASSERT_NE(go, nullptr) << path;
    auto* button = go->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }
};

TEST_F(Easter2020WindowsTest, TheEntryButtonShowsWhileTheEventIsOpenAndOpensTheMainWindow) {
  engine::GameObject* list = engine::GameObject::Create("List");
  list->AddComponent<engine::RectTransform>();
  auto* button = Easter2020ButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  Step();
  EXPECT_TRUE(Record().OpenedWindow());
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON).size(), 1u);
  button->OnClick();
  EXPECT_TRUE(IsOpen("Easter2020MainUI"));
  now = kStart + 300'000'000;
  EXPECT_EQ(Easter2020ButtonController::CreateButton(list->transform()), nullptr);
  engine::Destroy(list);
}

TEST_F(Easter2020WindowsTest, TheMainWindowListsCardsByOrderWithClaimedGoldenRewardsLast) {
  Albums().SaveCard(20001, false);
  Record().GoldenCouponState = true;
  M().ClaimGoldenReward(20001);
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->CardOrder(), (std::vector<int>{20002, 20004, 20001})) << "20003 has a negative order";
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN).size(), 1u);
}

TEST_F(Easter2020WindowsTest, ACardCellShowsItsAlbumNameAndOnlyANamelessCardItsNumber) {
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  engine::GameObject* content = main->gameObject()->Find("ROOT/CardList/Viewport/Content");
  ASSERT_NE(content, nullptr);
  std::vector<std::string> shown;
  for (const auto& cell : content->Children())
    if (auto* label = cell->Find("CardButton/__CardIdText"))
      if (auto* text = label->GetComponent<engine::Text>()) shown.push_back(text->text());
  const std::string name = LocalizationManager::Instance().GetLocalizedString("UI_Easter_2020_card_1");
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(shown, (std::vector<std::string>{name, "20002", "20004"})) << "20001 has a name in the album table";
}

TEST_F(Easter2020WindowsTest, TheOpeningStageCheckClaimsTheFirstClaimableStageAndFinishesItOnClose) {
  Albums().SaveCard(20001, false);
  Albums().SaveCard(20002, false);
  int completed = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("ACTIVITY_STAGE_COMPLETED", [&](BaseEvent&) { ++completed; });
  Easter2020MainUIController::Open("lobby");
  Step(2);
  EXPECT_FALSE(IsOpen("Easter2020GiftReward")) << "two frames, then one more";
  Step(2);
  ASSERT_TRUE(IsOpen("Easter2020GiftReward"));
  auto* gift = UIManager::Instance()->GetUIWindow<Easter2020GiftRewardController>();
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(gift->Claimed());
  EXPECT_TRUE(M().IsStageClaimed(2)) << "stage 2 (one card) comes before stage 3 in the table";
  EXPECT_FALSE(M().IsStageClaimed(3));
  gift->OnCloseClick();
  Seconds(1);
  EventDispatcher::Instance()->RemoveEventListener("ACTIVITY_STAGE_COMPLETED", token);
  EXPECT_EQ(completed, 1);
}

TEST_F(Easter2020WindowsTest, ACardIsRedeemedWithBellsOrWithDiamondsForTheShortfall) {
  M().ChangeBell(15, Easter2020ActivityBI::PassLevelItemChangeReason(1));  // 20 bells
  auto* buy = Easter2020PuzzleBuyController::Open(20002);  // price 20
  ASSERT_NE(buy, nullptr);
  buy->OnBuyClick();
  EXPECT_TRUE(Albums().IsMyCard(20002));
  EXPECT_EQ(M().Bell(), 0);
  Seconds(1);

  M().ChangeBell(30, Easter2020ActivityBI::PassLevelItemChangeReason(1));
  DiamondModel::Instance()->AddDiamond(5, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), GetWay::Free,
                                       false);
  buy = Easter2020PuzzleBuyController::Open(20001);  // price 50
  buy->OnBuyClick();
  EXPECT_FALSE(Albums().IsMyCard(20001));
  auto* lack = UIManager::Instance()->GetUIWindow<Easter2020LackOfResourcesController>();
  ASSERT_NE(lack, nullptr);
  ASSERT_TRUE(IsOpen("Easter2020LackOfResources"));
  lack->OnBuyClick();
  EXPECT_TRUE(Albums().IsMyCard(20001));
  EXPECT_EQ(M().Bell(), 0);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 0);
}

TEST_F(Easter2020WindowsTest, TheEggWindowClaimsTheNextEggOnConfirm) {
  Win(3);
  auto* egg = Easter2020EggLevelRewardController::Open(1);
  ASSERT_NE(egg, nullptr);
  egg->OnConfirm();
  egg->OnConfirm();
  Seconds(1);
  EXPECT_EQ(Record().FinishLevelPassBound(), 1);
  EXPECT_EQ(M().Bell(), 5 + 4);
}

TEST_F(Easter2020WindowsTest, OnlyThisEventsCouponIsTakenFromTheGoldenItemDelivery) {
  BIIAPExtra extra;
  Config::ShopConfig other;
  other.Id = 611;
  StoreUIModel::Instance()->InvokeIPARewardCallback(true, 9, other, extra);
  EXPECT_FALSE(Record().GoldenCouponState());
  Config::ShopConfig coupon;
  coupon.Id = 610;
  StoreUIModel::Instance()->InvokeIPARewardCallback(true, 9, coupon, extra);
  EXPECT_TRUE(Record().GoldenCouponState());
  EXPECT_TRUE(IsOpen("Easter2020GoldenPropsGetNotice"));
}

TEST_F(Easter2020WindowsTest, TheHelpOpensFromTheMainWindowAndClosesOnlyAfterItsAppearAnimation) {
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Press(main, "ROOT/BackgroundImage/TextureGroup/InformationButton");
  ASSERT_TRUE(IsOpen("Easter2020Help"));
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_HELP).size(), 1u);
  auto* help = UIManager::Instance()->GetUIWindow<Easter2020HelpController>("Easter2020/Easter2020Help");
  ASSERT_NE(help, nullptr);
  Press(help, "");
  Seconds(0.4);
  EXPECT_TRUE(IsOpen("Easter2020Help")) << "a tap during the appear animation does nothing";
  Seconds(0.3);  // the animation's end enables the close
  Press(help, "");
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020Help"));
  EXPECT_TRUE(IsOpen("Easter2020MainUI"));
}

TEST_F(Easter2020WindowsTest, TheCompleteShowGoesBackOrOnToTheAlbumClosingTheWindowsBelow) {
  auto* main = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Press(main, "ROOT/BackgroundImage/TextureGroup/ReadingGlassButton");
  ASSERT_TRUE(IsOpen("Easter2020CompleteShow"));
  auto* show = UIManager::Instance()->GetUIWindow<Easter2020CompleteShowController>("Easter2020/Easter2020CompleteShow");
  Press(show, "ROOT/MiddleGroup/UIBG/UIBG/__BackButton");
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020CompleteShow"));
  EXPECT_TRUE(IsOpen("Easter2020MainUI")) << "back leaves the main window";

  show = Easter2020CompleteShowController::Open();
  ASSERT_NE(show, nullptr);
  Press(show, "ROOT/BottomGroup/__SwitchToGalleryButton");
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020CompleteShow"));
  EXPECT_FALSE(IsOpen("Easter2020MainUI")) << "on to the album every window below closes";
}

}  // namespace
}  // namespace easter2020test
