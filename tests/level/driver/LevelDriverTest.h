#pragma once
// Fixture of the level driver's tests: a fresh world with the save, the
// analytics sender, the sample configuration and a settable economy clock;
// recording stand-ins for the parts other issues build (customers, HUD, robot,
// tutorial with idle hint, level-end windows), all writing to one call log;
// and a Game state entered on a level of the sample map and stepped with a
// fixed frame time.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "analytics/GameBIManager.h"
#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "config/ConfigLoader.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/EconomyClock.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Threads.h"
#include "level/LevelDriverSeams.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"
#include "protocol/Protocol.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/EnterGameParm.h"

namespace leveldrivertest {

using namespace Corvane;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using EActivityType = CorvaneKit::Storage::EActivityType;

using CallLog = std::vector<std::string>;

// Whether the log holds that call.
inline bool Has(const CallLog& log, const std::string& call) {
  // Matches whole entries, arguments included: "customers.Tick 1" is not found in a log that holds
  // "customers.Tick 1 at 1".
  return std::find(log.begin(), log.end(), call) != log.end();
}

// %g drops trailing zeros, so 1.0f is logged as "1" and 0.5f as "0.5". It keeps six significant
// digits, so a test that compares with a measured time formats its own value through Num too.
inline std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// The state owns this object while the log belongs to the fixture, so the log has to outlive the
// state.
class RecordingCustomers : public ICustomerManager {
 public:
  explicit RecordingCustomers(CallLog* log) : log_(log) {}
  // Keeps the level for Tick, which reads its running time without a null check; Init therefore
  // has to come before the first Tick.
  void Init(LevelCollection* level) override {
    level_ = level;
    Log("customers.Init");
  }
  // Notes the level collection's running time, which shows whether the level
  // collection was ticked before in the same frame.
  void Tick(float dt) override { Log("customers.Tick " + Num(dt) + " at " + Num(level_->RunningTime())); }
  void Pause() override { Log("customers.Pause"); }
  void Resume() override { Log("customers.Resume"); }
  void ResetByGame() override { Log("customers.ResetByGame"); }
  void ClearAll() override { Log("customers.ClearAll"); }
  void AddMoreCustomer(int count) override { Log("customers.AddMoreCustomer " + std::to_string(count)); }
  void AddMoreTime(float seconds) override { Log("customers.AddMoreTime " + Num(seconds)); }
  // A plain query, left out of the log so that it does not disturb tests that compare the exact
  // list of calls.
  int CreatedCustomerCount() const override { return 0; }
  void ForceProduceCustomer(int count) override { Log("customers.ForceProduceCustomer " + std::to_string(count)); }
  void ResetPatienceByBoost() override { Log("customers.ResetPatienceByBoost"); }
  void SetCustomerPatientToMax() override { Log("customers.SetCustomerPatientToMax"); }
  // Logged before the answer is given, so a test can tell a boost that was asked for and refused
  // from one that was never tried.
  bool TryUseSmallFood() override {
    Log("customers.TryUseSmallFood");
    return smallFoodOk;
  }
  bool UseBigFood() override {
    Log("customers.UseBigFood");
    return bigFoodOk;
  }
  // The answers to the two food calls. A test sets one to false to play the case where no food
  // could be handed out.
  bool smallFoodOk = true;
  bool bigFoodOk = true;

 private:
  void Log(std::string text) { log_->push_back(std::move(text)); }
  CallLog* log_;
  LevelCollection* level_ = nullptr;
};

class RecordingHud : public IGameUIController {
 public:
  explicit RecordingHud(CallLog* log) : log_(log) {}
  void Init(LevelCollection*) override { Log("hud.Init"); }
  void Tick(float dt) override { Log("hud.Tick " + Num(dt)); }
  void Pause() override { Log("hud.Pause"); }
  void Resume() override { Log("hud.Resume"); }
  void ResetByGame() override { Log("hud.ResetByGame"); }
  void OnPrivideFood(Customer*) override { Log("hud.OnPrivideFood"); }
  // One HUD call covers both order events; the flag decides whether the entry ends in "done" or
  // "half".
  void OnOrderFinish(Customer*, bool finished) override {
    Log(std::string("hud.OnOrderFinish ") + (finished ? "done" : "half"));
  }
  void OnCombo(Customer*, int count) override { Log("hud.OnCombo " + std::to_string(count)); }
  void SetComboCount(int count) override { Log("hud.SetComboCount " + std::to_string(count)); }
  void SetComboProgressValue(float fraction) override { Log("hud.SetComboProgressValue " + Num(fraction)); }
  void RefreshFoodBoostUI() override { Log("hud.RefreshFoodBoostUI"); }
  void UpdateBoostBuff(float dt) override { Log("hud.UpdateBoostBuff " + Num(dt)); }
  void BoostBuffEnd() override { Log("hud.BoostBuffEnd"); }
  void DoBoostAnim() override { Log("hud.DoBoostAnim"); }
  // Answers from the public flag and logs nothing; a test raises the flag to stand for an ended
  // level.
  bool IsGameEnd() const override { return gameEnd; }
  // Leaves two traces, the log entry and the lowered flag, so a test can check the order of the
  // call and its effect.
  void ClearGameEnd() override {
    Log("hud.ClearGameEnd");
    gameEnd = false;
  }
  bool gameEnd = false;

 private:
  void Log(std::string text) { log_->push_back(std::move(text)); }
  CallLog* log_;
};

// SetRunning and IsRunning stay out of the log. A new robot starts idle, which lets a test
// recognise a replaced robot after it set the old one running.
class RecordingRobot : public IRobotController {
 public:
  explicit RecordingRobot(CallLog* log) : log_(log) {}
  void Init(LevelCollection*) override { log_->push_back("robot.Init"); }
  void Tick(float dt) override { log_->push_back("robot.Tick " + Num(dt)); }
  void Exit() override { log_->push_back("robot.Exit"); }
  void SetRunning(bool value) override { running = value; }
  bool IsRunning() const override { return running; }
  bool running = false;

 private:
  CallLog* log_;
};

// Serves the tutorial and the idle hint through one interface; the prefixes "guide." and "idle."
// keep them apart in the log.
class RecordingGuide : public ILevelGuideDriver {
 public:
  explicit RecordingGuide(CallLog* log) : log_(log) {}
  void SetGameGuideActionType(ActionType type) override {
    Log("guide.SetGameGuideActionType " + std::to_string(static_cast<int>(type)));
  }
  void InitGameGuideManager(LevelCollection*) override { Log("guide.InitGameGuideManager"); }
  void ResetSpecialGuide(int levelId) override { Log("guide.ResetSpecialGuide " + std::to_string(levelId)); }
  void OnLevelStart(int levelId) override { Log("guide.OnLevelStart " + std::to_string(levelId)); }
  void OnGuideEnded() override { Log("guide.OnGuideEnded"); }
  void ClearLevelCollection() override { Log("guide.ClearLevelCollection"); }
  void IdleTick(float dt) override { Log("idle.Tick " + Num(dt)); }
  void IdleResetTime() override { Log("idle.ResetTime"); }
  void IdleExit() override { Log("idle.Exit"); }

 private:
  void Log(std::string text) { log_->push_back(std::move(text)); }
  CallLog* log_;
};

class RecordingWindows : public ILevelEndWindows {
 public:
  explicit RecordingWindows(CallLog* log) : log_(log) {}
  void MoreguestInit(LevelCollection*) override { log_->push_back("windows.Moreguest"); }
  void LevelFailedInit(LevelCollection*) override { log_->push_back("windows.LevelFailed"); }
  // The chest number is part of the entry, so a win without one reads "windows.LevelCompleted 0".
  void LevelCompletedOpen(LevelCollection*, int chest) override {
    log_->push_back("windows.LevelCompleted " + std::to_string(chest));
  }

 private:
  CallLog* log_;
};

// A customer whose combo effects are logged.
class RecordingCustomer : public Customer {
 public:
  RecordingCustomer() : Customer(0, nullptr, Config::TimelineCustomerInfo{}) {}
  void AddComboEffect(int count) override { log->push_back("customer.AddComboEffect " + std::to_string(count)); }
  // Has to be set before the customer is sent with a food event, since AddComboEffect writes
  // through it.
  CallLog* log = nullptr;
};

class LevelDriverTest : public testsupport::WorldTest {
 protected:
  static constexpr int64_t kNow = 1'700'000'000'000;  // ms
  // At speed ratio 1, Frames(60) is about one second of level time.
  static constexpr float kFrame = 1.0f / 60;

  // The base world comes first, then the services, and only then the energy, which is set through
  // one of their models.
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(kNow);
    SceneFsmGame::Register();
    LevelDriverServices services;
    // The state takes ownership of the manager; the raw copy in `customers` is there to set the
    // food answers. It is replaced whenever the factory runs and is valid only while the state
    // keeps that manager.
    services.makeCustomerManager = [this]() -> std::unique_ptr<ICustomerManager> {
      auto made = std::make_unique<RecordingCustomers>(&log);
      customers = made.get();
      return made;
    };
    // The HUD is lent, not handed over: the fixture owns it, and each call returns the same
    // object.
    services.gameUIController = [this]() -> IGameUIController* { return &hud; };
    services.makeRobot = [this]() -> std::unique_ptr<IRobotController> {
      return std::make_unique<RecordingRobot>(&log);
    };
    services.guide = &guide;
    services.endWindows = &windows;
    SceneFsmGame::SetServices(std::move(services));
    // The usual starting point of the energy checks: a normal entry takes it from 3 to 2.
    SetEnergy(3);
  }

  void TearDown() override {
    // A test that already left its level, or whose entry failed, has IsInit false, so Exit is not
    // run for it here.
    if (state && state->IsInit()) state->Exit();
    state.reset();
    // The factories capture this fixture and the pointers lead to its members, so they are
    // withdrawn before it is destroyed.
    SceneFsmGame::SetServices({});
    WorldTest::TearDown();
  }

  static StorageCook& Cook() { return StorageManager::Instance()->GetStorage<StorageCook>(); }
  static void SetEnergy(int count) {
    EnergyModel::Instance()->SetEnergy(
        count, GetWay::Free,
        RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
  }
  static int Energy() { return EnergyModel::Instance()->EnergyNumber(); }
  // Boosts are saved under the enum's number written as text, so E_AddCustomer, which is 4, goes
  // under "4".
  static void HoldBoost(BoostTypeEnum type, int count) {
    Cook().BoostsData.Set(std::to_string(static_cast<int>(type)), count);
  }

  // Enters the Game state on `levelId` and runs the frame that finishes its set-up.
  void EnterLevel(int levelId, EActivityType type = EActivityType{}) {
    // Enter alone does not finish the set-up; the Step after it does. A failed ASSERT leaves only
    // this helper, not the calling test.
    EnterGameParm p;
    p.LevelID = levelId;
    p.ActivityType = type;
    // The zero value means a plain level and gets event level 0; every other type gets 7.
    p.ActivityLevelId = type == EActivityType{} ? 0 : 7;
    state = std::make_unique<SceneFsmGame>();
    state->Enter({SceneType::Game, p});
    Step();
    ASSERT_TRUE(state->IsInit());
    // Drops the set-up's own calls. A test that wants to see them enters the state by hand
    // instead.
    log.clear();
  }

  // Frames of the level's own clock (the scene state machine's tick).
  void Frames(int count, float dt = kFrame) {
    // The world steps before the state updates, both with the same dt; Frames(1, 0.5f) is a single
    // frame of half a second.
    for (int i = 0; i < count; ++i) {
      Step(1, dt);
      state->Update(dt);
    }
  }

  // Null before the deferred set-up and after Exit; while a sub-level runs it is the sub-level,
  // not the main one.
  LevelCollection* Level() const { return state->CurrentLevelCollection(); }
  static GameEventDispatcher* Bus() { return GameEventDispatcher::Instance(); }

  // The calls logged since the last call (or since the level was entered).
  CallLog Take() {
    // The swap returns the entries and leaves the log empty, so tests also call Take just to
    // discard what came before.
    CallLog taken;
    taken.swap(log);
    return taken;
  }

  CallLog log;
  RecordingCustomers* customers = nullptr;
  RecordingHud hud{&log};
  RecordingGuide guide{&log};
  RecordingWindows windows{&log};
  std::unique_ptr<SceneFsmGame> state;
};

}  // namespace leveldrivertest
