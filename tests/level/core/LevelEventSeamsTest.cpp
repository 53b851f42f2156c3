// The level's questions to the live events: a level is built and played with
// the installed provider's answers, and without one it plays as a normal level.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LevelModelFixture.h"
#include "level/core/LevelEventSeams.h"

namespace leveltest {
namespace {

// Answers as a game without events, except where a test sets an answer;
// counts the questions it is asked.
class ScriptedEvents final : public ILevelEvents {
 public:
  bool InitMapIdAndMapConfig(const LevelCollection*, int&, std::shared_ptr<const MapConfigSet>&) override {
    return false;
  }
  std::shared_ptr<LevelConfig> GetActivityLevelConfig(EActivityType, int) override { return nullptr; }
  std::shared_ptr<ActivitySpriteConfig> GetActivitySpriteConfig(EActivityType, int) override { return nullptr; }
  bool GetLevelConfig(const LevelCollection*, int, MapConfigSet&, std::shared_ptr<Config::CopyConfig>& cfg) override {
    if (!row) return false;
    cfg = row;
    return true;
  }
  bool GetTimelineConfig(const LevelCollection*, MapConfigSet&, std::shared_ptr<Config::TimelineConfig>&) override {
    return false;
  }
  bool InitWorldIdAndWorldConfig(EActivityType, int, int&, std::shared_ptr<Config::WorldConfig>&,
                                 std::shared_ptr<Config::WorldMapConfig>&) override {
    return false;
  }
  bool GetUpgradeLevel(int, EActivityType, int, int& level) override {
    if (upgradeLevel < 0) return false;
    level = upgradeLevel;
    return true;
  }
  bool IsUseActivityTimeline(EActivityType) override { return false; }
  bool IsGenerateManualConfigFromStorage(EActivityType) override { return true; }
  void InitActivityReward(LevelCollection*) override {}
  bool PrepareActivity(LevelCollection*) override { return ++prepared, false; }
  bool IsSuperCustomerComeOutLevel(const LevelCollection*) override { return superCustomerLevel; }
  bool IsSuperCustomerInLevel(const LevelCollection*) override { return false; }
  void InitBuff(LevelCollection*) override {}
  void OnInitAvatarAndOrder(const std::string&) override {}
  void OnOrderFinished(LevelResult*, Customer*) override {}
  std::string GeneralActivityLevelDatas(LevelCollection*) override { return "{}"; }
  bool OnGameEnd(LevelCollection*) override { return false; }
  bool OnGameFail(LevelCollection*) override { return false; }
  bool TryPopMoreGuest(LevelCollection*, std::function<void()>) override { return false; }
  bool TryPopActivityMoreGuest(LevelCollection*) override { return false; }
  int SubSceneWinRewardCount(const LevelCollection*) override { return 0; }
  void OnSubGameEnd(LevelCollection*) override {}
  void SetActivityRecommendLevelID(int) override {}
  int GetActivityRecommendLevelID() override { return -1; }

  std::shared_ptr<Config::CopyConfig> row;
  int upgradeLevel = -1;
  bool superCustomerLevel = false;
  int prepared = 0;
};

class LevelEventSeamsTest : public LevelModelTest {
 protected:
  void TearDown() override {
    LevelEvents::Providers() = connected_;
    LevelModelTest::TearDown();
  }

  // The providers connected before the test (the events' own).
  engine::ProviderList<ILevelEvents> connected_ = LevelEvents::Providers();
};

TEST_F(LevelEventSeamsTest, ALevelIsBuiltWithTheInstalledEventsAnswers) {
  auto shared = SharedMap(1);
  shared->UpgradeConfigs = Config::Rows<Config::UpgradeConfig>{};
  for (int level = 0; level < 3; ++level) {
    auto upgrade = std::make_shared<Config::UpgradeConfig>();
    upgrade->Id = 1;
    upgrade->Level = level;
    upgrade->FoodIds = std::vector<int>{101};
    shared->UpgradeConfigs->push_back(upgrade);
  }
  SaveUpgrade(1, 1, 1);

  ScriptedEvents events;
  events.row = std::make_shared<Config::CopyConfig>(*shared->GetCopyConfig(1022));
  events.upgradeLevel = 2;
  events.superCustomerLevel = true;
  LevelEvents::Clear();
  LevelEvents::Add(&events);
  auto level = Level(1011);
  EXPECT_EQ(level->CopyConfig, events.row) << "the event's row, not map 1's row of 1011";
  EXPECT_EQ(level->FoodLevels, (std::map<int, int>{{101, 2}})) << "the event's upgrade level, not the saved 1";
  EXPECT_TRUE(level->IsSuperCustomerComeOutLevel());
  EXPECT_EQ(events.prepared, 1);
  level->ResetByGame({}, {});
  EXPECT_EQ(events.prepared, 2) << "a retry chooses the live event again";

  // Without a provider: map 1's own row, the saved upgrade level, no event level.
  LevelEvents::Clear();
  auto normal = Level(1011);
  ASSERT_TRUE(normal->CopyConfig);
  EXPECT_EQ(normal->CopyConfig->LevelId(), 1011);
  EXPECT_EQ(normal->FoodLevels, (std::map<int, int>{{101, 1}}));
  EXPECT_FALSE(normal->IsSuperCustomerComeOutLevel());
}

TEST_F(LevelEventSeamsTest, WithoutEventsAnEventLevelPlaysAsANormalLevel) {
  // 97001 of the 2020 Halloween event is a super-customer level by its type and number alone.
  auto event = std::make_unique<LevelCollection>(97001, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 1,
                                                 EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, false);
  EXPECT_TRUE(event->IsSuperCustomerComeOutLevel()) << "the events are connected without any install";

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
  LevelEvents::Add(&bonus);
  EXPECT_EQ(LevelEvents::Providers().Size(), 2u);

  auto normal = Level(1011);
  auto bonusLevel = Level(1011);
  bonus.own = bonusLevel.get();
  ILevelEvents& events = LevelEvents::Get();
  EXPECT_FALSE(events.OnGameEnd(normal.get())) << "neither takes a normal level's end over";
  EXPECT_TRUE(events.OnGameEnd(bonusLevel.get()));
  EXPECT_EQ(events.SubSceneWinRewardCount(normal.get()), 5) << "the framework's 0 and the event's 5";
  events.OnInitAvatarAndOrder("Cat");
  EXPECT_EQ(bonus.avatars, std::vector<std::string>{"Cat"});
  EXPECT_EQ(events.GetActivityRecommendLevelID(), -1);

  LevelEvents::Remove(&bonus);
  EXPECT_FALSE(events.OnGameEnd(bonusLevel.get()));
  EXPECT_EQ(LevelEvents::Providers().Size(), 1u);
}

}  // namespace
}  // namespace leveltest
