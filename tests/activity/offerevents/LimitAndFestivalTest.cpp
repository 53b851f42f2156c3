// Limited offers (one purchase count shared by every offer, the centred page
// the only one buyable, the reward grid's columns) and the food festival
// (pack 2 only after pack 1, each with its limit, the window closing when
// sold out).
#include <gtest/gtest.h>

#include "OfferEventFixture.h"
#include "activity/offerevents/OfferEventWindows.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace limit_and_festival_test {
using namespace offereventtest;

namespace {

using Corvane::FoodFestivalActivityModel;
using Corvane::FoodFestivalBundleItem;
using Corvane::FoodFestivalMainUIController;
using Corvane::LimitOfferMainUIController;
using Corvane::LimitOffersActivityModel;

// Checks two sales through their models and windows. The limited offers share one count of
// purchases and show their offers as pages of a carousel; the food festival sells two packs in
// sequence. The tests deliver purchases by shop item id, run frames so that the windows can catch
// up, and read the result by child path. The models change with the delivery itself, while closing
// a sold-out window takes further frames, so the order of delivery, frames and checks matters.
std::string Text(engine::Component* root, const std::string& path) {
  engine::Transform* t = root->transform()->Find(path);
  auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

// Expected texts come from the same localization manager as the game's, so the checks do not
// depend on the wording of a translation.
std::string L(const char* key) { return Corvane::LocalizationManager::Instance().GetLocalizedString(key); }

// A missing child reads as hidden, so a false result alone does not show that the path is right.
bool Shown(engine::Component* root, const std::string& path) {
  engine::Transform* t = root->transform()->Find(path);
  return t && t->gameObject()->ActiveSelf();
}

// Returns an array of two arrays, ids and counts, of equal length. For n = 3 the ids are 1, 2, 1
// and the counts 10, 11, 12.
Json Rewards(int n) {
  Json ids = Json::array(), counts = Json::array();
  for (int k = 0; k < n; ++k) {
    ids.push_back(k % 2 == 0 ? 1 : 2);
    counts.push_back(10 + k);
  }
  return Json{ids, counts};
}

Json LimitConfig(int buyLimited = 3, int firstPage = 2) {
  Json offers = Json::array();
  // Rewards per page, picked for the grid test: exactly three, four, more than the six cells, and
  // a single one.
  const int rewards[] = {3, 4, 7, 1};
  for (int i = 0; i < 4; ++i) {
    Json r = Rewards(rewards[i]);
    // The offers' own limit is 0, yet their purchases count below: the limit that applies is the
    // section's BuyLimited, shared by all four. The shop items run from 2001 to 2004.
    offers.push_back(Offer(i + 1, 2001 + i, 0, r[0], r[1]));
  }
  return Sections("limitShop", offers, {{"BuyLimited", buyLimited}, {"UiPushOrder", firstPage}});
}

class LimitOffersTest : public OfferEventTest {
 protected:
  static LimitOffersActivityModel* Model() { return LimitOffersActivityModel::Instance(); }
};

TEST_F(LimitOffersTest, AnyThreePurchasesUseTheSharedLimitAndCloseTheWindowAtTheNextTick) {
  Start("43", "limit-1", LimitConfig());
  auto* window = LimitOfferMainUIController::Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->m_WindowType, Corvane::UIWindowType::PopupTip);
  Step();
  EXPECT_EQ(Text(window, "Root/NumberGroup/NumText"), "3/3");
  Deliver(2001, "l1");
  Deliver(2001, "l2");
  Frames(11);
  // The text is what remains over the limit: 3 - 2 = 1.
  EXPECT_EQ(Text(window, "Root/NumberGroup/NumText"), "1/3") << "two purchases of the same offer count";
  EXPECT_TRUE(Model()->IsActivityOpened());
  // The third purchase is of another offer, which shows that the count is shared. The model closes
  // at once; the window is looked for only after more frames have run.
  Deliver(2004, "l3");
  EXPECT_FALSE(Model()->IsActivityOpened());
  EXPECT_EQ(Model()->GetBoughtCnt(), 3);
  Frames(11);
  EXPECT_EQ(Corvane::UIManager::Instance()->GetUIWindow<LimitOfferMainUIController>(), nullptr);

  Start("43", "limit-2", LimitConfig(0));
  EXPECT_FALSE(Model()->IsActivityOpened()) << "a limit of 0 keeps the event closed";
}

TEST_F(LimitOffersTest, OnlyTheCentredPageIsFullSizeWithItsPriceButton) {
  Start("43", "limit-1", LimitConfig());
  auto* window = LimitOfferMainUIController::Open();
  ASSERT_NE(window, nullptr);
  Step();
  ASSERT_EQ(window->Pages().size(), 4u);
  // Walks all four pages, so it also catches a neighbour left at full size or still showing its
  // price button.
  auto check = [&](int centred) {
    for (int k = 0; k < 4; ++k) {
      auto* page = window->Pages()[static_cast<std::size_t>(k)].Get();
      const float scale = page->transform()->Find("ItemGroup")->LocalScale().x;
      EXPECT_FLOAT_EQ(scale, k == centred ? 1.f : 0.8f) << "page " << k;
      EXPECT_EQ(Shown(page, "ItemGroup/ButtonGroup"), k == centred) << "page " << k;
    }
  };
  // UiPushOrder counts from 1 and the carousel from 0, hence page 1 for an order of 2.
  EXPECT_EQ(window->Carousel()->CurrentPage(), 1) << "UiPushOrder 2 opens the second page";
  check(1);
  window->Carousel()->GoToPage(3, false);
  Step();
  check(3);
}

TEST_F(LimitOffersTest, TheRewardGridTakesThreeARowForThreeOrMoreThanFour) {
  Start("43", "limit-1", LimitConfig());
  auto* window = LimitOfferMainUIController::Open();
  ASSERT_NE(window, nullptr);
  struct Case {
    int page, columns, shown;
  };
  // Page by page: 3 rewards give 3 columns, 4 give 2, 7 give 3 and a single one gives 2. The page
  // with 7 shows 6 because the grid has six cells.
  for (const Case c : {Case{0, 3, 3}, Case{1, 2, 4}, Case{2, 3, 6}, Case{3, 2, 1}}) {
    auto* page = window->Pages()[static_cast<std::size_t>(c.page)].Get();
    auto* grid = page->transform()->Find("ItemGroup/Content")->gameObject()->GetComponent<engine::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->constraintCount, c.columns) << "page " << c.page;
    int shown = 0;
    for (int k = 1; k <= 6; ++k) shown += Shown(page, "ItemGroup/Content/**LimitOfferItemCell" + std::to_string(k));
    EXPECT_EQ(shown, c.shown) << "page " << c.page;
  }
  EXPECT_EQ(Text(window->Pages()[0].Get(), "ItemGroup/ButtonGroup/PriceButton/PriceText"), "$1.99");
}

// ---- food festival ----

Json FestivalConfig(int limit1 = 1, int limit2 = 2) {
  // Pack 1 holds 500 of reward 1, which the panel shows as the diamond amount, and two further
  // rewards for the cells. Pack 2 may be bought twice by default, so one sale does not yet end the
  // event.
  Json pack1 = Offer(1, 1901, limit1, {1, 2, 3}, {500, 2000, 5});
  pack1["packUI"] = "pack_small";
  Json pack2 = Offer(2, 1902, limit2, {1, 2}, {1200, 5000});
  return Sections("festivalPacks", {pack1, pack2});
}

class FoodFestivalTest : public OfferEventTest {
 protected:
  static FoodFestivalActivityModel* Model() { return FoodFestivalActivityModel::Instance(); }
  static FoodFestivalBundleItem* Pack(FoodFestivalMainUIController* w, int id) {
    // Finds a panel by its pack id instead of its position; empty entries are skipped and an
    // unknown id gives null. The window owns the panel, so the pointer must not be used once the
    // window has closed.
    for (const auto& item : w->Items())
      if (item && item->PackId() == id) return item.Get();
    return nullptr;
  }
};

TEST_F(FoodFestivalTest, PackTwoOpensAfterPackOneAndTheWindowClosesWhenSoldOut) {
  Start("41", "festival-1", FestivalConfig());
  ASSERT_TRUE(Model()->CheckActivityNoticePop());
  auto* window = FoodFestivalMainUIController::Get();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->m_WindowType, Corvane::UIWindowType::Normal);
  auto* one = Pack(window, 1);
  auto* two = Pack(window, 2);
  ASSERT_TRUE(one && two);
  EXPECT_TRUE(Shown(one, "Button"));
  EXPECT_EQ(Text(one, "DiamondAmount"), "x500");
  // Three rewards less the diamonds leave two cells, so the third stays hidden.
  EXPECT_TRUE(Shown(one, "RewardContent/FoodFestivalRewardCell2"));
  EXPECT_FALSE(Shown(one, "RewardContent/FoodFestivalRewardCell3"));
  EXPECT_FALSE(Shown(two, "Button"));
  EXPECT_TRUE(Shown(two, "DisableButton"));
  EXPECT_EQ(Text(two, "DisableButton/Text"), "$4.99") << "locked pack 2 shows its price";
  auto* disabled = two->transform()->Find("DisableButton")->gameObject()->GetComponent<engine::Button>();
  EXPECT_TRUE(disabled->interactable) << "tapping it shows the tip";

  // One sale uses up pack 1's limit of 1, and the same delivery unlocks pack 2 in the open window.
  Deliver(1901, "f1");
  Step();
  EXPECT_FALSE(Shown(one, "Button"));
  EXPECT_EQ(Text(one, "DisableButton/Text"), L("&key.UI_Double_offer_sold_out"));
  EXPECT_TRUE(Shown(two, "Button"));
  CloseRewardWindow();

  // First of pack 2's two sales: the event stays open until f3 brings the second.
  Deliver(1902, "f2");
  Step();
  EXPECT_TRUE(Model()->IsActivityOpened());
  CloseRewardWindow();
  Deliver(1902, "f3");
  Step();
  EXPECT_TRUE(Shown(two, "DisableButton"));
  // Pack 2 uses another sold-out text than pack 1 does. Its disabled button also stops reacting
  // now, while in the locked state it still took taps.
  EXPECT_EQ(Text(two, "DisableButton/Text"), L("&key.UI_Food_Festival_Sold_Out"));
  EXPECT_FALSE(disabled->interactable);
  EXPECT_TRUE(Model()->IsSoldOut());
  EXPECT_FALSE(Model()->IsActivityOpened());
  CloseRewardWindow();
  Frames(12);
  EXPECT_EQ(FoodFestivalMainUIController::Get(), nullptr);
  EXPECT_FALSE(Model()->CheckActivityNoticePop());
}

TEST_F(FoodFestivalTest, LimitsOfZeroOrBelowAreSoldOutFromTheStartAndALateDeliveryStillCounts) {
  // A limit below zero means sold out here, not unlimited as with the five offers.
  Start("41", "festival-1", FestivalConfig(0, -1));
  EXPECT_TRUE(Model()->IsSoldOut());
  EXPECT_FALSE(Model()->IsActivityOpened());

  Start("41", "festival-2", FestivalConfig(), kNow + kHour);
  // The event ended an hour after kNow and the clock now stands at two hours, so the delivery
  // falls after the end. It still grants pack 1's 500 gems.
  At(kNow + 2 * kHour);
  const int before = Gems();
  Deliver(1901, "late");
  EXPECT_EQ(Model()->GetBoughtCnt(1), 1) << "a pack paid after the end is still counted";
  EXPECT_EQ(Gems() - before, 500);
}

}  // namespace
}  // namespace limit_and_festival_test
