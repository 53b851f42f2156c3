// The store offers' smaller pieces: the new-player marks on a pack cell and
// the shop button's reminder, the store sale notices' info tip, the
// operations events of the sale windows and buttons, and the host that
// empties itself after store-sale refreshes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../offers/OfferTestSupport.h"
#include "activity/storesale/StoreSaleNoticeWindows.h"
#include "activity/storesale/StoreSaleWindows.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "config/LocaleConfigManager.h"
#include "economy/store/cells/StoreCellText.h"
#include "config/WorldConfig.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shop.pb.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/widgets/RedPointController.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"

namespace StoreOfferWidgetsTest {
namespace {

using namespace offertest;
using Corvane::StoreSaleModel;
namespace Protocol = CorvaneKit::Network::API::Protocol;

class WidgetsTest : public OfferTest {
 protected:
  void SetUp() override {
    OfferTest::SetUp();
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();  // the English texts
    RedPointCenter::Instance()->Init();
  }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::World::Step(1.0 / 60);
  }
  static std::string TextAt(engine::Transform* root, const std::string& path) {
    auto* t = root ? root->Find(path) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static void Press(engine::Transform* root, const std::string& path) {
    auto* t = root->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<engine::Button>()->Press();
  }
  // The new-player offer running: the starter pack timed out, nothing paid.
  void StartNewChef() {
    TimeOutStarterPack();
    Cook().NewChefEndTime = 0;
    ASSERT_TRUE(Corvane::NewChefModel::Instance().CheckIfCanOpen());
  }
  void ApplySale(const std::string& type, int d1, int d2, int64_t endOffset = kDayMs) {
    Protocol::SGetShopConfig reply;
    auto* r = reply.add_shop_sale_configs();
    r->set_shop_item_id(2);
    r->set_shop_sale_ins_id("ins-7");
    r->set_shop_sale_type(type);
    r->set_shop_sale_data1(d1);
    r->set_shop_sale_data2(d2);
    r->set_start_time(server - 1000);
    r->set_end_time(static_cast<uint64_t>(static_cast<int64_t>(server) + endOffset));
    r->set_display_style(1);
    StoreSaleModel::Instance().ParseActivityServerData(reply);
  }
  // The store-sale operations events sent so far: action and data2 by event id.
  static std::vector<std::string> StoreSaleOps() {
    std::vector<std::string> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 19)
        out.push_back(m.ops_event().event_id() + ":" + std::to_string(m.ops_event().event_action()) + ":" +
                      m.ops_event().data1() + ":" + m.ops_event().data2());
    return out;
  }
};

// Data1 of the last game event of that type sent, "<none>" when none was.
std::string LastGameEventData1(int type) {
  std::string data1 = "<none>";
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_game_event() && static_cast<int>(m.game_event().game_event_type()) == type) data1 = m.game_event().data1();
  return data1;
}

TEST_F(WidgetsTest, StarterPackWindowPopsBuysAndClosesBeforeTheSaleUpdate) {
  using Corvane::StarterPackController;
  auto* ui = Corvane::UIManager::Instance();
  // A world of one map with no rounds (its recommended next level is -1).
  auto worldRow = std::make_shared<Corvane::Config::WorldConfig>();
  worldRow->WorldId = 1;
  auto& worlds = *Corvane::WorldConfigManager::Instance();
  const auto keptWorlds = worlds.WorldConfigs;
  worlds.WorldConfigs = Corvane::Config::Rows<Corvane::Config::WorldConfig>{worldRow};
  struct Restore {
    std::function<void()> run;
    ~Restore() { run(); }
  } restore{[&] { worlds.WorldConfigs = keptWorlds; }};
  ClientMgr::Instance()->EnterWorld(1);
  auto world = ClientMgr::Instance()->WorldModel();
  ASSERT_TRUE(world);
  ClientMgr::Instance()->CurrLevelId = 1042;
  ASSERT_TRUE(Corvane::StarterPackModel::Instance().TryOpenDialog(false));
  EXPECT_EQ(LastGameEventData1(154), "1042") << "the pop tells the current level";
  auto* window = ui->GetUIWindow<StarterPackController>(StarterPackController::kPath);
  ASSERT_NE(window, nullptr);
  engine::Transform* panel = window->transform()->Find("SpecialOffer");
  ASSERT_NE(panel, nullptr);
  const float opening = panel->LocalScale().x;
  Step(60);
  EXPECT_LT(opening, panel->LocalScale().x) << "the panel grows in with the open tween";

  device += 10'000;
  Press(window->transform(), "SpecialOffer/Button");
  EXPECT_EQ(Corvane::StoreUIModel::Instance()->IAPBIPara().data1, std::to_string(world->GetRecommendedNextLevel()))
      << "the purchase names the recommended next level";
  EXPECT_EQ(Corvane::StoreUIModel::Instance()->IAPBIPara().data2, std::to_string(172800 - 10));

  // The bought pack: the window is closed but kept, before the offers hear of the sale's change.
  bool openAtUpdate = true;
  auto token = EventDispatcher::Instance()->AddEventListener(
      "SALE_UPDATE", [&](BaseEvent&) { openAtUpdate = ui->IsWindowOpen(StarterPackController::kPath); });
  const std::size_t before = testsupport::QueuedRm9Events().size();
  auto row = Corvane::StoreUIModel::GetShopConfigById(7);
  ASSERT_TRUE(row);
  Corvane::StoreUIModel::Instance()->GetIPAReward(*row, "starter-9");
  Step();  // the bus delivers its queue
  EventDispatcher::Instance()->RemoveEventListener("SALE_UPDATE", token);
  EXPECT_FALSE(openAtUpdate);
  EXPECT_EQ(ui->GetUIWindow<StarterPackController>(StarterPackController::kPath), window) << "kept, not destroyed";
  // One monetization event per entry after the diamonds (group 0: 500 coins, 2 of item 11).
  std::vector<uint32_t> amounts;
  const auto queued = testsupport::QueuedRm9Events();
  for (std::size_t i = before; i < queued.size(); ++i)
    if (queued[i].has_monetization_i_a_p_event() && queued[i].monetization_i_a_p_event().transction_id() == "starter-9")
      amounts.push_back(static_cast<uint32_t>(queued[i].monetization_i_a_p_event().reward_amount()));
  EXPECT_EQ(amounts, (std::vector<uint32_t>{500, 2}));
}

TEST_F(WidgetsTest, StarterPackCloseButtonTweensOutThenDestroysTheWindow) {
  using Corvane::StarterPackController;
  auto* ui = Corvane::UIManager::Instance();
  ASSERT_TRUE(Corvane::StarterPackModel::Instance().TryOpenDialog(false));
  Step(60);
  auto* window = ui->GetUIWindow<StarterPackController>(StarterPackController::kPath);
  ASSERT_NE(window, nullptr);
  Press(window->transform(), "SpecialOffer/close");
  EXPECT_TRUE(ui->IsWindowOpen(StarterPackController::kPath)) << "open while the close tween runs";
  Step(120);
  EXPECT_FALSE(ui->IsWindowOpen(StarterPackController::kPath));
  EXPECT_EQ(ui->GetUIWindow<StarterPackController>(StarterPackController::kPath), nullptr);
}

TEST_F(WidgetsTest, PackMarksFollowTheOfferAndItsDisplayType) {
  StartNewChef();
  auto* cell = engine::GameObject::Create("ReminderRoot")->transform();
  auto row = Corvane::GameConfigManager::Instance()->GetShopConfig(2);
  ASSERT_TRUE(row);
  Corvane::NewChefMarks::Show(cell, 2, true);
  Corvane::NewChefMarks::Show(cell, 2, true);  // kept, not made twice
  ASSERT_EQ(cell->ChildCount(), 1);
  auto* mark = cell->GetChild(0);
  EXPECT_NE(mark->gameObject()->GetComponent<Corvane::NewChefDoubleStorePurchaseItemRoot>(), nullptr);
  EXPECT_TRUE(mark->gameObject()->ActiveSelf());
  EXPECT_EQ(TextAt(mark, "__PriceGroup/__nowGemNumber"), Corvane::StoreCellText::N0(int64_t{row->Amount()} * 2));
  EXPECT_EQ(TextAt(mark, "__PriceGroup/__originalGemNumber"), Corvane::StoreCellText::N0(row->Amount()));
  Corvane::NewChefMarks::Show(cell, 2, false);
  EXPECT_FALSE(mark->gameObject()->ActiveSelf());

  // Different limits in the first row: the random type, whose button tells the pack's range.
  (*Corvane::GameConfigManager::Instance()->NewChefConfigs)[0]->UpLimit = 130;
  Corvane::NewChefMarks::Show(cell, 3, true);
  ASSERT_EQ(cell->ChildCount(), 2);
  EXPECT_FALSE(mark->gameObject()->ActiveSelf());
  auto* random = cell->GetChild(1);
  ASSERT_NE(random->gameObject()->GetComponent<Corvane::NewChefRandomStorePurchaseItemRoot>(), nullptr);
  Press(random, "Root/Button");
  auto* tip = Corvane::UIManager::Instance()->GetUIWindow<Corvane::TipBoxController>(
      Corvane::NewChefRandomStorePurchaseItemRoot::kTipPath);
  ASSERT_NE(tip, nullptr);
  EXPECT_NE(tip->MsgText->text().find("100 to 300"), std::string::npos) << tip->MsgText->text();

  // A cell's refresh destroys its marks and asks again in the same frame: a fresh mark.
  for (int i = 0; i < cell->ChildCount(); ++i) engine::Destroy(cell->GetChild(i)->gameObject());
  Corvane::NewChefMarks::Show(cell, 3, true);
  Step();
  ASSERT_EQ(cell->ChildCount(), 1);
  EXPECT_NE(cell->GetChild(0)->gameObject()->GetComponent<Corvane::NewChefRandomStorePurchaseItemRoot>(), nullptr);
}

TEST_F(WidgetsTest, ShopButtonReminderOnlyWhileTheOfferIsOpen) {
  auto* closed = engine::GameObject::Create("ShopButton")->transform();
  Cook().NewChefEndTime = device - 1;
  TimeOutStarterPack();
  Corvane::NewChefMarks::TryAddRedPoint(closed);
  EXPECT_EQ(closed->ChildCount(), 0);

  StartNewChef();
  auto* button = engine::GameObject::Create("ShopButton")->transform();
  Corvane::NewChefMarks::TryAddRedPoint(button);
  ASSERT_EQ(button->ChildCount(), 1);
  auto* badge = button->GetChild(0)->gameObject()->GetComponent<RedPointController>();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->RedPointKey, "storeNewChef");
  EXPECT_EQ(RedPointCenter::Instance()->Get("storeNewChef"), 1);
}

TEST_F(WidgetsTest, NoticeInfoTipShowsTheOpenSalesDescriptionOnly) {
  EndChain();
  ApplySale("BUY_GET_SPIN", 2, 3);
  StoreSaleModel::Instance().ClaimAllShopItemCoupon();
  ASSERT_TRUE(StoreSaleModel::Instance().TryOpenNoticeDialog(Corvane::StoreSaleGemType::BuyGetSpin, true));
  auto* notice = Corvane::UIManager::Instance()->GetUIWindow<Corvane::StoreSaleNoticeController>(
      "Common/StoreSaleBuyGetSpinNotice");
  ASSERT_NE(notice, nullptr);
  Press(notice->transform(), "Root/BottomGroup/InfoButton");
  auto* tip = Corvane::UIManager::Instance()->GetUIWindow<Corvane::TipBoxController>(Corvane::TipBoxController::kPath);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->MsgText->text(), "Buy 2 packs and get 3 spins.");
  Corvane::UIManager::Instance()->CloseWindow(Corvane::TipBoxController::kPath, true);
  Step();

  server += 2 * kDayMs;  // the sale is over while its notice stays open
  Press(notice->transform(), "Root/BottomGroup/InfoButton");
  auto* later = Corvane::UIManager::Instance()->GetUIWindow<Corvane::TipBoxController>(Corvane::TipBoxController::kPath);
  EXPECT_TRUE(!later || !later->mIsOpen);
}

TEST_F(WidgetsTest, StoreSaleWindowsAndButtonSendTheirOperationsEvents) {
  EndChain();
  ApplySale("BUY_GET_FREE", 1, 1);
  auto& model = StoreSaleModel::Instance();
  // Coupon, then its claim; then the notice and its check button; then the lobby button.
  ASSERT_TRUE(model.TryOpenStoreGemDiscountGetCouponDialog(true));
  auto* coupon = Corvane::UIManager::Instance()->GetUIWindow<Corvane::StoreSaleGetCouponController>(
      "Common/StoreSaleBuyGetFreeGetCoupon");
  ASSERT_NE(coupon, nullptr);
  Press(coupon->transform(), "Floor/Image/Mail_content/Button");
  Step();
  ASSERT_TRUE(model.TryOpenNoticeDialog(Corvane::StoreSaleGemType::BuyGetFree, true));
  auto* notice = Corvane::UIManager::Instance()->GetUIWindow<Corvane::StoreSaleNoticeController>(
      "Common/StoreSaleBuyGetFreeNotice");
  ASSERT_NE(notice, nullptr);
  Press(notice->transform(), "Root/CheckButton");
  Step();
  auto* list = engine::GameObject::Create("List")->transform();
  ASSERT_NE(Corvane::StoreSaleButtonController::Create(list), nullptr);
  const std::vector<std::string> expected{"ins-7:30:lobby:BuyGetFree", "ins-7:31:lobby:BuyGetFree",
                                          "ins-7:1:lobby:BuyGetFree", "ins-7:2:lobby:BuyGetFree",
                                          "ins-7:0:lobby:BuyGetFree"};
  EXPECT_EQ(StoreSaleOps(), expected);
}

TEST_F(WidgetsTest, NoticesDressTheirChefAndCloseAfterTheirCloseAnimation) {
  EndChain();
  ApplySale("BUY_GET_FREE", 1, 1);
  StoreSaleModel::Instance().ClaimAllShopItemCoupon();
  auto& ui = *Corvane::UIManager::Instance();
  const char* path = "Common/StoreSaleBuyGetFreeNotice";
  ASSERT_TRUE(StoreSaleModel::Instance().TryOpenNoticeDialog(Corvane::StoreSaleGemType::BuyGetFree, true));
  auto* notice = ui.GetUIWindow<Corvane::StoreSaleNoticeController>(path);
  ASSERT_NE(notice, nullptr);
  engine::Transform* chef = notice->transform()->Find("Root/Chef");
  ASSERT_NE(chef, nullptr);
  EXPECT_NE(chef->gameObject()->GetComponent<::ChefAvatar>(), nullptr) << "the chef wears the player's skin";
  Press(notice->transform(), "Root/CloseButton");
  Press(notice->transform(), "Root/CloseButton");  // a second tap while it closes does nothing more
  EXPECT_TRUE(ui.IsWindowOpen(path)) << "the close animation plays first";
  Step(60);
  EXPECT_FALSE(ui.IsWindowOpen(path));
}

TEST_F(WidgetsTest, StoreSaleButtonHostEmptiesItselfAtTheEndOfARefreshFrame) {
  auto* host = engine::GameObject::Create("Host");
  engine::GameObject::Create("Old")->transform()->SetParent(host->transform());
  host->AddComponent<Corvane::StoreSaleButtonListController>();
  Step();
  EXPECT_EQ(host->transform()->ChildCount(), 0);  // its first reload
  for (const char* event : {"STORE_SALE_UPDATE", "REFRESH_PURCHASE_STORE"}) {
    engine::GameObject::Create("Button")->transform()->SetParent(host->transform());
    Step();
    EXPECT_EQ(host->transform()->ChildCount(), 1) << event;
    if (std::string(event) == "STORE_SALE_UPDATE")
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<StoreSaleUpdateEvent>());
    else
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshPurchaseStoreEvent>());
    Step();
    EXPECT_EQ(host->transform()->ChildCount(), 0) << event;
  }
  // The store window's layout carries one.
  engine::GameObject* store = engine::Resources::InstantiateLayout("UI/Common/StoreUINew", nullptr);
  ASSERT_NE(store, nullptr);
  engine::Transform* placed = store->transform()->Find("Store/StoreSaleButtonList");
  ASSERT_NE(placed, nullptr);
  EXPECT_NE(placed->gameObject()->GetComponent<Corvane::StoreSaleButtonListController>(), nullptr);
}

}  // namespace
}  // namespace StoreOfferWidgetsTest
