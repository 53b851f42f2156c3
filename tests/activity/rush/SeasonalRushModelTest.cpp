// The streak rushes' model (color, dessert and hamburger) on a fixed server
// clock: the streak through the level flow's calls, stage claims and their
// grants, the unlock of the cards (the color rush's bar first, the others'
// card at once) and the free card dealt by the first check after it, the
// fail notice, the paid card's purchase and decline, and every analytics
// event the models send.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/rush/ColorRushActivityModel.h"
#include "engine/ui/Selectable.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "storage/StorageCookActivity.h"
#include "support/game/QueuedAnalytics.h"
#include "world/ClientMgr.h"

namespace Corvane {
namespace {

using activitytest::EntryFields;
using activitytest::Reply;
using Rm9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Used by the reply in List() and by the checks: progress events must carry it as event_id,
// whereas the card events in these tests carry an empty id or the rush's folder name.
constexpr const char* kSeasonalId = "seasonal-1";

// Rounds of three stages (thresholds 2, 5, 9); stage 1 repeats reward id 2.
std::string SeasonalConfig(int rounds) {
  // The comma goes in front of a round, except for the first, so the joined text stays valid JSON
  // for any count of rounds, zero included.
  std::string rows;
  // RewardId and RewardNum run in parallel, stage by stage: the first stage reads as 100 of id 2,
  // 3 of id 1 and 50 of id 2, the second as 4 of id 1, the third as 70 of id 2. The unequal
  // amounts let a test tell which entry a grant came from.
  for (int r = 1; r <= rounds; ++r)
    rows += (r > 1 ? "," : "") + std::string(R"({"Id": )") + std::to_string(r) +
            R"(, "Stage": [2, 5, 9], "RewardId": [[2, 1, 2], [1], [2]], "RewardNum": [[100, 3, 50], [4], [70]]})";
  // ExtraCardId is 2 while the first extracard record has Id 7, so a shop id taken from the first
  // record (999) differs from one looked up by id (170). Symbol n pays 10 * n on the free card
  // and, up to symbol 4, 1000 * n on the paid one. Symbol 6 has Type 2 and stands for the bonuses:
  // one entry on the free card, three on the paid card.
  return R"({"activityconfig": [{"Id": 1, "Round": )" + std::to_string(rounds) +
         R"(, "NormalCardId": 1, "ExtraCardId": 2}], "round": [)" + rows + R"(],
    "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "RewardType2": [2], "RewardCount2": [20],
                    "RewardType3": [2], "RewardCount3": [30], "RewardType4": [2], "RewardCount4": [40],
                    "RewardType5": [2], "RewardCount5": [50], "BonusType": 1, "BonusCount": 5}],
    "extracard": [{"Id": 7, "ShopId": 999}, {"Id": 2, "ShopId": 170, "RewardType1": [2], "RewardCount1": [1000],
                   "RewardType2": [2], "RewardCount2": [2000], "RewardType3": [2], "RewardCount3": [3000],
                   "RewardType4": [2], "RewardCount4": [4000],
                   "BonusType": [1, 2, 1], "BonusCount": [1, 2, 3], "BonusWeight": [1, 1, 1]}],
    "cardinfo": [{"Id": 1, "Type": 1}, {"Id": 2, "Type": 1}, {"Id": 3, "Type": 1}, {"Id": 4, "Type": 1},
                 {"Id": 5, "Type": 1}, {"Id": 6, "Type": 2}]})";
}

// What differs between the rushes as far as these tests see it. The primary template has no body,
// so listing a model without its own specialization stops the build instead of testing it with
// another rush's numbers.
template <class M>
struct RushTraits;
template <>
struct RushTraits<ColorRushActivityModel> {
  // List() puts this into the reply as the entry's type, so it has to agree with the model under
  // test.
  static constexpr const char* type = "40";
  // stageReason picks out the item changes of stage claims. flowType and cardType are the event
  // types under which the streak flow and the card scratches report, so Ops() can look at one
  // without the other.
  static constexpr int stageReason = 82, flowType = 38, cardType = 39;
  static constexpr int paidShopId = 999;  // the first paid card record's
};
template <>
struct RushTraits<DessertRushActivityModel> {
  static constexpr const char* type = "38";
  static constexpr int stageReason = 66, flowType = 26, cardType = 27;
  // The shop of record 7, as for the color rush, although ExtraCardId names record 2.
  static constexpr int paidShopId = 999;
};
template <>
struct RushTraits<HamburgerRushActivityModel> {
  static constexpr const char* type = "39";
  static constexpr int stageReason = 81, flowType = 36, cardType = 37;
  static constexpr int paidShopId = 170;  // the configured ExtraCardId's
};

// Each typed test runs once per rush model. The model, its window hooks and the reward table
// outlive a test, so the fixture puts them into a known state before it and clears them
// afterwards. Tests either play levels through Win() or write the stored record directly to jump
// to a later state, then read the results from the record, the hooks and the queued analytics.
template <class M>
class SeasonalRushModelTest : public activitytest::ActivityListFixture {
 protected:
  using T = RushTraits<M>;
  // The order matters at both ends: the base set-up comes before the model is registered, and the
  // event count is taken last, so that anything queued while the config is parsed stays out of the
  // checks.
  void SetUp() override {
    ActivityListFixture::SetUp();
    // Hooks set by the tests capture locals by reference, so one left over would call into a stack
    // frame that is gone.
    M::Windows() = {};
    this->template RegisterModel<M>(M::kType);
    // With 1012 as the highest level, a win of 1011 or 1012 extends the streak while one of 2011
    // leaves it as it is; the streak test relies on this.
    ClientMgr::Instance()->SetMaxLevel(1012);
    Config::Rows<Config::RewardsConfig> rows;
    // Both reward ids resolve to gems, so grants can't be told apart by item; the tests compare
    // amounts instead.
    for (int id : {1, 2}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = static_cast<int>(Config::RewardType::Gem);
      row->Name = "gem";
      rows.push_back(row);
    }
    GameConfigManager::Instance()->RewardsConfigs = rows;
    // Two rounds, so FinishedRound reads 1 during the last round and 2 once no round is left.
    List(SeasonalConfig(2));
    seen_ = testsupport::QueuedRm9Events().size();
  }
  void TearDown() override {
    M::Windows() = {};
    // A test may stop with a streak still banked, as the streak test's last step does; the bank
    // must not reach the next test.
    M::Instance()->ResetSaveWinCount();
    GameConfigManager::Instance()->RewardsConfigs.reset();
    ActivityListFixture::TearDown();
  }
  void List(const std::string& config) {
    Model().ParseActivityServerData(Reply({{.id = kSeasonalId, .type = T::type, .config = config}}));
  }
  static M* Rush() { return M::Instance(); }
  // Returns the stored record by reference: a Set() through it is what the model works with at its
  // next call, with no level played.
  static typename M::Record& Rec() { return Rush()->GetStorageActivityData(); }
  static void Win(int level = 1011) {
    // The calls of a won level in their order. With 2 stored, the save banks 2 and stores 0, the
    // recovery stores 2 + 1 = 3 and the reset empties the bank. A reset ahead of the recovery
    // would lose the streak.
    Rush()->SaveCurrentWinCount(level);
    Rush()->RecoveryWinCount();
    Rush()->ResetSaveWinCount();
  }
  // The analytics queued since the set-up.
  std::vector<Rm9> Queued() const {
    auto all = testsupport::QueuedRm9Events();
    // seen_ is capped at the queue's length, so a queue that has become shorter gives an empty
    // result instead of an iterator past the end.
    return std::vector<Rm9>(all.begin() + static_cast<long>(std::min(seen_, all.size())), all.end());
  }
  std::vector<Rm9::OpsEvent> Ops(int type) const {
    std::vector<Rm9::OpsEvent> out;
    // The has_ check is needed because an unset sub-message reads as one with default values, not
    // as missing.
    for (const auto& m : Queued())
      if (m.has_ops_event() && m.ops_event().event_type() == type) out.push_back(m.ops_event());
    return out;
  }
  // Grants recorded with `reason`: (item change amount, data1, data2).
  std::vector<std::tuple<int64_t, std::string, std::string>> Grants(int reason) const {
    // One tuple per item change in queue order, with nothing merged, so a stage that lists id 2
    // twice shows up as two grants.
    std::vector<std::tuple<int64_t, std::string, std::string>> out;
    for (const auto& m : Queued())
      if (m.has_item_change() && m.item_change().reason() == reason)
        out.emplace_back(m.item_change().amount(), m.item_change().data1(), m.item_change().data2());
    return out;
  }
  // Unlocks the cards: every stage of both rounds claimed.
  void ReachCards() {
    // Prepares the very last claim: one of two rounds finished, two of three stages claimed and a
    // streak of 9, the last threshold. The claim itself goes through the model, so ClaimedCard is
    // set by the model's own code.
    auto& r = Rec();
    r.FinishedRound.Set(1);
    r.ClaimedState.Set(2);
    r.PassLevelNum.Set(9);
    ASSERT_TRUE(Rush()->CheckRewardAndClaim());
    ASSERT_TRUE(r.ClaimedCard.Get());
  }
  size_t seen_ = 0;
};

using Rushes = ::testing::Types<ColorRushActivityModel, DessertRushActivityModel, HamburgerRushActivityModel>;
TYPED_TEST_SUITE(SeasonalRushModelTest, Rushes);

// The steps share one record and build on each other, so their order is part of the test: the
// stored streak goes from 0 to 1, 2, 2, 3, 0, 1 and 0.
TYPED_TEST(SeasonalRushModelTest, TheStreakIsBankedAtTheStartAndSavedPlusOneOnAWinOnly) {
  auto* m = this->Rush();
  ASSERT_TRUE(m->IsActivityOpened());
  struct Step {
    const char* what;
    std::function<void()> play;
    int stored;
  } steps[] = {
      {"a win", [] { TestFixture::Win(); }, 1},
      {"a win of the highest map", [] { TestFixture::Win(1012); }, 2},
      {"a level of another map is no target once every level has its stars", [] { TestFixture::Win(2011); }, 2},
      {"a restart in place keeps the bank",
       [m] {
         m->SaveCurrentWinCount(1011);
         EXPECT_EQ(m->GetWinLevelContinuousAmount(), 2);  // the windows show the bank meanwhile
         // The second save finds the stored streak already at 0 and must leave the bank of 2
         // alone, or the recovery would store 1 instead of 3.
         m->SaveCurrentWinCount(1011);
         m->RecoveryWinCount();
         m->ResetSaveWinCount();
       },
       3},
      {"a loss drops the bank",
       [m] {
         // With no recovery between the two calls, the 0 stored by the save stands and the banked
         // streak is gone.
         m->SaveCurrentWinCount(1011);
         m->ResetSaveWinCount();
       },
       0},
      {"a win after the loss", [] { TestFixture::Win(); }, 1},
      {"a level left mid-way (or the game killed)", [m] { m->SaveCurrentWinCount(1011); }, 0},
  };
  for (const Step& s : steps) {
    s.play();
    EXPECT_EQ(this->Rec().PassLevelNum.Get(), s.stored) << s.what;
  }
  // Each stored win reported its progress once (action 73) with the new streak.
  auto progress = this->Ops(TestFixture::T::flowType);
  // Keeps action 73 alone, so that other events of the flow type can't shift the indices below.
  std::erase_if(progress, [](const Rm9::OpsEvent& e) { return e.event_action() != 73; });
  // Four steps store a win: the first two, the restart and the one after the loss. Index 2 is
  // therefore the restart, which took the streak from 2 to 3.
  ASSERT_EQ(progress.size(), 4u);
  EXPECT_EQ(progress[2].data2(), "3");
  EXPECT_EQ(progress[2].event_id(), kSeasonalId);
  EXPECT_EQ(progress[2].round(), 1u);
}

TYPED_TEST(SeasonalRushModelTest, StagesClaimInOrderWithTheirReasonAndTheRoundsLastStartsTheNext) {
  auto* m = this->Rush();
  // Five wins reach the thresholds 2 and 5, but one call claims one stage, so two calls succeed
  // and the third is refused.
  for (int i = 0; i < 5; ++i) this->Win();
  EXPECT_TRUE(m->CheckRewardAndClaim());
  EXPECT_TRUE(m->CheckRewardAndClaim());
  EXPECT_FALSE(m->CheckRewardAndClaim());  // 5 does not reach 9
  EXPECT_EQ(this->Rec().ClaimedState.Get(), 2);
  // Claims don't use up the streak within a round: 5 + 4 = 9 reaches the last threshold. That
  // claim closes the round, which is why the stage count and the streak both go back to 0.
  for (int i = 0; i < 4; ++i) this->Win();
  EXPECT_TRUE(m->CheckRewardAndClaim());
  EXPECT_EQ(this->Rec().FinishedRound.Get(), 1);
  EXPECT_EQ(this->Rec().ClaimedState.Get(), 0);
  EXPECT_EQ(m->GetWinLevelContinuousAmount(), 0);

  // Every entry granted, with the round and stage texts taken before the claim.
  using G = std::tuple<int64_t, std::string, std::string>;
  // The first stage's repeated id stays two grants, 100 and 50, in config order. The last grant
  // still says round 1, stage 3, although the record has moved on to the next round by then.
  EXPECT_EQ(this->Grants(TestFixture::T::stageReason),
            (std::vector<G>{{100, "1", "1"}, {3, "1", "1"}, {50, "1", "1"}, {4, "1", "2"}, {70, "1", "3"}}));
  // The pop-up events go at once (action 4) with the claimed stage and round;
  // no claim event without the main window's pop-up.
  std::vector<std::pair<std::string, uint32_t>> shown;
  for (const auto& e : this->Ops(TestFixture::T::flowType)) {
    EXPECT_NE(e.event_action(), 5);
    if (e.event_action() == 4) shown.emplace_back(e.data1(), e.round());
  }
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, uint32_t>>{{"1", 1}, {"2", 1}, {"3", 1}}));
}

// With the main window open the bar plays, then the reward pop-up shows each
// id once, in the place of its first entry, with its later amount; closing it runs the caller's action and
// sends the claim (action 5).
TYPED_TEST(SeasonalRushModelTest, AClaimInTheMainWindowPopsTheStagesRewardsAndReportsTheClaimOnClose) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  auto* m = this->Rush();
  auto& w = TypeParam::Windows();
  w.mainOpen = [] { return true; };
  int slid = 0;
  // The stage is an index from 0 here, while the events name the same stage "1". The claim goes on
  // from onEnd, so a hook that didn't call it would hold back the pop-up.
  w.playSlider = [&](const RushConfig::Round&, int stage, std::function<void()> onEnd) {
    EXPECT_EQ(stage, 0);
    ++slid;
    onEnd();
  };
  this->Rec().PassLevelNum.Set(2);
  int actions = 0;
  ASSERT_TRUE(m->CheckRewardAndClaim([&] { ++actions; }));
  EXPECT_EQ(slid, 1);
  auto* popup = UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath);
  ASSERT_NE(popup, nullptr);
  // Id 2 keeps its first place (before id 1) and takes its later amount.
  using Shown = std::vector<std::pair<int, int>>;
  // Traced over the first stage: the entries (2, 100), (1, 3), (2, 50) are shown as (2, 50), then
  // (1, 3).
  EXPECT_EQ(Shown(popup->Rewards.begin(), popup->Rewards.end()), (Shown{{2, 50}, {1, 3}}));
  EXPECT_EQ(actions, 0);
  ASSERT_TRUE(popup->ClaimButton);
  popup->ClaimButton->onClick.Invoke();
  // The caller's action belongs to the closing of the window, so its count is read after the
  // frames for that have run.
  this->Step(60);
  EXPECT_EQ(actions, 1);
  std::vector<int> claims;
  // Packs round and stage into one number: 11 is round 1, stage 1. Comparing the whole list also
  // shows that the claim was sent once.
  for (const auto& e : this->Ops(TestFixture::T::flowType))
    if (e.event_action() == 5) claims.push_back(static_cast<int>(e.round()) * 10 + std::stoi(e.data1()));
  EXPECT_EQ(claims, std::vector<int>{11});
  UIManager::Instance()->ClearAllWindows();
  this->Step();
}

TYPED_TEST(SeasonalRushModelTest, TheLastStageOfTheLastRoundUnlocksTheCardsAndGrantsNothing) {
  auto* m = this->Rush();
  std::vector<std::string> calls;
  auto& w = TypeParam::Windows();
  w.mainOpen = [] { return true; };
  w.playSlider = [&](const RushConfig::Round& round, int stage, std::function<void()> onEnd) {
    // The round goes by its Id and the stage by its index, so "slider 2/2" is the second round's
    // third stage.
    calls.push_back("slider " + std::to_string(round.Id) + "/" + std::to_string(stage));
    onEnd();
  };
  // Delays are noted in tenths: "card after 20" stands for a delay of 2.0 and "card after 0" for
  // none.
  w.checkCard = [&](float delay) { calls.push_back("card after " + std::to_string(static_cast<int>(delay * 10))); };
  auto& r = this->Rec();
  r.FinishedRound.Set(1);
  r.ClaimedState.Set(2);
  r.PassLevelNum.Set(9);
  ASSERT_TRUE(m->CheckRewardAndClaim([&] { calls.push_back("action"); }));
  EXPECT_TRUE(r.ClaimedCard.Get());
  // Unlocking the cards doesn't finish the round: ClaimedState stays at 3 and FinishedRound at 1,
  // so there is still a current round and the event stays open until the cards are over.
  EXPECT_EQ(r.ClaimedState.Get(), 3);
  EXPECT_EQ(r.FinishedRound.Get(), 1);
  // A rush that plays the bar also runs the caller's action and puts the card check off; the
  // others go straight to the cards and don't run the action here.
  if constexpr (TypeParam::kSliderOnUnlock) {
    EXPECT_EQ(calls, (std::vector<std::string>{"slider 2/2", "action", "card after 20"}));
  } else {
    EXPECT_EQ(calls, (std::vector<std::string>{"card after 0"}));
  }
  EXPECT_TRUE(this->Grants(TestFixture::T::stageReason).empty());
  EXPECT_TRUE(this->Ops(TestFixture::T::flowType).empty());
  EXPECT_FALSE(m->CheckRewardAndClaim());
  // The first card check after the unlock deals the free card.
  EXPECT_EQ(r.CardsInfo.Count(), 0);
  // This query changes state: CardsInfo is empty before it and holds 16 entries after it, so the
  // empty count has to be read ahead of the call.
  EXPECT_TRUE(m->IsCardsActived());
  EXPECT_EQ(r.CardsInfo.Count(), 16);
  EXPECT_FALSE(m->IsPaidCard());
  EXPECT_TRUE(m->ReadCards().IsCanOpenCard());
  EXPECT_TRUE(m->IsActivityOpened());
  // Taken as a copy, so that a second deal by the next check would show up as a difference.
  const std::vector<int> dealt = r.CardsInfo.Items();
  EXPECT_FALSE(m->IsCardsEnd());
  EXPECT_EQ(r.CardsInfo.Items(), dealt) << "dealt once";
}

TYPED_TEST(SeasonalRushModelTest, AQueryCreatesTheRecordAndCurrentStageCountsOnlyClaimedStages) {
  auto* m = this->Rush();
  EXPECT_TRUE(m->IsActivityOpened());
  EXPECT_FALSE(m->IsHaveRewardCanClaim());
  EXPECT_FALSE(m->IsCardsActived());
  EXPECT_FALSE(m->TryPopClaimReward());
  EXPECT_FALSE(m->TryPopFailed());
  EXPECT_EQ(m->CurrentStage(), 1);
  // Read straight from storage before this test first calls Rec(), so that accessor has no part in
  // the record being there.
  EXPECT_NE(CorvaneKit::Storage::FindActivityRecord<typename TypeParam::Record>(this->Cook().ActivityDataNew.Get(),
                                                                                kSeasonalId),
            nullptr)
      << "the first query makes the instance's record";

  // The results fit one plus the claimed stages whose threshold the streak still reaches. A streak
  // of 7 reaches two stages, so one claimed gives 2 and two claimed give 3; a streak of 1 reaches
  // none, so two claimed still give 1. With all three claimed the result is 4, one past the last
  // stage.
  struct Case {
    int streak, claimed, finished, stage;
  } cases[] = {
      {7, 1, 0, 2},  // the second threshold is reached, but only claimed stages count
      {7, 2, 0, 3},
      {1, 2, 0, 1},
      {9, 3, 0, 4},
      {9, 0, 2, 0},  // no current round
  };
  // The last row's state outlives the loop, and the icon event below depends on it: 2 finished
  // rounds give round 3. A row added at the end would change that event.
  for (const Case& c : cases) {
    this->Rec().PassLevelNum.Set(c.streak);
    this->Rec().ClaimedState.Set(c.claimed);
    this->Rec().FinishedRound.Set(c.finished);
    EXPECT_EQ(m->CurrentStage(), c.stage) << c.streak << " " << c.claimed;
  }
  // With no current round the flow events carry stage 0 and round = rounds + 1.
  TypeParam::BIManager::Instance()->ShowIcon();
  const auto ops = this->Ops(TestFixture::T::flowType);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].event_action(), 0);
  EXPECT_EQ(ops[0].data1(), "0");
  EXPECT_EQ(ops[0].round(), 3u);
}

TYPED_TEST(SeasonalRushModelTest, TheFailNoticeOpensOnceInTheRewardPeriod) {
  auto* m = this->Rush();
  this->Rec().PopedHelp.Set(true);
  this->now = 2500;  // the reward period
  ASSERT_TRUE(m->IsActivityInReward());
  // Marked as shown before it opens (headless nothing opens).
  EXPECT_FALSE(m->TryPopFailed());
  // The flag is set although the call returned false with no window to open, so it has to be
  // cleared before the hook can be tried.
  EXPECT_TRUE(this->Rec().PopedFail.Get());
  this->Rec().PopedFail.Set(false);
  int opened = 0;
  // The hook itself calls ShowFail(), so the single event counted below also shows that
  // TryPopFailed() adds none of its own.
  TypeParam::Windows().openFailNotice = [&] {
    ++opened;
    TypeParam::BIManager::Instance()->ShowFail();
  };
  EXPECT_TRUE(m->TryPopFailed());
  EXPECT_FALSE(m->TryPopFailed());
  EXPECT_EQ(opened, 1);
  const auto ops = this->Ops(TestFixture::T::flowType);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].event_action(), 74);
  EXPECT_EQ(ops[0].data2(), "0");

  // Finished rounds: no notice.
  this->Rec().PopedFail.Set(false);
  // Both configured rounds now count as finished. With the flag cleared just before, the refusal
  // comes from the rounds and not from an earlier showing.
  this->Rec().FinishedRound.Set(2);
  EXPECT_FALSE(m->TryPopFailed());
  EXPECT_EQ(opened, 1);
}

TYPED_TEST(SeasonalRushModelTest, ScratchesReportTheirFaceTheCardStateAndWhetherTheyPaid) {
  auto* m = this->Rush();
  this->ReachCards();
  auto& r = this->Rec();
  r.CardsInfo.Clear();
  // The list is a drawing order, not a layout: the first scratch takes the first entry wherever
  // its cell lies. Cells 9, 4, 0 and 15 therefore turn up 1, 6, 1 and 1, and the third 1 wins.
  r.CardsInfo.AddRange(std::vector<int>{1, 6, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5});
  std::vector<RushCardPayout> payouts;
  // Acts like a player who closes the reward window at once, so what the model does on closing has
  // happened before the next check.
  TypeParam::Windows().openReward = [&](const RushCardPayout& p, std::function<void()> onClose) {
    payouts.push_back(p);
    onClose();
  };
  EXPECT_EQ(m->Cards().OpenCardCell(9), 1);
  EXPECT_EQ(m->Cards().OpenCardCell(4), 6);
  // A cell already scratched gives -1 and uses up no entry; the next new cell still draws the
  // second 1.
  EXPECT_EQ(m->Cards().OpenCardCell(4), -1);
  EXPECT_EQ(m->Cards().OpenCardCell(0), 1);
  EXPECT_EQ(m->Cards().OpenCardCell(15), 1);
  ASSERT_EQ(payouts.size(), 1u);
  EXPECT_EQ(payouts[0].rewards, (std::vector<std::pair<int, int>>{{2, 10}}));
  EXPECT_EQ(payouts[0].bonusIds, std::vector<int>{1});

  const auto ops = this->Ops(TestFixture::T::cardType);
  ASSERT_EQ(ops.size(), 4u);  // the repeated cell sent nothing
  // The letter tells a symbol from a bonus, and the number after B is the bonus's own, not symbol
  // 6. data2 turns "True" on the scratch that completes three of a symbol; finding a bonus leaves
  // it "False".
  struct Want {
    int action;
    const char* data1;
    const char* data2;
  } want[] = {{43, "S1", "False"}, {43, "B1", "False"}, {43, "S1", "False"}, {43, "S1", "True"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ops[i].event_id(), "") << i;
    EXPECT_EQ(ops[i].event_action(), want[i].action) << i;
    EXPECT_EQ(ops[i].data1(), want[i].data1) << i;
    EXPECT_EQ(ops[i].data2(), want[i].data2) << i;
  }
  // The state after two scratches, keyed by cell. Card4 is ahead of Card9 although cell 9 was
  // scratched first.
  EXPECT_EQ(ops[1].data3(), "{\n  \"Card4\": 6,\n  \"Card9\": 1\n}");
  // The card grant: reason 56, "free".
  const auto grants = this->Grants(56);
  // One grant is for the three matching symbols and one for the bonus found on the way.
  ASSERT_EQ(grants.size(), 2u);
  EXPECT_EQ(std::get<1>(grants[0]), "free");

  // The free win deals the paid card; a card window's action names the rush, not the instance.
  EXPECT_TRUE(m->IsPaidCard());
  EXPECT_TRUE(m->ReadCards().IsCanPurchase());
  // data1 names the card in play, which is now the paid one, so neither of the two texts passed
  // here ends up in it.
  m->SendCardBI(45, "x", "y", true);
  const auto cardOps = this->Ops(TestFixture::T::cardType);
  EXPECT_EQ(cardOps.back().event_id(), TypeParam::kFolder);
  EXPECT_EQ(cardOps.back().data1(), "recharge");
  EXPECT_TRUE(cardOps.back().is_auto());
}

TYPED_TEST(SeasonalRushModelTest, APaidCardIsBoughtOncePaysWithItsBonusesAndEndsTheEvent) {
  auto* m = this->Rush();
  this->ReachCards();
  auto& r = this->Rec();
  EXPECT_FALSE(m->OnPurchase());  // the free card is not for sale
  // Two of the rushes sell under record 7's shop id, yet the 2000 granted at the end stands in
  // record 2 alone: the price and the rewards may come from different records.
  EXPECT_EQ(m->PaidCardShopId(), TestFixture::T::paidShopId);
  // Deals the paid card directly, without winning the free one first.
  ASSERT_TRUE(m->Cards().GenerateCards(true));
  ASSERT_TRUE(m->OnPurchase());
  EXPECT_FALSE(m->OnPurchase());
  EXPECT_EQ(r.PaidCount.Get(), 1);
  // The payout's grants leave the counters to the reward window's flight.
  int counterEvents = 0;
  // Lets events queued by the earlier steps go out before the listener is added. The step ahead of
  // its removal gives the payout's own events the same chance to arrive, so that a count of 0
  // means something.
  this->Step(1);
  const auto listener = EventDispatcher::Instance()->AddEventListener("DIAMOND_CHANGED", [&](BaseEvent&) { ++counterEvents; });
  r.CardsInfo.Clear();
  r.CardsInfo.AddRange(std::vector<int>{6, 6, 2, 2, 6, 2, 6, 1, 1, 1, 3, 3, 3, 4, 4, 4});
  // Cells 0 to 5 draw 6, 6, 2, 2, 6, 2. The third 2 wins, IsCanOpenCard() turns false and the loop
  // ends with three bonuses found.
  for (int cell = 0; cell < 16 && m->ReadCards().IsCanOpenCard(); ++cell) m->Cards().OpenCardCell(cell);
  this->Step(1);
  EventDispatcher::Instance()->RemoveEventListener("DIAMOND_CHANGED", listener);
  EXPECT_EQ(counterEvents, 0);
  // Three bonus entries: the fourth filler wins nothing and shows no index.
  EXPECT_EQ(r.ClaimedCardsBonus.Count(), 3);
  EXPECT_EQ(m->ReadCards().GetBonusIndexOnCardCell(6), -1);
  EXPECT_TRUE(m->IsCardsEnd());
  EXPECT_FALSE(m->IsCardsActived());
  // The end of the cards finishes the last round: with 2 of 2 done there is no current round
  // config, and the event counts as closed.
  EXPECT_EQ(r.FinishedRound.Get(), 2);
  EXPECT_EQ(r.ClaimedState.Get(), 0);
  EXPECT_EQ(m->GetCurrentRoundConfig(), nullptr);
  EXPECT_FALSE(m->IsActivityOpened());
  // Symbol 2's reward and the three bonuses, reason 56 "recharge".
  const auto grants = this->Grants(56);
  ASSERT_EQ(grants.size(), 4u);
  EXPECT_EQ(std::get<0>(grants[0]), 2000);
  EXPECT_EQ(std::get<1>(grants[0]), "recharge");
  // The scratch that paid was on a bought card: action 44, "True".
  const auto ops = this->Ops(TestFixture::T::cardType);
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.back().event_action(), 44);
  EXPECT_EQ(ops.back().data2(), "True");
}

TYPED_TEST(SeasonalRushModelTest, DecliningThePaidCardEndsTheCardsButNotTheRewardPeriod) {
  auto* m = this->Rush();
  this->ReachCards();
  ASSERT_TRUE(m->Cards().GenerateCards(true));
  // Giving up leads to the same end as a win on the paid card: the round count goes to 2 and a
  // later purchase is refused.
  m->Cards().GiveUpPurchaseCards();
  EXPECT_TRUE(m->IsCardsEnd());
  EXPECT_EQ(this->Rec().FinishedRound.Get(), 2);
  EXPECT_FALSE(m->IsActivityOpened());
  EXPECT_FALSE(m->OnPurchase());
  this->now = 2500;
  // The reward period still holds after the cards have ended, but nothing is left for the claim
  // pop-up.
  EXPECT_TRUE(m->IsActivityInReward());
  EXPECT_FALSE(m->TryPopClaimReward());
}

TYPED_TEST(SeasonalRushModelTest, InTheRewardPeriodActiveCardsOpenTheMainWindowWhateverTheStreak) {
  auto* m = this->Rush();
  this->ReachCards();
  this->now = 2500;
  std::vector<std::pair<bool, bool>> opened;
  TypeParam::Windows().openMain = [&](bool isAuto, bool inLevel) { opened.emplace_back(isAuto, inLevel); };
  // A streak of 0 reaches no threshold, so the unlocked cards must be what opens the window.
  this->Rec().PassLevelNum.Set(0);
  EXPECT_TRUE(m->TryPopClaimReward());
  EXPECT_EQ(opened, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

}  // namespace
}  // namespace Corvane
