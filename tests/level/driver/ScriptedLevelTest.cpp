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
#include <functional>
#include <string>
#include <vector>

#include "LevelDriverTest.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "level/core/ComboManager.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelResult.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "level/desk/FoodComponent.h"
#include "level/desk/PlateComponent.h"
#include "level/pool/GameItemPool.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"

namespace leveldrivertest {
namespace {

constexpr int kBun = 101, kRawPatty = 102, kPatty = 103, kBurntPatty = 104, kBurger = 105, kBunOnPlate = 199;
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
      if (customer->OrderController->GetDoneFoods().empty()) return {customer, 0, customer->OrderController->transform()};
    engine::GameObject* go = engine::GameObject::Create("Customer");
    made_.push_back(std::make_unique<Customer>(0, nullptr, Config::TimelineCustomerInfo{}));
    Customer* customer = made_.back().get();
    customer->OrderController = go->AddComponent<OrderFrameController>();
    customer->OrderController->SetOrderFoods({kBurger});
    waiting_.push_back(customer);
    return {customer, 0, go->transform()};
  }
  void ReserveOrderSlot(const FoodOrderMatch& match) override { match.customer->OrderController->AssignSlot(match.slot); }
  void Tick(float dt) override {
    RecordingCustomers::Tick(dt);
    if (onTick) onTick();
  }
  void ProvideFoodToMatch(const FoodOrderMatch& match, int foodId) override {
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), match.customer), waiting_.end());
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_ProvideFood, foodId, match.customer);
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_OrderFinish, match.customer);
    ++served;
  }
  int served = 0;
  std::function<void()> onTick;

 private:
  std::vector<Customer*> waiting_;
  std::vector<std::unique_ptr<Customer>> made_;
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
    PatchSampleMap();
  }

  // Two gaps of the sample map's rows, filled in memory for the play: it has
  // no raw-patty spot and its grill row waits for a start that no part gives,
  // so the grill starts by itself once a raw patty is in and the script puts
  // patties in as a raw-food spot's tap does; and its plates list the bun
  // itself, which is no single-ingredient dish, so a "bun on a plate" dish is
  // added and the bun plates start with it.
  static void PatchSampleMap() {
    auto set = MapConfigManager::Instance()->GetMapConfigSet(1);
    ASSERT_TRUE(set && set->CookRegionConfigs && set->FoodConfigs && set->PlateRegionConfigs);
    for (const auto& row : *set->CookRegionConfigs)
      if (row->AreaId() == kGrillArea) row->AutoStart = 1;
    auto dish = std::make_shared<Config::FoodConfig>();
    dish->Id = kBunOnPlate;
    dish->Name = std::string("BunOnPlate");
    dish->Type = std::string("c");
    dish->UnlockLevel = 1011;
    dish->Ingredients = std::vector<int>{kBun};
    set->FoodConfigs->push_back(dish);
    for (const auto& row : *set->PlateRegionConfigs)
      if (row->SupplyMaterials() == std::vector<int>{kBun}) row->SupplyMaterials = std::vector<int>{kBunOnPlate};
    // The sample's goal is set for a whole level of customers; the script
    // serves a few pairs of burgers.
    if (auto row = set->GetCopyConfig(1011)) row->LevelPassValue = 60;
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
  // A raw-food spot's tap.
  bool FeedGrill() const { return Desk()->AddAndShowRawFood(kRawPatty); }
  // What the grill holds: its raw material while the first phase runs, then
  // the output of the last phase it finished (0 when empty).
  int GrillFood() const {
    CookComponent* grill = Grill();
    if (grill->PhaseIndex < 0) return 0;
    if (grill->PhaseIndex == 0) return grill->CurrentFoodConfig ? grill->CurrentFoodConfig->Id() : 0;
    const int done = grill->IsOverCooked ? 2 : grill->PhaseIndex;
    const auto& formulas = grill->CurrentPhaseFormulaConfigs;
    return done <= static_cast<int>(formulas.size()) && formulas[done - 1] ? formulas[done - 1]->OutPut() : 0;
  }
  // A player's tap in the middle of a touch area of the desk, routed by the desk.
  void Tap(const std::string& area) {
    for (engine::Transform* node : Desk()->ResponseAreas)
      if (node->gameObject()->Name() == area) {
        auto* box = node->gameObject()->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << area;
        const engine::Vector3 centre = box->bounds().center;
        Desk()->DoCheckLickEvent({centre.x, centre.y});
        RunLevelSeconds(0.5f);  // past the double-tap window
        return;
      }
    FAIL() << "no touch area " << area;
  }

  // Frame time in seconds of the level's clock at the current ratio.
  void RunLevelSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / (kFrame * state->GetSpeedRatio()) + 0.5f);
    Frames(frames);
  }

  // Burgers on the first two plates: two buns, then a patty for each.
  void PrepareTwoBurgers() {
    Tap("Bun");
    Tap("Bun");
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(FeedGrill());
      RunLevelSeconds(5.1f);
      ASSERT_EQ(GrillFood(), kPatty);
      Tap("Grill");
    }
    ASSERT_EQ(Plate()->CurrentFoodId, kBurger);
    ASSERT_EQ(Plate2()->CurrentFoodId, kBurger);
  }
  // Serves the burger of `plate`; it lands within a second.
  void Serve(const std::string& plate) {
    const int before = scripted->served;
    Tap(plate);
    RunLevelSeconds(0.5f);
    ASSERT_EQ(scripted->served, before + 1);
  }

  ScriptedCustomers* scripted = nullptr;
  ScriptedHud scriptedHud{&log};
};

TEST_F(ScriptedLevelTest, TheGrillCooksAndBurnsOnTime) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    Play(speed);
    ASSERT_TRUE(FeedGrill());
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

TEST_F(ScriptedLevelTest, TheDeskTicksBeforeTheCustomers) {
  Play();
  ASSERT_TRUE(FeedGrill());
  Frames(3);
  const float before = Grill()->timeTick;
  float seenByCustomers = -1;
  scripted->onTick = [&] { seenByCustomers = Grill()->timeTick; };
  Frames(1);
  EXPECT_GT(Grill()->timeTick, before);
  EXPECT_FLOAT_EQ(seenByCustomers, Grill()->timeTick);
}

TEST_F(ScriptedLevelTest, APausedGrillDoesNotCook) {
  Play();
  ASSERT_TRUE(FeedGrill());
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
  Tap("Bun");
  EXPECT_EQ(Plate()->CurrentFoodId, kBunOnPlate);
  // A patty must cook first: a raw one does not go onto a plate.
  ASSERT_TRUE(FeedGrill());
  Tap("Grill");
  EXPECT_EQ(Plate()->CurrentFoodId, kBunOnPlate);
  RunLevelSeconds(5);
  ASSERT_EQ(GrillFood(), kPatty);
  Tap("Grill");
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
    Serve("Plate1");
    if (HasFatalFailure()) return;
    EXPECT_EQ(combo->CurrentComboCount(), 1);
    // The second serve comes within the countdown of the first.
    Serve("Plate2");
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
