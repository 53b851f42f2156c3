// The game's analytics sender: holding until the save is ready, one release
// per frame with that frame's game state, the advert user group, once-only
// events, optional texts, forwarding of game event types, and the level record.
#include <gtest/gtest.h>

#include "AnalyticsTest.h"
#include "analytics/GameBIManager.h"
#include "engine/GameObject.h"

namespace analyticstest {
namespace {

// Puts the sender component into the scene, so that stepping frames drives it. Tests raise events
// through its static functions and read the results back from the manager's queue, before any
// upload.
class RMBITest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    engine::GameObject::Create("Analytics")->AddComponent<RMBI>();
    // Called for its effect: the manager has to exist before the first event is raised.
    Bi();
  }
  void TearDown() override {
    // The level test's hook refers to a vector local to that test. Clearing it here, where it also
    // happens after a failed assertion, keeps a later level entry from calling into a vector that
    // is gone.
    GameBIManager::SetLevelEntryHook(nullptr);
    AnalyticsTest::TearDown();
  }
  // Returns the decoded game payloads in queue order and leaves out other payload types, so
  // indexes below count game events only.
  static std::vector<BiEventRM9> GameEvents() {
    std::vector<BiEventRM9> events;
    for (const BiEvent& e : Pending())
      if (e.payload_type() == "BiEventRM9") events.push_back(Payload<BiEventRM9>(e));
    return events;
  }
};

TEST_F(RMBITest, HeldEventsLeaveOnePerFrameWithTheStateOfTheirFrame) {
  for (const char* step : {"1", "2", "3"}) RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LAUNCH_APP, step);
  Step(3);
  EXPECT_EQ(Bi().QueuedEventCount(), 0u);
  EXPECT_EQ(RMBI::Instance()->HeldCount(), 3u);

  InitSave();
  // The values differ so that a mixed-up field shows: 11 must arrive as diamond, 22 as coin_1, 33
  // as fragment, and the last of the five card counts as card_lv5.
  RMBI::SetBalanceSource([] { return RMBI::Balances{11, 22, 33, {1, 2, 3, 4, 5}}; });
  for (int frame = 1; frame <= 3; ++frame) {
    // Energy changes before each step. The three events were raised earlier, so finding 10, 20 and
    // 30 in them shows that the common block is filled at release and not when the event is
    // raised.
    Cook().Energy = frame * 10;
    Step();
    EXPECT_EQ(Bi().QueuedEventCount(), static_cast<std::size_t>(frame));
  }
  // Raised once the save is ready: sent at once, ahead of anything still held.
  for (const char* step : {"4", "5"}) RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LAUNCH_APP, step);
  // The two new events are in the queue without another step: 3 released and 2 direct make 5.
  EXPECT_EQ(Bi().QueuedEventCount(), 5u);

  const std::vector<BiEventRM9> events = GameEvents();
  ASSERT_EQ(events.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(events[i].game_event().data1(), std::to_string(i + 1));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(events[i].common().energy(), static_cast<std::uint64_t>((i + 1) * 10));
  const BiEventRM9::Common& common = events[0].common();
  EXPECT_EQ(common.diamond(), 11u);
  EXPECT_EQ(common.coin_1(), 22u);
  EXPECT_EQ(common.fragment(), 33u);
  EXPECT_EQ(common.card_lv5(), 5u);
  EXPECT_TRUE(events[0].has_common());
}

TEST_F(RMBITest, AdvertUserGroupTakesTheRewardConfigEntryOnlyForAGroupedPlayer) {
  InitSave();
  struct Case {
    std::int32_t predicted;
    std::optional<std::uint32_t> rewardConfig;
    std::uint32_t sent;
  };
  // Each case is the predicted group, the reward entry and the value expected. Group 0 stays 0
  // even with an entry of 5; group 2 becomes 5 with the entry and stays 2 without it.
  for (const Case& c : std::vector<Case>{{0, 5, 0}, {2, 5, 5}, {2, std::nullopt, 2}, {0, std::nullopt, 0}}) {
    Account().AdsPredictUserGroup = c.predicted;
    // Without this, the third case, which has no entry, would still find the 5 set by the second.
    Account().RemoteGroupIdDatas.Clear();
    if (c.rewardConfig) Account().RemoteGroupIdDatas.Set("reward_ad_config", *c.rewardConfig);
    Account().Locale = "fr";
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LAUNCH_APP);
    // Events pile up in the queue over the cases, so the newest one is the one to look at.
    const BiEventRM9 sent = GameEvents().back();
    EXPECT_EQ(sent.common().usergroupad(), c.sent) << c.predicted;
    EXPECT_EQ(sent.common().setting_language(), "fr");
  }
}

TEST_F(RMBITest, OnceOnlyEventIsSentOnceAndRemembered) {
  InitSave();
  RMBI::SendGameEventOnlyOnce(BiEventRM9::GAME_EVENT_FTE_TAP_USE_CAKE);
  RMBI::SendGameEventOnlyOnce(BiEventRM9::GAME_EVENT_FTE_TAP_USE_CAKE);
  EXPECT_EQ(GameEvents().size(), 1u);
  EXPECT_TRUE(Cook().BiEventRecords.Contains(BiEventRM9::GAME_EVENT_FTE_TAP_USE_CAKE));

  // A later run with the same save sends none.
  const std::string save = StorageManager::Instance()->ToJson();
  Restart();
  engine::GameObject::Create("Analytics")->AddComponent<RMBI>();
  InitSave();
  ASSERT_TRUE(StorageManager::Instance()->FromJson(save));
  RMBI::SendGameEventOnlyOnce(BiEventRM9::GAME_EVENT_FTE_TAP_USE_CAKE);
  EXPECT_EQ(Bi().QueuedEventCount(), 0u);
}

TEST_F(RMBITest, EmptyTextsStayUnsetAndItemChangesCarryTheirArguments) {
  InitSave();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_MUSIC_SET, "", "1", "", "", 0, true);
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ItemChangeReason(1));
  args.data1 = "level-7";
  args.source = "paid";
  args.cardId = 99;
  RMBI::SendItemChangeEvent(BiEventRM9::Item(1), -5, 20, args);

  const std::vector<BiEventRM9> events = GameEvents();
  ASSERT_EQ(events.size(), 2u);
  const auto& game = events[0].game_event();
  EXPECT_EQ(game.data1(), "");
  EXPECT_EQ(game.data2(), "1");
  EXPECT_TRUE(game.is_auto());
  // The getter returns an empty text both for an unset field and for one set to empty, so the
  // check of data1 above cannot tell them apart. The serialized bytes can: a text set explicitly
  // to empty would add bytes in a field with presence.
  BiEventRM9::GameEvent written;  // what goes on the wire: no empty texts
  written.set_game_event_type(BiEventRM9::GAME_EVENT_MUSIC_SET);
  written.set_is_auto(true);
  written.set_data2("1");
  EXPECT_EQ(game.SerializeAsString(), written.SerializeAsString());
  const auto& item = events[1].item_change();
  // The change is signed, -5 for a loss, while the balance after it, 20, is unsigned.
  EXPECT_EQ(item.amount(), -5);
  EXPECT_EQ(item.current(), 20u);
  EXPECT_EQ(item.data1(), "level-7");
  EXPECT_EQ(item.source(), "paid");
  EXPECT_EQ(item.card_id(), 99u);
  EXPECT_EQ(item.item_sub_type(), "");
}

TEST_F(RMBITest, GameEventTypesWithARowReachTheOutsideServices) {
  InitSave();  // the game's table has a row for GAME_EVENT_FTE_TAP_USE_CAKE
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_USE_CAKE);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_MUSIC_SET);  // no row
  BiEventRM9::ItemChange change;
  RMBI::SendEvent(change);  // not a game event
  Bi().SendCommonGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_START);

  const std::vector<OutsideTrackCall> calls = tracker->Take();
  // Four events are raised but just the first is forwarded, once to Firebase and once to Adjust.
  // The second has no row; the item change and the common event are not game events of this type.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].service, OutsideTrackCall::Service::Firebase);
  EXPECT_EQ(calls[0].eventName, "GameEventFteTapUseCake");
  EXPECT_FALSE(calls[0].parameters);
  EXPECT_EQ(calls[1].service, OutsideTrackCall::Service::Adjust);
  EXPECT_EQ(calls[1].eventName, "GameEventFteTapUseCake");
  // With no parameters, Firebase gets none at all while Adjust still gets valid JSON, an empty
  // object.
  EXPECT_EQ(calls[1].info, "{}");
  EXPECT_EQ(calls[1].secondsInUTC, 0u);
}

TEST_F(RMBITest, EnteringALevelStartsAFreshRecord) {
  std::vector<int> entered;
  GameBIManager::SetLevelEntryHook([&](int levelId) { entered.push_back(levelId); });
  GameBIManager* levels = GameBIManager::Instance();
  levels->EnterLevel(1041, false);
  EXPECT_EQ(levels->LevelInfo.enter_mode(), "entry");
  levels->LevelInfo.set_food_burn(3);
  // Held until the save is ready, while the next EnterLevel resets the same LevelInfo. The held
  // event must therefore have its own copy; otherwise it would go out with food_burn 0 and
  // "retry".
  RMBI::SendEvent(levels->LevelInfo);  // held: the save is not ready
  levels->EnterLevel(1041, true);
  EXPECT_EQ(levels->LevelInfo.enter_mode(), "retry");
  EXPECT_EQ(levels->LevelInfo.food_burn(), 0u);
  // The hook runs for a retry as well as for a first entry, so the same level appears twice.
  EXPECT_EQ(entered, (std::vector<int>{1041, 1041}));

  InitSave();
  // One step is enough, since one held event is released per frame and just one is waiting.
  Step();
  const std::vector<BiEventRM9> events = GameEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].level_info().food_burn(), 3u) << "the record handed over keeps its content";
  EXPECT_EQ(events[0].level_info().enter_mode(), "entry");
}

}  // namespace
}  // namespace analyticstest
