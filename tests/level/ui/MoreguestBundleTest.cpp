// The more-guests bundle: its table (first row wins, a remote "config"
// replaces the shipped text, a broken one does not), when the offer shows it,
// its price label, its reward cells (never more cells than rewards), its buy
// button, and the rewards of a completed purchase.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MoreguestTestSupport.h"
#include "config/ChangeableConfig.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "economy/store/StoreUIModel.h"
#include "level/ui/MoreguestBundleConfig.h"
#include "level/ui/MoreguestBundleController.h"
#include "level/ui/MoreguestBundleModel.h"
#include "platform/RemoteConfig.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "world/ClientMgr.h"

namespace moreguesttest {
namespace {

using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;

// The two lists pair up by index, so the defaults pay 3 of reward 15, 50 of reward 1 and 2 of
// reward 16. OpenType and OpenTypeParam are not filled here; a test that needs conditions sets
// them on the returned row.
std::shared_ptr<MoreguestBundleConfig> Row(int id, BoostTypeEnum boost, int shopItem, int isOpen = 1,
                                           std::vector<int> rewards = {15, 1, 16},
                                           std::vector<int> counts = {3, 50, 2}) {
  auto row = std::make_shared<MoreguestBundleConfig>();
  row->Id = id;
  row->Name = "MOREGUEST_bundle_time_name";
  row->OriginalItem = static_cast<int>(boost);
  row->ShopItemId = shopItem;
  row->IsOpen = isOpen;
  row->RewardItemList = std::move(rewards);
  row->RewardItemCountList = std::move(counts);
  return row;
}

class MoreguestBundleTest : public MoreguestTest {
 protected:
  // The check and the report are static, and the tests install lambdas that capture their own
  // locals by reference. Left in place, they would point at dead variables once the test body has
  // returned.
  void TearDown() override {
    MoreguestBundleModel::SetOpenTypeCheck(nullptr);
    MoreguestBundleModel::SetRewardReport(nullptr);
    StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::MoreGuest, nullptr);
    // UseRemoteValues turns this on; a later test in the same process would otherwise start with
    // the remote configuration marked as ready.
    CorvaneKit::FirebaseState::Initialized = false;
    MoreguestTest::TearDown();
  }
  static MoreguestBundleModel* Model() { return MoreguestBundleModel::Instance(); }
  // Returns the manager's live list by reference, so an assignment or an edit to a row is what the
  // next lookup reads. A test that leaves it alone works on the shipped table.
  static std::vector<std::shared_ptr<MoreguestBundleConfig>>& Rows() {
    return MoreguestBundleConfigManager::Instance()->configs;
  }
  // An offer window not bound to a level, with a bundle component on its group.
  MoreguestBundleController* Bundle(BoostTypeEnum boost) {
    // EXPECT is used because a gtest ASSERT can only return from a void function. The null return
    // takes its place, and callers assert on the result before using it.
    auto* offer = UIManager::Instance()->OpenWindow<MoreguestController>(MoreguestController::kPath);
    EXPECT_NE(offer, nullptr);
    if (!offer) return nullptr;
    auto* bundle = offer->_view.PropsGroup->AddComponent<MoreguestBundleController>();
    offer->MoreguestBundleController = bundle;
    // The boost has to be set before the Step below, because the first run picks the row, and so
    // the cells, by it.
    bundle->SetData(offer, boost);
    Step();  // the component's first run fills the group
    return bundle;
  }
  // Cells count from 1, as in the layout's node names. A missing node gives null, which lets a
  // test tell it from a cell that is merely hidden.
  static engine::GameObject* Cell(MoreguestBundleController* bundle, int i) {
    engine::Transform* t = bundle->transform()->Find("PropsGroup/PropCell" + std::to_string(i));
    return t ? t->gameObject() : nullptr;
  }
  static std::string CellText(MoreguestBundleController* bundle, int i) {
    engine::Transform* t = bundle->transform()->Find("PropsGroup/PropCell" + std::to_string(i) + "/QuantityText");
    return t ? t->gameObject()->GetComponent<engine::Text>()->text() : "<none>";
  }
  // The remote configuration is ready with these values, fetched and activated.
  void UseRemoteValues(std::map<std::string, std::string> values) {
    // The backend is shared with RemoteConfig, so the reply set on it below is the one the fetch
    // gets. It must be set before FetchDataAsync starts. A failed ASSERT in this helper leaves
    // only the helper, not the calling test.
    auto backend = std::make_shared<CorvaneKit::StaticRemoteConfigBackend>();
    CorvaneKit::RemoteConfig::SetBackend(backend);
    CorvaneKit::FirebaseState::Initialized = true;
    CorvaneKit::RemoteFetchReply reply;
    reply.values = std::move(values);
    backend->SetReply(reply);
    auto task = CorvaneKit::Asset::ChangeableConfig::Instance().FetchDataAsync(true);
    ASSERT_TRUE(task);
    // The deadline turns a fetch that hangs into a failure after 30 seconds. Each pass steps the
    // game and then sleeps a millisecond, so work on the main loop and on other threads can both
    // get on.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task->IsDone()) {
      ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the remote fetch never finished";
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(MoreguestBundleTest, TheShippedTableNamesABundleForEachOfferedBoost) {
  for (BoostTypeEnum boost : {BoostTypeEnum::E_AddCustomer, BoostTypeEnum::E_AddTime, BoostTypeEnum::E_Resurgence}) {
    auto row = Model()->GetConfig(boost);
    ASSERT_NE(row, nullptr) << static_cast<int>(boost);
    // Three rewards are the least that fill all three cells. Equal list lengths matter as well,
    // since a reward without an amount gets no cell.
    EXPECT_GE(row->RewardItemList().size(), 3u);
    EXPECT_EQ(row->RewardItemCountList().size(), row->RewardItemList().size());
    auto shop = GameConfigManager::Instance()->GetShopConfig(row->ShopItemId());
    ASSERT_NE(shop, nullptr) << "store item " << row->ShopItemId();
    EXPECT_EQ(shop->ProductType(), 12);
    // Compares the row pointers, not just their contents. If two bundles shared a store item, the
    // lookup would give the earlier row and this would fail for the later one.
    EXPECT_EQ(MoreguestBundleConfigManager::Instance()->GetConfigByShopitemID(row->ShopItemId()), row)
        << "each bundle sells its own store item, so a purchase finds its row";
    EXPECT_TRUE(Model()->GetOpenState(boost));
  }
  // A boost without a row must come back as null and count as closed, not fail on the missing row.
  EXPECT_EQ(Model()->GetConfig(BoostTypeEnum::E_SupperCook), nullptr);
  EXPECT_FALSE(Model()->GetOpenState(BoostTypeEnum::E_SupperCook));
}

TEST_F(MoreguestBundleTest, TheBundleShowsOnlyWhileItsRowIsOpenItsConditionsHoldAndNoneIsOwned) {
  // Only the first case meets all three demands; the others break at least one, so each demand is
  // shown to hide the bundle.
  struct Case {
    const char* name;
    int isOpen;
    bool conditions;
    int owned;
    bool shown;
  } cases[] = {
      {"open", 1, true, 0, true},
      {"one owned", 1, true, 1, false},
      {"closed row", 0, true, 0, false},
      {"conditions fail", 1, false, 0, false},
      {"conditions fail, closed", 0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = Row(1, BoostTypeEnum::E_AddTime, 12, c.isOpen);
    row->OpenType = {1};
    row->OpenTypeParam = {1011};
    Rows() = {row};
    // Starts empty for each case, so a match below proves that the check ran in this pass and was
    // given this row's own type and parameter.
    std::vector<int> seen;
    MoreguestBundleModel::SetOpenTypeCheck(
        [&](const std::vector<int>& type, const std::vector<int>& param, const std::string& title, bool) {
          EXPECT_EQ(title, "MoreguestBundle: ");
          seen = type;
          seen.insert(seen.end(), param.begin(), param.end());
          return c.conditions;
        });
    HoldBoost(BoostTypeEnum::E_AddTime, c.owned);
    EXPECT_EQ(Model()->GetOpenState(BoostTypeEnum::E_AddTime), c.shown);
    // Holds in all five cases, also where a closed row or an owned boost already settles the
    // answer. Returning early, before the conditions are checked, would leave the list empty and
    // fail here.
    EXPECT_EQ(seen, (std::vector<int>{1, 1011}));
  }
  // Without the activity framework a condition cannot be checked: not shown.
  MoreguestBundleModel::SetOpenTypeCheck(nullptr);
  HoldBoost(BoostTypeEnum::E_AddTime, 0);
  EXPECT_FALSE(Model()->GetOpenState(BoostTypeEnum::E_AddTime));
  // With both lists empty there is nothing to ask, so the absent check no longer keeps the bundle
  // hidden.
  Rows()[0]->OpenType = {};
  Rows()[0]->OpenTypeParam = {};
  Rows()[0]->IsOpen = 1;
  EXPECT_TRUE(Model()->GetOpenState(BoostTypeEnum::E_AddTime)) << "no conditions hold";
  // A row selling a store item the shop lacks cannot be priced or bought.
  Rows()[0]->ShopItemId = 999;
  EXPECT_FALSE(Model()->GetOpenState(BoostTypeEnum::E_AddTime));
  EXPECT_EQ(Model()->GetPrice(BoostTypeEnum::E_AddTime), "");
}

TEST_F(MoreguestBundleTest, TheFirstRowForABoostOrAStoreItemWins) {
  // Rows 7 and 8 match on both boost and store item. Both lookups must settle on 7: the offer
  // finds its row by boost and a purchase by store item, and the player should get the bundle that
  // was shown.
  Rows() = {Row(7, BoostTypeEnum::E_AddTime, 12), Row(8, BoostTypeEnum::E_AddTime, 12),
            Row(9, BoostTypeEnum::E_AddCustomer, 11)};
  EXPECT_EQ(Model()->GetConfig(BoostTypeEnum::E_AddTime)->Id(), 7);
  EXPECT_EQ(MoreguestBundleConfigManager::Instance()->GetConfigByShopitemID(12)->Id(), 7);
  EXPECT_EQ(MoreguestBundleConfigManager::Instance()->GetConfigByShopitemID(11)->Id(), 9);
  EXPECT_EQ(MoreguestBundleConfigManager::Instance()->GetConfigByShopitemID(5), nullptr);
}

TEST_F(MoreguestBundleTest, ARemoteConfigReplacesTheShippedTableAndABrokenOneDoesNot) {
  // The value stored under "config" is itself JSON text holding a "config" array. Its OriginalItem
  // 5 is the number of E_AddTime, which is why the lookup by that boost finds row 42.
  UseRemoteValues({{"config", R"({"config": [{"Id": 42, "Name": "X", "ShopItemId": 12, "OriginalItem": 5,
                                 "IsOpen": 1, "RewardItemList": [1, 2, 3], "RewardItemCountList": [1, 1, 1]}]})"}});
  ASSERT_NE(Model()->GetConfig(BoostTypeEnum::E_AddTime), nullptr);
  EXPECT_EQ(Model()->GetConfig(BoostTypeEnum::E_AddTime)->Id(), 42);
  EXPECT_EQ(Model()->GetConfig(BoostTypeEnum::E_AddCustomer), nullptr) << "the whole table is replaced";

  // Drops row 42, which would otherwise still answer the lookup. With the list empty the table has
  // to be filled again, this time with an unreadable remote text at hand.
  Rows().clear();
  UseRemoteValues({{"config", "{not json"}});
  ASSERT_NE(Model()->GetConfig(BoostTypeEnum::E_AddTime), nullptr);
  EXPECT_EQ(Model()->GetConfig(BoostTypeEnum::E_AddTime)->Id(), 2) << "the shipped table";
}

TEST_F(MoreguestBundleTest, ThePriceIsThePlatformsLocalizedPriceElseTheStoreItemsDollarPrice) {
  // Two different store items, so that a platform price given to one can be seen to leave the
  // other alone.
  Rows() = {Row(1, BoostTypeEnum::E_AddTime, 13), Row(2, BoostTypeEnum::E_AddCustomer, 11)};
  EXPECT_EQ(Model()->GetPrice(BoostTypeEnum::E_AddTime), "$1.99");
  // The platform knows one product: that one shows in the player's currency,
  // the other keeps the shop table's dollar price.
  ui.store.prices[13] = "1,89 €";
  EXPECT_EQ(Model()->GetPrice(BoostTypeEnum::E_AddTime), "1,89 €");
  EXPECT_EQ(Model()->GetPrice(BoostTypeEnum::E_AddCustomer), "$0.99");
  EXPECT_EQ(Model()->GetPrice(BoostTypeEnum::E_Resurgence), "") << "no row";
}

TEST_F(MoreguestBundleTest, EachRewardFillsOneCellAndUnusedCellsHide) {
  struct Case {
    const char* name;
    std::vector<int> rewards, counts;
    // A cell shows when its index has a known reward and an amount. An unknown reward leaves a gap
    // at its own place: {15, 999, 16} shows cells 1 and 3, and 16 does not move up.
    std::vector<bool> shown;
  } cases[] = {
      {"three", {15, 1, 16}, {3, 50, 2}, {true, true, true}},
      {"two", {15, 1}, {3, 50}, {true, true, false}},
      {"one", {15}, {3}, {true, false, false}},
      {"more amounts than rewards", {15}, {3, 9, 9}, {true, false, false}},
      {"fewer amounts than rewards", {15, 1, 16}, {3}, {true, false, false}},
      {"unknown reward", {15, 999, 16}, {3, 1, 2}, {true, false, true}},
      {"four: three cells", {15, 1, 16, 2}, {3, 50, 2, 100}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is set before the bundle is built, because the cells are filled on the component's
    // first run.
    Rows() = {Row(1, BoostTypeEnum::E_AddTime, 12, 1, c.rewards, c.counts)};
    MoreguestBundleController* bundle = Bundle(BoostTypeEnum::E_AddTime);
    ASSERT_NE(bundle, nullptr);
    for (int i = 1; i <= 3; ++i) {
      ASSERT_NE(Cell(bundle, i), nullptr);
      // Cells are named from 1 while the expected list counts from 0, hence the shift by one.
      EXPECT_EQ(Cell(bundle, i)->ActiveSelf(), c.shown[i - 1]) << "cell " << i;
    }
    // Each case starts with 3 of reward 15, so cell 1 reads the same throughout. Where cell 2
    // shows, its reward is 50 of reward 1; a hidden cell's text is not checked.
    EXPECT_EQ(CellText(bundle, 1), "3");
    if (c.shown[1]) {
      EXPECT_EQ(CellText(bundle, 2), "50");
    }
    EXPECT_EQ(bundle->MoreguestController->_view.PriceTextText->text(), "$0.99");
    // The text key comes from the row's Name, so this also shows that the title follows the row.
    EXPECT_EQ(bundle->MoreguestController->_view.PropTextTextMesh->text(), "&key.MOREGUEST_bundle_time_name={0}");
    // Closes this window before the next case, so that the next bundle does not meet cells filled
    // from the earlier rewards.
    bundle->MoreguestController->CloseWindowWithinUIMgr(true);
    Step();
  }
  // A timed reward shows its duration, not the raw amount.
  Rows() = {Row(1, BoostTypeEnum::E_AddTime, 12, 1, {4, 1, 16}, {1800, 50, 2})};
  MoreguestBundleController* bundle = Bundle(BoostTypeEnum::E_AddTime);
  ASSERT_NE(bundle, nullptr);
  // The expected text comes from the game's own formatter. The line after it makes sure that
  // formatter did not simply return 1800, in which case the first check would prove nothing.
  EXPECT_EQ(CellText(bundle, 1), Config::RewardsConfig::ParseRewardNumTextByRewardId(4, 1800));
  EXPECT_NE(CellText(bundle, 1), "1800");
}

TEST_F(MoreguestBundleTest, ThePriceButtonBuysOnlineAndShowsTheOfflineNoticeOtherwise) {
  // The purchase carries the player's highest level as data1, here "1023", and not the level being
  // played. No level has been entered at this point.
  ClientMgr::Instance()->SetMaxLevel(1023);
  MoreguestBundleController* bundle = Bundle(BoostTypeEnum::E_AddTime);
  ASSERT_NE(bundle, nullptr);
  ui.store.network = true;
  bundle->MoreguestController->_view.PriceButtonButton->Press();
  ASSERT_EQ(ui.store.purchases.size(), 1u);
  EXPECT_EQ(ui.store.purchases[0].first, 12);
  EXPECT_EQ(ui.store.purchases[0].second.placement, Bi::PLACEMENT_FAIL_BUNDLE);
  EXPECT_EQ(ui.store.purchases[0].second.data1, "1023");

  // The offer filled again keeps one bundle: one tap, one purchase.
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  // Filling twice must neither add a second bundle nor hook the button up again. With one purchase
  // already recorded, a single press has to bring the count to 2; a doubled handler would make it
  // 3.
  bundle->MoreguestController->Init(Level());
  bundle->MoreguestController->Init(Level());
  Step();
  bundle->MoreguestController->_view.PriceButtonButton->Press();
  EXPECT_EQ(ui.store.purchases.size(), 2u);

  // Offline, the press must stop before the store: the count stays at 2 and the notice opens
  // instead.
  ui.store.network = false;
  bundle->MoreguestController->_view.PriceButtonButton->Press();
  EXPECT_EQ(ui.store.purchases.size(), 2u);
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->mIsOpen);
  EXPECT_EQ(notice->view.DescText->text(), "&key.UI_store_common_offlineerr_text={0}");
  EXPECT_FALSE(notice->view.CloseButton->gameObject()->ActiveSelf());
}

TEST_F(MoreguestBundleTest, APurchaseGrantsEveryRewardAtOnceAndRefreshesTheOpenOffer) {
  // The offer is open on more time with none owned: it sells the bundle.
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  Lose();
  MoreguestController* offer = Offer();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(Shown(offer, "Moreguest/__PropsGroup"));
  ASSERT_TRUE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonBuy"));

  // Covers a zero and a repeat in one row: reward 16 has amount 0, and reward 1 comes twice, with
  // 50 and then 20. What remains to grant is 3 of reward 15 and 20 of reward 1.
  Rows() = {Row(1, BoostTypeEnum::E_AddTime, 12, 1, {15, 1, 16, 1}, {3, 50, 0, 20})};
  struct Reported {
    int id, amount;
    std::string transaction;
  };
  std::vector<Reported> reported;
  MoreguestBundleModel::SetRewardReport(
      [&](const Config::ShopConfig& shop, int id, int amount, const std::string& transaction) {
        EXPECT_EQ(shop.Id(), 12);
        reported.push_back({id, amount, transaction});
      });
  // Taken before the grant, so the check measures the change: 20 more, not 50 and not the sum of
  // 70.
  const int diamonds = Diamonds();
  auto shop = GameConfigManager::Instance()->GetShopConfig(12);
  Model()->PopRewardUIWindow(*shop, "T-1");
  EXPECT_EQ(Owned(BoostTypeEnum::E_AddTime), 3) << "granted before the pop-up closes";
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(6), 0) << "an amount of 0 is skipped";
  EXPECT_EQ(Diamonds(), diamonds + 20) << "a repeated reward keeps its last amount";
  // Four entries shrink to two reports, since the zero is dropped and the repeated reward counts
  // once.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0].transaction, "T-1");
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(CommonGetRewardController::kPath));

  Step();  // the store's refresh event reaches the offer
  EXPECT_TRUE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonOK"));
  EXPECT_FALSE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonBuy"));
  EXPECT_EQ(TextOf(offer, "Moreguest/MinUI/BuyAndOk/YouHave_Number/Number"), "3");

  // A purchase no bundle sells grants nothing.
  auto other = GameConfigManager::Instance()->GetShopConfig(1);
  Model()->PopRewardUIWindow(*other, "T-2");
  EXPECT_EQ(Owned(BoostTypeEnum::E_AddTime), 3);
}

TEST_F(MoreguestBundleTest, TheInstalledDeliveryReportsEachGrantedRewardAsAStorePurchase) {
  MoreguestBundleModel::InstallDelivery();
  Rows() = {Row(1, BoostTypeEnum::E_AddTime, 12, 1, {15, 1}, {3, 50})};
  // The queue may already hold events, so only those added after this point are looked at.
  const std::size_t before = testsupport::QueuedRm9Events().size();
  Model()->PopRewardUIWindow(*GameConfigManager::Instance()->GetShopConfig(12), "T-9");
  std::vector<Bi::MonetizationIAPEvent> reported;
  const auto queued = testsupport::QueuedRm9Events();
  // Granting can queue other kinds of events too; only the purchase ones are kept.
  for (std::size_t i = before; i < queued.size(); ++i)
    if (queued[i].has_monetization_i_a_p_event()) reported.push_back(queued[i].monetization_i_a_p_event());
  ASSERT_EQ(reported.size(), 2u) << "one success per granted reward";
  for (const auto& e : reported) {
    EXPECT_EQ(e.monetization_event_type(), Bi::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS);
    EXPECT_EQ(e.transction_id(), "T-9");
  }
  // The sum, 3 + 50, leaves the order of the two reports open.
  EXPECT_EQ(reported[0].reward_amount() + reported[1].reward_amount(), 53);
}

TEST_F(MoreguestBundleTest, PlayAnimRefreshesTheOpenOfferAndIsHarmlessWithoutOne) {
  MoreguestController::PlayAnim();  // no offer: nothing happens
  HoldBoost(BoostTypeEnum::E_AddTime, 0);
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  Lose();
  MoreguestController* offer = Offer();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->_view.Animator);
  // The offer was filled with none owned. No Step runs before the checks below, so PlayAnim itself
  // has to bring the OK button up.
  HoldBoost(BoostTypeEnum::E_AddTime, 2);
  MoreguestController::PlayAnim();
  EXPECT_EQ(offer->_view.Animator->CurrentState(), "Moreguest_return");
  EXPECT_TRUE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonOK"));
  // Once the return has played, the offer is back in full view, so the
  // player sees the OK button the purchase turned on.
  Frames(40);
  // A missing CanvasGroup counts as fully visible, since nothing would then fade the window.
  const auto* group = offer->gameObject()->GetComponent<engine::CanvasGroup>();
  EXPECT_FLOAT_EQ(group ? group->alpha : 1.f, 1.f);
  engine::Transform* panel = offer->transform()->Find("Moreguest");
  ASSERT_NE(panel, nullptr);
  // The scale is the end value of an animation, so a small tolerance is allowed.
  EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-3);
}

}  // namespace
}  // namespace moreguesttest
