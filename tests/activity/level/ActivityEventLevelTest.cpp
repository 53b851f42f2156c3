// Event levels built through the hooks: the event's map, world, copy config,
// timeline and upgrade levels; the start model of the level windows; the
// sub-level curtain; and the level sections of an event configuration.
#include <gtest/gtest.h>

#include "ActivityLevelFixture.h"
#include "activity/level/ActivityLevelConfigManager.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/level/LevelLoadingController.h"
#include "engine/anim/Animator.h"
#include <nlohmann/json.hpp>
#include "config/GameConfig.h"
#include "config/WorldConfig.h"
#include "engine/GameObject.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/generator/TimelineManager.h"
#include "world/BoostModel.h"

namespace activityleveltest {
namespace {

// Each test fills a fake event through LevelEvent or Install and then builds levels with Level().
// The order matters: the event's source must hold its rows before the level is built, because the
// expectations read what the finished level took from it.
class ActivityEventLevelTest : public ActivityLevelFixture {
 protected:
  // An event that plays its levels on a copy of map 1, world 99.
  TestEvent& LevelEvent(Slot slot, EActivityType type) {
    // Install hands back a reference to the installed event, so a test can go on filling
    // event.source after this helper returns and the running event sees it.
    TestEvent& event = Install(slot, type);
    // This is the shared set of map 1, not a copy. A test that changes or adds rows has to deep
    // copy the set first, or the change would show up in the other levels of map 1.
    event.source.set = MapConfigManager::Instance()->GetMapConfigSet(1);
    event.source.world = std::make_shared<Config::WorldConfig>();
    // 99 serves as a marker: a level with WorldId 99 got its world from the event, and one without
    // it did not.
    event.source.world->WorldId = 99;
    event.source.worldMap = std::make_shared<Config::WorldMapConfig>();
    return event;
  }
  // Reads the row straight from the shared table, giving the tests a baseline for values an event
  // row must leave alone.
  static std::shared_ptr<Config::CopyConfig> MapRow(int levelId) {
    return MapConfigManager::Instance()->GetMapConfigSet(1)->GetCopyConfig(levelId);
  }
};

TEST_F(ActivityEventLevelTest, AnEasterLevelTakesTheEventMapWorldRowAndUpgrades) {
  TestEvent& easter = LevelEvent(Slot::Easter2020, EActivityType::OPS_EVENT_TYPE_EASTER);
  auto row = std::make_shared<ActivityLevelConfig>();
  // Two ids are in play: ActivityLevelId 3 picks the event's row and is the last argument of
  // Level(), while LevelId 1011 names the map level underneath. Mixing them up would find no row.
  row->ActivityLevelId = 3;
  row->LevelId = 1011;
  row->OverlappedDefaultPatience = 40;
  row->LevelPassType = 1;
  row->LevelPassValue = 25;
  // Differs from the 90 of map level 1011, so the checks below can tell the event's value from the
  // map's.
  row->Timeout = 120;
  row->LevelFailType = 3;
  row->ShuffleTimeline = 1;
  easter.source.levels = {row};
  auto timeline = std::make_shared<Config::TimelineConfig>();
  timeline->Infos = std::vector<Config::TimelineCustomerInfo>(2);
  easter.source.timeline = timeline;
  // Keys are upgrade ids written as text, and the row's own activityLevelId sits in the same map.
  // Upgrade 1 therefore has level 2, and any id without a key counts as 0.
  easter.source.upgrades = std::map<std::string, int>{{"1", 2}, {"activityLevelId", 3}};

  auto lc = Level(EActivityType::OPS_EVENT_TYPE_EASTER, 1011, false, 3);
  // The map id follows from the event type and not from the set, which is still map 1's: 98 here,
  // 97 for the Halloween ghost level and 96 for Christmas below.
  EXPECT_EQ(lc->MapId, 98);
  EXPECT_EQ(easter.source.askedMap, 98);
  EXPECT_EQ(lc->WorldId, 99);
  // Compares pointers: the level shares the event's world object, unlike the timeline further
  // down, which must be a different object.
  EXPECT_EQ(lc->WorldConfig, easter.source.world);
  ASSERT_TRUE(lc->CopyConfig);
  EXPECT_EQ(lc->CopyConfig->OverlappedDefaultPatience(), 40);
  EXPECT_EQ(lc->CopyConfig->LevelPassType(), 1);
  EXPECT_EQ(lc->CopyConfig->LevelPassValue(), 25);
  EXPECT_EQ(lc->CopyConfig->TimeOut(), 120);
  EXPECT_EQ(lc->CopyConfig->LevelFailType(), 3);
  EXPECT_EQ(lc->CopyConfig->ShuffleTimeline(), 1);
  // Other values stay the map level's; the shared table is untouched.
  EXPECT_EQ(lc->CopyConfig->CustomerCount(), MapRow(1011)->CustomerCount());
  // If the event row were written into the shared row instead of a copy, this would read 120, and
  // later plays of map level 1011 would inherit it.
  EXPECT_EQ(MapRow(1011)->TimeOut(), 90);
  // The event's timeline is the level's own copy.
  ASSERT_TRUE(lc->TimelineConfig);
  EXPECT_NE(lc->TimelineConfig, timeline);
  EXPECT_EQ(lc->TimelineConfig->Infos().size(), 2u);
  // Upgrade 1 at the event's level 2; every other at 0.
  int level = -1;
  // The assignment in the argument list yields level itself, so it is reset to 0 and then passed
  // by reference. That keeps the 2 from this call out of the next one.
  EXPECT_TRUE(ActivityUtils::GetUpgradeLevel(1, EActivityType::OPS_EVENT_TYPE_EASTER, 3, level = 0));
  EXPECT_EQ(level, 2);
  EXPECT_TRUE(ActivityUtils::GetUpgradeLevel(2, EActivityType::OPS_EVENT_TYPE_EASTER, 3, level = 0));
  EXPECT_EQ(level, 0);
}

// The event runs but has no level rows, and activity level 9 is asked for. The level must still
// get a copy config, filled from map level 1011 alone.
TEST_F(ActivityEventLevelTest, AMissingEventRowKeepsTheMapLevelsValues) {
  LevelEvent(Slot::Easter2020, EActivityType::OPS_EVENT_TYPE_EASTER);
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_EASTER, 1011, false, 9);
  ASSERT_TRUE(lc->CopyConfig);
  EXPECT_EQ(lc->CopyConfig->TimeOut(), 90);
  EXPECT_EQ(lc->CopyConfig->LevelPassValue(), MapRow(1011)->LevelPassValue());
  // No event timeline: the map's.
  ASSERT_TRUE(lc->TimelineConfig);
  EXPECT_EQ(lc->TimelineConfig->LevelId(), 1011);
}

// No event is installed here, so the event type alone must not move the level to map 98 or world
// 99.
TEST_F(ActivityEventLevelTest, AnEventLevelWhoseEventDoesNotRunPlaysAsItsMapLevel) {
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_EASTER, 1011, false, 3);
  EXPECT_EQ(lc->MapId, 1);
  EXPECT_NE(lc->WorldId, 99);
  ASSERT_TRUE(lc->CopyConfig);
  EXPECT_EQ(lc->CopyConfig->TimeOut(), 90);
}

// The same level id gives two different levels, chosen by the third argument of Level(): without
// it the level where the ghost comes out, with it the sub-level played against the ghost.
TEST_F(ActivityEventLevelTest, AHalloweenSubLevelIsWonByServingTheTargetInTheLifetime) {
  TestEvent& h20 = LevelEvent(Slot::Halloween2020, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
  auto sprite = std::make_shared<ActivitySpriteConfig>();
  sprite->LevelId = 97010;
  sprite->Target = 5;
  sprite->Lifetime = 30;
  sprite->Chance = 0;
  h20.source.sprites = {sprite};
  // Map 1 has no level 97010: give the event set one.
  auto set = std::make_shared<MapConfigSet>(MapConfigManager::Instance()->GetMapConfigSet(1)->DeepCopy());
  // The new row is cloned from 1011, so it starts with a timeout of 90. That is why the main level
  // below is expected to show 90 and the sub-level 30.
  auto row = std::make_shared<Config::CopyConfig>(*set->GetCopyConfig(1011));
  row->LevelId = 97010;
  // The row goes into both the list and the dictionary, so that a walk over the rows and a lookup
  // by id agree.
  set->CopyConfigs->push_back(row);
  set->CopyConfigDic[97010] = row;
  h20.source.set = set;
  h20.source.inConfig = true;

  auto main = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 97010);
  EXPECT_EQ(main->MapId, 97);
  EXPECT_EQ(main->WorldId, 99);
  ASSERT_TRUE(main->CopyConfig);
  EXPECT_EQ(main->CopyConfig->TimeOut(), 90) << "the come-out level keeps its copy config";

  auto sub = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 97010, true);
  ASSERT_TRUE(sub->CopyConfig);
  // The sub-level's rules come from the sprite row: Target 5 becomes the pass value and Lifetime
  // 30 replaces the timeout of 90. Fail type 0 leaves no extra way to lose.
  EXPECT_EQ(sub->CopyConfig->LevelFailType(), 0);
  EXPECT_EQ(sub->CopyConfig->LevelPassType(), 1);
  EXPECT_EQ(sub->CopyConfig->LevelPassValue(), 5);
  EXPECT_EQ(sub->CopyConfig->TimeOut(), 30);
  ASSERT_TRUE(sub->TimelineConfig);
  // The sub-level's timeline holds a single guest, the super customer, whatever the map's timeline
  // would have sent.
  ASSERT_EQ(sub->TimelineConfig->Infos().size(), 1u);
  const auto& guest = sub->TimelineConfig->Infos()[0];
  EXPECT_EQ(guest.GameCustomerType(), TimelineManager::kSuperCustomer);
  EXPECT_LE(guest.Foods().size(), 5u);
}

// Map and world are settled separately: level 1011 gets no event map and stays on map 1, yet it
// still takes world 99 from the event.
TEST_F(ActivityEventLevelTest, AHalloweenLevelOutsideTheGhostRangeKeepsItsMapButPlaysInTheEventWorld) {
  LevelEvent(Slot::Halloween2020, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
  std::shared_ptr<const MapConfigSet> set;
  int mapId = 0;
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 1011);
  // False reports that the event has no map of its own for this level, which is why MapId is still
  // 1 on the next line.
  EXPECT_FALSE(ActivityUtils::InitMapIdAndMapConfig(lc.get(), mapId, set));
  EXPECT_EQ(lc->MapId, 1);
  EXPECT_EQ(lc->WorldId, 99);
}

TEST_F(ActivityEventLevelTest, LevelsPastTheConfiguredListGetAGeneratedTimeline) {
  TestEvent& christmas = LevelEvent(Slot::Christmas2020, EActivityType::OPS_EVENT_TYPE_CHRISTMAS2020);
  // The event map's row of 1011 asks for six generated customers.
  auto set = std::make_shared<MapConfigSet>(MapConfigManager::Instance()->GetMapConfigSet(1)->DeepCopy());
  // This row belongs to the deep copy, so it can be edited in place without changing map 1's
  // shared table.
  auto row = set->GetCopyConfig(1011);
  ASSERT_TRUE(row);
  // The customer count sets the length of a generated timeline, hence exactly 6 entries below.
  row->CustomerCount = 6;
  row->MaxDensity = 2.0f;
  row->MinSpawn = 2.0f;
  row->MaxSpawn = 4.0f;
  christmas.source.set = set;
  christmas.source.inConfig = false;
  auto generated = Level(EActivityType::OPS_EVENT_TYPE_CHRISTMAS2020, 1011, false, 40);
  EXPECT_EQ(generated->MapId, 96);
  ASSERT_TRUE(generated->TimelineConfig);
  EXPECT_EQ(generated->TimelineConfig->Infos().size(), 6u);
  for (const auto& info : generated->TimelineConfig->Infos()) EXPECT_LE(info.Foods().size(), 3u);

  // Only this flag and the activity level id differ from the first half. The row still asks for 6
  // customers, but a listed level ignores that and plays the map's timeline.
  christmas.source.inConfig = true;
  auto listed = Level(EActivityType::OPS_EVENT_TYPE_CHRISTMAS2020, 1011, false, 2);
  ASSERT_TRUE(listed->TimelineConfig);
  EXPECT_EQ(listed->TimelineConfig->LevelId(), 1011) << "the map's own timeline";
}

TEST_F(ActivityEventLevelTest, UpgradeLevelsAndTypeSets) {
  struct Case {
    int type;
    bool answers;
  };
  for (const Case& c : {Case{36, true}, Case{34, true}, Case{35, true}, Case{47, false}, Case{0, false}}) {
    // Starting at 5 separates two outcomes: a type that answers writes 0, and a type that does not
    // must leave the caller's 5 untouched.
    int level = 5;
    EXPECT_EQ(ActivityUtils::GetUpgradeLevel(1, Type(c.type), 1, level), c.answers) << c.type;
    EXPECT_EQ(level, c.answers ? 0 : 5) << c.type;
  }
  // The two type sets overlap without matching: 4, 24 and 25 are in both, 34 and 35 only use the
  // activity timeline, 0 and 13 only generate from storage, and 36 and 47 are in neither.
  for (int type : {4, 10, 24, 25, 34, 35}) EXPECT_TRUE(ActivityUtils::IsUseActivityTimeline(Type(type))) << type;
  for (int type : {0, 36, 47, 13}) EXPECT_FALSE(ActivityUtils::IsUseActivityTimeline(Type(type))) << type;
  for (int type : {0, 1, 4, 13, 24, 25}) EXPECT_TRUE(ActivityUtils::IsGenerateManualConfigFromStorage(Type(type)));
  for (int type : {34, 35, 36, 47}) EXPECT_FALSE(ActivityUtils::IsGenerateManualConfigFromStorage(Type(type)));
  EXPECT_EQ(ActivityUtils::GetSwitchToLevelId(Type(34), 97010), 97010);
}

TEST_F(ActivityEventLevelTest, TheStartModelShowsTheGoalTheLimitAndFourBoostsInOrder) {
  auto row = std::make_shared<ActivityLevelConfig>();
  row->ActivityLevelId = 4;
  row->LevelPassType = 2;
  row->LevelPassValue = 12;
  row->LevelFailType = 3;
  auto model = std::make_shared<ActivityLevelModel>(row);
  EXPECT_EQ(model->GetLevelId(), 4);
  EXPECT_EQ(model->State, 1);
  ActivityLevelStartModel untimed(model);
  EXPECT_EQ(untimed.ThePassType, 2);
  EXPECT_EQ(untimed.LevelPassValue, 12);
  EXPECT_EQ(untimed.TheFailedType, 3);
  EXPECT_EQ(untimed.TheGlobalLimitType, 0);
  ASSERT_EQ(untimed.Boosts.size(), 4u);
  const BoostTypeEnum order[] = {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                 BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(untimed.Boosts[i]->TheBoostType, order[i]) << i;
  untimed.Refresh();
  // The model keeps the row it was given, so a start model built after this change sees the 90
  // seconds and reports limit type 1 instead of 0.
  row->Timeout = 90;
  EXPECT_EQ(ActivityLevelStartModel(model).TheGlobalLimitType, 1);
}

TEST_F(ActivityEventLevelTest, BoostRecommendationsReadTheEventLevelRowsGoalFailAndTimeLimit) {
  struct Case {
    int pass, fail, timeout;
    BoostTypeEnum boost;
    bool recommended;
  };
  // The time limit swaps two boosts for a coin goal: pass 0, fail 0 with timeout 0 recommends
  // E_DoubleProfit and not E_AddComboTime, while timeout 90 gives the reverse.
  const Case cases[] = {
      {0, 2, 0, BoostTypeEnum::E_SupperCook, true},      // burnt food fails it
      {0, 2, 0, BoostTypeEnum::E_DoubleProfit, false},   // the burn rule wins over the coin goal
      {0, 0, 0, BoostTypeEnum::E_DoubleProfit, true},    // coin goal without a time limit
      {0, 0, 90, BoostTypeEnum::E_DoubleProfit, false},
      {0, 0, 90, BoostTypeEnum::E_AddComboTime, true},   // coin goal with a time limit
      {0, 0, 0, BoostTypeEnum::E_AddComboTime, false},
      {1, 0, 0, BoostTypeEnum::E_InstantCook, true},     // dish goal
      {2, 3, 60, BoostTypeEnum::E_InstantCook, true},    // like goal
      {1, 0, 0, BoostTypeEnum::E_SupperCook, false},
  };
  for (const Case& c : cases) {
    auto row = std::make_shared<ActivityLevelConfig>();
    row->LevelPassType = c.pass;
    row->LevelFailType = c.fail;
    row->Timeout = c.timeout;
    ActivityLevelStartModel start(std::make_shared<ActivityLevelModel>(row));
    EXPECT_EQ(BoostModel::IsActivityRecommend(static_cast<int>(c.boost), start), c.recommended)
        << "pass " << c.pass << " fail " << c.fail << " timeout " << c.timeout << " boost " << static_cast<int>(c.boost);
  }
  // A start model without a level row recommends by its own fields, untimed.
  ActivityLevelStartModel bare(nullptr);
  // Pass type 0 with no limit is the untimed coin goal of the table above, so the same boost is
  // expected.
  bare.ThePassType = 0;
  EXPECT_TRUE(BoostModel::IsActivityRecommend(static_cast<int>(BoostTypeEnum::E_DoubleProfit), bare));
}

class CurtainListener {
 public:
  void OnPause() { ++pauses; }
  int pauses = 0;
};

TEST_F(ActivityEventLevelTest, TheCurtainRunsEachActionOncePerShow) {
  CurtainListener listener;
  GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GamePause, &listener, &CurtainListener::OnPause);
  auto* curtain = engine::GameObject::Create("Curtain")->AddComponent<LevelLoadingController>();
  // Switched off first, so that finding it active after Show proves that Show turned it on.
  curtain->gameObject()->SetActive(false);
  int starts = 0, ends = 0;
  curtain->Show(LevelLoadingController::LoadingType::Win, [&] { ++starts; }, [&] { ++ends; });
  EXPECT_EQ(listener.pauses, 1);
  EXPECT_TRUE(curtain->gameObject()->ActiveSelf());
  // Called twice, as a clip might do; each callback may run only once for a single Show.
  curtain->change();
  curtain->change();
  EXPECT_EQ(starts, 1);
  curtain->end();
  curtain->end();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(curtain->gameObject()->ActiveSelf());
  // The fallback that finishes a curtain without clip events must not run the callbacks again once
  // change and end have been called.
  Step();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_STREQ(LevelLoadingController::StateOf(LevelLoadingController::LoadingType::Fail), "disappear_angry");
  EXPECT_STREQ(LevelLoadingController::SoundOf(LevelLoadingController::LoadingType::Appear), "sfx_halloween_ghost_in");
  // The listener is a local object, so it has to be removed before the test returns, or the
  // dispatcher would keep a pointer to a dead object. The same event, object and method as in
  // AddListener identify it.
  GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GamePause, &listener, &CurtainListener::OnPause);
}

// A curtain whose clip does not call change and end (or that has no animation)
// would leave the level paused behind it: both run once the clip has played.
TEST_F(ActivityEventLevelTest, ACurtainWithoutClipEventsFinishesWhenItsClipHasPlayed) {
  struct Case {
    const char* name;
    bool animator;
    // Zero means there is no clip to wait for, which skips the check that nothing fires early.
    double clipSeconds;
  } cases[] = {{"no animation", false, 0}, {"a clip without events", true, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* curtain = engine::GameObject::Create("Curtain")->AddComponent<LevelLoadingController>();
    if (c.animator) {
      auto controller = engine::AnimatorController::Parse(
          nlohmann::json::parse(R"({"clips":[{"name":"appear","length":1.0}],"states":[{"name":"appear"}],
                                   "defaultState":"appear"})"),
          "test curtain");
      ASSERT_TRUE(controller);
      curtain->gameObject()->AddComponent<engine::Animator>()->SetController(controller);
    }
    curtain->gameObject()->SetActive(false);
    int starts = 0, ends = 0;
    curtain->Show(LevelLoadingController::LoadingType::Appear, [&] { ++starts; }, [&] { ++ends; });
    if (c.clipSeconds > 0) {
      // At 60 steps a second the 1.0 second clip lasts 60 steps. This runs 54, just short of its
      // end, and the 12 below bring the total to 66, just past it.
      Step(static_cast<int>(c.clipSeconds * 60) - 6);
      EXPECT_EQ(starts, 0) << "not before the clip's end";
      EXPECT_TRUE(curtain->gameObject()->ActiveSelf());
    }
    Step(12);
    // The test never calls change or end itself, so both counts come from the curtain finishing on
    // its own.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(curtain->gameObject()->ActiveSelf());
    engine::Destroy(curtain->gameObject());
  }
}

TEST_F(ActivityEventLevelTest, TheLevelSectionsOfAnEventConfigurationAreRead) {
  ActivityLevelConfigManager manager;
  ASSERT_TRUE(manager.InitConfigs(R"({
    "level": [{"ActivityLevelId": 1, "LevelId": 1011, "Timeout": 60, "LevelPassType": 1, "LevelPassValue": 3},
              "not a row",
              {"ActivityLevelId": 2, "LevelId": 1012}],
    "timeline": [{"LevelId": 2, "Infos": [{"Time": 1.5, "Foods": [105]}]}],
    "activityupgrade": [{"activityLevelId": 2, "1": 2, "7": "x"}],
    "milestones": [{"Id": 1, "MilestoneReward": "1001,2", "RewardBox": 3}],
    "activityconfig": [{"PlayerMinLevel": 1012, "OpenType": [1], "OpenTypeParam": [3], "LevelAmount": 20}]
  })"));
  ASSERT_EQ(manager.ActivityLevelConfigs().size(), 2u) << "the bad row is skipped";
  EXPECT_EQ(manager.GetLevelConfigByActivityLevelId(1)->Timeout(), 60);
  EXPECT_TRUE(manager.IsLevelInConfig(2));
  EXPECT_FALSE(manager.IsLevelInConfig(3));
  // A timeline's LevelId is matched against the activity level id: the entry with LevelId 2
  // belongs to activity level 2, whose map level is 1012. Activity level 1 has no entry and gets
  // null.
  ASSERT_TRUE(manager.GetTimeLineConfigByActivityLevelId(2));
  EXPECT_FALSE(manager.GetTimeLineConfigByActivityLevelId(1));
  auto upgrades = manager.GetUpgradeConfigByActivityLevelId(2);
  ASSERT_TRUE(upgrades);
  EXPECT_EQ(upgrades->at("1"), 2);
  EXPECT_EQ(upgrades->count("7"), 0u) << "a value that is not a number is left out";
  EXPECT_EQ(manager.MilestoneConfigs().at(0)->RewardBox(), 3);
  EXPECT_EQ(manager.PlayLevelConfigs().at(0)->LevelAmount(), 20);

  // Text that is not an object changes nothing.
  EXPECT_FALSE(manager.InitConfigs("[1, 2"));
  // The two rows from the first call are still there, so a failed read must not clear the sections
  // before it knows the text is usable.
  EXPECT_EQ(manager.ActivityLevelConfigs().size(), 2u);
}

}  // namespace
}  // namespace activityleveltest
