// A player's first steps from a fresh save, on the real level, HUD, robot,
// completed window and world progress, with time from the frame step: the
// robot wins level 1011 and Next records it; the map then shows the star and
// recommends 1012; an upgrade of the grill is bought and the next level's
// grill cooks faster; and the second restaurant is opened with keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/LevelServices.h"
#include "config/CommonUtilsLevels.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/currency/KeyModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "level/SceneFsmGame.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/RobotAutoplay.h"
#include "level/ui/LevelCompletedUIController.h"
#include "protocol/Protocol.h"
#include "world/EnterGameParm.h"
#include "world/ProgressFixture.h"
#include "world/upgrade/UpgradeShopItemModel.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace player_story_test {
using namespace worldtest;

namespace {

using Reason = CorvaneKit::Network::API::Protocol::BiEventRM9;

// The grill of map 1: its upgrade item, its cooking area and the raw food it cooks.
constexpr int kGrillItem = 2;
constexpr int kGrillArea = 11;
constexpr int kRawPatty = 102;

class PlayerStoryTest : public ProgressFixture {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  void SetUp() override {
    ProgressFixture::SetUp();
    SceneFsmGame::Register();
    app::InstallLevelServices();
    GameItemPool::Instance()->TryInit();
    EnergyModel::Instance()->SetEnergy(5, GetWay::Free, RMBI::ItemChangeReasonArgs(Reason::ITEM_CHANGE_REASON_DEBUG));
  }

  void TearDown() override {
    LeaveLevel();
    SceneFsmGame::SetServices({});
    ProgressFixture::TearDown();
  }

  // Enters the Game state on the level, as the play button's scene change does.
  void EnterLevel(int levelId) {
    EnterGameParm p;
    p.LevelID = levelId;
    state = std::make_unique<SceneFsmGame>();
    autoplay = std::make_unique<RobotAutoplay>();
    state->Enter({SceneType::Game, p});
    Step();
    ASSERT_TRUE(state->IsInit()) << "level " << levelId;
  }
  // The level's own frames, with the robot playing, until it ends.
  void PlayToEnd(double maxSeconds = 600) {
    for (int frame = 0; frame < maxSeconds / kFrame && !autoplay->Ended(); ++frame) Frame();
    ASSERT_TRUE(autoplay->Ended()) << "the level did not end";
  }
  void Frame() {
    Step(1, kFrame);
    state->Update(static_cast<float>(kFrame));
    autoplay->AfterFrame(state.get());
  }
  // The Game state's exit, as the scene change back to the world map does.
  void LeaveLevel() {
    autoplay.reset();
    if (state && state->IsInit()) state->Exit();
    state.reset();
    Step();
  }

  // The grill on the desk of the level being played; null when there is none.
  static CookComponent* Grill() {
    DeskController* desk = GameItemPool::Instance()->GetDeskController();
    if (!desk) return nullptr;
    for (CookComponent* device : desk->CookComponents)
      if (device && device->BaseAreaId == kGrillArea) return device;
    return nullptr;
  }
  // The grill's cooking time of a raw patty (its first phase) at its upgrade level.
  static float GrillCookTime() {
    CookComponent* grill = Grill();
    if (!grill) return -1;
    grill->SwitchSupplyMaterial(kRawPatty);
    return grill->CurrentPhaseTimes.empty() ? -1 : grill->CurrentPhaseTimes.front();
  }

  static std::shared_ptr<UpgradeShopItemModel> Item(const UpgradeShopModel& shop, int id) {
    for (const auto& item : shop.ShopItemList)
      if (item && item->ID == id) return item;
    return nullptr;
  }

  std::unique_ptr<SceneFsmGame> state;
  std::unique_ptr<RobotAutoplay> autoplay;
};

TEST_F(PlayerStoryTest, WinRecordUpgradeAndOpenTheSecondRestaurant) {
  // A fresh save: nothing won, and level 1011 shows the key box of the first
  // round, which opens for no keys and unlocks the first restaurant.
  auto world = Enter();
  ASSERT_TRUE(world);
  ASSERT_TRUE(Mgr().GetLevelModel(1011));
  EXPECT_EQ(Mgr().GetLevelModel(1011)->LevelState, LevelState::KeyBox);
  EXPECT_EQ(Mgr().MaxLevel(), 0);
  EXPECT_EQ(Mgr().CurrLevelId, 1011);
  EXPECT_EQ(Mgr().GetLevelModel(1011)->KeysCost(), 0);
  EXPECT_EQ(Mgr().UnlockRoundByLevelId(1011, 0, true), 1);
  EXPECT_EQ(Mgr().GetLevelModel(1011)->LevelState, LevelState::Normal);
  EXPECT_EQ(world->GetRecommendedNextLevel(), 1011);
  const int coinsBefore = CoinModel::Instance()->CoinNumber();

  // The robot plays 1011 and wins it.
  ASSERT_NO_FATAL_FAILURE(EnterLevel(1011));
  const float cookTimeAtLevel0 = GrillCookTime();
  ASSERT_GT(cookTimeAtLevel0, 0) << "the desk of map 1 has a grill";
  ASSERT_NO_FATAL_FAILURE(PlayToEnd());
  const AutoplayResult result = autoplay->Result();
  SCOPED_TRACE(result.Describe());
  ASSERT_TRUE(result.won);

  // The completed window opens; Next can be tapped once its chain has run.
  LevelCompletedUIController* window = LevelCompletedUIController::GetUI();
  ASSERT_NE(window, nullptr) << "the win opens the completed window";
  for (int frame = 0; frame < 30 * 30 && !window->ButtonsInteractable(); ++frame) Frame();
  ASSERT_TRUE(window->ButtonsInteractable());
  EXPECT_FALSE(CommonUtils::IsPassedLevel(1011)) << "nothing is recorded before Next";
  engine::Button* next = window->nextBtn.Get();
  if (!next || !next->gameObject()->ActiveInHierarchy()) next = window->videoNextBtn.Get();
  ASSERT_NE(next, nullptr);
  next->onClick.Invoke();
  ASSERT_TRUE(window->ResultSaved());

  // Recorded: the win, the highest level, the coins, and the way back to the map.
  EXPECT_TRUE(CommonUtils::IsPassedLevel(1011));
  EXPECT_EQ(Mgr().MaxLevel(), 1011);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coinsBefore + result.coins);
  EXPECT_EQ(Mgr().EnterWorldParm->RewardCompletedLevelId, 1011);
  EXPECT_TRUE(Mgr().EnterWorldParm->RecommendLevel);
  EXPECT_TRUE(Mgr().GetLastLevelSuccess());
  LeaveLevel();

  // Back on the map: level 1 holds one star and 1012 is the level to play next.
  world = Enter(Mgr().EnterWorldParm->WorldId);
  ASSERT_TRUE(world);
  auto level1 = Mgr().GetLevelModel(1011);
  ASSERT_TRUE(level1);
  EXPECT_EQ(level1->LevelState, LevelState::Star1);
  ASSERT_TRUE(level1->StaticData);
  EXPECT_EQ(level1->StaticData->LevelId(), 1012);
  EXPECT_EQ(world->GetRecommendedNextLevel(), 1012);

  // The upgrade shop: the grill is open and the experience it still misses is
  // bought with diamonds. (The sample table's level-0 rows need no
  // experience, which leaves them unable to level; the grill's row is given
  // the need of its next row.)
  auto set = MapConfigManager::Instance()->GetMapConfigSet(1);
  ASSERT_TRUE(set && set->UpgradeConfigs);
  auto rows = set->GetUpgradeConfigs(kGrillItem);
  ASSERT_EQ(rows.size(), 3u);
  rows[0]->CookerExp = rows[1]->CookerExp();
  Mgr().EneterUpgradeShop(1);
  auto shop = Mgr().UpgradeShopModel();
  ASSERT_TRUE(shop);
  auto grill = Item(*shop, kGrillItem);
  ASSERT_TRUE(grill);
  EXPECT_NE(grill->ItemState, UpgradeShopItemState::Locked);
  EXPECT_EQ(grill->Level, 0);
  const int price = grill->GetUpgradeDiamondCount();
  ASSERT_GT(price, 0);
  ASSERT_LT(price, 1000);
  DiamondModel::Instance()->SetDiamondNumber(price + 5, GetWay::Free,
                                             RMBI::ItemChangeReasonArgs(Reason::ITEM_CHANGE_REASON_DEBUG));
  ASSERT_TRUE(grill->UpgradeWithDiamond());
  EXPECT_EQ(grill->Level, 1);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 5);
  EXPECT_EQ(UpgradeShopModel::ForMap(1) ? Item(*UpgradeShopModel::ForMap(1), kGrillItem)->Level : -1, 1)
      << "the level is in the save";

  // The next level's grill cooks at the new level: faster.
  ASSERT_NO_FATAL_FAILURE(EnterLevel(1012));
  ASSERT_NE(Grill(), nullptr);
  EXPECT_EQ(Grill()->Level, 1);
  const float cookTimeAtLevel1 = GrillCookTime();
  EXPECT_GT(cookTimeAtLevel1, 0);
  EXPECT_LT(cookTimeAtLevel1, cookTimeAtLevel0);
  LeaveLevel();

  // The second restaurant: map 1's rounds are won (as after 1033), its last
  // key is held, and the first round of map 2 is opened with it.
  for (int level : {1011, 1021, 1031}) WinSubLevels(level, 3);
  Mgr().SetMaxLevel(1033);
  Mgr().SetMaxRoundId(CommonUtils::GetRoundIdByLevelId(1031));
  world = Enter();
  ASSERT_TRUE(world);
  auto restaurant2 = world->GetRestaurantModelById(2);
  ASSERT_TRUE(restaurant2);
  EXPECT_EQ(restaurant2->RestauState, RestaurantState::Locked);
  auto firstOfMap2 = Mgr().GetLevelModel(2011);
  ASSERT_TRUE(firstOfMap2);
  const int cost = firstOfMap2->KeysCost();
  ASSERT_GT(cost, 0);
  KeyModel::Instance()->AddKey(cost, RMBI::ItemChangeReasonArgs(Reason::ITEM_CHANGE_REASON_DEBUG));
  const int keys = KeyModel::PlayerKeys();

  EXPECT_EQ(Mgr().UnlockRoundByLevelId(2011, keys + 1, true), -1)
      << "more keys than held: refused";
  EXPECT_EQ(KeyModel::PlayerKeys(), keys);
  EXPECT_EQ(Mgr().UnlockRoundByLevelId(2011, cost, true), 2) << "the round opens restaurant 2";
  EXPECT_EQ(KeyModel::PlayerKeys(), keys - cost);
  restaurant2->Refresh();
  EXPECT_NE(restaurant2->RestauState, RestaurantState::Locked);
  EXPECT_EQ(Mgr().GetLevelModel(2011)->LevelState, LevelState::Normal) << "2011 can be played";
}

}  // namespace

}  // namespace player_story_test
