/*
 * Runs one cooking level as a state of the scene machine, from entry through play, retry and
 * sub-level to exit. Enter starts a routine that builds the level a frame later in Init; Update
 * then passes scaled frame time to the level's parts, and events of the game bus drive serving,
 * boosts, pausing and the end of the level. The current level, its managers and its clock live in
 * one set of fields. A sub-level moves the main level's set into the "reverse" fields, takes its
 * place, and RecoverScene moves it back. The isInit flag, the IsPause flag and the presence of a
 * current level decide which calls take effect.
 */
#include "level/SceneFsmGame.h"

#include <algorithm>
#include <cmath>
#include <any>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "analytics/GameBIManager.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/WorldConfig.h"
#include "economy/GameStaticMemberManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "level/BattleStateModel.h"
#include "level/LevelEconomy.h"
#include "level/LevelStreakListener.h"
#include "level/core/ActivityType.h"
#include "level/core/ComboManager.h"
#include "level/core/ComboMasterSeam.h"
#include "level/core/EventLevelEntry.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelBuffs.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelRandom.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/Customer.h"
#include "level/desk/DeskController.h"
#include "level/helpers/GameHelper.h"
#include "level/pool/GameItemPool.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

using EActivityType = CorvaneKit::Storage::EActivityType;

constexpr const char* kMoreguestWindow = "Common/Moreguest";
constexpr const char* kLevelFailedWindow = "Common/LevelFailedUI";

// Atlases unloaded on entry (the lobby's) and on exit (the level's shared ones;
// the map's own follow their map id).
constexpr const char* kLobbyAtlases[] = {"UIDailyTask/UIDailyTask", "UIReward/UIReward"};
constexpr const char* kMapAtlases[] = {"Map{0}GameAtlas/Map{0}GameAtlas", "Map{0}Atlas/Map{0}Atlas",
                                       "Map{0}bGameAtlas/Map{0}bGameAtlas"};
constexpr const char* kLevelAtlases[] = {"UIGamePictureAtlas/UIGamePictureAtlas", "UILevelResult/UILevelResult",
                                         "CommonEffectAtlas/CommonEffectAtlas"};

// `pattern` with every "{0}" replaced by the map id.
std::string MapAtlas(std::string pattern, const std::string& mapId) {
  // The search goes on behind the inserted id, so inserted text is not scanned again. With id
  // "12", "Map{0}Atlas/Map{0}Atlas" becomes "Map12Atlas/Map12Atlas"; the 3 is the length of "{0}".
  for (auto at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + mapId.size()))
    pattern.replace(at, 3, mapId);
  return pattern;
}

// Tutorial trigger types of the global bus.
constexpr int kGuideLevelSuccess = 3;

// A function-local static is built on first use, so services can be set from any start-up code
// without depending on the order in which globals are initialised.
LevelDriverServices& ServiceSlot() {
  static LevelDriverServices services;
  return services;
}

bool Is(EActivityType type, EActivityType which) { return type == which; }
int TypeNumber(EActivityType type) { return static_cast<int>(type); }

// The id used in energy and boost bookings. Type 0 gives the level id and other types give the
// activity's own level id, so type 36 with activity level 5 yields "5". The level must not be
// null.
std::string LevelIdText(const LevelCollection* level) {
  return std::to_string(TypeNumber(level->ActivityType) != 0 ? level->ActivityLevelId : level->LevelId);
}

}  // namespace

SceneFsmGame::SceneFsmGame() = default;

SceneFsmGame::~SceneFsmGame() {
  // The bus and the UI root outlive the state: its listeners and a set-up
  // still waiting must go before it.
  RemoveListeners();
  if (delayInit_.IsRunning() && UIRoot::HasInstance()) UIRoot::Instance()->StopRoutine(delayInit_);
}

void SceneFsmGame::Register() {
  SceneFsm::SetStateFactory(SceneType::Game, [] { return std::make_unique<SceneFsmGame>(); });
  // Every start of a level analytics record (entry or retry) restarts the
  // level's second-chance state and counts the entry in the save.
  GameBIManager::SetLevelEntryHook([](int levelId) {
    // OnGameFail counts second-chance offers in SecondChanceBoostTime up to a fixed maximum.
    // Setting it back to zero here gives each new level record its full number of offers.
    auto* statics = GameStaticMemberManager::Instance();
    statics->SecondChanceBoostTime = 0;
    statics->IsRetryUINow = false;
    GameHelper::AddLevelEnterTime(levelId);
  });
}

// Replaces the whole set at once, so a service left empty in the argument is empty afterwards. The
// level code tests a service before calling it and mostly warns and goes on without it.
void SceneFsmGame::SetServices(LevelDriverServices services) { ServiceSlot() = std::move(services); }
const LevelDriverServices& SceneFsmGame::Services() { return ServiceSlot(); }

// ---- entry -----------------------------------------------------------------

void SceneFsmGame::Enter(const ObjectArray& objs) {
  ClientMgr* client = ClientMgr::Instance();
  client->SetIsLastLevelSuccess(false);
  client->SetIsDoubleCoin(false);
  // The lobby's atlases are not needed while a level runs.
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  for (const char* atlas : kLobbyAtlases) resources->UnloadSpriteAtlasImmediate(atlas);
  // Stays false until Init has finished. Meanwhile Update, Pause, Resume, OnGameReset and
  // SwitchScene return at once, so nothing acts on a half-built level.
  isInit = false;
  delayInit_ = UIRoot::Instance()->StartRoutine(DelayInit(objs));
}

// The arguments are taken by value because the routine goes on a frame later, when the array that
// Enter received by reference may be gone. The copy lives in the coroutine's own frame.
engine::Routine SceneFsmGame::DelayInit(ObjectArray objs) {
  // The engine releases unused assets at once; Init waits for the next frame
  // as it would for an asynchronous release.
  engine::Resources::UnloadUnusedAssets();
  co_await engine::NextFrame{};
  Init(objs);
}

void SceneFsmGame::Init(const ObjectArray& objs) {
  SetSpeedRatio(1);
  AvatarConfig::ResetRandomNames();
  // The level arguments are the second element. The pointer form of any_cast gives null for a
  // value of another type instead of throwing, so a short array and a wrong type both end in the
  // error below, with isInit still false.
  const EnterGameParm* found = objs.size() > 1 ? std::any_cast<EnterGameParm>(&objs[1]) : nullptr;
  if (!found) {
    engine::Debug::LogError("SceneFsmGame: the Game scene was entered without level arguments; no level starts");
    return;
  }
  const EnterGameParm p = *found;
  CheckBoostBuffState(p);
  // Preparation by activity type. It runs before the level is built, so these effects have already
  // happened if the constructor below throws.
  switch (TypeNumber(p.ActivityType)) {
    case 0:
    case 1:
    case 13:  // a main level played for the collection rank: its streaks must bank too
      ClientMgr::Instance()->SetLastFightLevelId(p.LevelID);
      LevelStreakListeners::SaveCurrentWinCount(p.LevelID, false);
      break;
    case 4:
    case 10:
    case 24:
      if (auto* guide = Services().guide) guide->SetGameGuideActionType(ILevelGuideDriver::ActionType::Ignore);
      break;
    case 34:
      GameItemPool::Instance()->TryInitSubScene(p.ActivityType);
      EventLevelEntry::Entered(34, p.ActivityLevelId);
      break;
    case 35:
      EventLevelEntry::Entered(35, p.ActivityLevelId);
      break;
    case 36:
      // Rogue-like levels spend the event's own energy, never normal energy.
      RogueLikeLevelStart::LevelBuilt(p.ActivityLevelId);
      GameBIManager::Instance()->EnterLevel(p.LevelID, false);
      break;
    case 47:
      GameItemPool::Instance()->TryInitSubScene(p.ActivityType);
      break;
    default:
      break;
  }
  ClientMgr::Instance()->LastEnterLevelId = p.LevelID;

  // A level that cannot be built (a missing map or level row) leaves the
  // state without a level; the frame tick does nothing.
  LevelRandom::BeginLevel(p.LevelID);
  try {
    lvCollection = std::make_unique<LevelCollection>(p.LevelID, p.BoostIds, p.FreeBoostIds, p.ActivityLevelId,
                                                     p.ActivityType, false);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("SceneFsmGame: level ") + std::to_string(p.LevelID) +
                            " cannot be built: " + e.what());
    // When the constructor throws, the assignment has not happened and a level from before would
    // still be held. Dropping it makes sure that no old level passes for the new one.
    lvCollection.reset();
    return;
  }
  LevelCollection* level = lvCollection.get();
  // A plain back pointer: the state owns the level, so it is valid for as long as the level
  // exists.
  level->SceneFsmGame = this;
  // Customers and combo come before the scene, the buffs and the desk: the
  // rogue-like buffs add customers and patience through the manager, and
  // edit the cook regions before the desk is set up.
  MakeCustomersAndCombo(level);
  level->HasUnUpgradeCookerFood = p.HasUnUpgradeCookerFood;

  GameItemPool* pool = GameItemPool::Instance();
  // The scene is preloaded before the desk and the HUD are fetched from the pool below.
  pool->PreloadGameScene(level->MapId, level->ActivityType);
  LevelEvents::Get().InitBuff(level);
  BindDesk(level, pool->GetDeskController());
  IGameUIController* hud = pool->GetGameUIController();
  // The pool's HUD has priority and the service is asked only when the pool has none. If both give
  // null, BindHud warns and the level runs without a HUD.
  if (!hud && Services().gameUIController) hud = Services().gameUIController();
  BindHud(level, hud);
  pool->PreloadGame(level);
  pool->PreloadSubScene(level->ActivityType);
  PlayMapMusic();
  UpdateMapBg();
  MakeRobot(level);

  if (!Is(level->ActivityType, EActivityType::OPS_EVENT_TYPE_ROGUELIKE))
    LevelEconomy::CostPlayEnergy(1, LevelIdText(level));  // the play button checked the energy
  // Listening starts only after the parts are built and bound, so on entry no bus event reaches a
  // level that still lacks its desk or HUD.
  AddListeners();
  SendBiEvent(p.LevelID);
  auto& cook = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  // The count goes up when a play starts, not when it is lost. OnGameReset does the same for a
  // retry, and neither OnGameWin nor OnGameFail changes it.
  cook.LevelFailTimes.Set(cook.LevelFailTimes.Get() + 1);
  IsPause = false;
  sceneTotalElapseTime_ = 0;
  BattleStateModel::Instance()->OnEnterGame();
  // Set last, because from here on Update ticks the level.
  isInit = true;
}

// The per-level parts, made and bound in the order each caller needs.
void SceneFsmGame::MakeCustomersAndCombo(LevelCollection* level) {
  if (Services().makeCustomerManager) customerManager_ = Services().makeCustomerManager();
  if (!customerManager_) engine::WarnSeamUnfilled("LevelDriverServices.makeCustomerManager", "the level has no customers");
  // The state owns the manager and the level only points to it. Moving the owning pointer, as
  // SwitchScene and RecoverScene do, does not move the object, so this pointer stays valid. The
  // manager's Init runs before the combo manager is made and must not rely on it.
  level->CustomerMgr = customerManager_.get();
  if (customerManager_) customerManager_->Init(level);
  comboManager_ = std::make_unique<ComboManager>();
  level->ComboMgr = comboManager_.get();
  comboManager_->Init(level);
}

void SceneFsmGame::BindDesk(LevelCollection* level, DeskController* desk) {
  level->DeskCtr = desk;
  // LevelGuide is a static shared by all desks, so it is set before Init and applies to the main
  // and the sub-level's desk alike. Exit sets it back to null.
  DeskController::LevelGuide = Services().deskGuide;
  if (desk) desk->Init(level);
  else engine::Debug::LogError("SceneFsmGame: the level has no desk (map layout missing)");
}

void SceneFsmGame::BindHud(LevelCollection* level, IGameUIController* hud) {
  level->GameUICtr = hud;
  if (hud) hud->Init(level);
  else engine::WarnSeamUnfilled("GameItemPool.GameUIController", "the level has no HUD");
}

void SceneFsmGame::MakeRobot(LevelCollection* level) {
  // The old robot goes first, so the field is empty rather than stale when no factory is set or
  // the factory returns null.
  robotController.reset();
  if (Services().makeRobot) robotController = Services().makeRobot();
  if (robotController) robotController->Init(level);
  else engine::WarnSeamUnfilled("LevelDriverServices.makeRobot", "the level has no auto-play robot");
}

// The flag makes a second call harmless: without it a handler could be registered twice and one
// order would count twice. This list and the one in RemoveListeners must name the same events and
// handlers, since an entry missing there would leave the bus calling a destroyed state.
void SceneFsmGame::AddListeners() {
  if (listening_) return;
  listening_ = true;
  auto* bus = GameEventDispatcher::Instance();
  bus->AddListener(GameEventConst::C_GameEnd, this, &SceneFsmGame::OnGameEnd);
  bus->AddListener(GameEventConst::C_Combo, this, &SceneFsmGame::OnCombo);
  bus->AddListener(GameEventConst::C_OrderFinish, this, &SceneFsmGame::OnOrderFinish);
  bus->AddListener(GameEventConst::C_ProvideFood, this, &SceneFsmGame::OnProvideFood);
  bus->AddListener(GameEventConst::C_GamePause, this, &SceneFsmGame::OnPause);
  bus->AddListener(GameEventConst::C_GameResume, this, &SceneFsmGame::Resume);
  bus->AddListener(GameEventConst::C_UseBoost, this, &SceneFsmGame::OnUseBoost);
  bus->AddListener(GameEventConst::C_UseVideoBoost, this, &SceneFsmGame::OnUseVideoBoost);
  bus->AddListener(GameEventConst::C_OrderHalfDone, this, &SceneFsmGame::OnOrderHalfDone);
  bus->AddListener(GameEventConst::C_GameReset, this, &SceneFsmGame::OnGameReset);
  bus->AddListener(GameEventConst::C_GameSwitchScene, this, &SceneFsmGame::OnSwitchScene);
  bus->AddListener(GameEventConst::C_GameAddTime, this, &SceneFsmGame::OnAddMoreTime);
  bus->AddListener(GameEventConst::C_FreeContinueLife, this, &SceneFsmGame::FreeContinueLife);
}

void SceneFsmGame::RemoveListeners() {
  // Exit and the destructor both end up here, so the second call has to do nothing.
  if (!listening_) return;
  listening_ = false;
  // At shutdown the bus may be gone before this state, and then there is nothing left to
  // unregister from.
  if (!GameEventDispatcher::HasInstance()) return;
  auto* bus = GameEventDispatcher::Instance();
  bus->RemoveListener(GameEventConst::C_GameEnd, this, &SceneFsmGame::OnGameEnd);
  bus->RemoveListener(GameEventConst::C_Combo, this, &SceneFsmGame::OnCombo);
  bus->RemoveListener(GameEventConst::C_OrderFinish, this, &SceneFsmGame::OnOrderFinish);
  bus->RemoveListener(GameEventConst::C_ProvideFood, this, &SceneFsmGame::OnProvideFood);
  bus->RemoveListener(GameEventConst::C_GamePause, this, &SceneFsmGame::OnPause);
  bus->RemoveListener(GameEventConst::C_GameResume, this, &SceneFsmGame::Resume);
  bus->RemoveListener(GameEventConst::C_UseBoost, this, &SceneFsmGame::OnUseBoost);
  bus->RemoveListener(GameEventConst::C_UseVideoBoost, this, &SceneFsmGame::OnUseVideoBoost);
  bus->RemoveListener(GameEventConst::C_OrderHalfDone, this, &SceneFsmGame::OnOrderHalfDone);
  bus->RemoveListener(GameEventConst::C_GameReset, this, &SceneFsmGame::OnGameReset);
  bus->RemoveListener(GameEventConst::C_GameSwitchScene, this, &SceneFsmGame::OnSwitchScene);
  bus->RemoveListener(GameEventConst::C_GameAddTime, this, &SceneFsmGame::OnAddMoreTime);
  bus->RemoveListener(GameEventConst::C_FreeContinueLife, this, &SceneFsmGame::FreeContinueLife);
}

// ---- frame tick, pause -------------------------------------------------------

void SceneFsmGame::SetSpeedRatio(float speed) {
  // Zero, negative and NaN values are ignored and the previous ratio stays. Time can therefore not
  // be stopped or reversed through this method; stopping is the job of IsPause.
  if (speed > 0) GameSpeedRatio = speed;
}

void SceneFsmGame::Update(float deltaTime) {
  // The parts and the level clock share this scaled time. With a ratio of 2, a frame of 0.016 s
  // counts as 0.032 s everywhere in the level.
  const float d = GameSpeedRatio * deltaTime;
  if (!isInit || IsPause || !lvCollection) return;
  // The clock moves before the parts tick, so a part that reads it during its tick sees a time
  // that includes this frame.
  sceneTotalElapseTime_ += d;
  TickParts(d);
}

void SceneFsmGame::TickParts(float d) {
  lvCollection->Tick(d);
  // A part may end or replace the level from inside its tick (a bus event);
  // the rest of the frame then ticks the level that is current.
  if (!lvCollection) return;
  // Each pointer is read from the current level just before its use and not collected up front,
  // because the previous tick may have swapped in a different level.
  if (DeskController* desk = lvCollection->DeskCtr) desk->Tick(d);
  if (ICustomerManager* customers = lvCollection->CustomerMgr) customers->Tick(d);
  if (IGameUIController* hud = lvCollection->GameUICtr) hud->Tick(d);
  if (ComboManager* combo = lvCollection->ComboMgr) combo->Tick(d);
  if (ILevelGuideDriver* guide = Services().guide) guide->IdleTick(d);
  else engine::WarnSeamUnfilled("LevelDriverServices.guide", "no tutorial or idle hint runs in the level");
  if (robotController) robotController->Tick(d);
}

void SceneFsmGame::Pause() {
  if (!isInit || !lvCollection) return;
  // Pausing is a flag and not a counter. Two pauses followed by one Resume leave the level
  // running, so whoever resumes ends every pause before it.
  IsPause = true;
  if (DeskController* desk = lvCollection->DeskCtr) desk->Pause();
  if (ICustomerManager* customers = lvCollection->CustomerMgr) customers->Pause();
  if (IGameUIController* hud = lvCollection->GameUICtr) hud->Pause();
  if (ComboManager* combo = lvCollection->ComboMgr) combo->Pause();
  // The guide has no pause of its own. Update stops ticking it while IsPause is set, and its idle
  // time is reset here so that time gathered before the pause does not carry over.
  if (ILevelGuideDriver* guide = Services().guide) guide->IdleResetTime();
}

void SceneFsmGame::Resume() {
  if (!isInit || !lvCollection) return;
  IsPause = false;
  if (DeskController* desk = lvCollection->DeskCtr) desk->Resume();
  if (ICustomerManager* customers = lvCollection->CustomerMgr) customers->Resume();
  if (IGameUIController* hud = lvCollection->GameUICtr) hud->Resume();
  if (ComboManager* combo = lvCollection->ComboMgr) combo->Resume();
}

// A pause asked for over the bus also writes the streak boost into the analytics record. OnGameWin
// and OnGameFail call Pause directly and save the record themselves on the paths that need it.
void SceneFsmGame::OnPause() {
  SaveWinStreakBI();
  Pause();
}

void SceneFsmGame::ActionAfterGameTargetShow() {
  ILevelGuideDriver* guide = Services().guide;
  if (!guide || !lvCollection) {
    engine::WarnSeamUnfilled("LevelDriverServices.guide", "no tutorial or idle hint runs in the level");
    return;
  }
  // The guide gets the level before it is told that the level starts. It keeps its hold on the
  // level until Exit calls ClearLevelCollection.
  guide->InitGameGuideManager(lvCollection.get());
  guide->ResetSpecialGuide(lvCollection->LevelId);
  guide->OnLevelStart(lvCollection->LevelId);
}

// ---- serving -------------------------------------------------------------------

void SceneFsmGame::OnProvideFood(int foodId, Customer* customer) {
  if (!lvCollection) return;
  // The result is updated before the HUD is told, so a HUD that reads the result finds this food
  // already counted. The order and combo handlers below keep the same sequence.
  if (lvCollection->LevelResult) lvCollection->LevelResult->OnProvideFood(foodId);
  if (IGameUIController* hud = lvCollection->GameUICtr) hud->OnPrivideFood(customer);
  if (ComboManager* combo = lvCollection->ComboMgr) combo->AddCombo(customer);
}

void SceneFsmGame::OnOrderFinish(Customer* customer) {
  if (!lvCollection) return;
  if (lvCollection->LevelResult) lvCollection->LevelResult->OnOrderFinish(customer);
  if (IGameUIController* hud = lvCollection->GameUICtr) hud->OnOrderFinish(customer, true);
  // Rogue-like buffs (a buff manager exists only in those levels) are the event layer's.
  if (lvCollection->BuffMgr && customer) lvCollection->BuffMgr->OnOrderFinished(*lvCollection, *customer);
}

// For the result a half-done order counts like a finished one. The HUD is told the difference by
// the false flag, and the level's buffs are not notified.
void SceneFsmGame::OnOrderHalfDone(Customer* customer) {
  if (!lvCollection) return;
  if (lvCollection->LevelResult) lvCollection->LevelResult->OnOrderFinish(customer);
  if (IGameUIController* hud = lvCollection->GameUICtr) hud->OnOrderFinish(customer, false);
}

void SceneFsmGame::OnCombo(Customer* customer, int count) {
  if (!lvCollection) return;
  if (lvCollection->LevelResult) lvCollection->LevelResult->OnCombo(count);
  if (IGameUIController* hud = lvCollection->GameUICtr) hud->OnCombo(customer, count);
  // A combo may come without a customer; then only the effect on the customer is left out, while
  // the result and the HUD still get the count.
  if (customer) customer->AddComboEffect(count);
}

// ---- boosts ----------------------------------------------------------------------

bool SceneFsmGame::TakeBoost(BoostTypeEnum type) {
  return LevelEconomy::UseBoost(static_cast<int>(type), LevelIdText(lvCollection.get()),
                                TypeNumber(lvCollection->ActivityType), lvCollection->ActivityLevelId);
}

// Only asks and takes nothing, which lets the food boosts check the stock before they hand
// anything out.
bool SceneFsmGame::HoldsBoost(BoostTypeEnum type) const { return LevelEconomy::BoostCount(static_cast<int>(type)) >= 1; }

// With a level, the duration is worked out for that level; without one, the economy's general
// value is used.
int SceneFsmGame::BoostDuration(BoostTypeEnum type) const {
  return lvCollection ? GameHelper::GetBoostDuration(*lvCollection, type) : LevelEconomy::BoostDuration(static_cast<int>(type));
}

// Time is given back by lowering the elapsed time, never below zero. With 50 s elapsed, 30 s back
// leaves 20; with 20 s elapsed it leaves 0, so only 20 s are gained.
void SceneFsmGame::SubtractElapsed(float seconds) { sceneTotalElapseTime_ = std::max(0.0f, sceneTotalElapseTime_ - seconds); }

// Removes the cause of a failure so that the level does not fail again at once. It reads the
// triggered failure type, so callers run it before they report the boost to the result, which
// could change that type. Failures other than a customer leaving or burnt food need no repair
// here. The current level must exist.
void SceneFsmGame::ResurrectionRepair() {
  if (!lvCollection->LevelResult) return;
  const GameFailedTypeEnum failed = lvCollection->LevelResult->TriggeredFailedType;
  if (failed == GameFailedTypeEnum::E_Leave) {
    if (ICustomerManager* customers = lvCollection->CustomerMgr) customers->ResetPatienceByBoost();
  } else if (failed == GameFailedTypeEnum::E_Burnt) {
    if (DeskController* desk = lvCollection->DeskCtr) desk->ResetBurntCookComponentByBoost();
  }
}

void SceneFsmGame::OnUseBoost(BoostTypeEnum boostType) {
  if (!lvCollection) return;
  auto& record = GameBIManager::Instance()->LevelInfo;
  LevelResult* result = lvCollection->LevelResult.get();
  ICustomerManager* customers = lvCollection->CustomerMgr;
  IGameUIController* hud = lvCollection->GameUICtr;
  switch (boostType) {
    case BoostTypeEnum::E_AddCustomer:
      // A boost the store cannot supply has no effect.
      if (!TakeBoost(boostType)) return;
      if (result) result->OnUseBoost(boostType);
      if (customers) customers->AddMoreCustomer(GameCommonConst::C_AddCustomerCountOnce);
      Resume();
      record.set_boost_more_customer(record.boost_more_customer() + 1);
      break;
    case BoostTypeEnum::E_AddTime:
      if (!TakeBoost(boostType)) return;
      if (result) result->OnUseBoost(boostType);
      // The limit itself stays as it is. With a limit of 60 s and 58 s elapsed, a boost of 30 s
      // sets the clock to 28, which leaves 32 s.
      SubtractElapsed(static_cast<float>(BoostDuration(BoostTypeEnum::E_AddTime)));
      Resume();
      record.set_boost_more_time(record.boost_more_time() + 1);
      break;
    case BoostTypeEnum::E_SmallFood:
      // A food boost hands the food out first and is taken after; it is
      // handed out only when one is held (or the level's free cake pays), so
      // the take cannot fail after the effect.
      if ((lvCollection->FreeSmallCake || HoldsBoost(boostType)) && customers && customers->TryUseSmallFood()) {
        // The free cake costs nothing from the store, so only a held boost is taken. Both kinds
        // count as used in the record.
        if (!lvCollection->FreeSmallCake) TakeBoost(boostType);
        record.set_boost_candy_used(record.boost_candy_used() + 1);
      }
      if (hud) hud->RefreshFoodBoostUI();
      break;
    case BoostTypeEnum::E_BigFood:
      if (HoldsBoost(boostType) && customers && customers->UseBigFood()) {
        TakeBoost(boostType);
        record.set_boost_cake_used(record.boost_cake_used() + 1);
      }
      // The HUD is refreshed even when no food was handed out. Unlike the other boosts, the two
      // food boosts neither resume the level nor report to the result.
      if (hud) hud->RefreshFoodBoostUI();
      break;
    case BoostTypeEnum::E_Resurgence:
      if (!TakeBoost(boostType)) return;
      // The failure is repaired while the result still knows its type; only then is the result
      // told and the level set running again.
      ResurrectionRepair();
      if (result) result->OnUseBoost(boostType);
      Resume();
      record.set_boost_respawn(record.boost_respawn() + 1);
      if (hud) hud->ClearGameEnd();
      break;
    default:
      break;
  }
}

// Boosts paid for by a video take nothing from the store. Extra customers and extra time come at a
// third of the normal amount, while a resurrection has its full effect. The food boosts have no
// video form and fall through to the default.
void SceneFsmGame::OnUseVideoBoost(BoostTypeEnum boostType) {
  if (!lvCollection) return;
  auto& record = GameBIManager::Instance()->LevelInfo;
  LevelResult* result = lvCollection->LevelResult.get();
  switch (boostType) {
    case BoostTypeEnum::E_AddCustomer:
      if (result) result->OnUseBoost(boostType);
      if (ICustomerManager* customers = lvCollection->CustomerMgr)
        customers->AddMoreCustomer(GameCommonConst::C_AddCustomerCountOnce / 3);
      Resume();
      record.set_boost_more_customer_ad(record.boost_more_customer_ad() + 1);
      break;
    case BoostTypeEnum::E_Resurgence:
      ResurrectionRepair();
      if (result) result->OnUseBoost(boostType);
      Resume();
      record.set_boost_respawn(record.boost_respawn() + 1);
      if (IGameUIController* hud = lvCollection->GameUICtr) hud->ClearGameEnd();
      break;
    case BoostTypeEnum::E_AddTime:
      if (result) result->OnUseBoost(boostType);
      // The duration is an int, so the division drops the remainder before the cast: 20 s gives 6,
      // not 6.67.
      SubtractElapsed(static_cast<float>(BoostDuration(BoostTypeEnum::E_AddTime) / 3));
      Resume();
      record.set_boost_more_time_ad(record.boost_more_time_ad() + 1);
      break;
    default:
      break;
  }
}

void SceneFsmGame::FreeContinueLife() {
  if (!lvCollection) return;
  LevelResult* result = lvCollection->LevelResult.get();
  if (!result || result->TriggeredFailedType == GameFailedTypeEnum::E_None) {
    // Nothing went wrong in a way that could be repaired, so the level needs more room to go on:
    // time if it has a time limit, otherwise customers. A missing config or a limit of 0 counts as
    // untimed.
    const bool timed = lvCollection->CopyConfig && lvCollection->CopyConfig->TimeOut() > 0;
    OnUseVideoBoost(timed ? BoostTypeEnum::E_AddTime : BoostTypeEnum::E_AddCustomer);
    return;
  }
  // A triggered failure gets the same treatment as a resurrection boost, but takes nothing from
  // the store and leaves the boost counters of the record alone.
  ResurrectionRepair();
  result->OnUseBoost(BoostTypeEnum::E_Resurgence);
  Resume();
  if (IGameUIController* hud = lvCollection->GameUICtr) hud->ClearGameEnd();
}

void SceneFsmGame::OnAddMoreTime(float seconds) {
  const float before = sceneTotalElapseTime_;
  SubtractElapsed(seconds);
  // The customers get the time that was really given back, not the time asked for. With 10 s
  // elapsed and 30 s requested, the clock drops to 0 and they receive 10.
  if (lvCollection)
    if (ICustomerManager* customers = lvCollection->CustomerMgr) customers->AddMoreTime(before - sceneTotalElapseTime_);
  // The resume goes over the bus so that other listeners hear it too. This state's own Resume is
  // one of them while it listens.
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume);
}

// ---- end of a level --------------------------------------------------------------

void SceneFsmGame::OnGameEnd() {
  if (!lvCollection || !lvCollection->LevelResult) return;
  // The result decides whether the level was won; this method only picks the path. Wins and losses
  // go separate ways for a main level and for a sub-level, because a sub-level returns to its main
  // level instead of ending the play.
  const bool won = lvCollection->LevelResult->OnGameEnd();
  if (won) {
    if (lvCollection->SubLevel) OnSubSceneWin();
    else OnGameWin();
    return;
  }
  if (!lvCollection->SubLevel) {
    OnGameFail();
    return;
  }
  // The event's second chance of a sub-level; without one the sub-level is lost.
  if (LevelEvents::Get().TryPopMoreGuest(lvCollection.get(), [this] { OnSubSceneFail(); })) {
    // Sent over the bus, so that OnPause runs with its analytics step and other listeners pause as
    // well.
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
    return;
  }
  OnSubSceneFail();
}

void SceneFsmGame::OnGameWin() {
  Pause();
  LevelCollection* level = lvCollection.get();
  // An event whose own completed window takes the win also keeps its own
  // records: the normal win steps run only without one.
  if (!LevelEvents::Get().OnGameEnd(level)) {
    SaveWinStreakBI();
    LevelStreakListeners::RecoveryWinCount(level->LevelId);
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(kGuideLevelSuccess), level->LevelId));
    // A level without a combo manager counts as a best combo of 0. The returned value is handed on
    // to the completed window.
    const int chest =
        ComboMasterSeam::SaveSpoonCount(level->LevelId, level->ComboMgr ? level->ComboMgr->MaxComboRecord() : 0);
    if (ILevelEndWindows* windows = Services().endWindows) windows->LevelCompletedOpen(level, chest);
    else engine::WarnSeamUnfilled("LevelDriverServices.endWindows", "no level-end window opens");
  }
  // A won level gives its energy back, except with unlimited energy and in
  // endless and rogue-like levels.
  const bool noRefund = Is(level->ActivityType, EActivityType::OPS_EVENT_TYPE_ENDLESS) ||
                        Is(level->ActivityType, EActivityType::OPS_EVENT_TYPE_ROGUELIKE);
  // This runs for both kinds of win, also when the event's window took over above. The refund of 1
  // matches the 1 spent on entry.
  if (!LevelEconomy::IsEnergyUnlimited() && !noRefund) LevelEconomy::RefundPassEnergy(1, LevelIdText(level));
}

// Looks for the mildest outcome first: a shield, then a second chance, then the event's own
// handling, and last the failed window. The first one that takes the failure ends the method. The
// caller has checked that the level and its result exist.
void SceneFsmGame::OnGameFail() {
  Pause();
  LevelCollection* level = lvCollection.get();
  // A shield absorbs a triggered failure: the level stays paused until its
  // effect ends and "FreeContinueLife" goes on with the level.
  if (level->LevelResult->TriggeredFailedType != GameFailedTypeEnum::E_None && level->BuffMgr &&
      level->BuffMgr->TryConsume(BuffType::Shield))
    return;
  auto* statics = GameStaticMemberManager::Instance();
  if (GameHelper::CheckIfCanUseBoostWhenFailed(*level) &&
      statics->SecondChanceBoostTime < GameCommonConst::C_MaxSecondChanceBoostTime) {
    SaveWinStreakBI();
    // Counted before an offer is shown, so an offer that is declined or cannot open uses up a
    // chance too. Once the maximum is reached, further failures skip the offers until a new level
    // record resets the count.
    ++statics->SecondChanceBoostTime;
    // The event's own offer has priority, and the common window opens only when the event shows
    // none.
    if (LevelEvents::Get().TryPopActivityMoreGuest(level)) return;
    if (UIManager::Instance()->OpenWindow(kMoreguestWindow, UIWindowType::Normal)) {
      if (ILevelEndWindows* windows = Services().endWindows) windows->MoreguestInit(level);
      else engine::WarnSeamUnfilled("LevelDriverServices.endWindows", "no level-end window opens");
      return;
    }
    // A paused level must not be left without a window: without an offer the
    // level goes on to the failed window.
    engine::Debug::LogError("SceneFsmGame: the more-guests offer cannot open; the level-failed window opens");
  }
  if (LevelEvents::Get().OnGameFail(level)) return;
  // After an offer that could not open, this is the second save for the same failure. The value is
  // set and not added up, so the repetition does not count anything double.
  SaveWinStreakBI();
  UIManager::Instance()->OpenWindow(kLevelFailedWindow, UIWindowType::Normal);
  if (ILevelEndWindows* windows = Services().endWindows) windows->LevelFailedInit(level);
  else engine::WarnSeamUnfilled("LevelDriverServices.endWindows", "no level-end window opens");
}

// ---- retry -------------------------------------------------------------------------

void SceneFsmGame::OnGameReset(std::vector<BoostTypeEnum> boosts, std::vector<BoostTypeEnum> freeBoosts) {
  if (!isInit || !lvCollection) return;
  SetSpeedRatio(1);
  UIManager* ui = UIManager::Instance();
  // A retry need not come from the failed window, so it is closed only when it is open.
  if (ui->IsWindowOpen(kLevelFailedWindow)) ui->CloseWindow(kLevelFailedWindow, false);
  Pause();
  AvatarConfig::ResetRandomNames();
  LevelCollection* level = lvCollection.get();
  ClientMgr::Instance()->SetLastFightLevelId(level->LevelId);
  BattleStateModel::Instance()->OnResetByGame();
  // A retry draws afresh (with a fixed seed it replays the first try).
  LevelRandom::BeginLevel(level->LevelId);
  // The level takes over the new boosts before its parts reset, so a part that looks them up
  // during its own reset finds those of this try.
  level->ResetByGame(std::move(boosts), std::move(freeBoosts));
  if (DeskController* desk = level->DeskCtr) desk->ResetByGame();
  if (ICustomerManager* customers = level->CustomerMgr) customers->ResetByGame();
  if (ComboManager* combo = level->ComboMgr) combo->ResetByGame();
  if (IGameUIController* hud = level->GameUICtr) hud->ResetByGame();
  GameItemPool* pool = GameItemPool::Instance();
  pool->ReleaseSubScene();
  pool->PreloadSubScene(level->ActivityType);
  sceneTotalElapseTime_ = 0;
  PlayMapMusic();
  // Only main map levels bank streaks. The flag is true for a retry and false on entry in Init.
  if (IsMainMapLevel(level->ActivityType)) LevelStreakListeners::SaveCurrentWinCount(level->LevelId, true);
  SendBiEvent(level->LevelId);
  // A retry spends the play's energy for every activity type.
  LevelEconomy::CostPlayEnergy(1, LevelIdText(level));
  auto& cook = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  cook.LevelFailTimes.Set(cook.LevelFailTimes.Get() + 1);
  // The level stays paused until the re-shown level-goal window resumes it.
}

// ---- sub-levels --------------------------------------------------------------------

void SceneFsmGame::OnSwitchScene(EActivityType activityType) {
  AudioManager::StopAllMusic();
  // Without a curtain no transition starts. The curtain pauses the level; the
  // sub-level's HUD resumes it when its boost animation ends.
  ShowCurtain(LevelCurtain::Kind::Appear, [this, activityType] { SwitchScene(activityType); },
              [this] {
                // SwitchScene may have refused the swap, and the level may have changed by the
                // time the curtain ends, so the state is checked again before the animation
                // starts.
                if (lvCollection && lvCollection->SubLevel && lvCollection->GameUICtr)
                  lvCollection->GameUICtr->DoBoostAnim();
              });
}

// The actions run only while this state lives: a curtain that outlasts the
// level (left in mid-animation) calls nothing.
bool SceneFsmGame::ShowCurtain(LevelCurtain::Kind kind, std::function<void()> start, std::function<void()> end) {
  engine::GameObject* curtain = GameItemPool::Instance()->LevelLoadingController();
  if (!curtain) return false;
  // The token carries no data; only its lifetime matters. Exit drops it, which expires the weak
  // copies held by a running curtain. A later call makes a new token, so actions of an old curtain
  // stay dead.
  if (!curtainToken_) curtainToken_ = std::make_shared<char>();
  // Wraps an action so that it runs only while the token lives. The wrapper holds a weak pointer,
  // since a shared one would keep the token alive by itself. An empty action is accepted and does
  // nothing.
  const auto guard = [token = std::weak_ptr<char>(curtainToken_)](std::function<void()> action) {
    return [token, action = std::move(action)] {
      if (!token.expired() && action) action();
    };
  };
  return LevelCurtain::Show(curtain, kind, guard(std::move(start)), guard(std::move(end)));
}

// Back from a won or lost sub-level behind the curtain; without one at once.
void SceneFsmGame::LeaveSubScene(LevelCurtain::Kind kind) {
  const auto resume = [] { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); };
  if (ShowCurtain(kind, [this] { RecoverScene(); }, resume)) return;
  // No curtain ran, so both actions run here in the order the curtain would have used. The main
  // level must be back before the resume goes out, otherwise the resume would reach the sub-level.
  RecoverScene();
  resume();
}

void SceneFsmGame::SwitchScene(EActivityType activityType) {
  // There is room for one parked level only. A switch from inside a sub-level would overwrite the
  // main level waiting in the reverse fields, so it is refused.
  if (!isInit || !lvCollection || lvCollection->SubLevel) return;
  GameItemPool* pool = GameItemPool::Instance();
  // The sub-level runs on its own clock. If the main level stands at 42.5 s, that value is parked,
  // the sub-level starts at 0, and RecoverScene puts 42.5 back.
  saveSceneTotalElapseTime_ = sceneTotalElapseTime_;
  sceneTotalElapseTime_ = 0;
  // The main desk and HUD are only hidden, not reset, so that they can go on where they stopped.
  if (auto* desk = pool->DeskObject()) desk->SetActive(false);
  if (auto* hud = pool->GameUIObject()) hud->SetActive(false);
  // The main level and its managers change owner but not address, so the pointers the main level
  // holds to its managers stay valid while it is parked.
  _reverseLevelCollection = std::move(lvCollection);
  reverseCustomerManager_ = std::move(customerManager_);
  reverseComboManager_ = std::move(comboManager_);
  reverseRobot_ = std::move(robotController);
  AvatarConfig::ResetRandomNames();
  LevelCollection* main = _reverseLevelCollection.get();
  LevelRandom::BeginLevel(main->LevelId);
  // The sub-level reuses the main level's ids under the event's activity type. It has no paid
  // boosts, only these three free ones, and the final true makes it a sub-level.
  lvCollection = std::make_unique<LevelCollection>(
      main->LevelId, std::vector<BoostTypeEnum>{},
      std::vector<BoostTypeEnum>{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_InstantCook,
                                 BoostTypeEnum::E_AddComboTime},
      main->ActivityLevelId, activityType, true);
  LevelCollection* sub = lvCollection.get();
  if (auto* desk = pool->SubSceneDeskObject()) desk->SetActive(true);
  if (auto* hud = pool->SubSceneGameUIObject()) hud->SetActive(true);
  // Here the desk is bound before the customers are made. The opposite order in Init serves the
  // buffs, and no buffs are set up for a sub-level.
  BindDesk(sub, pool->GetSubSceneDeskController());
  sub->SceneFsmGame = this;
  MakeCustomersAndCombo(sub);
  BindHud(sub, pool->GetSubSceneGameUIController());
  UpdateMapBg();
  pool->SubScenePreloadGame(sub);
  // The sub-level plays the activity track from the map's music folder. If either name is empty,
  // nothing is started.
  if (sub->WorldMapConfig && !sub->WorldMapConfig->MapMusic().empty() &&
      !sub->WorldMapConfig->MapActivityMusic().empty())
    AudioManager::PlayMusic(sub->WorldMapConfig->MapMusic() + "/" + sub->WorldMapConfig->MapActivityMusic(), true);
  // A new robot, idle until the debug command switches it on.
  MakeRobot(sub);
  // One customer is produced at once, so the sub-level does not open with an empty counter.
  if (ICustomerManager* customers = sub->CustomerMgr) customers->ForceProduceCustomer(1);
}

void SceneFsmGame::OnSubSceneWin() {
  LevelCollection* main = _reverseLevelCollection.get();
  LevelCollection* sub = lvCollection.get();
  if (!main || !sub) return;
  // The outcome is written to the main level while both levels exist, because RecoverScene
  // destroys the sub-level and everything stored in it.
  main->AddCurrentActivityCount(sub->ActivityType, LevelEvents::Get().SubSceneWinRewardCount(sub));
  main->SubLevelResult = LevelCollection::SubLevelState::Win;
  const int timeOut = sub->CopyConfig ? sub->CopyConfig->TimeOut() : 0;
  // Whole seconds left, rounded down: a limit of 60 s with 42.3 s elapsed gives floor(17.7) = 17.
  // This must be read before RecoverScene puts the main level's clock back.
  main->SubLevelTimeLeft = static_cast<int>(std::floor(static_cast<float>(timeOut) - sceneTotalElapseTime_));
  AudioManager::StopAllMusic();
  LevelEvents::Get().OnSubGameEnd(main);
  LeaveSubScene(LevelCurtain::Kind::Win);
}

void SceneFsmGame::OnSubSceneFail() {
  LevelCollection* main = _reverseLevelCollection.get();
  LevelCollection* sub = lvCollection.get();
  if (!main || !sub) return;
  main->SubLevelResult = LevelCollection::SubLevelState::Fail;
  // A lost sub-level passes on its score instead of the time left and brings no activity reward.
  // Without a result the score is 0.
  main->SubLevelScore = sub->LevelResult ? sub->LevelResult->CurrentScore : 0;
  AudioManager::StopAllMusic();
  LevelEvents::Get().OnSubGameEnd(main);
  LeaveSubScene(LevelCurtain::Kind::Fail);
}

void SceneFsmGame::RecoverScene() {
  // The parked level is moved out further down, so a second call finds nothing here and returns
  // without touching the main level.
  if (!_reverseLevelCollection) return;
  GameItemPool* pool = GameItemPool::Instance();
  sceneTotalElapseTime_ = saveSceneTotalElapseTime_;
  if (auto* desk = pool->SubSceneDeskObject()) desk->SetActive(false);
  if (auto* hud = pool->SubSceneGameUIObject()) hud->SetActive(false);
  // The price and the number of continues bought in the sub-level are copied to the main level
  // before the sub-level is destroyed.
  _reverseLevelCollection->SubLevelContinueLifeCost = lvCollection->SubLevelContinueLifeCost;
  _reverseLevelCollection->SubLevelContinueLifeTimes = lvCollection->SubLevelContinueLifeTimes;
  // The robot and the customers of the sub-level are shut down while their level still exists.
  if (robotController) robotController->Exit();
  if (customerManager_) customerManager_->ClearAll();
  // This assignment destroys the sub-level. Its managers follow in the next two lines, so the
  // level goes while the managers it points to are still there.
  lvCollection = std::move(_reverseLevelCollection);
  customerManager_ = std::move(reverseCustomerManager_);
  comboManager_ = std::move(reverseComboManager_);
  if (auto* desk = pool->DeskObject()) desk->SetActive(true);
  if (auto* hud = pool->GameUIObject()) hud->SetActive(true);
  // The customers of the main level get full patience, so the interruption does not cost the
  // player any of them.
  if (ICustomerManager* customers = lvCollection->CustomerMgr) customers->SetCustomerPatientToMax();
  UpdateMapBg();
  pool->ExitFromSubScene(lvCollection.get());
  PlayMapMusic();
  // A new idle robot for the main level; the one it had before is dropped.
  if (reverseRobot_) {
    reverseRobot_->Exit();
    reverseRobot_.reset();
  }
  MakeRobot(lvCollection.get());
}

// ---- map look and sound ----------------------------------------------------------------

void SceneFsmGame::PlayMapMusic() {
  if (!lvCollection || !lvCollection->WorldMapConfig) return;
  const std::string& music = lvCollection->WorldMapConfig->MapMusic();
  // The folder and the track share one name, so "abc" plays "abc/abc".
  if (!music.empty()) AudioManager::PlayMusic(music + "/" + music, true);
}

void SceneFsmGame::UpdateMapBg() {
  if (!lvCollection || !lvCollection->WorldMapConfig) return;
  GameItemPool* pool = GameItemPool::Instance();
  engine::GameObject* deskObject = lvCollection->SubLevel ? pool->SubSceneDeskObject() : pool->DeskObject();
  if (!deskObject) return;
  auto setChild = [deskObject](const std::string& name, bool visible) {
    if (name.empty()) return;
    // A name without a matching child is skipped, as is an empty one above, so a map may have only
    // one of the two backgrounds.
    if (engine::Transform* child = deskObject->transform()->Find(name)) child->gameObject()->SetActive(visible);
  };
  // Exactly one background is meant to show: a main level has the normal one on and the ghost one
  // off, and a sub-level the reverse.
  setChild(lvCollection->WorldMapConfig->NormalMapBg(), !lvCollection->SubLevel);
  setChild(lvCollection->WorldMapConfig->GhostMapBg(), lvCollection->SubLevel);
}

// ---- analytics ---------------------------------------------------------------------------

void SceneFsmGame::CheckBoostBuffState(const EnterGameParm& p) { LevelStreakListeners::CheckBoostBuff(p); }

void SceneFsmGame::SendBiEvent(int levelId) {
  // Only the first entry into these two levels is reported. An entry count of 0 or 1 passes as the
  // first; at 2, for instance after a retry, nothing is sent.
  if ((levelId == 1021 || levelId == 1011) && GameHelper::GetLevelEnterTime(levelId) <= 1) {
    using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;
    RMBI::SendGameEvent(levelId == 1021 ? Bi::GAME_EVENT_FTE_ENTER_LEVEL_2_1 : Bi::GAME_EVENT_FTE_ENTER_LEVEL_1_1);
  }
  if (lvCollection && IsMainMapLevel(lvCollection->ActivityType)) ParseWinStreakBI();
}

void SceneFsmGame::ParseWinStreakBI() {
  winStreakBIs[EActivityType::OPS_EVENT_TYPE_WIN_STREAK] = 0;
  GameBIManager::Instance()->LevelInfo.set_win_streak_boost(0);
  // A level on the activity's own timeline gets no streak boosts, so the loop below then records
  // nothing.
  const bool eventTimeline = lvCollection && lvCollection->IsUseActivityTimeline();
  // The last boost of this order that the event gives is the one recorded.
  constexpr BoostTypeEnum kStreakBoosts[] = {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                             BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};
  for (EActivityType event : {EActivityType::OPS_EVENT_TYPE_WIN_STREAK, EActivityType::OPS_EVENT_TYPE_MYSTERY_BOX}) {
    const int key = TypeNumber(event);
    if (!LevelStreakListeners::IsStreakEventOpen(key)) continue;
    // Later boosts overwrite earlier ones. An event that gives E_SupperCook and E_InstantCook is
    // recorded with E_InstantCook, because it comes later in the list.
    for (BoostTypeEnum boost : kStreakBoosts)
      if (!eventTimeline && LevelStreakListeners::StreakEventGivesBoost(key, static_cast<int>(boost)))
        winStreakBIs[event] = static_cast<unsigned int>(boost);
  }
}

void SceneFsmGame::SaveWinStreakBI() {
  auto& record = GameBIManager::Instance()->LevelInfo;
  // The mystery box's boost overwrites the win streak's.
  for (EActivityType event : {EActivityType::OPS_EVENT_TYPE_WIN_STREAK, EActivityType::OPS_EVENT_TYPE_MYSTERY_BOX}) {
    // Looked up with find, because operator[] would add an entry with value 0 for an event that
    // was never recorded.
    auto it = winStreakBIs.find(event);
    // An event that has closed since the level began is passed over, and the record keeps the
    // value it had.
    if (it != winStreakBIs.end() && LevelStreakListeners::IsStreakEventOpen(TypeNumber(event)))
      record.set_win_streak_boost(it->second);
  }
}

// ---- exit ------------------------------------------------------------------------------------

void SceneFsmGame::Exit() {
  // Dropped first, so that a curtain still running can no longer call into the state while it is
  // being taken apart.
  curtainToken_.reset();
  // If the scene is left within the first frame, Init is still waiting. Without the stop it would
  // build a level after the exit.
  if (delayInit_.IsRunning() && UIRoot::HasInstance()) UIRoot::Instance()->StopRoutine(delayInit_);
  engine::Tweens::KillAll(false);
  // The listeners go before the windows and parts are torn down, so events sent during the
  // teardown do not reach the handlers.
  RemoveListeners();
  UIManager* ui = UIManager::Instance();
  ui->ShowLoading();
  ui->ClearAllWindows();
  if (robotController) robotController->Exit();
  if (ILevelGuideDriver* guide = Services().guide) {
    // Takes back the Ignore mode that Init sets for some activity types; otherwise the guide would
    // stay silent after the level.
    guide->SetGameGuideActionType(ILevelGuideDriver::ActionType::Normal);
    guide->OnGuideEnded();
  }
  LevelStreakListeners::ResetSaveWinCount();
  GameItemPool* pool = GameItemPool::Instance();
  pool->ResetPrewarmAnimatorGame();
  pool->ReleaseSubScene();
  pool->ReleaseGameScene();
  pool->HideAll();
  pool->SubSceneHideAll();
  if (ILevelGuideDriver* guide = Services().guide) guide->IdleExit();
  AudioManager::StopAllSound();
  LevelEvents::Get().SetActivityRecommendLevelID(-1);
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  // A current level has priority over a parked one. If no level was built, the id is 0 and the
  // map's own resources are left alone, since there is nothing to release for them.
  const int mapId = lvCollection ? lvCollection->MapId : (_reverseLevelCollection ? _reverseLevelCollection->MapId : 0);
  const std::string map = std::to_string(mapId);
  if (mapId > 0) resources->ReleaseRes("UI/Map" + map + "/map" + map, false);
  // The customers of both levels are cleared before the atlases are unloaded below.
  if (customerManager_) customerManager_->ClearAll();
  if (reverseCustomerManager_) reverseCustomerManager_->ClearAll();
  if (mapId > 0)
    for (const char* pattern : kMapAtlases) resources->UnloadSpriteAtlasImmediate(MapAtlas(pattern, map));
  for (const char* atlas : kLevelAtlases) resources->UnloadSpriteAtlasImmediate(atlas);
  // Robots go first, then the levels, then the managers, so no level is left pointing to a
  // destroyed manager. The pool's resources are released only after all of them.
  robotController.reset();
  reverseRobot_.reset();
  lvCollection.reset();
  _reverseLevelCollection.reset();
  customerManager_.reset();
  reverseCustomerManager_.reset();
  comboManager_.reset();
  reverseComboManager_.reset();
  pool->ReleaseGameRes();
  if (ILevelGuideDriver* guide = Services().guide) guide->ClearLevelCollection();
  // The static pointer would otherwise outlive the level and still be set when the next desk is
  // made.
  DeskController::LevelGuide = nullptr;
  // Runs after the levels, managers and pool resources have been let go, because assets still
  // referenced would not count as unused.
  engine::Resources::UnloadUnusedAssets();
  isInit = false;
  IsPause = false;
}

}  // namespace Corvane
