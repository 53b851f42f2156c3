/*
 * Exercises the token store from its event's entry down to the window, the shop rows and the
 * analytics. Apart from the reward map and analytics tests, each test applies an entry with
 * StartEvent, steps the world so the event takes it in, and then works on the store model or its
 * window. Two clocks run apart: SetServerTime decides whether the event and its store are open,
 * while deviceSeconds decides the daily pop-up. The token count lives in the TokenEvent singleton,
 * which tests set directly or change through delivered purchases, Earn and Spend.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TokenStoreFixture.h"
#include "activity/tokenstore/ActivityTokenBundleBI.h"
#include "activity/tokenstore/ActivityTokenStoreCellController.h"
#include "config/LocalizedText.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/views/ActivityTokenStoreCellView.h"
#include "ui/views/ActivityTokenStoreView.h"

namespace tokenstoretest {
namespace {

using Corvane::ActivityTokenStoreCellController;
using Corvane::ActivityTokenStoreController;
using Corvane::ActivityTokenStoreModel;
using Corvane::UIManager;

// Equals the TokenBundleWindow value that EventConfig writes into the entry; keep the two the
// same.
constexpr const char* kWindow = "Common/ActivityTokenStore";

bool WindowOpen() { return UIManager::Instance()->IsWindowOpen(kWindow); }

// The index is the place in the list, not a bundle id: child 0 shows bundle 3. A child without the
// cell controller gives null.
ActivityTokenStoreCellController* Cell(ActivityTokenStoreController* window, int i) {
  engine::Transform* content = window->View().Content.Get();
  return content->GetChild(i)->gameObject()->GetComponent<ActivityTokenStoreCellController>();
}

// Reads the string on display. GetTerm, used for the cell titles, gives the localisation key
// instead.
std::string Text(Corvane::LocalizeText* text) { return text->UiText()->text(); }

TEST_F(TokenStoreTest, TheStoreOpensItsOpeningTimeAfterTheStartWhileTheEventRuns) {
  EXPECT_FALSE(Store()->IsOpened()) << "before its event set it up";
  EXPECT_EQ(ActivityTokenStoreController::Open(), nullptr);

  StartEvent(86400);  // started an hour ago, bundles open after a day
  Step();
  ASSERT_TRUE(TokenEvent::Instance()->IsActivityOpened());
  EXPECT_FALSE(Store()->IsOpened());
  EXPECT_EQ(ActivityTokenStoreController::Open(), nullptr);

  // The event started at kNow - 1 h, so the store opens at kNow + 23 h and this time lies an hour
  // past it. No step is taken: IsOpened follows the server clock at the moment it is asked.
  SetServerTime(kNow + kDay);
  EXPECT_TRUE(Store()->IsOpened());

  // The end is the start plus seven days, one hour before this time, and the reward period runs a
  // day longer. The store is therefore closed during the reward period too.
  SetServerTime(kNow + 7 * kDay);  // past the event's end
  Step();
  EXPECT_FALSE(Store()->IsOpened());
}

TEST_F(TokenStoreTest, TheDailyPopUpComesBackOnTheNextUtcDay) {
  StartEvent();
  Step();
  ActivityTokenStoreModel::InstallLobbyCheck();
  Corvane::ILobbyFeatures& lobby = Corvane::LobbyFeatureChecks::Features();
  // The default of -1 shows that no opening has been stored yet.
  EXPECT_EQ(engine::Preferences::GetInt(ActivityTokenStoreModel::CACHE_WINDOW_OPEN_TIME, -1), -1);
  EXPECT_TRUE(lobby.ActivityTokenStoreIsOpened());
  EXPECT_FALSE(lobby.ActivityTokenStoreOpenedToday());

  // Integer division drops the time of day: 1,798,000,000 / 86400 gives day 20810, which begins at
  // 1,797,984,000, so its last second is 1,798,070,399.
  const int64_t lastSecondOfDay = (deviceSeconds / 86400) * 86400 + 86399;
  deviceSeconds = lastSecondOfDay;
  // A successful check opens the window and stores the device time, which is what makes the second
  // call below return false.
  EXPECT_TRUE(Store()->RunLobbyCheck());
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(engine::Preferences::GetInt(ActivityTokenStoreModel::CACHE_WINDOW_OPEN_TIME, -1), lastSecondOfDay);
  EXPECT_TRUE(lobby.ActivityTokenStoreOpenedToday());
  EXPECT_FALSE(Store()->RunLobbyCheck()) << "once a day";

  // Only two seconds have passed, but the day number went from 20810 to 20811. Whole UTC days are
  // compared, not 24 hours since the last opening.
  deviceSeconds = lastSecondOfDay + 2;  // 00:00:01 the next day
  EXPECT_FALSE(lobby.ActivityTokenStoreOpenedToday());
  EXPECT_TRUE(Store()->RunLobbyCheck());
}

TEST_F(TokenStoreTest, CellsShowTheBundlesByDescendingIdWithTheTitlesOfTheirPlace) {
  StartEvent();
  Step();
  // Set directly, so no refresh event goes out; it has to happen before Open for the window to
  // show 12 from the start.
  TokenEvent::Instance()->tokens = 12;
  ActivityTokenStoreController* window = ActivityTokenStoreController::Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Bundles().size(), 3u);

  struct Expected {
    int bundleId;
    const char* quantity;
    const char* title;
  };
  // Quantities belong to the bundle, titles to the place. Bundle 2 has an empty count list and
  // shows 0; bundle 1 also grants 5 gems, but its cell shows only the 30 tokens.
  const Expected cells[] = {{3, "200", "&key.UI_tokentbundle_small_title"},
                            {2, "0", "&key.UI_tokentbundle_medium_title"},
                            {1, "30", "&key.UI_tokentbundle_large_title"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ActivityTokenStoreCellController* cell = Cell(window, i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameObject()->Name(), std::to_string(i));
    ASSERT_TRUE(cell->Token());
    EXPECT_EQ(cell->Token()->Id(), cells[i].bundleId);
    EXPECT_EQ(Text(cell->View().QuantityText.Get()), cells[i].quantity);
    EXPECT_EQ(cell->View().DescriptionText->GetTerm(), cells[i].title);
    EXPECT_FALSE(cell->View().SaleText->transform()->Parent()->gameObject()->ActiveSelf()) << "the sale tag stays hidden";
    EXPECT_FALSE(cell->View().PriceText->text().empty());
  }
  // Bundle 3 carries a sale text, and the cell writes it even though the tag around it is hidden.
  EXPECT_EQ(Text(Cell(window, 0)->View().SaleText.Get()), "+50%");
  // Places past the third reuse the last title, so a longer bundle list still gets a valid key.
  EXPECT_STREQ(ActivityTokenStoreCellController::TitleOf(3), "&key.UI_tokentbundle_large_title");

  EXPECT_EQ(Text(window->View().QuantityText.Get()), "12");
  EXPECT_FALSE(Text(window->View().TimerText.Get()).empty());
  EXPECT_FALSE(window->View().AddButton->ActiveSelf());
  EXPECT_NE(window->tokenIcon(), nullptr);
  // Opening the window directly stores the same time as the lobby check does, so it uses up the
  // day's pop-up as well.
  EXPECT_EQ(engine::Preferences::GetInt(ActivityTokenStoreModel::CACHE_WINDOW_OPEN_TIME, -1), deviceSeconds);
}

TEST_F(TokenStoreTest, TheCountdownClosesTheWindowOnceTheStoreCloses) {
  StartEvent();
  Step();
  ASSERT_NE(ActivityTokenStoreController::Open(), nullptr);
  Step(130);  // two countdown turns
  EXPECT_TRUE(WindowOpen());
  SetServerTime(kNow + 7 * kDay);
  // Two turns fit in 130 steps, so one takes at most 65; 70 steps hold at least one turn that sees
  // the end.
  Step(70);
  EXPECT_FALSE(WindowOpen());
}

TEST_F(TokenStoreTest, APurchaseStartsOnlyOnlineAndOnlyForABundleOfTheEvent) {
  StartEvent();
  Step();
  ActivityTokenStoreController* window = ActivityTokenStoreController::Open();
  ASSERT_NE(window, nullptr);

  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Cell(window, 0)->View().BuyButton->onClick.Invoke();
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->mIsOpen);
  EXPECT_EQ(notice->Data.DescString, "&key.UI_store_common_offlineerr_text");
  EXPECT_FALSE(notice->Data.HasCloseButton);
  // The lookup for the unknown bundle below expects no notice at all, so this one must be closed
  // and stepped away first.
  notice->CloseWindowWithinUIMgr(true, false);
  Step();

  // A bundle the event does not sell starts nothing.
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Shop item 904 is neither a row of the shop table nor sold by a bundle of the entry.
  Corvane::ActivityTokenBundleConfig stranger;
  stranger.ShopItemId = 904;
  Store()->Buy(&stranger, nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<NoticeController>(), nullptr);

  // Online, the store model takes the purchase (with no store catalogue here it says so).
  Cell(window, 0)->View().BuyButton->onClick.Invoke();
  notice = UIManager::Instance()->GetUIWindow<NoticeController>();
  ASSERT_NE(notice, nullptr);
  // Any other text proves the purchase got past the connection check.
  EXPECT_NE(notice->Data.DescString, "&key.UI_store_common_offlineerr_text");
}

TEST_F(TokenStoreTest, ADeliveredBundleShowsAndGrantsEachRewardOnce) {
  StartEvent();
  Step();
  // The diamond balance is compared as a difference, so the test does not depend on what the
  // player starts with.
  const int gemsBefore = Gems();
  Corvane::StoreUIModel::Instance()->GetIPAReward(*Shop(901), "tx-901-1");

  auto* rewards = UIManager::Instance()->GetUIWindow<CommonGetRewardController>();
  ASSERT_NE(rewards, nullptr);
  // Shop row 901 sells bundle 1. Its 30 of reward 4001 go to the event through the token owner,
  // its 5 of reward 4002 to the diamond balance.
  EXPECT_EQ(rewards->Rewards, (std::map<int, int>{{kTokenReward, 30}, {kGemReward, 5}}));
  EXPECT_EQ(TokenEvent::Instance()->tokens, 30);
  EXPECT_EQ(Gems(), gemsBefore + 5);

  // The same payment reported again grants nothing more.
  Corvane::StoreUIModel::Instance()->GetIPAReward(*Shop(901), "tx-901-1");
  EXPECT_EQ(TokenEvent::Instance()->tokens, 30);
  EXPECT_EQ(Gems(), gemsBefore + 5);
}

TEST_F(TokenStoreTest, AShopRowThatMatchesNoBundleOfTheEventGrantsNothing) {
  StartEvent();
  Step();
  AddShopRow(950, "token_pack_other");
  // Row 950 exists in the shop table, so the refusal comes from the missing bundle and not from a
  // missing row. A null row is refused in the same way.
  EXPECT_FALSE(Store()->PopRewardUIWindow(Shop(950).get(), nullptr));
  EXPECT_FALSE(Store()->PopRewardUIWindow(nullptr, nullptr));
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<CommonGetRewardController>(), nullptr);
  EXPECT_EQ(TokenEvent::Instance()->tokens, 0);
}

TEST_F(TokenStoreTest, APaidPurchaseOfABundleTheEventNoLongerSellsIsKeptUntilAnEventSellsIt) {
  StartEvent();
  Step();
  AddShopRow(950, "token_pack_other");
  // The payment cannot be matched to a bundle, so instead of being dropped it becomes one entry in
  // PendingTokenBundles of the saved data.
  Corvane::StoreUIModel::Instance()->GetIPAReward(*Shop(950), "tx-950-1");
  EXPECT_EQ(TokenEvent::Instance()->tokens, 0);
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  ASSERT_EQ(cook->PendingTokenBundles.Count(), 1);

  // The same entry again changes nothing; then the event's next entry sells row 950.
  ApplyEntry(kType, "anchor-1", kNow - kHour, kNow + 7 * kDay, kNow + 8 * kDay, EventConfig(0).dump());
  EXPECT_EQ(TokenEvent::Instance()->tokens, 0);
  Json config = EventConfig(0);
  config["tokenbundle"].push_back({{"Id", 4}, {"ShopItemId", 950}, {"RewardItemList", {kTokenReward}},
                                   {"RewardItemCountList", {75}}});
  // The new entry hands the store a bundle 4 that sells row 950. The held payment now matches,
  // pays its 75 tokens and leaves the pending list.
  ApplyEntry(kType, "anchor-2", kNow - kHour, kNow + 7 * kDay, kNow + 8 * kDay, config.dump());
  EXPECT_EQ(TokenEvent::Instance()->tokens, 75);
  EXPECT_EQ(cook->PendingTokenBundles.Count(), 0);
  // Another entry that sells row 950 finds nothing pending, so the total stays at 75.
  ApplyEntry(kType, "anchor-3", kNow - kHour, kNow + 7 * kDay, kNow + 8 * kDay, config.dump());
  EXPECT_EQ(TokenEvent::Instance()->tokens, 75) << "granted once";
}

TEST_F(TokenStoreTest, RewardMapKeepsTheLastAmountOfARepeatedIdAndSkipsPositionsWithoutOne) {
  Corvane::ActivityTokenBundleConfig bundle;
  bundle.RewardItemList = std::vector<int>{4001, 2, 4001, 1};
  bundle.RewardItemCountList = std::vector<int>{10, 300, 25};
  // The lists are paired by position: 4001 gets 10, 2 gets 300, then 4001 is overwritten with 25
  // rather than summed to 35. Id 1 has no fourth count and is left out.
  EXPECT_EQ(ActivityTokenStoreModel::RewardMap(bundle), (std::map<int32_t, int32_t>{{4001, 25}, {2, 300}}));
}

TEST_F(TokenStoreTest, TokensEarnedInTheStoreAndSpentByTheEventShowInTheWindow) {
  StartEvent();
  Step();
  ActivityTokenStoreController* window = ActivityTokenStoreController::Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window->View().QuantityText.Get()), "0");

  // Row 903 sells bundle 3. The grant ends in Earn, whose refresh event makes the open window
  // update its number and play the count change state.
  Corvane::StoreUIModel::Instance()->GetIPAReward(*Shop(903), "tx-903-1");
  Step();
  EXPECT_EQ(TokenEvent::Instance()->tokens, 200);
  EXPECT_EQ(Text(window->View().QuantityText.Get()), "200");
  EXPECT_TRUE(window->View().Mapleleaves->IsInState(ActivityTokenStoreController::kCountChangeState));

  ASSERT_TRUE(TokenEvent::Instance()->Spend(120));
  // 200 - 120 leaves 80, so 81 is refused and changes nothing; the window must show 80 afterwards.
  EXPECT_FALSE(TokenEvent::Instance()->Spend(81));
  Step();
  EXPECT_EQ(Text(window->View().QuantityText.Get()), "80");
}

TEST_F(TokenStoreTest, AnalyticsExtrasNameTheirPlacementAndTheHighestLevel) {
  const Corvane::BIIAPExtra buy = Corvane::ActivityTokenBundleBI::ClickBuyMonetization();
  const Corvane::BIIAPExtra lack = Corvane::ActivityTokenBundleBI::ClickLackMonetization();
  // Comparing numbers instead of enumerator names makes the test fail if the values are ever
  // renumbered.
  EXPECT_EQ(static_cast<int>(buy.placement), 36);
  EXPECT_EQ(static_cast<int>(lack.placement), 41);
  EXPECT_FALSE(buy.data1.empty());
  EXPECT_EQ(buy.data1, lack.data1);
  const auto reason = Corvane::ActivityTokenBundleBI::AddRewardChangeReasonArgs();
  EXPECT_EQ(static_cast<int>(reason.reason), 1);
  EXPECT_TRUE(reason.data1.empty());
  EXPECT_TRUE(reason.source.empty());
}

}  // namespace
}  // namespace tokenstoretest

namespace tokenstoretest {
namespace {

TEST_F(TokenStoreTest, TheShippedLayoutHoldsEveryBoundPathAndDraws) {
  engine::Screen::SetResolution(1080, 1920);
  StartEvent();
  Step();
  TokenEvent::Instance()->tokens = 45;
  // Opened by its name, the way the window manager finds any controller.
  auto* window = dynamic_cast<ActivityTokenStoreController*>(
      UIManager::Instance()->OpenWindow(kWindow, Corvane::UIWindowType::PopupTip));
  // The cast gives null when the name leads to a different controller, so this also checks which
  // class is bound to the path.
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->View().MissingPaths().empty());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Cell(window, i)->View().MissingPaths().empty()) << i;
  Step(30);
  const auto file = engine::Application::PersistentDataPath() / "token_store.png";
  ASSERT_TRUE(engine::Screen::CaptureToFile(file));
  // Only the size is checked: the capture must have produced a real file, but its pixels are not
  // compared.
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
}  // namespace tokenstoretest
