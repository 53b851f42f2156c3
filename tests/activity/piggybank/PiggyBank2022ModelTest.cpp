// The 2022 piggy bank: its own configuration and segment beside the first
// piggy bank's, counted wins and timed discount steps on the pinned server
// clock, purchases with a step's extra diamonds, and which edition the store
// delivers a piggy product to.
#include <gtest/gtest.h>

#include <string>

#include "PiggyBank2022Fixture.h"
#include "support/game/QueuedAnalytics.h"
#include "engine/Log.h"
#include "activity/piggybank/PiggyBank2022Windows.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "economy/store/StoreUIModel.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "level/ui/LevelCompletedSeams.h"
#include "ui/UIManager.h"

namespace piggytest {
namespace {

using Corvane::PiggyBank2022ActivityConfigManager;
using Corvane::PiggyBank2022ActivityModel;
using Corvane::UIManager;

// In these tests a full piggy's wins are counted until a threshold in the discount row makes a
// step available. SetOpenedDiscountNotice() then starts the step, and CheckUseDiscount() tells
// which step applies, or -1 for none.
class PiggyBank2022ModelTest : public PiggyBank2022Test {};

// ---- configuration ----

TEST_F(PiggyBank2022ModelTest, ADiscountRowIsFoundByPiggyIdAndOtherPiggiesShareTheFirstRow) {
  Json config = Piggy2022Config();
  // The thresholds 3 and 7 differ, so the first threshold alone tells which row a lookup returned.
  config["discount"] = {DiscountRow(1, {3}), DiscountRow(2, {7})};
  Start2022(config);
  auto& configs = PiggyBank2022ActivityConfigManager::instance();
  struct Case {
    std::string piggy;
    int firstThreshold;
  };
  // Piggy 2 finds its own row with threshold 7. Piggy 3 has none and falls back to the first row
  // with threshold 3.
  for (const Case& c : {Case{"1", 3}, Case{"2", 7}, Case{"3", 3}, Case{"", 3}}) {
    const auto* row = configs.GetDiscountConfig(c.piggy);
    ASSERT_NE(row, nullptr) << c.piggy;
    EXPECT_EQ(row->LevelNumber().front(), c.firstThreshold) << c.piggy;
  }
  // A later load without the section keeps the rows; an empty one drops them.
  config.erase("discount");
  // A missing section and an empty one are different cases: the first leaves the loaded rows as
  // they are, the second replaces them with nothing.
  configs.InitConfigs(config.dump());
  EXPECT_NE(configs.GetDiscountConfig("1"), nullptr);
  config["discount"] = Json::array();
  configs.InitConfigs(config.dump());
  EXPECT_EQ(configs.GetDiscountConfig("1"), nullptr);
  // The piggy is full and five wins exceed the usual threshold of 3, so the missing row is the
  // only thing left to stop a step.
  SetFill22(300);
  WinLevels(5);
  EXPECT_FALSE(Model22()->CanShowDiscountNotice()) << "no row, no step";
}

TEST_F(PiggyBank2022ModelTest, ATextWithoutPiggiesLeavesNoPiggyTableAndAPiggyWithoutConfigLivesNoTime) {
  Start2022();
  ASSERT_TRUE(Model22()->IsActivityOpened());
  auto& configs = PiggyBank2022ActivityConfigManager::instance();
  Json config = Piggy2022Config();
  config.erase("activityconfig");
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // Saved so that the handler that was active before can be restored at the end of the test.
  auto saved = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  // Unlike the discount rows, the piggy table does not survive a load without its section. The log
  // text tells this case from a section that is present but empty.
  configs.InitConfigs(config.dump());
  EXPECT_EQ(configs.GetConfig("1"), nullptr);
  EXPECT_TRUE(log->Contains("GetConfig cfgs is null"));
  EXPECT_FALSE(Model22()->IsActivityOpened()) << "no piggies, no chain";
  // Asking for a piggy without a configuration row still gives a record. Its life is 0 s, so it
  // ends at the very moment it is created.
  auto data = Model22()->GetOneData("7");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->EndTimestamp(), static_cast<int64_t>(kNow)) << "a piggy without config lives 0 s, not to the event's end";
  config["activityconfig"] = Json::array();
  configs.InitConfigs(config.dump());
  EXPECT_EQ(configs.GetConfig("1"), nullptr);
  EXPECT_TRUE(log->Contains("GetConfig cfgs.Count == 0"));
  engine::Debug::SetHandler(saved);
}

TEST_F(PiggyBank2022ModelTest, EachEditionChoosesAndRemembersItsOwnSegment) {
  Json first = PiggyConfig();
  Json second = Piggy2022Config();
  // Segment 2 matches nobody; segment 1 takes every player.
  Json nobody = first["usergroup"][0];
  // A copy of the first segment with a minimum payment this player does not reach. It leads to
  // list 5, which holds piggy 3, so a chain that shows "3" must have come from this segment.
  nobody["Id"] = 2;
  nobody["PiggyListId"] = 5;
  nobody["PaymentAmountMin"] = "1000";
  for (Json* config : {&first, &second}) {
    (*config)["usergroup"].push_back(nobody);
    (*config)["piggylist_v2"].push_back({{"Id", 5}, {"PiggyConfigId", 3}, {"NextPiggyId", 0}});
  }
  // A segment the first piggy bank remembered for the same key is not this edition's.
  Cook()->ActivityDataNew->ActivityPiggyBankUserGroup.Set("Activity_shared-id", 2);
  // Both events use the same id and so the same storage key. The two editions stay apart because
  // each keeps its segments in its own map.
  StartPiggy(first, "shared-id");
  Start2022(second, "shared-id");
  // Remembered segment 2 leads to list 5 and piggy 3. Without the stored value the rule would have
  // chosen segment 1, because segment 2 matches nobody.
  EXPECT_EQ(Model()->GetNowConfigId(), "3") << "the first piggy bank keeps its remembered segment";
  EXPECT_EQ(Model22()->GetNowConfigId(), "1") << "the 2022 edition chose by the rule";
  int stored = 0;
  ASSERT_TRUE(Cook()->ActivityDataNew->ActivityPiggyBankUserGroup2022.TryGetValue("Activity_shared-id", stored));
  EXPECT_EQ(stored, 1);
  // A new load drops the cached chain; the remembered segment stays.
  PiggyBank2022ActivityConfigManager::instance().InitConfigs(second.dump());
  // The chain is built again from the remembered segment 1, and the count below shows that no
  // second entry was written.
  EXPECT_EQ(Model22()->GetNowConfigId(), "1");
  EXPECT_EQ(Cook()->ActivityDataNew->ActivityPiggyBankUserGroup2022.Count(), 1);
}

// ---- counted wins and discount steps ----

TEST_F(PiggyBank2022ModelTest, FullPiggyWinsOpenStepsThatRunTheirTimeAndCountNothingMeanwhile) {
  Start2022();
  auto record = Record22();
  EXPECT_EQ(record->DiscountIndex(), -1);
  // The piggy starts empty, so these wins are ignored. Counting begins once the fill is at the
  // maximum of 300.
  WinLevels(4);
  EXPECT_EQ(record->PassLevelCount(), 0) << "wins below the maximum do not count";
  SetFill22(300);
  FinishLevel(false);
  // One short of the first threshold of 3, so the notice must still be refused.
  WinLevels(2);
  EXPECT_EQ(record->PassLevelCount(), 2) << "a lost level never counts";
  EXPECT_FALSE(Model22()->CanShowDiscountNotice());
  FinishLevel(true);
  EXPECT_EQ(record->PassLevelCount(), 3);
  ASSERT_TRUE(Model22()->CanShowDiscountNotice());

  // Showing the discount window starts step 0 for an hour from now.
  At(kNow + 10 * 60 * 1000);
  Model22()->SetOpenedDiscountNotice(Row());
  EXPECT_EQ(record->DiscountIndex(), 0);
  // Step 0 lasts 3600 s and is measured from the showing, ten minutes in, and not from the win
  // that made it available.
  EXPECT_EQ(record->DiscountEndTime(), static_cast<int64_t>(kNow + 10 * 60 * 1000 + kHour));
  EXPECT_EQ(record->PassLevelCount(), 3);
  EXPECT_FALSE(Model22()->CanShowDiscountNotice()) << "shown while it runs";
  WinLevels(3);
  At(record->DiscountEndTime() - 1);
  WinLevels(1);
  // 0 is the index of the running step, one millisecond before its end.
  EXPECT_EQ(Model22()->CheckUseDiscount(Row()), 0);
  EXPECT_EQ(record->PassLevelCount(), 3) << "no win counts while the step runs";
  At(record->DiscountEndTime());
  // At the exact end time the two rules overlap: the step still applies to a purchase, and a win
  // already counts again.
  EXPECT_EQ(Model22()->CheckUseDiscount(Row()), 0) << "the step shows through its last millisecond";
  WinLevels(1);
  EXPECT_EQ(record->PassLevelCount(), 4) << "a win counts from the step's end time on";

  At(record->DiscountEndTime() + 1);
  // Between two steps there is no discount: step 0 is over and four wins do not reach the second
  // threshold of 6.
  EXPECT_EQ(Model22()->CheckUseDiscount(Row()), -1);
  WinLevels(1);
  EXPECT_FALSE(Model22()->CanShowDiscountNotice());
  WinLevels(1);
  // Step 1 applies as soon as the sixth win is counted, before its window has been shown.
  // DiscountIndex moves when the notice is opened.
  EXPECT_EQ(Model22()->CheckUseDiscount(Row()), 1);
  ASSERT_TRUE(Model22()->CanShowDiscountNotice());
  const int64_t opened = PiggyBank2022ActivityModel::GetTimeStamp();
  Model22()->SetOpenedDiscountNotice(Row());
  EXPECT_EQ(record->DiscountIndex(), 1);
  // The second step lasts 7200 s, twice as long as the first, again counted from its showing.
  EXPECT_EQ(record->DiscountEndTime(), opened + 2 * static_cast<int64_t>(kHour));
  EXPECT_EQ(record->PassLevelCount(), 6);

  // After the last step nothing more opens, however many wins follow.
  At(record->DiscountEndTime() + 1);
  WinLevels(10);
  EXPECT_FALSE(Model22()->CanShowDiscountNotice());
  // With no step left, the call keeps the index at 1 but still raises the showing counter. The
  // three showings counted below are step 0, step 1 and this one.
  Model22()->SetOpenedDiscountNotice(Row());
  EXPECT_EQ(record->DiscountIndex(), 1);
  EXPECT_EQ(record->DisCountOpenCount(), 3) << "every showing is counted";
}

TEST_F(PiggyBank2022ModelTest, AStepEndsWithThePiggyAndANewPiggyStartsAtNoStep) {
  Start2022();
  auto record = Record22();
  // The piggy lives one day; the step opens 20 minutes before its end.
  const int64_t piggyEnd = Model22()->GetOneData()->EndTimestamp();
  SetFill22(300);
  WinLevels(3);
  At(static_cast<uint64_t>(piggyEnd) - 20 * 60 * 1000);
  Model22()->SetOpenedDiscountNotice(Row());
  // The step would run for an hour, but the piggy has 20 minutes left, so the end is cut to the
  // piggy's own end.
  EXPECT_EQ(record->DiscountEndTime(), piggyEnd);

  // A timed-out restart keeps the discount state; a bought piggy's successor starts afresh.
  At(static_cast<uint64_t>(piggyEnd) + 1);
  Model22()->RefreshNowPiggyBank();
  // The refresh gives the timed-out piggy a new life without touching the discount index, in
  // contrast to the purchase on the next line.
  EXPECT_EQ(record->DiscountIndex(), 0);
  ASSERT_TRUE(Model22()->PopRewardUIWindow(*Shop(6101), 0, "t-next", nullptr));
  EXPECT_EQ(Model22()->GetNowConfigId(), "2");
  // Piggy 2 starts with an empty fill, no step, no counted wins and no opened notice, so its first
  // step has to be earned again.
  EXPECT_EQ(Model22()->GetFill(), 0);
  EXPECT_EQ(record->DiscountIndex(), -1);
  EXPECT_EQ(record->PassLevelCount(), 0);
  EXPECT_EQ(record->HaveOpenedNotice(), 0);
}

TEST_F(PiggyBank2022ModelTest, TheWinListenerIsAddedOnceAndGoesWithTheEventsEnd) {
  Start2022();
  // The record is fetched repeatedly because fetching it is what could add the listener again. A
  // second listener would count one win twice.
  for (int i = 0; i < 5; ++i) Record22();
  SetFill22(300);
  FinishLevel(true);
  EXPECT_EQ(Record22()->PassLevelCount(), 1) << "one listener, one count";
  EXPECT_TRUE(Model22()->IsListening());

  At(kNow + 8 * kDay);  // past the end and the reward period
  // Past the end and the extra reward day, this marks the record as finished and takes the
  // listener off.
  Model22()->CheckActivityEndTimeOut();
  Step(2);
  EXPECT_FALSE(Model22()->IsListening());
  // Reads the record once more on purpose, so the next check proves that this access does not
  // bring the listener back.
  EXPECT_TRUE(Record22()->IsFinishAll());
  EXPECT_FALSE(Model22()->IsListening()) << "a finished record does not listen again";
}

TEST_F(PiggyBank2022ModelTest, AClosedEventWritesNoPiggyUnderTheEmptyIdAndKeepsItsDiscountState) {
  Start2022();
  auto record = Record22();
  SetFill22(300);
  WinLevels(3);
  Model22()->SetOpenedDiscountNotice(Row());
  At(kNow + 7 * kDay + kHour);  // the reward period
  EXPECT_FALSE(Model22()->IsActivityOpened());
  // Without a current piggy the result is null, so a caller has to check it before use.
  EXPECT_EQ(Model22()->GetOneData(), nullptr);
  EXPECT_FALSE(Model22()->IsActivityInReward()) << "nothing releasable without a current piggy";
  EXPECT_FALSE(Model22()->GetIsFull());
  // The questions above look up a piggy while none is current. None of them may leave an entry
  // behind in the save.
  EXPECT_FALSE(record->AllPiggyBankData.ContainsKey(""));
  EXPECT_EQ(record->DiscountIndex(), 0);
  EXPECT_EQ(record->PassLevelCount(), 3);
}

// ---- purchases ----

TEST_F(PiggyBank2022ModelTest, APurchaseInAStepPaysTheFillPlusTheStepsDiamondsAndTheWindowShowsTheSum) {
  Start2022();
  SetFill22(300);
  WinLevels(3);
  Model22()->SetOpenedDiscountNotice(Row());
  // Lowered after the step has opened, so that the payment can be traced: 250 from the fill plus
  // the step's 50 make 300.
  SetFill22(250);
  // The main window passes the running step's extra diamonds; the store hands them back.
  Model22()->SetAddDiamonds(50);
  const int before = Gems();
  // ASSERT needs a function without a return value, which this lambda is. A failure inside it ends
  // the delivery but not the test.
  auto deliver = [&](const std::string& tid) {
    ASSERT_TRUE(Corvane::StoreUIModel::CanDeliver(*Shop(6101)));
    Corvane::StoreUIModel::Instance()->GetIPAReward(*Shop(6101), tid);
  };
  deliver("t-step");
  EXPECT_EQ(Gems() - before, 300);
  auto* reward = UIManager::Instance()->GetUIWindow<Corvane::PiggyBank2022RewardController>();
  ASSERT_NE(reward, nullptr);
  // GemNum holds the fill alone; the extra 50 are added for the text, which shows 300.
  EXPECT_EQ(reward->GemNum(), 250);
  EXPECT_EQ(reward->View().NumText->text(), "300");
  EXPECT_EQ(Record22()->ShowDiscountAddDiamonds(), 0) << "the window cleared what it showed";
  // Both extras must be back at 0 after the delivery, or the next purchase would be paid the same
  // 50 again.
  EXPECT_EQ(Record22()->DiscountAddDiamonds(), 0) << "the store cleared the purchase's extra";
  EXPECT_EQ(Model22()->GetNowConfigId(), "2");
  // The transaction id decides: repeating it leaves the total at 300, although the same row could
  // be sold again under a new id.
  deliver("t-step");
  EXPECT_EQ(Gems() - before, 300) << "a transaction is granted once";

  // Below its minimum a piggy pays its maximum.
  SetFill22(80);
  deliver("t-low");
  // The second grant is 300, the maximum, and not the 80 in the fill, which lies under the minimum
  // of 100. The total goes from 300 to 600.
  EXPECT_EQ(Gems() - before, 600);
}

TEST_F(PiggyBank2022ModelTest, TheStoreDeliversToThe2022EditionWhileItRunsThenToTheFirst) {
  StartPiggy();
  Start2022();
  // The two editions hold different amounts, 500 and 300, so the size of the payment tells which
  // one was bought.
  Model()->GetOneData()->DiamondData = 500;
  SetFill22(300);
  const int before = Gems();
  Corvane::StoreUIModel::Instance()->GetIPAReward(*Shop(6101), "t-both");
  EXPECT_EQ(Gems() - before, 300) << "the 2022 piggy was bought";
  EXPECT_EQ(Model22()->GetNowConfigId(), "2");
  EXPECT_EQ(Model()->GetNowConfigId(), "1");

  // The 2022 event ends earlier than the first piggy bank.
  Start2022(Piggy2022Config(), "piggy-2022", kNow + kHour);
  // Two hours in, the shortened 2022 event is past its end while the first piggy bank still runs.
  // The same shop row now goes to the first one.
  At(kNow + 2 * kHour);
  ASSERT_FALSE(Model22()->IsActivityOpened());
  ASSERT_TRUE(Model()->IsActivityOpened());
  Corvane::StoreUIModel::Instance()->GetIPAReward(*Shop(6101), "t-first");
  // 300 from the first delivery plus 500 from this one.
  EXPECT_EQ(Gems() - before, 800) << "the first piggy bank's piggy was bought";
  EXPECT_EQ(Model()->GetNowConfigId(), "2");
}

TEST_F(PiggyBank2022ModelTest, APurchaseWithNoPiggyForItsItemIsKeptForALaterDelivery) {
  Start2022();
  // This shop row exists but no piggy in the configuration sells it, so the purchase cannot be
  // matched.
  AddShopRow(6199, "test.piggy.6199");
  const int before = Gems();
  EXPECT_FALSE(Model22()->PopRewardUIWindow(*Shop(6199), 0, "t-lost", nullptr));
  EXPECT_EQ(Gems(), before);
  // The entry joins the product id and the transaction id with a space. It keeps the purchase on
  // record although nothing was granted and no window opened.
  EXPECT_TRUE(Cook()->UndeliveredPurchases.Contains("test.piggy.6199 t-lost"));
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Corvane::PiggyBank2022RewardController>(), nullptr);
}

// ---- the level-end fill ----

TEST_F(PiggyBank2022ModelTest, TheFillWindowTakesTheWinsTheFirstPiggyBankLeaves) {
  StartPiggy();
  Start2022();
  auto& events = Corvane::LevelCompletedServices::Events();
  int ran = 0;
  ASSERT_TRUE(events.OpenPiggyBankReward([&] { ++ran; }, nullptr));
  EXPECT_NE(UIManager::Instance()->GetUIWindow<Corvane::PiggyBankRewardAniController>(), nullptr)
      << "the first piggy bank takes a win while it is not full";
  // A win goes to one edition: while the first piggy bank takes it, the 2022 fill stays where it
  // was.
  EXPECT_EQ(Model22()->GetFill(), 0);
  // Four seconds without input: the window plays to its end, closes and hands control back through
  // the callback.
  Step(60 * 4);
  EXPECT_EQ(ran, 1);

  // A full first piggy no longer takes the win, which passes it on to the 2022 edition.
  Model()->GetOneData()->DiamondData = 500;
  SetFill22(290);
  ASSERT_TRUE(events.OpenPiggyBankReward([&] { ++ran; }, nullptr));
  auto* fill = UIManager::Instance()->GetUIWindow<Corvane::PiggyBank2022RewardAniController>();
  ASSERT_NE(fill, nullptr);
  // The drop is cut to the room that is left, 300 - 290 = 10, and the window shows the amount
  // really added.
  EXPECT_EQ(fill->DiamondNum(), 10) << "a drop of 25 into 290 of 300";
  EXPECT_EQ(fill->View().NumText->text(), "+10");
  EXPECT_EQ(Model22()->GetFill(), 300);
  ASSERT_NE(fill->View().Animator.Get(), nullptr);
  EXPECT_EQ(fill->View().Animator->CurrentState(), "PiggyBank_collection_full");
  Step(60 * 4);
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Corvane::PiggyBank2022RewardAniController>(), nullptr);
}

// Both editions' fill windows: the drop's analytics (the amount shown, the
// fill before it, the piggy), the skip to the show-up state, and the
// level's sequence handed back once.
TEST_F(PiggyBank2022ModelTest, EachEditionsFillWindowReportsItsDropAndATapSkipsToTheShowUp) {
  StartPiggy();
  Start2022();
  using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
  struct Case {
    const char* name;
    int firstFill, fill2022;  // the first piggy's fill decides which edition takes the win
    bool first;
    int dropped;  // -1: any drop of the first edition's range
  };
  // A first fill of 500 is full and sends the win to the 2022 piggy. There 290 leaves room for 10,
  // 300 leaves room for 0, and 80 takes the whole drop of 25.
  for (const Case& c : {Case{"first edition", 0, 0, true, -1}, Case{"2022 near full", 500, 290, false, 10},
                        Case{"2022 already full", 500, 300, false, 0}, Case{"2022 below its minimum", 500, 80, false, 25}}) {
    SCOPED_TRACE(c.name);
    Model()->GetOneData()->DiamondData = c.firstFill;
    SetFill22(c.fill2022);
    // Read before the window opens, because opening it already adds the drop to the fill.
    const int before = c.first ? c.firstFill : c.fill2022;
    int ran = 0;
    ASSERT_TRUE(Corvane::LevelCompletedServices::Events().OpenPiggyBankReward([&] { ++ran; }, nullptr));
    // Both windows share this base, so the checks are written once. One cast is enough to give the
    // two branches a common type.
    Corvane::piggyparts::FillWindow* window =
        c.first ? static_cast<Corvane::piggyparts::FillWindow*>(
                      UIManager::Instance()->GetUIWindow<Corvane::PiggyBankRewardAniController>())
                : UIManager::Instance()->GetUIWindow<Corvane::PiggyBank2022RewardAniController>();
    ASSERT_NE(window, nullptr);
    if (c.dropped >= 0) EXPECT_EQ(window->DiamondNum(), c.dropped);
    EXPECT_EQ(window->View().NumText->text(), "+" + std::to_string(window->DiamondNum()));
    // The text is checked before this frame and the report after it, because the report is sent
    // from the window's first frame.
    Step();  // the first frame reports the drop
    const BiEventRM9::ItemChange* sent = nullptr;
    // Kept in a named variable, since the pointer above refers into it and is used until the end
    // of the round.
    const auto events = testsupport::QueuedRm9Events();
    // The loop keeps the last match, so reports that earlier rounds left in the queue do not hide
    // the one from this round.
    for (const auto& m : events)
      if (m.has_item_change() && m.item_change().item() == BiEventRM9::ITEM_EVENT_PIGGY_BANK_DIAMOND &&
          m.item_change().reason() == BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL)
        sent = &m.item_change();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->amount(), window->DiamondNum());
    // The report carries the fill before the drop, so for the near-full case it says 290 with an
    // amount of 10.
    EXPECT_EQ(sent->current(), static_cast<uint64_t>(before));
    EXPECT_EQ(sent->data2(), c.first ? Model()->GetNowConfigId() : Model22()->GetNowConfigId());
    window->OnTap();
    // The tap jumps to the show-up state and locks the close button while it plays.
    EXPECT_FALSE(window->View().CloseButton->interactable);
    EXPECT_EQ(window->View().Animator->CurrentState(), "PiggyBank_showup");
    Step(60 * 6);
    // The tap and the normal end of the animation both lead to the close, yet the level's sequence
    // must go on exactly once.
    EXPECT_EQ(ran, 1);
  }
}

}  // namespace
}  // namespace piggytest
