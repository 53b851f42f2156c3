// Five offers: the offer section found by its lower-cased name, each offer's
// own limit (negative: none), the once-per-run pop, the window's cells and
// the delivery by shop item id, also between the two editions.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/BuildPaths.h"
#include "OfferEventFixture.h"
#include "activity/offerevents/OfferEventWindows.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace five_offers_test {
using namespace offereventtest;

namespace {

using Corvane::FiveOffers2022ActivityModel;
using Corvane::FiveOffersActivityModel;
using Corvane::FiveOffersCellController;
using Corvane::FiveOffersMainUIController;
using Corvane::UIManager;

// Runs the five-offers event through its model, window and lobby button. Start puts an instance
// with its config in force, Deliver plays a purchase by shop item id and transaction id, and the
// checks then read the bought counts, the cells and the reward popup. Model() fetches the
// singleton anew, so the same call serves successive instances inside a test. Transaction ids have
// to differ wherever a purchase is meant to count, because a repeated one is granted once. The
// last test runs a second edition beside the first to see which of them takes a delivery.
FiveOffersActivityModel* Model() { return FiveOffersActivityModel::Instance(); }

// The arguments are offer id, shop item id and limit: offer 1 sells item 1801 twice, offer 2 sells
// item 1802 without a limit (-1). Because of offer 2 this set cannot sell out.
Json TwoOffers() { return Sections("Offers_A", {Offer(1, 1801, 2), Offer(2, 1802, -1)}); }

std::string Text(engine::Component* root, const std::string& path) {
  engine::Transform* t = root->transform()->Find(path);
  auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

// A missing path counts as hidden. A false result therefore does not prove that the child exists,
// so a renamed child can slip past an EXPECT_FALSE.
bool Shown(engine::Component* root, const std::string& path) {
  engine::Transform* t = root->transform()->Find(path);
  return t && t->gameObject()->ActiveSelf();
}

class FiveOffersTest : public OfferEventTest {};

TEST_F(FiveOffersTest, TheOfferSectionIsFoundByItsLowerCasedNameAndAnEmptyTextKeepsTheTables) {
  Start("42", "five-1", TwoOffers());
  ASSERT_EQ(FiveOffersActivityModel::Configs().RewardsConfigs().size(), 2u);
  EXPECT_TRUE(Model()->IsActivityOpened());

  // A section written with capitals is not the lower-cased name.
  Json capitals{{"normalconfig", {{{"Id", 7}, {"ConfigKeyName", "Offers_A"}}}}, {"Offers_A", {Offer(1, 1801, 2)}}};
  // Built by hand instead of with Sections, so that the key in the config keeps its capitals. The
  // lookup goes by the lower-cased name, finds no such section and leaves the reward table empty.
  Start("42", "five-2", capitals);
  EXPECT_TRUE(FiveOffersActivityModel::Configs().RewardsConfigs().empty());
  EXPECT_FALSE(Model()->IsActivityOpened()) << "no offers: the event is closed";

  // The tables are filled again first. Otherwise the previous step would have left them empty, and
  // keeping them could not be told from clearing them.
  Start("42", "five-3", TwoOffers());
  ApplyEntry("42", "five-4", kNow - kHour, kNow + kDay, kNow + 2 * kDay, "");
  Step();
  EXPECT_EQ(FiveOffersActivityModel::Configs().RewardsConfigs().size(), 2u) << "an empty text keeps the tables";
}

TEST_F(FiveOffersTest, EachOfferHasItsOwnLimitAndTheEventClosesWhenEveryOfferIsSoldOut) {
  Start("42", "five-1", TwoOffers());
  Deliver(1801, "a1");
  Deliver(1801, "a2");
  EXPECT_EQ(Model()->GetBoughtCnt(1), 2);
  // Each delivery has its own id, b0 to b4, so all five count, well past the two that offer 1
  // allows.
  for (int i = 0; i < 5; ++i) Deliver(1802, "b" + std::to_string(i));
  EXPECT_EQ(Model()->GetBoughtCnt(2), 5);
  EXPECT_TRUE(Model()->IsActivityOpened()) << "an offer without a limit keeps the event open";

  // Limits 1 and 2 need three sales in all. After c1 and c2 offer 1 stands at 1 of 1 and offer 2
  // at 1 of 2, so the event is still open; c3 fills offer 2 and closes it.
  Start("42", "five-2", Sections("x", {Offer(1, 1801, 1), Offer(2, 1802, 2)}));
  EXPECT_EQ(Model()->GetBoughtCnt(1), 0) << "a new instance has its own record";
  Deliver(1801, "c1");
  Deliver(1802, "c2");
  EXPECT_TRUE(Model()->IsActivityOpened());
  Deliver(1802, "c3");
  EXPECT_FALSE(Model()->IsActivityOpened());
  auto record = Model()->GetStorageActivityData();
  ASSERT_TRUE(record);
  // One record each for five-1 and five-2: starting the second instance does not remove the first
  // one's.
  EXPECT_EQ(Cook()->ActivityDataNew->ActivityFiveOffers.Count(), 2) << "records of ended instances stay";
}

TEST_F(FiveOffersTest, ADeliveryGrantsEveryEntryOnceShowsTheLaterAmountAndKeepsAnUnsoldItem) {
  // Reward 1 is listed twice with the counts 1 and 2, and reward 2 once with 50. The gems must
  // rise by 1 + 2 = 3, which shows that the entries are added and that reward 2 does not touch the
  // gems.
  Start("42", "five-1", Sections("x", Json::array({Offer(1, 1801, 3, {1, 1, 2}, {1, 2, 50})})));
  const int before = Gems();
  Deliver(1801, "t-1");
  EXPECT_EQ(Gems() - before, 3) << "a repeated reward id is granted for each entry";
  auto* popup = RewardWindow();
  ASSERT_NE(popup, nullptr);
  CloseRewardWindow();
  // The same transaction id again: neither the gems nor the bought count may move, although the
  // limit of 3 leaves room.
  Deliver(1801, "t-1");
  EXPECT_EQ(Gems() - before, 3) << "a transaction is granted once";
  EXPECT_EQ(Model()->GetBoughtCnt(1), 1);

  // An item the event does not sell is not dropped: it waits for a later delivery.
  Deliver(1803, "t-lost");
  // The key of a kept purchase is the product id, a space and the transaction id.
  EXPECT_TRUE(Cook()->UndeliveredPurchases.Contains("com.corvane.cafe.fiveoffers3 t-lost"));
  EXPECT_EQ(Gems() - before, 3);
}

TEST_F(FiveOffersTest, TheWindowPopsOncePerRunAsANormalWindowWhateverTheInstance) {
  Start("42", "five-1", TwoOffers());
  EXPECT_TRUE(Model()->CheckActivityNoticePop());
  auto* window = FiveOffersMainUIController::Get();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->m_WindowType, Corvane::UIWindowType::Normal);
  // The window is closed and a step run before the second visit, so the refusal that follows is
  // not owed to a window still on screen.
  window->CloseWindowWithinUIMgr(true, false);
  Step();
  EXPECT_FALSE(Model()->CheckActivityNoticePop()) << "second lobby visit";
  Start("42", "five-2", TwoOffers());
  EXPECT_FALSE(Model()->CheckActivityNoticePop()) << "the flag is shared by instances";
  // The flag is a static of the model, so starting five-2 does not clear it; setting it by hand
  // stands for a restart of the game.
  FiveOffersActivityModel::Poped = false;  // a new run
  EXPECT_TRUE(Model()->CheckActivityNoticePop());
}

TEST_F(FiveOffersTest, CellsShowTheFirstFiveOffersAndASoldOutCellKeepsItsProgressText) {
  Json offers = Json::array();
  // Seven offers for five cells, all with shop item 1801. Offer 1 alone has a limit of 1, so a
  // single delivery is enough to sell it out.
  for (int id = 1; id <= 7; ++id) offers.push_back(Offer(id, 1801, id == 1 ? 1 : 2));
  Start("42", "five-1", Sections("x", offers));
  auto* window = UIManager::Instance()->OpenWindow<FiveOffersMainUIController>(Model()->WindowPath(),
                                                                                Corvane::UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  Step();
  ASSERT_EQ(window->Cells().size(), 5u);
  for (const auto& cell : window->Cells()) {
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->gameObject()->ActiveSelf());
  }
  auto* first = window->Cells()[0].Get();
  EXPECT_EQ(Text(first, "Root/ProgressText"), "0/1");
  EXPECT_EQ(Text(first, "Root/OffLabel/DiscountText"), "-10%");
  EXPECT_EQ(Text(first, "Root/Button/PriceText"), "$1.99");
  EXPECT_TRUE(Shown(first, "Root/Button"));
  EXPECT_EQ(first->transform()->Find("Root/RewardContent/MultipleRewards")->ChildCount(), 1);

  Deliver(1801, "t-1");  // the first offer with shop row 1801 is offer 1
  EXPECT_FALSE(Shown(first, "Root/Button"));
  EXPECT_TRUE(Shown(first, "Root/SoldOutButton"));
  EXPECT_EQ(Text(first, "Root/ProgressText"), "0/1") << "the progress keeps the value written at build";
  CloseRewardWindow();

  // Four offers now, with item 1801 used by both the first and the last. The old window was filled
  // from five-1, so it is closed and a new one opened before the cells are read again.
  Start("42", "five-2", Sections("x", {Offer(1, 1801, 1), Offer(2, 1802, 1), Offer(3, 1803, 1), Offer(4, 1801, 1)}));
  window->CloseWindowWithinUIMgr(true, false);
  Step();
  window = UIManager::Instance()->OpenWindow<FiveOffersMainUIController>(Model()->WindowPath(),
                                                                        Corvane::UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Cells()[3]->gameObject()->ActiveSelf());
  EXPECT_FALSE(window->Cells()[4]->gameObject()->ActiveSelf()) << "four offers hide the fifth cell";
}

TEST_F(FiveOffersTest, TheWindowAndTheButtonGoWithinASecondOfTheLastSale) {
  Start("42", "five-1", Sections("x", Json::array({Offer(1, 1801, 1)})));
  engine::GameObject* list = engine::GameObject::Create("list");
  auto* button = Corvane::FiveOffersButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Key(), "FiveOffers five-1");
  ASSERT_NE(UIManager::Instance()->OpenWindow<FiveOffersMainUIController>(Model()->WindowPath(),
                                                                           Corvane::UIWindowType::PopupTip),
            nullptr);
  int dropped = 0;
  // The listener writes to a local variable by reference, so it has to be removed before the test
  // returns; the token is kept for that.
  auto token = EventDispatcher::Instance()->AddEventListener("REMOVE_BUTTON_FROM_ACTIVITY_LIST", [&](BaseEvent&) { ++dropped; });
  // A few frames without a sale show that the button does not ask to be dropped while the offer
  // can still be bought.
  Frames(3);
  EXPECT_EQ(dropped, 0);
  Deliver(1801, "t-1");
  CloseRewardWindow();
  Frames(12);
  EXPECT_EQ(FiveOffersMainUIController::Get(), nullptr);
  EXPECT_GE(dropped, 1) << "the button asked the list to drop it";
  // With the only offer sold the event is closed, so no new button is made for the same list.
  EXPECT_EQ(Corvane::FiveOffersButtonController::CreateButton(list->transform()), nullptr);
  EventDispatcher::Instance()->RemoveEventListener("REMOVE_BUTTON_FROM_ACTIVITY_LIST", token);
}

TEST_F(FiveOffersTest, AThemedInstanceUsesItsOwnFolderAndItsWindowIsTheOneRefreshed) {
  // The shipped layouts are copied into a folder with the theme's name added, "FiveOffers" +
  // "Xmas", so the themed paths resolve to real layouts.
  for (const char* name : {"FiveOffersMainUI", "FiveOffersItemRewardCell", "FiveOffersButton"}) {
    std::ifstream in(std::string(build_paths::ResourcesDir()) + "/UI/FiveOffers/" + name + ".json");
    WriteResource(std::string("UI/FiveOffersXmas/") + name, Json::parse(in));
  }
  Start("42", "five-xmas", Sections("x", {Offer(1, 1801, 1), Offer(2, 1802, 2)}), kNow + 7 * kDay, "Xmas");
  EXPECT_EQ(Model()->WindowPath(), "FiveOffersXmas/FiveOffersMainUI");
  ASSERT_TRUE(Model()->CheckActivityNoticePop());
  auto* window = FiveOffersMainUIController::Get();
  ASSERT_NE(window, nullptr);
  // Offer 1 has a limit of 1, so its cell must turn to sold out. That happens only if the refresh
  // reaches the window opened from the themed folder. Offer 2 keeps the event open meanwhile.
  Deliver(1801, "t-x");
  EXPECT_TRUE(Shown(window->Cells()[0].Get(), "Root/SoldOutButton"));
}

// ---- the two editions ----

Json Edition2022() {
  // The rows are chained by id: the user group names list entry 1, which names offer 11. The
  // ranges begin at -1 and reach far up, so a player who has never paid fits as well.
  return Json{{"activityconfig",
               {{{"Id", 11}, {"RewardIdList", {1}}, {"RewardCountList", {40}}, {"ShopItemId", 1811}, {"CurPrice", "$0.99"}}}},
              {"activitylist", {{{"Id", 1}, {"NextId", -1}, {"ConfigId", 11}, {"Name", "first"}}}},
              {"usergroup",
               {{{"Id", 1}, {"PaymentAmountMin", "-1"}, {"PaymentAmountMax", "100000"}, {"LastPaymentTimeMin", "-1"},
                 {"LastPaymentTimeMax", "100000000"}, {"AvgPaymentMin", "-1"}, {"AvgPaymentMax", "100000"},
                 {"PiggyListId", 1}}}}};
}

TEST_F(FiveOffersTest, APurchaseReachesTheEditionThatSellsItsItem) {
  Start("42", "five-1", Sections("x", Json::array({Offer(1, 1801, 3)})));
  // The second edition runs under its own event id, 44, so both are open at once and the shop item
  // id decides where a purchase goes.
  Start("44", "five-2022", Edition2022());
  ASSERT_TRUE(FiveOffers2022ActivityModel::Instance()->IsActivityOpened());
  Deliver(1801, "t-2021");
  EXPECT_EQ(Model()->GetBoughtCnt(1), 1) << "the 2021 item goes to the 2021 edition while 2022 runs";
  EXPECT_EQ(FiveOffers2022ActivityModel::Instance()->GetBoughtCnt(11), 0);
  CloseRewardWindow();
  Deliver(1811, "t-2022");
  EXPECT_EQ(FiveOffers2022ActivityModel::Instance()->GetBoughtCnt(11), 1);
  EXPECT_EQ(Model()->GetBoughtCnt(1), 1);
  CloseRewardWindow();

  // The 2022 edition closed (all bought): a late purchase of its item still reaches it.
  Deliver(1811, "t-2022-late");
  // The count goes to 2 although the only offer was already bought: a paid item is counted even
  // after the sale has ended.
  EXPECT_EQ(FiveOffers2022ActivityModel::Instance()->GetBoughtCnt(11), 2);
  EXPECT_EQ(Model()->GetBoughtCnt(1), 1);
}

}  // namespace
}  // namespace five_offers_test
