// The event installed, through the level hooks as the level scene calls
// them: a rogue-like level is built from the generated row, its buffs edit
// the level's copies (never the cached level), a shield absorbs a triggered
// failure, and a win saves the run and gives the level's energy back.
#include <gtest/gtest.h>

#include <memory>

#include "RogueLikeFixture.h"
#include "activity/level/ActivityUtils.h"
#include "activity/roguelike/BuffManager.h"
#include "activity/roguelike/RogueLikeInstall.h"
#include "config/ConfigLoader.h"
#include "economy/CommonUtilsRewards.h"
#include "config/MapTables.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelBuffs.h"
#include "level/core/EventLevelEntry.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"

namespace rogueliketest {
namespace rogue_like_wiring_test {

class RogueLikeWiringTest : public RogueLikeFixture {
 protected:
  void SetUp() override {
    RogueLikeFixture::SetUp();
    ConfigLoader::Load(1);
    InstallRogueLike();
    List();
  }
  void TearDown() override {
    level.reset();
    UninstallRogueLike();
    ActivityUtils::ResetForTests();
    RogueLikeFixture::TearDown();
  }
  // The run's current level as the level scene builds it.
  LevelCollection& Build() {
    const int activityLevel = M().GetCurrentActivityLevelId();
    level = std::make_unique<LevelCollection>(M().GetLevelIdByActivityLevelId(activityLevel),
                                              std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                              activityLevel, static_cast<EActivityType>(36), false);
    RogueLikeLevelStart::LevelBuilt(activityLevel);
    ActivityUtils::InitBuff(level.get());
    return *level;
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(RogueLikeWiringTest, BuffsEditTheLevelsCopiesAndAWinRefundsTheEnergy) {
  // The time buff (3, +10 s) owned twice.
  Record().Buffs.Set(3, 2);
  auto cached = M().GetCurrentLevelConfig();
  ASSERT_TRUE(cached);
  LevelCollection& lc = Build();
  EXPECT_TRUE(Record().InLevel());
  EXPECT_EQ(Energy().Energy(), 4);
  EXPECT_EQ(M().GetLevelEnterTimes(1), 1);
  EXPECT_EQ(EventLevelEntry::EnterTime(36, 1), 1) << "the level record reads the run's count";
  ASSERT_TRUE(lc.CopyConfig);
  ASSERT_TRUE(lc.BuffMgr);
  EXPECT_NE(lc.CopyConfig.get(), cached.get());
  if (cached->TimeOut() > 0) {
    EXPECT_EQ(lc.CopyConfig->TimeOut(), cached->TimeOut() + 20);
  } else {
    EXPECT_EQ(lc.CopyConfig->TimeOut(), cached->TimeOut());
  }
  EXPECT_EQ(M().GetCurrentLevelConfig()->TimeOut(), cached->TimeOut()) << "the cache is never edited";

  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  EXPECT_FALSE(Record().InLevel());
  EXPECT_EQ(Record().LastFinishedLevel(), 1);
  EXPECT_EQ(Energy().Energy(), 5);
  EXPECT_EQ(Record().StageRewardLevel(), 1);
  EXPECT_EQ(M().GetRandomBuffs().size(), 4u) << "level 2 has an offer";
}

// An energy reward (a stage reward, an energy bundle) reaches the run's energy.
TEST_F(RogueLikeWiringTest, AnEnergyRewardReachesTheRunsEnergy) {
  const int before = Energy().Energy();
  CommonUtils::AddRewardById(24, 2, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  EXPECT_EQ(Energy().Energy(), before + 2);
}

TEST_F(RogueLikeWiringTest, AShieldAbsorbsATriggeredFailureAndALossKeepsTheRunInLevel) {
  Record().RandomBuffs.Add(1);
  ASSERT_TRUE(M().SelectBuff(1));
  LevelCollection& lc = Build();
  ASSERT_TRUE(lc.BuffMgr);
  struct Resumes {
    int n = 0;
    void On() { ++n; }
  } resumed;
  GameEventDispatcher::Instance()->AddListener(GameEventConst::C_FreeContinueLife, &resumed, &Resumes::On);
  EXPECT_TRUE(lc.BuffMgr->TryConsume(BuffType::Shield));
  EXPECT_EQ(M().GetBuffLeftTimes(1), 1);
  Step(2);
  EXPECT_EQ(resumed.n, 1) << "the level goes on after the shield";
  GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_FreeContinueLife, &resumed, &Resumes::On);
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  EXPECT_TRUE(Record().InLevel());
  EXPECT_EQ(Energy().Energy(), 4);
  EXPECT_TRUE(M().IsCanRevive());
}

// An ordinary level has a buff manager too, always empty, whatever the run owns.
TEST_F(RogueLikeWiringTest, ANormalLevelCarriesAnEmptyBuffManager) {
  Record().Buffs.Set(3, 1);
  Record().Buffs.Set(1, 1);
  Record().BuffLeftTimes.Set(1, 2);
  LevelCollection normal(1011, {}, {}, 0, ActivityTypes::NONE, false);
  ActivityUtils::InitBuff(&normal);
  ASSERT_TRUE(normal.BuffMgr);
  EXPECT_EQ(dynamic_cast<BuffManager*>(normal.BuffMgr.get()), nullptr) << "the event's manager is not built";
  for (int type = 0; type <= 19; ++type) EXPECT_FALSE(normal.BuffMgr->HasBuff(static_cast<BuffType>(type))) << type;
  EXPECT_FALSE(normal.BuffMgr->TryConsume(BuffType::Shield));
  EXPECT_EQ(M().GetBuffLeftTimes(1), 2) << "no shield use is spent by an ordinary level";
  EXPECT_FALSE(normal.BuffMgr->IsDoubleCoinRunning());
  EXPECT_EQ(normal.BuffMgr->RemovedLevelPassType(), -1);
  normal.BuffMgr->Update(1.0f);
}

}  // namespace rogue_like_wiring_test
}  // namespace rogueliketest
