// The phase state of the Christmas event over a simulated clock, the bell
// start moved by whole days, the shared record, the countdown texts, the
// lobby notices and the way into the bell scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "XmasFixture.h"
#include "app/EventDispatcher.h"
#include "config/CommonUtilsTime.h"
#include "assets/ResourcesManager.h"
#include "engine/BuildPaths.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageGalleryRecords.h"

namespace xmastest {
namespace {

// Needs nothing beyond the shared set-up; the name only groups the tests.
class XmasPhaseStateTest : public XmasFixture {};

TEST_F(XmasPhaseStateTest, TheStateFollowsTheClockAndTheSnowCompletionByItsSevenRules) {
  // Times count from day 0 of the simulated clock. The event starts on day 10 and the bell start
  // is day 10 plus startDays: 3 gives day 13, 0 gives day 10, and 15 gives day 25, which day 14
  // has not reached.
  struct Case {
    const char* name;
    int startDays;
    bool completeSnow;
    uint64_t at;
    State expected;
  };
  const Case cases[] = {
      {"before the start", 3, false, 9 * kDay, State::None},
      {"snow running, bell start to come", 3, false, 11 * kDay, State::Snow},
      {"snow completed before the bell start", 3, true, 12 * kDay, State::SnowCompletedButBellNotStart},
      {"bell start came, snow unfinished", 3, false, 14 * kDay, State::SnowNotCompletedAndBellStart},
      {"bell start came, snow completed", 3, true, 14 * kDay, State::Bell},
      {"StartDays 0: bell as soon as snow completes", 0, true, 11 * kDay, State::Bell},
      {"reward time, snow unfinished", 3, false, 21 * kDay, State::RewardSnow},
      {"reward time, snow completed", 3, true, 21 * kDay, State::RewardBell},
      {"after the reward end", 3, true, 23 * kDay, State::None},
      {"bell start after the end: never a bell window", 15, true, 14 * kDay, State::SnowCompletedButBellNotStart},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock goes back into the snow phase first, since the case before may have left it in
    // reward time or past the end, and the stages below are claimed while the snow runs.
    At(11 * kDay);
    // Records are kept by event id, so a fresh id keeps the claims of one case out of the next.
    const std::string id = "xmas-case-" + std::to_string(n++);
    List(SampleConfig(c.startDays), id);
    if (c.completeSnow) {
      // The cards come before the claims, because a stage can be claimed only once the cards reach
      // it.
      Albums().SaveCard(20001, false);
      Albums().SaveCard(20002, false);
      ASSERT_TRUE(Snow().ClaimStage(1));
      ASSERT_TRUE(Snow().ClaimStage(2));
    }
    At(c.at);
    EXPECT_EQ(Now(), c.expected);
    // Both phases share the record of the one id.
    EXPECT_EQ(Snow().GetStorage(), Bell().GetStorage());
    // Owned cards live in the gallery and not in the event's record, so a new id does not clear
    // them and they are removed by hand.
    for (int card : {20001, 20002, 20003}) Cook().Gallery.Get().ActivityCardsDict.Remove(card);
  }
}

TEST_F(XmasPhaseStateTest, AnEventEndedByHandOrWithoutItsBellRowShowsNothingOfTheBellPhase) {
  List(SampleConfig(), "xmas-ended", true);
  EXPECT_EQ(Now(), State::None);
  EXPECT_EQ(XmasActivityModelHelper::GetLeftTimeStr(), "");

  Json snowOnly = SampleConfig();
  // Row 1 of the config is the bell phase; row 0, the snow phase, stays.
  snowOnly["activityconfig"].erase(1);
  List(snowOnly, "xmas-snow-only");
  // Without its row the bell start is not moved, so its window is open at once.
  EXPECT_EQ(Now(), State::SnowNotCompletedAndBellStart);
  EXPECT_EQ(Bell().Config().GetActivityConfig(), nullptr);
  EXPECT_EQ(Record().Bell(), 0) << "no bell row: no free bells";
  EXPECT_EQ(Record().Snow(), 5);
  // With its row the event would be in the Bell state on day 14. Without it, completing the snow
  // leads only to the waiting state, and the bell phase does not open even though its start time
  // has come.
  CompleteSnow();
  At(14 * kDay);
  EXPECT_EQ(Now(), State::SnowCompletedButBellNotStart);
  EXPECT_FALSE(Bell().IsActivityOpened());
}

TEST_F(XmasPhaseStateTest, TheSubTypeNamesTheWindowFolderAndAnUnsafeOneRefusesTheEntry) {
  List(SampleConfig(), "xmas-2021", false, "2021");
  EXPECT_EQ(Snow().GetResFolder(), "Xmas/UI2021");
  EXPECT_EQ(Bell().GetResFolder(), "Xmas/UI2021");
  // A parent path, a space and a slash: none of them may become part of a folder name.
  for (const char* bad : {"../Gallery", "20 21", "a/b"}) {
    SCOPED_TRACE(bad);
    // The id carries the bad text as well, so a model that took the entry would show it in
    // ActivityId. Both models must keep the entry listed before, with its id and its folder.
    List(SampleConfig(), std::string("xmas-bad-") + bad, false, bad);
    EXPECT_EQ(Snow().ActivityId, "xmas-2021");
    EXPECT_EQ(Bell().ActivityId, "xmas-2021");
    EXPECT_EQ(Bell().GetResFolder(), "Xmas/UI2021");
  }
}

TEST_F(XmasPhaseStateTest, TheBellStartMovesByWholeDaysWithoutAnOverflow) {
  // 30 days of milliseconds do not fit in 32 bits.
  List(SampleConfig(30), "xmas-long");
  // 30 x 86,400,000 ms is 2,592,000,000, above the signed 32-bit limit of 2,147,483,647. The bell
  // start becomes day 10 + 30 = 40, while the snow start and the shared end stay where they were.
  EXPECT_EQ(Bell().StartTime, 40 * kDay);
  EXPECT_EQ(Snow().StartTime, 10 * kDay);
  EXPECT_EQ(Bell().EndTime, Snow().EndTime);
}

TEST_F(XmasPhaseStateTest, ANewRecordStartsWithTheFreeCurrenciesAndOneLockedEntryPerDecoration) {
  auto& r = Record();
  EXPECT_EQ(r.Snow(), 5);
  EXPECT_EQ(r.Bell(), 3);
  EXPECT_EQ(r.Decorations.Count(), 6);
  // The decoration ids have gaps (no 4 and no 6), so the entries have to follow the ids of the
  // config and not a running count.
  for (int id : {1, 2, 3, 5, 7, 8}) EXPECT_FALSE(Bell().IsDecorationUnlocked(id)) << id;
  // A record made once is kept, also across a new listing of the same id.
  r.Snow = 42;
  List();
  EXPECT_EQ(Record().Snow(), 42);
  // The new listing found the old record by its id; a second one would make the count 2.
  EXPECT_EQ(Cook().ActivityDataNew.Get().ActivityXmas.Count(), 1);

  // A record saved without some entries (made before the bell tables came)
  // gets the missing ones locked and keeps those it has.
  auto& saved = Record();
  std::shared_ptr<CorvaneKit::Storage::StorageCookXmasActivityDecorations> first;
  ASSERT_TRUE(saved.Decorations.TryGetValue(1, first));
  // Entry 1 is unlocked so that the check below can tell a kept entry from one made anew, which
  // would be locked.
  first->UnLocked = true;
  for (int id : {2, 3, 5, 7, 8}) saved.Decorations.Remove(id);
  // Counted through the reference taken earlier, because fetching the record again is what fills
  // the gaps: the next line does so and finds six.
  ASSERT_EQ(saved.Decorations.Count(), 1);
  EXPECT_EQ(Record().Decorations.Count(), 6);
  EXPECT_TRUE(Bell().IsDecorationUnlocked(1));
  for (int id : {2, 3, 5, 7, 8}) EXPECT_FALSE(Bell().IsDecorationUnlocked(id)) << id;
}

TEST_F(XmasPhaseStateTest, TheCountdownsNameTheRightEnd) {
  // While the snow runs, the text is the time left of the snow phase.
  EXPECT_EQ(XmasActivityModelHelper::GetLeftTimeStr(), Snow().GetActivityLeftTimeString());
  CompleteSnow();
  At(12 * kDay);
  ASSERT_EQ(Now(), State::SnowCompletedButBellNotStart);
  // The wait counts to the bell start and not to the end of the event: day 13 less day 12 leaves
  // one day.
  EXPECT_EQ(XmasActivityModelHelper::GetLeftTimeStr(), CommonUtils::FormatLongToTimeStr(1 * kDay, false));
  At(21 * kDay);
  ASSERT_EQ(Now(), State::RewardBell);
  // In reward time the text counts to the end of the rewards.
  EXPECT_EQ(XmasActivityModelHelper::GetLeftTimeStr(), Bell().GetActivityRewardLeftTimeString());
}

TEST_F(XmasPhaseStateTest, TheNoticeShowsOncePerDayAndStateAndNeverInRewardTime) {
  EXPECT_TRUE(XmasActivityModelHelper::CheckActivityNoticePop());
  EXPECT_FALSE(XmasActivityModelHelper::CheckActivityNoticePop()) << "same day, same state";
  // The daily limit goes by the device clock and the state by the event clock, so this starts a
  // new day without changing the state.
  deviceMs += kDay;
  EXPECT_TRUE(XmasActivityModelHelper::CheckActivityNoticePop());
  // A new state allows another notice the same day.
  CompleteSnow();
  EXPECT_TRUE(XmasActivityModelHelper::CheckActivityNoticePop());
  EXPECT_EQ(windows, (std::vector<std::string>{"notice auto", "notice auto", "notice auto"}));
  windows.clear();
  At(21 * kDay);
  ASSERT_EQ(Now(), State::RewardBell);
  EXPECT_FALSE(XmasActivityModelHelper::CheckActivityNoticePop());
  // The key is the event id, the state name and a fixed ending. The check writes its stamp even
  // when it refuses the notice, as it did just above in reward time.
  const std::string key = "xmas-1RewardBellNoticePop";
  EXPECT_EQ(engine::Preferences::GetString(key), std::to_string(deviceMs)) << "the stamp is renewed, 64-bit";
  EXPECT_TRUE(windows.empty());
}

TEST_F(XmasPhaseStateTest, TheDoubleSnowNoticeWaitsForTheMultiplierAndShowsOncePerState) {
  EXPECT_FALSE(XmasActivityModelHelper::CheckDoubleRewardNoticePop()) << "day 1 of 2";
  // The snow began on day 10 and the multiplier needs two days, so this is one millisecond past
  // day 12.
  At(12 * kDay + 1);
  EXPECT_TRUE(XmasActivityModelHelper::CheckDoubleRewardNoticePop());
  EXPECT_FALSE(XmasActivityModelHelper::CheckDoubleRewardNoticePop());
  // The bells have started with the snow unfinished, a state that has not shown this notice yet.
  At(14 * kDay);
  ASSERT_EQ(Now(), State::SnowNotCompletedAndBellStart);
  EXPECT_TRUE(XmasActivityModelHelper::CheckDoubleRewardNoticePop());
  // The event is now in the Bell state, where no snow is collected any more, so the notice is
  // refused although this state never showed it.
  CompleteSnow();
  EXPECT_FALSE(XmasActivityModelHelper::CheckDoubleRewardNoticePop()) << "Bell";
}

TEST_F(XmasPhaseStateTest, CompletingTheSnowPhaseAnnouncesItAndEntersTheBellPhaseByState) {
  int updates = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("ACTIVITY_UPDATE", [&](BaseEvent&) { ++updates; });
  CompleteSnow();
  // Stage 1 is not the last one, so nothing is announced; stage 2 completes the phase.
  Snow().AfterClaimStage(1);
  EXPECT_EQ(updates, 0);
  Snow().AfterClaimStage(2);
  Step();
  // Removed before the first ASSERT, which may leave the test early: the listener refers to a
  // local counter and must not outlive it.
  EventDispatcher::Instance()->RemoveEventListener("ACTIVITY_UPDATE", token);
  EXPECT_EQ(updates, 1);
  const auto done = Ops(16, BiEventRM9::OPS_EVENT_ACTION_NEW_PHASE);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].data1(), "countdown");
  EXPECT_EQ(done[0].data2(), "1");
  EXPECT_FALSE(Snow().IsActivityOpened()) << "completed closes the snow phase in its window";

  windows.clear();
  // The way in depends on the state: during the wait it opens the notice, and from day 13 on the
  // scene itself.
  XmasActivityModelHelper::EnterBellActivity();
  EXPECT_EQ(windows, (std::vector<std::string>{"notice"})) << "before the bell start: the countdown notice";
  At(14 * kDay);
  windows.clear();
  XmasActivityModelHelper::EnterBellActivity();
  EXPECT_EQ(windows, (std::vector<std::string>{"bell scene"}));
}

TEST_F(XmasPhaseStateTest, AnAskedLevelStartOpensOnceAfterTheSceneIsBuilt) {
  // The request is only remembered here. The first scene built opens the level start and uses the
  // request up, so the second one opens the scene alone.
  XmasActivityModelHelper::EnterBellActivityScene(true);
  XmasActivityModelHelper::CreateBellActivityScene();
  XmasActivityModelHelper::CreateBellActivityScene();
  EXPECT_EQ(windows, (std::vector<std::string>{"bell scene", "scene", "level start auto", "scene"}));
}

TEST_F(XmasPhaseStateTest, TheBellButtonsGuideStepIsSavedAfterTheSceneChange) {
  constexpr int kStep = static_cast<int>(GuideStepEnum::E_XmasBellActivityButton);
  std::vector<bool> finishedAtChange;
  // The changer notes whether the step was finished at the moment of the change. It must see false
  // there, and the step must be finished once the call returns.
  XmasActivityModelHelper::SetSceneChanger(
      [&] { finishedAtChange.push_back(WorldGuideManager::Instance()->IsFinished(kStep)); });
  XmasActivityModelHelper::EnterBellActivityScene(false);
  EXPECT_EQ(finishedAtChange, std::vector<bool>{false});
  EXPECT_TRUE(WorldGuideManager::Instance()->IsFinished(kStep));
}

TEST_F(XmasPhaseStateTest, TheBellScenePreloadLoadsItsThreeAtlases) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  // Unloaded first, so that an atlas left in the cache by another test cannot pass for one the
  // preload has brought in.
  for (const char* atlas : XmasActivityModelHelper::kBellSceneAtlases) resources->UnloadSpriteAtlasImmediate(atlas);
  XmasActivityModelHelper::PreloadBellActivitySceneResources();
  const auto cached = resources->GetAllCachedAtlasName();
  // The names are written out rather than taken from kBellSceneAtlases, so a wrong entry in that
  // list fails here too.
  for (const char* atlas : {"UIXmasStage1Atlas", "UIXmasStage2Atlas", "UIXmasSceneAtlas"})
    EXPECT_NE(std::find(cached.begin(), cached.end(), atlas), cached.end()) << atlas;
  for (const char* atlas : XmasActivityModelHelper::kBellSceneAtlases) resources->UnloadSpriteAtlasImmediate(atlas);
}

TEST_F(XmasPhaseStateTest, TheButtonStaysAwayInRewardTimeOnlyWhenTheEventWasNeverOpened) {
  // During the snow phase the answer is false although the window was never opened; the rule holds
  // in reward time only.
  EXPECT_FALSE(XmasActivityModelHelper::NothingHappenedInRewardTime());
  At(21 * kDay);
  ASSERT_EQ(Now(), State::RewardSnow);
  EXPECT_TRUE(XmasActivityModelHelper::NothingHappenedInRewardTime());
  // One opened window is enough to bring the button back; no card or claim is needed.
  Record().OpenedWindow = true;
  EXPECT_FALSE(XmasActivityModelHelper::NothingHappenedInRewardTime());
}

#ifndef NDEBUG
TEST_F(XmasPhaseStateTest, TheDebugResetClearsOnlyThisEventsRecordsAndCards) {
  CompleteSnow();
  Record().Snow = 99;
  // A card of another album stays owned.
  auto other = std::make_shared<CorvaneKit::Storage::StorageGalleryCard>();
  // An id outside this event's cards, to show that the reset does not simply empty the dictionary.
  Cook().Gallery.Get().ActivityCardsDict.Set(900101, other);
  XmasActivityModelHelper::ResetStorageActivityData();
  // One record is left, and with 5 snowflakes instead of 99 it is a new one and not the old one
  // kept.
  EXPECT_EQ(Cook().ActivityDataNew.Get().ActivityXmas.Count(), 1);
  EXPECT_EQ(Record().Snow(), 5) << "a fresh record";
  EXPECT_FALSE(Record().ClaimedFinalReward());
  EXPECT_FALSE(Albums().IsMyCard(20001));
  EXPECT_FALSE(Albums().IsMyCard(20003));
  EXPECT_TRUE(Cook().Gallery.Get().ActivityCardsDict.ContainsKey(900101));
}
#endif

}  // namespace
}  // namespace xmastest
