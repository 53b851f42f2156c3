// A scripted play of the first level of the sample map, on the real desk,
// devices, plates, level model, score keeper and combo counter, driven by the
// engine's frame step: the grill cooks and burns on time (also at double
// speed), the plate assembles a burger, serving runs a combo that breaks when
// its countdown ends, a won level gives its energy back and a lost one offers
// more guests. Customers and HUD are scripted stand-ins: one customer at a
// time waits for a burger, and the HUD ends the level when its time is up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelDriverTest.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "level/core/ComboManager.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelResult.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "level/desk/FoodComponent.h"
#include "level/desk/PlateComponent.h"
#include "level/pool/GameItemPool.h"

namespace leveldrivertest {
namespace {

constexpr int kBun = 101, kRawPatty = 102, kPatty = 103, kBurntPatty = 104, kBurger = 105;
constexpr int kGrillArea = 11, kPlateArea = 21, kPlate2Area = 22, kBunArea = 31;

// Customers who each order one burger; whenever every waiting customer has a
// burger on its way, another one sits down. A burger that lands raises
// "ProvideFood", then "OrderFinish" for its customer.
class ScriptedCustomers : public RecordingCustomers {
 public:
  explicit ScriptedCustomers(CallLog* log) : RecordingCustomers(log) {}
  FoodOrderMatch GetMatchOrderByFoodId(int foodId) override {
    if (foodId != kBurger) return {};
    for (Customer* customer : waiting_)
      if (customer->OrderController->GetDoneFoods().empty()) return {customer, 0, customer->transform()};
    engine::GameObject* go = engine::GameObject::Create("Customer");
    Customer* customer = go->AddComponent<Customer>();
    customer->OrderController = go->AddComponent<OrderFrameController>();
    customer->OrderController->SetOrderFoods({kBurger});
    waiting_.push_back(customer);
    return {customer, 0, customer->transform()};
  }
  void ReserveOrderSlot(const FoodOrderMatch& match) override { match.customer->OrderController->AssignSlot(match.slot); }
  void ProvideFoodToMatch(const FoodOrderMatch& match, int foodId) override {
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), match.customer), waiting_.end());
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_ProvideFood, foodId, match.customer);
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_OrderFinish, match.customer);
    ++served;
  }
  int served = 0;

 private:
  std::vector<Customer*> waiting_;
};

// Ends the level as the HUD does once the level's time is up.
class ScriptedHud : public RecordingHud {
 public:
  explicit ScriptedHud(CallLog* log) : RecordingHud(log) {}
  void Tick(float dt) override {
    RecordingHud::Tick(dt);
    if (gameEnd || !state || !state->CurrentLevelCollection()) return;
    const auto& row = state->CurrentLevelCollection()->CopyConfig;
    if (row && state->SceneTotalElapseTime() >= static_cast<float>(row->TimeOut())) {
      gameEnd = true;
      GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd);
    }
  }
  SceneFsmGame* state = nullptr;
};

class ScriptedLevelTest : public LevelDriverTest {
 protected:
  void SetUp() override {
    LevelDriverTest::SetUp();
    LevelDriverServices services = SceneFsmGame::Services();
    services.makeCustomerManager = [this]() -> std::unique_ptr<ICustomerManager> {
      auto made = std::make_unique<ScriptedCustomers>(&log);
      scripted = made.get();
      return made;
    };
    services.gameUIController = [this]() -> IGameUIController* { return &scriptedHud; };
    SceneFsmGame::SetServices(std::move(services));
    // What the loading scene prepares before a level.
    GameItemPool::Instance()->TryInit();
  }

  void Play(float speed = 1) {
    EnterLevel(1011);
    scriptedHud.state = state.get();
    state->SetSpeedRatio(speed);
    ASSERT_NE(Desk(), nullptr);
    ASSERT_NE(Grill(), nullptr);
    ASSERT_NE(Plate(), nullptr);
    ASSERT_NE(BunSpot(), nullptr);
  }

  DeskController* Desk() const { return Level()->DeskCtr; }
  CookComponent* Grill() const { return dynamic_cast<CookComponent*>(Desk()->GetAreaById(kGrillArea)); }
  PlateComponent* Plate() const { return dynamic_cast<PlateComponent*>(Desk()->GetAreaById(kPlateArea)); }
  PlateComponent* Plate2() const { return dynamic_cast<PlateComponent*>(Desk()->GetAreaById(kPlate2Area)); }
  FoodComponent* BunSpot() const { return dynamic_cast<FoodComponent*>(Desk()->GetAreaById(kBunArea)); }
  int GrillFood() const { return Grill()->CurrentFoodConfig ? Grill()->CurrentFoodConfig->Id() : 0; }

  // Frame time in seconds of the level's clock at the current ratio.
  void RunLevelSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / (kFrame * state->GetSpeedRatio()) + 0.5f);
    Frames(frames);
  }

  // Burgers on the first two plates: two buns, then a patty for each.
  void PrepareTwoBurgers() {
    ASSERT_TRUE(BunSpot()->OnBtnClick(true));
    ASSERT_TRUE(BunSpot()->OnBtnClick(true));
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(Grill()->OnBtnClick(true));
      RunLevelSeconds(5.1f);
      ASSERT_EQ(GrillFood(), kPatty);
      ASSERT_TRUE(Grill()->OnBtnClick(true));
      RunLevelSeconds(0.5f);
    }
    ASSERT_EQ(Plate()->CurrentFoodId, kBurger);
    ASSERT_EQ(Plate2()->CurrentFoodId, kBurger);
  }
  // Serves the burger of `plate`; it lands within a second.
  void Serve(PlateComponent* plate) {
    const int before = scripted->served;
    ASSERT_TRUE(plate->OnBtnClick(true));
    RunLevelSeconds(1.0f);
    ASSERT_EQ(scripted->served, before + 1);
  }

  ScriptedCustomers* scripted = nullptr;
  ScriptedHud scriptedHud{&log};
};

TEST_F(ScriptedLevelTest, TheGrillCooksAndBurnsOnTime) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    Play(speed);
    ASSERT_TRUE(Grill()->OnBtnClick(true));
    // Phase 1 of the grill row at level 0 lasts 5 s, phase 2 (burning) 6 s more.
    RunLevelSeconds(4.9f);
    EXPECT_EQ(GrillFood(), kRawPatty);
    RunLevelSeconds(0.2f);
    EXPECT_EQ(GrillFood(), kPatty);
    RunLevelSeconds(5.8f);
    EXPECT_EQ(GrillFood(), kPatty);
    EXPECT_FALSE(Grill()->IsOverCooked);
    RunLevelSeconds(0.2f);
    EXPECT_EQ(GrillFood(), kBurntPatty);
    EXPECT_TRUE(Grill()->IsOverCooked);
    state->Exit();
  }
}

TEST_F(ScriptedLevelTest, APausedGrillDoesNotCook) {
  Play();
  ASSERT_TRUE(Grill()->OnBtnClick(true));
  RunLevelSeconds(2);
  Bus()->Dispatch(GameEventConst::C_GamePause);
  RunLevelSeconds(10);
  Bus()->Dispatch(GameEventConst::C_GameResume);
  RunLevelSeconds(2.9f);
  EXPECT_EQ(GrillFood(), kRawPatty);
  RunLevelSeconds(0.2f);
  EXPECT_EQ(GrillFood(), kPatty);
}

TEST_F(ScriptedLevelTest, ThePlateAssemblesABurger) {
  Play();
  ASSERT_TRUE(BunSpot()->OnBtnClick(true));
  RunLevelSeconds(0.5f);
  EXPECT_EQ(Plate()->CurrentFoodId, kBun);
  ASSERT_TRUE(Grill()->OnBtnClick(true));
  RunLevelSeconds(5.1f);
  ASSERT_TRUE(Grill()->OnBtnClick(true));
  RunLevelSeconds(0.5f);
  EXPECT_EQ(Plate()->CurrentFoodId, kBurger);
  EXPECT_TRUE(Grill()->IsIdle());
}

TEST_F(ScriptedLevelTest, ServingRunsACombo_AndAWonLevelGivesItsEnergyBack) {
  Play();
  EXPECT_EQ(Energy(), 2);
  ComboManager* combo = Level()->ComboMgr;
  int breaks = 0;
  while (Level()->LevelResult->CurrentScore < Level()->LevelResult->NeedScore && state->SceneTotalElapseTime() < 70) {
    PrepareTwoBurgers();
    if (HasFatalFailure()) return;
    Serve(Plate());
    if (HasFatalFailure()) return;
    EXPECT_EQ(combo->CurrentComboCount(), 1);
    // The second serve comes within the countdown of the first.
    Serve(Plate2());
    if (HasFatalFailure()) return;
    EXPECT_EQ(combo->CurrentComboCount(), 2);
    EXPECT_EQ(combo->MaxComboRecord(), 2);
    // The next two burgers take longer than any countdown: the combo breaks.
    RunLevelSeconds(4);
    EXPECT_EQ(combo->CurrentComboCount(), 0);
    EXPECT_EQ(Level()->ComboBreakTimes, static_cast<unsigned>(++breaks));
  }
  EXPECT_GE(Level()->LevelResult->ComboCountMap[2], 1);
  ASSERT_GE(Level()->LevelResult->CurrentScore, Level()->LevelResult->NeedScore);
  EXPECT_FALSE(state->IsPause);
  RunLevelSeconds(95 - state->SceneTotalElapseTime());
  EXPECT_TRUE(Level()->LevelResult->IsSuccess);
  EXPECT_TRUE(state->IsPause);
  const CallLog calls = Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "windows.LevelCompleted 0"), calls.end());
  EXPECT_EQ(Energy(), 3);
}

TEST_F(ScriptedLevelTest, ALostLevelOffersMoreGuests) {
  GameConfigManager::Instance()->BoostConfigDic.at(5)->UnlockLevel = 0;
  Play();
  RunLevelSeconds(95);
  EXPECT_FALSE(Level()->LevelResult->IsSuccess);
  EXPECT_TRUE(state->IsPause);
  const CallLog calls = Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "windows.Moreguest"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "windows.LevelFailed"), calls.end());
  EXPECT_EQ(Energy(), 2);
  // Taking the offer's extra time (a video) resumes the level for 10 more seconds.
  scriptedHud.gameEnd = false;
  Bus()->Dispatch(GameEventConst::C_UseVideoBoost, BoostTypeEnum::E_AddTime);
  EXPECT_FALSE(state->IsPause);
  RunLevelSeconds(5);
  EXPECT_FALSE(state->IsPause);
}

}  // namespace
}  // namespace leveldrivertest
