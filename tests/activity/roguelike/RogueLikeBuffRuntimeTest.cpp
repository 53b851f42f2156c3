// The live buffs of a level: built from the owned buffs, each edits the
// level's own copies once, the timer runs on the frames it is given, and a
// shield absorbs as many failures as it has uses.
#include <gtest/gtest.h>

#include <memory>

#include "RogueLikeFixture.h"
#include "activity/roguelike/BuffManager.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "app/EventDispatcher.h"
#include "config/ConfigLoader.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"

namespace rogueliketest {
namespace rogue_like_buff_runtime_test {

class RogueLikeBuffRuntimeTest : public RogueLikeFixture {
 protected:
  void SetUp() override {
    RogueLikeFixture::SetUp();
    ConfigLoader::Load(1);  // map 1's tables
  }
  void TearDown() override {
    level.reset();
    RogueLikeFixture::TearDown();
  }
  // A real level of map 1 (1011: 90 s, a coin goal, no second target).
  LevelCollection& Level() {
    level = std::make_unique<LevelCollection>(1011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              ActivityTypes::NONE, false);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    return *level;
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(RogueLikeBuffRuntimeTest, StartEffectsEditTheLevelsCopiesScaledByCopies) {
  LevelCollection& lc = Level();
  ASSERT_TRUE(lc.CopyConfig);
  const int timeout = lc.CopyConfig->TimeOut();
  ASSERT_GT(timeout, 0);
  ASSERT_FALSE(lc.ComboConfigs.empty());
  const float comboTime = lc.ComboConfigs.front()->Time();
  BuffManager buffs;
  // 2 tip +50 % x1, 3 time +10 s x2, 5 combo time +1 s x2, an unknown id, a row of type 0.
  Json table = SampleBuffs();
  table["buff"].push_back(Json{{"Id", 9}, {"BuffType", 0}});
  RogueLikeBuffConfigManager::Instance().InitConfigFromText(table.dump(), "test");
  buffs.InitBuffs({{2, 1}, {3, 2}, {5, 2}, {77, 1}, {9, 1}});
  buffs.InitLevel(lc);
  EXPECT_EQ(lc.LevelResult->TipPrecent, 30);
  EXPECT_EQ(lc.CopyConfig->TimeOut(), timeout + 20);
  EXPECT_FLOAT_EQ(lc.ComboConfigs.front()->Time(), comboTime + 2.0f);
  EXPECT_EQ(buffs.ActivedBuffs().size(), 3u);
  EXPECT_FALSE(buffs.HasBuff(BuffType::None));
  // The shared tables are untouched.
  EXPECT_EQ(RogueLikeBuffConfigManager::Instance().BuffOf(3)->Arg1(), 10.0f);
}

TEST_F(RogueLikeBuffRuntimeTest, DoubleCoinsLastTheirSecondsOfGivenFrames) {
  LevelCollection& lc = Level();
  BuffManager buffs;
  buffs.InitBuffs({{4, 1}});
  buffs.InitLevel(lc);
  EXPECT_EQ(lc.LevelResult->CoinMultiple, 2);
  EXPECT_TRUE(buffs.IsDoubleCoinRunning());
  for (int i = 0; i < 19; ++i) buffs.Update(1.0f);
  EXPECT_TRUE(buffs.IsDoubleCoinRunning());
  buffs.Update(1.0f);
  EXPECT_FALSE(buffs.IsDoubleCoinRunning());
  EXPECT_EQ(lc.LevelResult->CoinMultiple, 1);
}

TEST_F(RogueLikeBuffRuntimeTest, AShieldAbsorbsAsManyFailuresAsItHasUses) {
  Record().RandomBuffs.Add(1);
  ASSERT_TRUE(M().SelectBuff(1));  // 2 uses
  LevelCollection& lc = Level();
  BuffManager buffs;
  buffs.InitBuffs(M().GetActivedBuffs());
  buffs.InitLevel(lc);
  int consumed = 0;
  auto* bus = EventDispatcher::Instance();
  auto token = bus->AddEventListener(RogueLikeConsumeBuffEvent::kName, std::function<void(BaseEvent&)>(
                                                                           [&](BaseEvent&) { ++consumed; }));
  EXPECT_EQ(buffs.GetBuffLeftTotalTimesByType(BuffType::Shield), 2);
  int actions = 0;
  const std::function<void()> onConsumed = [&actions] { ++actions; };
  EXPECT_TRUE(buffs.TryConsume(BuffType::Shield, onConsumed));
  EXPECT_TRUE(buffs.TryConsume(BuffType::Shield));
  EXPECT_FALSE(buffs.TryConsume(BuffType::Shield, onConsumed));
  // The action runs only for a use actually spent.
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(buffs.TryGetBuffByType<ShieldBuff>(BuffType::Shield)->ConsumedCount, 2);
  EXPECT_EQ(M().GetHaveBuffCount(1), 0);
  Step();
  EXPECT_EQ(consumed, 2);
  bus->RemoveEventListener(RogueLikeConsumeBuffEvent::kName, token);
  // No buff of a type: every query declines.
  EXPECT_FALSE(buffs.TryConsume(BuffType::ExtraPraise));
  EXPECT_EQ(buffs.TryGetBuffByType(BuffType::AddFoodPrice), nullptr);
  EXPECT_EQ(buffs.GetBuffLeftTotalTimesByType(BuffType::AddFoodPrice), 0);
}

}  // namespace rogue_like_buff_runtime_test
}  // namespace rogueliketest
