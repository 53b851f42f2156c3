// The level's questions to the live events: a level is built and played with
// the installed provider's answers (the framework's own answers are tested
// with the framework).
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
  // False with both references left unwritten stands for "no event", so the level stays on its
  // ordinary map. That is why the upgrade rows the test puts into map 1's set decide its food
  // levels.
  bool InitMapIdAndMapConfig(const LevelCollection*, int&, std::shared_ptr<const MapConfigSet>&) override {
    return false;
  }
  std::shared_ptr<LevelConfig> GetActivityLevelConfig(EActivityType, int) override { return nullptr; }
  std::shared_ptr<ActivitySpriteConfig> GetActivitySpriteConfig(EActivityType, int) override { return nullptr; }
  // Hands out the very object the test holds, so the test can compare pointers. A null row answers
  // false and leaves cfg as it was.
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
  // A negative value means no answer, which keeps 0 free as a real upgrade level. The answer is
  // the same for whichever upgrade is asked about.
  bool GetUpgradeLevel(int, EActivityType, int, int& level) override {
    if (upgradeLevel < 0) return false;
    level = upgradeLevel;
    return true;
  }
  bool IsUseActivityTimeline(EActivityType) override { return false; }
  bool IsGenerateManualConfigFromStorage(EActivityType) override { return true; }
  void InitActivityReward(LevelCollection*) override {}
  // The comma operator counts the question first and then answers false, so the count rises
  // although no activity is ever reported as prepared.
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
  // The tests register providers that live on their own stack, so the list is put back here,
  // before the base class takes its world down.
  void TearDown() override {
    LevelEvents::Providers() = connected_;
    LevelModelTest::TearDown();
  }

  // The providers connected before the test (the events' own).
  engine::ProviderList<ILevelEvents> connected_ = LevelEvents::Providers();
};

TEST_F(LevelEventSeamsTest, ALevelIsBuiltWithTheInstalledEventsAnswers) {
  auto shared = SharedMap(1);
  // Three rows for upgrade 1, at levels 0 to 2, all naming food 101. Whichever level is chosen,
  // the food levels hold one entry, and its value shows where the level came from.
  shared->UpgradeConfigs = Config::Rows<Config::UpgradeConfig>{};
  for (int level = 0; level < 3; ++level) {
    auto upgrade = std::make_shared<Config::UpgradeConfig>();
    upgrade->Id = 1;
    upgrade->Level = level;
    upgrade->FoodIds = std::vector<int>{101};
    shared->UpgradeConfigs->push_back(upgrade);
  }
  // The saved level 1 differs from the scripted 2, so the two sources cannot be mistaken for each
  // other.
  SaveUpgrade(1, 1, 1);

  ScriptedEvents events;
  // A copy is a new object that no table holds, so the pointer comparison below holds only if the
  // level took the event's row.
  events.row = std::make_shared<Config::CopyConfig>(*shared->GetCopyConfig(1022));
  events.upgradeLevel = 2;
  events.superCustomerLevel = true;
  // The connected providers go first, leaving the scripted one as the only source of answers. This
  // has to happen before the level is built, because building it is what asks the questions.
  LevelEvents::Clear();
  LevelEvents::Add(&events);
  auto level = Level(1011);
  EXPECT_EQ(level->CopyConfig, events.row) << "the event's row, not map 1's row of 1011";
  EXPECT_EQ(level->FoodLevels, (std::map<int, int>{{101, 2}})) << "the event's upgrade level, not the saved 1";
  EXPECT_TRUE(level->IsSuperCustomerComeOutLevel());
  EXPECT_EQ(events.prepared, 1);
  // The count goes from 1 to 2 because a reset asks PrepareActivity once more; it does not reuse
  // the answer from the build.
  level->ResetByGame({}, {});
  EXPECT_EQ(events.prepared, 2) << "a retry chooses the live event again";

  // Without a provider: map 1's own row, the saved upgrade level, no event level.
  LevelEvents::Clear();
  // The id and the save are the same as for the first level, so each difference below comes from
  // the missing provider alone.
  auto normal = Level(1011);
  ASSERT_TRUE(normal->CopyConfig);
  EXPECT_EQ(normal->CopyConfig->LevelId(), 1011);
  EXPECT_EQ(normal->FoodLevels, (std::map<int, int>{{101, 1}}));
  EXPECT_FALSE(normal->IsSuperCustomerComeOutLevel());
}

}  // namespace
}  // namespace leveltest
