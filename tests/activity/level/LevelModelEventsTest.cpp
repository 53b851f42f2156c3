// What the live events' framework answers a level: its free boosts and event
// counts, which event types play on an event timeline, the super-customer
// trigger of the event levels, and the framework's provider beside others.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/core/ActivitySpriteConfig.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelModelFixture.h"

namespace leveltest {
namespace {

// Checks what a level gets from the live events, with their provider connected, with none, and
// with a second one beside it. Boosts and counts are read straight from the level, while the
// super-customer trigger is driven by ticking a level by hand and listening on the game event bus
// for the scene switch. The providers sit in one shared list, so the tests that clear or extend it
// work from a copy taken beforehand and put it back at the end.
struct SwitchListener {
  std::vector<EActivityType> switches;
  void OnSwitch(EActivityType type) { switches.push_back(type); }
};

class LevelCollectionTest : public LevelModelTest {};

class LevelEventSeamsTest : public LevelModelTest {
 protected:
  void TearDown() override {
    // Restored before the base tear-down, so that the base cleans up with the events connected
    // again.
    LevelEvents::Providers() = connected_;
    LevelModelTest::TearDown();
  }

  // The providers connected before the test (the events' own).
  engine::ProviderList<ILevelEvents> connected_ = LevelEvents::Providers();
};

TEST_F(LevelCollectionTest, FreeBoostsEventCountsAndActivityTimelines) {
  auto level = Level(1011, {BoostTypeEnum::E_SupperCook}, {BoostTypeEnum::E_InstantCook});
  EXPECT_TRUE(level->IsHaveFreeBoost(BoostTypeEnum::E_InstantCook));
  EXPECT_FALSE(level->IsHaveFreeBoost(BoostTypeEnum::E_SupperCook)) << "chosen, not free";
  // Boosts won by a streak are stored as plain numbers, hence the cast, and count as free too.
  level->WinStreakBoosts = {static_cast<int>(BoostTypeEnum::E_DoubleProfit)};
  EXPECT_TRUE(level->IsHaveFreeBoost(BoostTypeEnum::E_DoubleProfit));

  // A type that was never counted reads as 0. Later additions sum up: 3 and 2 give 5.
  EXPECT_EQ(level->GetCurrentActivityCount(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020), 0);
  level->AddCurrentActivityCount(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 3);
  level->AddCurrentActivityCount(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 2);
  EXPECT_EQ(level->GetCurrentActivityCount(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020), 5);
  // The counts are kept in the level's result under the type's name, so they leave the level with
  // the result.
  EXPECT_EQ(level->LevelResult->CurrentActivityCount.at("OPS_EVENT_TYPE_HALLOWEEN2020"), 5);

  EXPECT_FALSE(level->IsUseActivityTimeline());
  // The type is changed on the finished level and the answer follows, so it is worked out at each
  // call.
  level->ActivityType = EActivityType::OPS_EVENT_TYPE_ENDLESS;
  EXPECT_TRUE(level->IsUseActivityTimeline());
}

TEST_F(LevelCollectionTest, TheSubLevelTriggerFiresOncePerPlay) {
  SwitchListener listener;
  auto* bus = GameEventDispatcher::Instance();
  // The bus keeps a pointer to this local listener, so it has to be removed before the test
  // returns.
  bus->AddListener(GameEventConst::C_GameSwitchScene, &listener, &SwitchListener::OnSwitch);
  RecordingCustomers customers;

  // Map 97 is the event's own map, absent here: the level plays on an empty set.
  auto level = std::make_unique<LevelCollection>(97001, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 1,
                                                 EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, false);
  EXPECT_FALSE(level->CopyConfig);
  // The level gets a plain pointer; the recorder is declared earlier and so outlives it.
  level->CustomerMgr = &customers;
  auto sprite = std::make_shared<ActivitySpriteConfig>();
  sprite->Chance = 100;
  // Type 0 goes by customers created and type 1 by time. Both need strictly more than the value:
  // with 2, two customers do not trigger the switch and three do.
  sprite->SpawnType = 0;
  sprite->SpawnValue = 2;
  level->ActivitySpriteConfig = sprite;
  // The row is put in after the level was built, so the outcome of the chance draw is set by hand
  // too.
  level->ShouldProduceSuperCustomer = true;

  customers.created = 2;
  level->Tick(1);
  EXPECT_TRUE(listener.switches.empty()) << "more customers than 2 are needed";
  customers.created = 3;
  level->Tick(1);
  level->Tick(1);
  sprite->SpawnType = 1;  // the time rule holds as well now
  // Four ticks of 1 make 4 seconds, which is more than 2, so the time rule would fire now if the
  // trigger had not been used up in this play.
  level->Tick(1);
  ASSERT_EQ(listener.switches.size(), 1u);
  EXPECT_EQ(listener.switches[0], EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);

  // A retry may trigger again, here by time (more than 2 seconds).
  level->ResetByGame({}, {});
  EXPECT_TRUE(level->ShouldProduceSuperCustomer) << "drawn again with a chance of 100";
  // The time starts over with the retry: 2 is not more than 2, and the next half second makes 2.5.
  // If the earlier 4 seconds still counted, this tick would already fire.
  level->Tick(2);
  EXPECT_EQ(listener.switches.size(), 1u);
  level->Tick(0.5f);
  EXPECT_EQ(listener.switches.size(), 2u);

  // Not a super-customer level: a sub-level, or an id outside 97000..97999.
  for (auto [id, sub] : {std::pair{97001, true}, std::pair{1011, false}}) {
    auto other = std::make_unique<LevelCollection>(id, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 1,
                                                   EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, sub);
    other->ActivitySpriteConfig = sprite;
    other->ShouldProduceSuperCustomer = true;
    // The row still uses the time rule, and 10 seconds are well over 2, so nothing but the kind of
    // level holds the switch back.
    other->Tick(10);
  }
  EXPECT_EQ(listener.switches.size(), 2u);
  bus->RemoveListener(GameEventConst::C_GameSwitchScene, &listener, &SwitchListener::OnSwitch);
}

TEST_F(LevelEventSeamsTest, WithoutEventsAnEventLevelPlaysAsANormalLevel) {
  // 97001 of the 2020 Halloween event is a super-customer level by its type and number alone.
  auto event = std::make_unique<LevelCollection>(97001, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 1,
                                                 EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, false);
  EXPECT_TRUE(event->IsSuperCustomerComeOutLevel()) << "the events are connected without any install";

  // Comes before the second level is built, because a level also asks the events for its rows
  // while it is being built.
  LevelEvents::Clear();
  auto level = std::make_unique<LevelCollection>(97001, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 1,
                                                 EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, false);
  EXPECT_FALSE(level->IsSuperCustomerComeOutLevel());
  EXPECT_FALSE(level->ActivitySpriteConfig);
  ILevelEvents& none = LevelEvents::Get();
  EXPECT_FALSE(none.OnGameEnd(level.get())) << "the common completed window opens";
  EXPECT_FALSE(none.OnGameFail(level.get()));
  EXPECT_EQ(none.GeneralActivityLevelDatas(level.get()), "{}");
  EXPECT_TRUE(none.IsGenerateManualConfigFromStorage(static_cast<EActivityType>(0)));
  EXPECT_EQ(none.GetActivityRecommendLevelID(), -1);
  // The recommended level is kept even with no provider connected: 1011 can be read back, and -1
  // then returns it to the unset state.
  none.SetActivityRecommendLevelID(1011);
  EXPECT_EQ(none.GetActivityRecommendLevelID(), 1011);
  none.SetActivityRecommendLevelID(-1);
}

// One more event beside the framework's own provider: it answers only for
// its own members and the framework's answers stay.
TEST_F(LevelEventSeamsTest, AnEventAddedBesideTheFrameworkAnswersWithIt) {
  struct Bonus final : ILevelEvents {
    bool OnGameEnd(LevelCollection* lc) override { return lc == own; }
    int SubSceneWinRewardCount(const LevelCollection*) override { return 5; }
    void OnInitAvatarAndOrder(const std::string& avatar) override { avatars.push_back(avatar); }
    std::vector<std::string> avatars;
    LevelCollection* own = nullptr;
  } bonus;
  ASSERT_EQ(LevelEvents::Providers().Size(), 1u) << "the framework's provider is connected";
  LevelEvents::Add(&bonus);
  // Adding the same provider twice keeps one entry, so the size below is 2 and not 3.
  LevelEvents::Add(&bonus);
  EXPECT_EQ(LevelEvents::Providers().Size(), 2u);

  auto normal = Level(1011);
  // Both levels have the number 1011, so just the pointer tells the bonus event which one is its
  // own.
  auto bonusLevel = Level(1011);
  bonus.own = bonusLevel.get();
  // Fetched once and still used after the removal below: the reference answers from the providers
  // connected at the time of each call.
  ILevelEvents& events = LevelEvents::Get();
  EXPECT_FALSE(events.OnGameEnd(normal.get())) << "neither takes a normal level's end over";
  EXPECT_TRUE(events.OnGameEnd(bonusLevel.get()));
  EXPECT_EQ(events.SubSceneWinRewardCount(normal.get()), 5) << "the framework's 0 and the event's 5";
  events.OnInitAvatarAndOrder("Cat");
  EXPECT_EQ(bonus.avatars, std::vector<std::string>{"Cat"});
  EXPECT_EQ(events.GetActivityRecommendLevelID(), -1);

  // The list points to a local object, so it is taken out before the object goes away.
  LevelEvents::Remove(&bonus);
  EXPECT_FALSE(events.OnGameEnd(bonusLevel.get()));
  EXPECT_EQ(LevelEvents::Providers().Size(), 1u);
}

}  // namespace
}  // namespace leveltest
