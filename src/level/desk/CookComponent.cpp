/*
 * Runs a cooking device as a small state machine: PhaseIndex says which stage the run is in,
 * timeTick how long that stage has lasted, and -1 means idle. Init picks the device kind and loads
 * the times and formulas of the current food. A tap, an inserted food or the auto-start check
 * calls StartWork, and Tick then moves the phases on until the output is handed to the desk, taken
 * by a tap or burnt. Reset returns the device to idle from any of these ends. Sounds, views and
 * tutorial triggers follow the phase changes, so phase and flags are normally set before RefreshUI
 * is called.
 */
#include "level/desk/CookComponent.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/GameBIManager.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/desk/DeskController.h"
#include "level/desk/DeskLog.h"
#include "level/desk/FoodComponent.h"
#include "level/desk/PlateComponent.h"
#include "level/desk/anim/AnimComponent.h"
#include "level/desk/anim/SpoonAnimComponent.h"
#include "level/desk/view/CookComponentView.h"
#include "level/helpers/GameHelper.h"
#include "level/robot/BoostBuffModel.h"
#include "sdk/AudioManager.h"
#include "sdk/DebugUtil.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

// Tutorial trigger types raised by a device.
constexpr int kAreaWorkFinished = 21;
constexpr int kAreaWorkStart = 22;
constexpr int kFoodDone = 31;
constexpr int kFoodBurn = 32;
constexpr int kDropFood = 33;
constexpr int kAreaBeginTurnOver = 50;

constexpr int kSoundWork = 1;
constexpr int kSoundStop = 2;
constexpr int kSoundResume = 3;
constexpr int kSoundPause = 4;

ILevelGuide* Guide() { return DeskGuide(); }

void PostGuideEvent(const std::shared_ptr<GuideGameEvent>& evt) { EventDispatcher::Instance()->DispatchEvent(evt); }

// Searches again from the start after each removal, so a match formed by joining the remaining
// pieces goes too: removing "Ultra" from "UlUltratra" leaves "Ultra", then an empty string. The
// part must not be empty, because find would then match at 0 for ever.
std::string RemoveAll(std::string text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
  return text;
}

// The result has at least one entry, even for empty text, which is what makes names.front() valid
// in Init. Empty pieces are kept so that positions still match levels: "a,,b" gives "a", "" and
// "b".
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    names.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

int LevelFailType(const LevelCollection* collection) {
  return collection && collection->CopyConfig ? collection->CopyConfig->LevelFailType() : 0;
}

// One shared placeholder for phases a food does not have. It keeps the formula list aligned with
// the time list, and since all devices hold the same object it must not be modified.
const std::shared_ptr<Config::FormulaConfig>& EmptyFormula() {
  static const auto empty = std::make_shared<Config::FormulaConfig>();
  return empty;
}

}  // namespace

CookComponent::CookComponent() = default;
CookComponent::~CookComponent() = default;

// ---- derived values ----

std::shared_ptr<Config::FormulaConfig> CookComponent::FormulaAt(int index) const {
  // Null covers the idle index -1 as well as a food whose lists were never loaded. A phase that
  // was dropped is not null but the shared empty formula.
  if (index < 0 || index >= static_cast<int>(CurrentPhaseFormulaConfigs.size())) return nullptr;
  return CurrentPhaseFormulaConfigs[static_cast<size_t>(index)];
}

int CookComponent::PhaseZeroOutput() const {
  auto f = FormulaAt(0);
  return f ? f->OutPut() : 0;
}

// The third phase time doubles as the turn-over switch: -1 there means the food has one side only.
// PhaseTime also answers -1 for a missing entry, so a device without loaded times needs no
// turning.
bool CookComponent::NeedTurnOver() const { return PhaseTime(2) != -1; }
bool CookComponent::IsTurnOver() const { return NeedTurnOver() && IsHasTurnOvered; }
bool CookComponent::IsIdle() { return PhaseIndex == -1; }

// Once a turn-over food has been turned, only phase 1, its second side, counts as work. Before
// that, work is phase 0 until its time is reached: with a first time of 5, a timer at 4.9 is
// working and one at 5 is not. Taps, throwing and ResetByBoost all depend on this answer.
bool CookComponent::IsWork() {
  if (IsTurnOver()) return PhaseIndex == 1;
  return PhaseIndex == 0 && timeTick < PhaseTime(0);
}

bool CookComponent::IsProcessRawMachine() const {
  return CookType == CookComponentTypeEnum::E_ProcessRawMachine_PlateArea ||
         CookType == CookComponentTypeEnum::E_ProcessRawMachine_SelfArea ||
         CookType == CookComponentTypeEnum::E_ProcessRawMachine_FoodArea;
}

bool CookComponent::IsKeepInputOrderMachine() const {
  return CookType == CookComponentTypeEnum::E_MultipleInputMachine_FoodArea ||
         CookType == CookComponentTypeEnum::E_MultipleInputMachine_PlateArea;
}

bool CookComponent::IsSuperCookActive() const {
  if (LevelCollection && LevelCollection->LevelResult && LevelCollection->LevelResult->UseSuperCookBoost) return true;
  return Manager<BoostBuffModel>::Instance()->HasBoostBuff(BoostTypeEnum::E_SupperCook);
}

bool CookComponent::IsInstantCookActive() const {
  if (LevelCollection && LevelCollection->LevelResult && LevelCollection->LevelResult->UseInstantBoost) return true;
  return Manager<BoostBuffModel>::Instance()->HasBoostBuff(BoostTypeEnum::E_InstantCook);
}

// Measures against the time of the current phase, so it covers either side of a turn-over food: a
// first side of 5 with the timer at 2 leaves 3, and a second side of 4 with the timer at 1 also
// leaves 3. A device that is not working reports 0.
float CookComponent::GetLeftWorkTime() { return IsWork() ? PhaseTime(PhaseIndex) - timeTick : 0; }
float CookComponent::GetCurrentPhaseTime() const { return PhaseTime(PhaseIndex); }

engine::Transform* CookComponent::GetFlyTransform() { return transform(); }

engine::Transform* CookComponent::GetAnchorNode() {
  if (CookType != CookComponentTypeEnum::E_NoInputMachine_FoodArea &&
      CookType != CookComponentTypeEnum::E_NoInputMachine_PlateArea)
    return nullptr;
  engine::GameObject* level = View ? View->CurrentLevelObj.Get() : nullptr;
  return level ? level->transform()->Find("AnchorNode") : nullptr;
}

// ---- set-up ----

void CookComponent::Init(std::shared_ptr<Config::CookRegionConfig> cookConfig, Corvane::LevelCollection* collection,
                         bool isRetryGame) {
  // Unlocked is assumed first and withdrawn on each early exit below. Tick, Reset, taps and
  // inserted foods all test this flag, so a device that leaves here half set up stays out of play.
  IsUnlock = true;
  if (!cookConfig || !collection) {
    DeskLog::Error("[desk] cooking device {0} set up without its row or level", Name());
    IsUnlock = false;
    return;
  }
  BaseAreaId = cookConfig->AreaId();
  LevelCollection = collection;
  CookRegionConfig = cookConfig;
  Level = GameHelper::GetAreaLevel(*collection, BaseAreaId, false);

  if (!View) View = std::make_unique<CookComponentView>(*this);
  // A negative level means the device is not available: its node is hidden, but the strip mask is
  // still set up. Code further down can therefore use Level as an index without testing for
  // negative values.
  if (Level < 0) {
    IsUnlock = false;
    gameObject()->SetActive(false);
    View->InitStripMask();
    return;
  }

  gameObject()->SetActive(true);
  if (!View->InitView(gameObject())) {
    // A device without its "Normal" view set cannot show itself: it stays inert.
    DeskLog::Error("[desk] the device node {0} has no \"Normal\" view set; area {1} is inert", Name(), BaseAreaId);
    IsUnlock = false;
    return;
  }
  PhaseIndex = -1;

  // Level has to be known by now, because it selects the phase times. A retry keeps the food the
  // device already had; a first set-up, or a retry without a food, takes the configured default.
  // The kind is derived after this, since it reads the phase 0 formula loaded here.
  SwitchSupplyMaterial(isRetryGame && CurrentFoodConfig ? CurrentFoodConfig->Id() : CookRegionConfig->SupplyMaterial());

  DeskController* desk = collection->DeskCtr;
  auto f0 = FormulaAt(0);
  int output = f0 ? f0->OutPut() : 0;
  // Ingredients in the first formula mean that raw food has to be put in. Without them the device
  // produces by itself, and the kind depends on where the desk can place the output: limited food
  // spots are tried first, then plates, and otherwise the device holds the output itself.
  if (f0 && !f0->Ingredients().empty()) {
    if (CookRegionConfig->IsCombinedFoodCook && CookRegionConfig->IsDirectServeToCustomer())
      CookType = CookComponentTypeEnum::E_ProcessRawMachine_SelfArea;
    else if (desk && desk->CheckIfHasLimitFoodArea(output))
      CookType = CookComponentTypeEnum::E_ProcessRawMachine_FoodArea;
    else
      CookType = CookComponentTypeEnum::E_ProcessRawMachine_PlateArea;
  } else if (desk && desk->CheckIfHasLimitFoodArea(output)) {
    CookType = CookComponentTypeEnum::E_NoInputMachine_FoodArea;
  } else if (desk && desk->CheckIfHasPlateArea(output)) {
    CookType = CookComponentTypeEnum::E_NoInputMachine_PlateArea;
  } else {
    CookType = CookComponentTypeEnum::E_NoInputMachine_SelfArea;
  }
  // A configured type from 1 to 8 overrides the derived kind, and 0 keeps it. The derivation above
  // yields only kinds 1 to 6, so the ordered-ingredient machines 7 and 8 have to be named in the
  // configuration.
  int machineType = CookRegionConfig->MachineType();
  if (machineType >= 1 && machineType <= 8)
    CookType = static_cast<CookComponentTypeEnum>(machineType);
  else if (machineType != 0)
    DeskLog::Error("[desk] area {0} names the unknown machine type {1}; kept the derived kind", BaseAreaId,
                        machineType);

  View->InitIdlePreNode();
  // Needs the final CookType, since only the ordered-ingredient kinds get slots. The same holds
  // for the Reset below, which rebuilds the slots and refreshes the view.
  InitKeepInputOrderList();
  IsAutoStartMachine = CookRegionConfig->AutoStart() == 1;
  View->InitProgressRing();
  Reset();

  if (!isRetryGame && desk) desk->BindResponseArea(RemoveAll(gameObject()->Name(), "Ultra"), this, Level);

  // The first desk animation whose node name matches is linked to this device. The pointer is
  // cleared beforehand so that a repeated Init cannot keep an old link when the configuration
  // names no node or none matches.
  AnimComponent = nullptr;
  const std::string& animNode = CookRegionConfig->AnimNode();
  if (!animNode.empty() && desk) {
    for (Corvane::AnimComponent* anim : desk->AnimComponents) {
      if (anim && anim->AnimNodeName == animNode) {
        AnimComponent = anim;
        break;
      }
    }
    if (AnimComponent) AnimComponent->TryInit(this, collection, Level);
  }

  AudioWorkSound.clear();
  // Forgets the clip found for the previous sound name. PlayWorkSound looks a clip up again only
  // when this flag is false or the resource generation has changed, so a new name would otherwise
  // keep playing the old clip.
  workClipResolved_ = false;
  workClip_.reset();
  const std::string& audioWork = CookRegionConfig->AudioWork();
  if (!audioWork.empty()) {
    std::vector<std::string> names = SplitComma(audioWork);
    // The sound list has one name per level, and a level beyond its end falls back to the first
    // name: with "a,b", level 1 plays "b" and level 2 plays "a".
    AudioWorkSound = Level < static_cast<int>(names.size()) ? names[static_cast<size_t>(Level)] : names.front();
  }

  BindScaleNode = nullptr;
  const std::string& bindScale = CookRegionConfig->BindScaleNode();
  if (!bindScale.empty() && desk) BindScaleNode = desk->transform()->Find(bindScale);
}

// Loads the phase times and formulas of one listed food and makes it current. An unlisted food, or
// one without a food row, leaves the current material untouched. The lists are built on first use
// and kept per food id, so switching back and forth does not repeat the configuration lookups.
void CookComponent::SwitchSupplyMaterial(int foodId) {
  if (!CookRegionConfig || !LevelCollection) return;
  const std::vector<int>& supplies = CookRegionConfig->SupplyMaterialList;
  auto at = std::find(supplies.begin(), supplies.end(), foodId);
  if (at == supplies.end()) return;
  auto food = LevelCollection->MapConfigSet.GetFoodConfigByFoodId(foodId);
  if (!food) {
    DeskLog::Error("[desk] area {0} supplies the food {1}, which has no food row", BaseAreaId, foodId);
    return;
  }
  CurrentFoodConfig = food;

  auto times = PhaseTimesMap.find(foodId);
  auto formulas = PhaseFormulaConfigsMap.find(foodId);
  if (times != PhaseTimesMap.end() && formulas != PhaseFormulaConfigsMap.end()) {
    CurrentPhaseTimes = times->second;
    CurrentPhaseFormulaConfigs = formulas->second;
  } else {
    // The food's position in the supply list selects its formula in each of the three id lists,
    // while the time comes from the phase's own list at the device level. For the second food on a
    // level 2 device, phase 0 uses PhaseFormulaId1_List[1] and PhaseTime1()[2].
    size_t i = static_cast<size_t>(at - supplies.begin());
    const std::vector<int>* idLists[3] = {&CookRegionConfig->PhaseFormulaId1_List,
                                          &CookRegionConfig->PhaseFormulaId2_List,
                                          &CookRegionConfig->PhaseFormulaId3_List};
    const std::vector<float>* timeLists[3] = {&CookRegionConfig->PhaseTime1(), &CookRegionConfig->PhaseTime2(),
                                              &CookRegionConfig->PhaseTime3()};
    CurrentPhaseTimes.clear();
    CurrentPhaseFormulaConfigs.clear();
    for (int phase = 0; phase < 3; ++phase) {
      const std::vector<int>& ids = *idLists[phase];
      int id = i < ids.size() ? ids[i] : 0;
      std::shared_ptr<Config::FormulaConfig> formula = id >= 1 ? LevelCollection->MapConfigSet.GetFormulaConfigById(id)
                                                               : nullptr;
      const std::vector<float>& phaseTimes = *timeLists[phase];
      if (id >= 1 && (!formula || Level >= static_cast<int>(phaseTimes.size()))) {
        // A missing formula row or time entry: the phase is dropped rather than read out of range.
        DeskLog::Error("[desk] area {0}: phase {1} of food {2} lacks its formula {3} or its time at level {4}",
                            BaseAreaId, phase, foodId, id, Level);
        id = 0;
      }
      // A phase without a formula still gets an entry in both lists, so that the list index
      // remains the phase number. The time -1 is the marker other code tests: in phase 1 it makes
      // Tick call SwitchToDone, and in phase 2 it means no turning over.
      if (id < 1) {
        CurrentPhaseTimes.push_back(-1);
        CurrentPhaseFormulaConfigs.push_back(EmptyFormula());
      } else {
        CurrentPhaseTimes.push_back(phaseTimes[static_cast<size_t>(Level)]);
        CurrentPhaseFormulaConfigs.push_back(formula);
      }
    }
    PhaseTimesMap[foodId] = CurrentPhaseTimes;
    PhaseFormulaConfigsMap[foodId] = CurrentPhaseFormulaConfigs;
  }
  if (View) View->RefreshSupplyMaterialPictures();
}

// Creates one empty slot per ingredient of the phase 0 formula, so three ingredients give {0, 0,
// 0}. For other kinds the list is left empty. Reset calls this too, which discards ingredients put
// in so far.
void CookComponent::InitKeepInputOrderList() {
  InputOrderList.clear();
  if (IsKeepInputOrderMachine()) {
    auto f0 = FormulaAt(0);
    if (f0) InputOrderList.assign(f0->Ingredients().size(), 0);
    if (View) View->UpdateKeepInputOrderState();
  }
}

bool CookComponent::IsKeepInputOrderListReady() const {
  if (!IsKeepInputOrderMachine()) return false;
  // Zero marks an unfilled slot, so a food id of 0 could not be told apart from an empty one. A
  // list without slots counts as ready.
  return std::none_of(InputOrderList.begin(), InputOrderList.end(), [](int slot) { return slot == 0; });
}

// ---- runs ----

void CookComponent::RefreshUI() {
  if (View) View->RefreshUI();
}

void CookComponent::RaiseGuideTrigger(int type, int param) {
  PostGuideEvent(std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(type), param));
}

// Reset has to come first: it clears the timer, flags and sounds of the last run but also sets
// PhaseIndex to -1, so phase 0 is entered only afterwards. The animation is told once the phase is
// set.
void CookComponent::StartWork() {
  Reset();
  PhaseIndex = 0;
  if (AnimComponent) AnimComponent->CookStartWorkEvent(this);
  RaiseGuideTrigger(kAreaWorkStart, CookRegionConfig ? CookRegionConfig->AreaId() : BaseAreaId);
  if (CookRegionConfig && !CookRegionConfig->AudioBegin().empty()) AudioManager::PlaySound(CookRegionConfig->AudioBegin());
}

// Returns the device to idle and also lifts a pause. The current food and its loaded phases
// survive, so the next run can start without loading them again. A locked device is left entirely
// alone.
void CookComponent::Reset() {
  if (!IsUnlock) return;
  if (engine::GameObject* level = View ? View->CurrentLevelObj.Get() : nullptr) level->SetActive(true);
  timeTick = 0;
  IsPause = false;
  PhaseIndex = -1;
  IsOverCooked = false;
  InitKeepInputOrderList();
  RefreshUI();
  ResetSound(true);
  IsHasTurnOvered = false;
}

void CookComponent::AdvanceCookingPhase(float dt, float phaseTime) {
  // The instant boost ignores the frame time and adds a sixth of the phase on each tick. For a
  // phase of 6 the timer reaches 6 after six ticks, and the seventh takes it past the strict
  // comparison in Tick. The effect is added only while the timer is still at its start, and no
  // work sound is started on this path.
  if (IsInstantCookActive()) {
    if (timeTick <= 0 && View) View->AddInstantEffect();
    timeTick += phaseTime / 6;
  } else {
    timeTick += dt;
    SwitchWorkSound(kSoundWork, false);
  }
}

// Zeroes the timer so that the next phase is measured from its own start, then changes the phase
// before the view refresh and the triggers, whose receivers may look at the device.
// CookRegionConfig must be set; Tick, the caller, has checked it.
void CookComponent::FinishPhase(int nextPhase) {
  timeTick = 0;
  PhaseIndex = nextPhase;
  if (!CookRegionConfig->AudioEnd().empty()) AudioManager::PlaySound(CookRegionConfig->AudioEnd());
  RefreshUI();
  RaiseGuideTrigger(kAreaWorkFinished, CookRegionConfig->AreaId());
  RaiseGuideTrigger(kFoodDone, CurrentFoodConfig ? CurrentFoodConfig->Id() : 0);
}

// Leaves PhaseIndex alone, because SwitchToOverCooked passes it to the burnt view. Only raw-food
// kinds actually burn; for the others that call returns at once and just the timer starts over.
void CookComponent::Burn() {
  timeTick = 0;
  SwitchToOverCooked(false);
  RefreshUI();
}

void CookComponent::Tick(float dt) {
  if (!IsUnlock || IsPause || !CookRegionConfig) return;
  if (View) View->ShowStripMask();
  // A raw-food device does not advance until StartProcessRawFoodWork has set this flag. The strip
  // mask above is still updated while it waits.
  if (IsProcessRawMachine() && !IsProcessRawFoodReadyWork) return;
  // A burnt food waits for its double tap: its phases do not run on (they
  // would cook it again, with work sound and done triggers, and keep it from
  // being thrown while it "works").
  if (IsOverCooked) return;

  // Phases mean different things with and without turning. One-sided food cooks in phase 0 for p0
  // and waits in phase 1, burning after p1. Turn-over food cooks its first side for p0, waits up
  // to p2 to be turned, cooks its second side in phase 1 for p1, then waits in phase 2 and burns
  // after p2.
  const float p0 = PhaseTime(0), p1 = PhaseTime(1), p2 = PhaseTime(2);
  switch (PhaseIndex) {
    case 2:
      RefreshUI();
      if (NeedTurnOver()) {
        // The no-burn boost stops the waiting timer here and in the other waiting stages, so the
        // burn limit is not reached. Cooking time still advances through AdvanceCookingPhase,
        // which does not look at that boost.
        if (!IsSuperCookActive()) timeTick += dt;
        if (timeTick > p2) Burn();
      }
      break;
    case 1:
      // No second time means there is nothing to wait for. Machines that deliver by themselves
      // hand over their output and become idle in SwitchToDone; the other kinds stay in phase 1
      // until a tap takes the food.
      if (p1 == -1) {
        SwitchToDone();
        RefreshUI();
        break;
      }
      RefreshUI();
      if (NeedTurnOver()) {
        AdvanceCookingPhase(dt, p1);
        if (timeTick > p1 && CookRegionConfig->OverCookType2() == 0) {
          SwitchWorkSound(kSoundStop, false);
          FinishPhase(2);
        }
      } else {
        if (!IsSuperCookActive()) timeTick += dt;
        if (timeTick > p1 && CookRegionConfig->OverCookType2() == 0) Burn();
      }
      break;
    case 0:
      if (timeTick <= p0) {
        AdvanceCookingPhase(dt, p0);
        // Raised once per run, because this branch is entered only while the timer has not yet
        // passed p0 and this is the step that takes it past.
        if (timeTick > p0 && NeedTurnOver()) RaiseGuideTrigger(kAreaBeginTurnOver, CookRegionConfig->AreaId());
      }
      RefreshUI();
      if (timeTick > p0) {
        SwitchWorkSound(kSoundStop, false);
        // A tap only sets the turned flag; the second side begins here on the following tick.
        // Until then the timer runs on from p0 instead of restarting, hence the subtraction: with
        // p0 = 5 and p2 = 8, unturned food burns once the timer passes 13, provided OverCookType1
        // is 0.
        if (NeedTurnOver() && IsTurnOver()) {
          timeTick = 0;
          PhaseIndex = 1;
        } else if (NeedTurnOver()) {
          if (!IsSuperCookActive()) timeTick += dt;
          if (timeTick - p0 > p2 && CookRegionConfig->OverCookType1() == 0) Burn();
        } else {
          FinishPhase(1);
        }
      }
      break;
    default:
      break;
  }

  // Checked after the phases, so a machine that has just delivered and been reset can start its
  // next run in the same tick. Machines that fill spots or plates start only while the desk has
  // room. Kinds that need food put in are left to wait for it.
  if (IsAutoStartMachine && IsIdle()) {
    DeskController* desk = LevelCollection->DeskCtr;
    switch (CookType) {
      case CookComponentTypeEnum::E_NoInputMachine_SelfArea:
        OnBtnClick(false);
        break;
      case CookComponentTypeEnum::E_NoInputMachine_FoodArea:
        if (desk && desk->IsLackLimitFood(PhaseZeroOutput())) OnBtnClick(false);
        break;
      case CookComponentTypeEnum::E_NoInputMachine_PlateArea:
        if (PlatesCanTakeOutput()) OnBtnClick(false);
        break;
      default:
        break;
    }
  }
}

// Asks the desk through the same route SwitchToDone will later use: two or more outputs per run go
// to plates together, fewer go one by one by output area. Both places must split at the same
// count, or a run could start on the answer for the wrong route.
bool CookComponent::PlatesCanTakeOutput() {
  DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
  if (!desk || !CookRegionConfig) return false;
  if (CookRegionConfig->AutoGatherCount() >= 2) return desk->Precheck_AddChildFoodToPlate(PhaseZeroOutput());
  return desk->Precheck_AddChildFoodToPlateOneByOne(CookRegionConfig->OutputAreaId());
}

void CookComponent::SwitchToDone() {
  DeskController* desk = LevelCollection->DeskCtr;
  // The desk calls below do not report back whether the output found room; the device is reset in
  // any case. Room therefore has to be checked before a run starts, as the auto-start paths do.
  // Kinds that end in the default case keep their output and stay in phase 1.
  const int output = PhaseZeroOutput();
  const int gather = CookRegionConfig->AutoGatherCount();
  switch (CookType) {
    case CookComponentTypeEnum::E_NoInputMachine_FoodArea:
      if (desk)
        desk->AddAndShowLimitFood(this, output, gather, [this](FoodComponent* spot) {
          if (ILevelGuide* guide = Guide()) guide->CheckIdleGuide(this, spot, static_cast<int>(ComponentTypeEnum::E_Cook));
        });
      Reset();
      break;
    case CookComponentTypeEnum::E_NoInputMachine_PlateArea:
      if (desk) {
        if (gather > 1)
          desk->AddProductionFoodToPlate(this, output, gather);
        else
          desk->AddProductionFoodToPlateOneByOne(this, output, CookRegionConfig->OutputAreaId());
      }
      Reset();
      break;
    case CookComponentTypeEnum::E_MultipleInputMachine_FoodArea:
      if (desk) desk->AddAndShowLimitFood(this, output, gather);
      Reset();
      break;
    case CookComponentTypeEnum::E_MultipleInputMachine_PlateArea:
      if (desk) desk->AddProductionFoodToPlate(this, output, gather);
      Reset();
      break;
    default:
      break;
  }
  if (AnimComponent) AnimComponent->CookEndWorkEvent();
}

// With isSwitchHalfway true, a burnt state is only restored after a new Init, so the level
// failure, the burn event and the burn count are skipped rather than repeated. The call does
// nothing for kinds without raw food or for food already burnt.
void CookComponent::SwitchToOverCooked(bool isSwitchHalfway) {
  if (!IsProcessRawMachine() || IsOverCooked) return;
  if (View) View->ShowBurntView(PhaseIndex);
  IsOverCooked = true;
  // Needed for turn-over food that burns while waiting in phase 0. Burn has set the timer to 0, so
  // without this flag IsWork would see phase 0 with time left and Precheck_OnDoubleClick would
  // refuse to throw the food away.
  IsHasTurnOvered = true;
  const int foodId = CurrentFoodConfig ? CurrentFoodConfig->Id() : 0;
  if (!isSwitchHalfway) {
    int failType = LevelFailType(LevelCollection);
    if (failType == static_cast<int>(FailedType::Scorch) || failType == static_cast<int>(FailedType::All)) {
      if (LevelCollection->LevelResult) LevelCollection->LevelResult->TriggeredFailedType = GameFailedTypeEnum::E_Burnt;
      if (ILevelGuide* guide = Guide()) {
        guide->OnLevelFailed(static_cast<int>(GameFailedTypeEnum::E_Burnt), foodId, BaseAreaId);
      } else if (!IsPause) {
        // Without the tutorial the failure still ends the level, as the tutorial would.
        GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd);
      }
    }
    auto burn = std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(kFoodBurn), foodId);
    burn->BurnFoodId = foodId;
    burn->BurnAreaId = BaseAreaId;
    PostGuideEvent(burn);
    auto& info = Manager<GameBIManager>::Instance()->LevelInfo;
    info.set_food_burn(info.food_burn() + 1);
  }
  // Also runs when a burnt state is restored, because the Reset inside Init has stopped the
  // earlier sound. The id is kept so that ResetSound can stop it later.
  if (!CookRegionConfig->AudioBurnt().empty()) BurntSoundId = AudioManager::PlaySound(CookRegionConfig->AudioBurnt(), false);
  if (ILevelGuide* guide = Guide()) guide->CheckIdleGuide(this, nullptr, static_cast<int>(ComponentTypeEnum::E_Cook));
}

// ---- taps ----

void CookComponent::PulseBindScaleNode(bool doScale) {
  if (BindScaleNode && doScale) CommonUtils::DoScale(BindScaleNode, BindScaleNode->gameObject()->Name(), false);
}

void CookComponent::PulseStripMask(bool doScale) {
  engine::GameObject* mask = View ? View->TsStripMask.Get() : nullptr;
  if (doScale && mask) CommonUtils::DoScale(mask->transform(), std::to_string(BaseAreaId), true);
}

bool CookComponent::OnBtnClick(bool doScale) {
  // A device that names itself (or a ring of devices) as its trigger would tap forever.
  if (inTriggeredTap_) return false;
  inTriggeredTap_ = true;
  // Linked devices are tapped first, and only when their own precheck agrees, without the scale
  // effect. This happens whether or not this device then accepts the tap, and the flag is released
  // before its own tap is handled.
  for (CookComponent* triggered : TriggerCookComponents)
    if (triggered && triggered != this && triggered->Precheck_OnBtnClick()) triggered->OnBtnClick(false);
  inTriggeredTap_ = false;
  PulseBindScaleNode(doScale);
  BaseComponent::OnBtnClick(doScale);
  PulseStripMask(doScale);
  if (!IsUnlock || !CookRegionConfig) return false;
  DeskController* desk = LevelCollection->DeskCtr;
  auto hint = [this](BaseComponent* next) {
    if (ILevelGuide* g = Guide()) g->CheckIdleGuide(this, next, static_cast<int>(ComponentTypeEnum::E_Cook));
  };

  if (IsIdle()) {
    switch (CookType) {
      case CookComponentTypeEnum::E_NoInputMachine_SelfArea:
        hint(this);
        StartWork();
        return true;
      case CookComponentTypeEnum::E_NoInputMachine_PlateArea:
        // Only auto-start machines are refused when the plates have no room; a machine started by
        // hand begins its run regardless. The limited-spot kind below follows the same rule.
        if (IsAutoStartMachine && !PlatesCanTakeOutput()) return false;
        StartWork();
        return true;
      case CookComponentTypeEnum::E_NoInputMachine_FoodArea:
        if (IsAutoStartMachine) {
          if (!desk || !desk->IsLackLimitFood(PhaseZeroOutput(), [&](FoodComponent* spot) { hint(spot); })) return false;
        } else {
          hint(this);
        }
        StartWork();
        return true;
      default:
        return false;
    }
  }

  AudioManager::PlaySound("sfx_tap_food");
  // The food ready in a phase was made by the phase before it, hence PhaseIndex - 1 below:
  // one-sided food waiting in phase 1 gives formula 0, and turned food waiting in phase 2 gives
  // formula 1. The size test keeps that index within the list.
  const bool formulaExists = PhaseIndex >= 1 && static_cast<int>(CurrentPhaseFormulaConfigs.size()) >= PhaseIndex;
  switch (CookType) {
    case CookComponentTypeEnum::E_ProcessRawMachine_PlateArea:
      // The first tap after side one is done turns the food and is used up by that; Tick then
      // moves on to phase 1. Burnt food does not come in here, because burning sets the turned
      // flag as well.
      if (!IsWork() && NeedTurnOver() && !IsTurnOver()) {
        IsHasTurnOvered = true;
        return true;
      }
      if (IsWork() || IsOverCooked) return false;
      if (formulaExists && desk) {
        int output = FormulaAt(PhaseIndex - 1)->OutPut();
        // Reset sits inside the callback, so the food leaves the device only when the desk reports
        // a plate for it. Otherwise it stays where it is and can go on to burn.
        return desk->AddChildFoodToPlate(output, [&](PlateComponent* plate) {
          hint(plate);
          Reset();
        });
      }
      return false;
    case CookComponentTypeEnum::E_ProcessRawMachine_SelfArea:
      if (IsWork() || IsOverCooked) return false;
      if (formulaExists && CookRegionConfig->IsDirectServeToCustomer() && desk &&
          desk->ProvideFoodToCustomer(FormulaAt(PhaseIndex - 1)->OutPut(), this)) {
        hint(nullptr);
        return true;
      }
      return false;
    case CookComponentTypeEnum::E_ProcessRawMachine_FoodArea: {
      if (IsWork() || IsOverCooked || !desk) return false;
      bool hinted = false;
      // The desk may report several filled spots for one tap, but the tutorial hint is given for
      // the first only. The device is emptied only if the desk accepted the food.
      bool took = desk->AddAndShowLimitFood(this, PhaseZeroOutput(), CookRegionConfig->AutoGatherCount(),
                                            [&](FoodComponent* spot) {
                                              if (!hinted) hint(spot);
                                              hinted = true;
                                            });
      if (!took) return false;
      Reset();
      return true;
    }
    case CookComponentTypeEnum::E_NoInputMachine_SelfArea:
      if (IsWork() || !desk) return false;
      if (desk->ProvideFoodToCustomer(CurrentFoodConfig ? CurrentFoodConfig->Id() : 0, this)) {
        hint(nullptr);
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Gives the answer OnBtnClick would give, without starting a run, turning food or handing anything
// over. Linked devices are tapped on the strength of it, so a changed condition in one method has
// to be changed in the other too.
bool CookComponent::Precheck_OnBtnClick() {
  BaseComponent::Precheck_OnBtnClick();
  if (!IsUnlock || !CookRegionConfig || !LevelCollection) return false;
  DeskController* desk = LevelCollection->DeskCtr;
  if (IsIdle()) {
    switch (CookType) {
      case CookComponentTypeEnum::E_NoInputMachine_SelfArea:
        return true;
      case CookComponentTypeEnum::E_NoInputMachine_PlateArea:
        return !IsAutoStartMachine || PlatesCanTakeOutput();
      case CookComponentTypeEnum::E_NoInputMachine_FoodArea:
        return !IsAutoStartMachine || (desk && desk->IsLackLimitFood(PhaseZeroOutput()));
      default:
        return false;
    }
  }
  const bool formulaExists = PhaseIndex >= 1 && static_cast<int>(CurrentPhaseFormulaConfigs.size()) >= PhaseIndex;
  switch (CookType) {
    case CookComponentTypeEnum::E_ProcessRawMachine_PlateArea:
      if (!IsWork() && NeedTurnOver() && !IsTurnOver()) return true;
      if (IsWork() || IsOverCooked) return false;
      return formulaExists && desk && desk->Precheck_AddChildFoodToPlate(FormulaAt(PhaseIndex - 1)->OutPut());
    case CookComponentTypeEnum::E_ProcessRawMachine_SelfArea:
      if (IsWork() || IsOverCooked) return false;
      return formulaExists && CookRegionConfig->IsDirectServeToCustomer() && desk &&
             desk->Precheck_ProvideFoodToCustomer(FormulaAt(PhaseIndex - 1)->OutPut(), this);
    case CookComponentTypeEnum::E_ProcessRawMachine_FoodArea:
      if (IsWork() || IsOverCooked) return false;
      return desk && desk->IsLackLimitFood(PhaseZeroOutput());
    case CookComponentTypeEnum::E_NoInputMachine_SelfArea:
      return !IsWork() && desk &&
             desk->Precheck_ProvideFoodToCustomer(CurrentFoodConfig ? CurrentFoodConfig->Id() : 0, this);
    default:
      return false;
  }
}

// Plate and food-spot kinds may throw away burnt food only, while the kind that serves customers
// directly may throw any food that is no longer cooking. OnDoubleClick uses this same decision.
bool CookComponent::Precheck_OnDoubleClick() {
  BaseComponent::Precheck_OnDoubleClick();
  if (!IsUnlock || IsIdle() || IsWork()) return false;
  switch (CookType) {
    case CookComponentTypeEnum::E_ProcessRawMachine_PlateArea:
    case CookComponentTypeEnum::E_ProcessRawMachine_FoodArea:
      return IsOverCooked;
    case CookComponentTypeEnum::E_ProcessRawMachine_SelfArea:
      return true;
    default:
      return false;
  }
}

bool CookComponent::OnDoubleClick(bool doScale) {
  if (inTriggeredTap_) return false;
  inTriggeredTap_ = true;
  for (CookComponent* triggered : TriggerCookComponents)
    if (triggered && triggered != this && triggered->Precheck_OnDoubleClick()) triggered->OnDoubleClick(false);
  inTriggeredTap_ = false;
  PulseBindScaleNode(doScale);
  BaseComponent::OnDoubleClick(doScale);
  PulseStripMask(doScale);
  if (!CookRegionConfig || !LevelCollection) return false;
  // The same decision as the precheck: locked, idle or working devices and
  // foods that may not be thrown refuse.
  if (!Precheck_OnDoubleClick()) return false;

  const int foodId = CurrentFoodConfig ? CurrentFoodConfig->Id() : 0;
  auto drop = std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(kDropFood), foodId);
  drop->DropFoodId = foodId;
  drop->DropAreaId = BaseAreaId;
  PostGuideEvent(drop);

  // The throw comes before Reset, which clears the burnt state and refreshes the view that the
  // "food" node belongs to. If the burnt view or that node is absent, the desk is given null.
  if (DeskController* desk = LevelCollection->DeskCtr) {
    engine::GameObject* overCooked = View ? View->TsOverCooked.Get() : nullptr;
    engine::Transform* burnt = overCooked ? overCooked->transform()->Find("food") : nullptr;
    desk->ThrowFood(burnt, 0);
  }
  Reset();

  int failType = LevelFailType(LevelCollection);
  if (failType == static_cast<int>(FailedType::Throw) || failType == static_cast<int>(FailedType::All)) {
    if (LevelCollection->LevelResult) LevelCollection->LevelResult->TriggeredFailedType = GameFailedTypeEnum::E_Drop;
    if (ILevelGuide* guide = Guide()) {
      guide->OnLevelFailed(static_cast<int>(GameFailedTypeEnum::E_Drop), foodId, BaseAreaId);
    } else if (!IsPause) {
      GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd);
    }
  }
  return true;
}

// ---- inputs ----

bool CookComponent::StartProcessRawFoodWork(int foodId, bool onlyPrecheck) {
  // Only an idle device takes raw food, so food already cooking is not replaced. The food must
  // also be in the supply list, which is what lets SwitchSupplyMaterial find its phases.
  if (!IsUnlock || !IsProcessRawMachine() || !IsIdle() || !CookRegionConfig) return false;
  const std::vector<int>& supplies = CookRegionConfig->SupplyMaterialList;
  if (std::find(supplies.begin(), supplies.end(), foodId) == supplies.end()) return false;
  if (!CurrentFoodConfig || foodId != CurrentFoodConfig->Id()) SwitchSupplyMaterial(foodId);
  if (onlyPrecheck) return true;
  // Opens the gate that Tick checks for raw-food kinds. Reset does not touch this flag, so it
  // survives the Reset that StartWork begins with.
  IsProcessRawFoodReadyWork = IsAutoStartMachine;
  StartWork();
  return true;
}

bool CookComponent::AddKeepInputOrderFood(int foodId, bool onlyPrecheck) {
  if (!IsUnlock || !IsKeepInputOrderMachine() || !IsIdle()) return false;
  auto f0 = FormulaAt(0);
  if (!f0) return false;
  const std::vector<int>& ingredients = f0->Ingredients();
  auto last = std::find(ingredients.rbegin(), ingredients.rend(), foodId);
  // A food that is not an ingredient has no slot: refused.
  if (last == ingredients.rend()) return false;
  // Turns the reverse iterator into a forward index: with ingredients {5, 7, 9} and food 7, rend()
  // - last is 2, so the slot is 1. That slot must be empty and slot 0 already filled, otherwise
  // the food is refused.
  size_t slot = static_cast<size_t>(ingredients.rend() - last - 1);
  if (slot >= InputOrderList.size() || InputOrderList[slot] != 0) return false;
  if (slot > 0 && InputOrderList[slot - 1] == 0) return false;
  if (onlyPrecheck) return true;
  InputOrderList[slot] = foodId;
  if (View) View->UpdateKeepInputOrderState();
  // The last ingredient starts the run. StartWork resets the device, which empties the slots again
  // and refreshes the view while it is still idle, so a second refresh is needed to show phase 0.
  if (IsKeepInputOrderListReady()) {
    StartWork();
    RefreshUI();
  }
  return true;
}

// ---- sounds, pause, boosts ----

void CookComponent::SwitchWorkSound(int state, bool fromAnimComponent) {
  // A device with a spoon animation leaves its work sound to that animation: calls from the device
  // itself are ignored, including those made by Tick, Reset and Pause.
  if (!fromAnimComponent && dynamic_cast<SpoonAnimComponent*>(AnimComponent)) return;
  switch (state) {
    case kSoundWork:
      if (WorkSoundId == -1 && !AudioWorkSound.empty()) WorkSoundId = PlayWorkSound();
      break;
    case kSoundStop:
      if (WorkSoundId != -1) {
        AudioManager::StopSoundById(WorkSoundId);
        WorkSoundId = -1;
      }
      break;
    case kSoundResume:
      if (WorkSoundId != -1) WorkSoundId = PlayWorkSound();
      break;
    case kSoundPause:
      // Pausing stops the sound but keeps its old id, and that is how resume knows a sound was
      // playing. Stop sets the id to -1 instead, so a later resume stays silent.
      if (WorkSoundId != -1) AudioManager::StopSoundById(WorkSoundId);
      break;
    default:
      break;
  }
}

int CookComponent::PlayWorkSound() {
  // Called every working frame while the sound does not play.
  const std::uint64_t generation = engine::Resources::CacheGeneration();
  // A failed lookup is remembered as well, so a missing clip is not searched for on every working
  // frame. A new cache generation triggers another lookup.
  if (!workClipResolved_ || workClipGeneration_ != generation) {
    workClip_ = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, AudioWorkSound);
    workClipGeneration_ = generation;
    workClipResolved_ = true;
  }
  // AudioManager::PlaySound(name, true) with the clip already found.
  return workClip_ ? CorvaneKit::Audio::AudioManager::PlaySound(workClip_, 1.f, true) : -1;
}

// With clear true both sounds are stopped and forgotten; with false their ids are kept for a
// pause. Resume restarts only the work sound.
void CookComponent::ResetSound(bool clear) {
  SwitchWorkSound(clear ? kSoundStop : kSoundPause, false);
  if (BurntSoundId != -1) {
    AudioManager::StopSoundById(BurntSoundId);
    if (clear) BurntSoundId = -1;
  }
}

void CookComponent::Pause() {
  // Set before the refresh so that the view already sees the paused state. While it is set Tick
  // returns at once, which freezes the timer and the phase.
  IsPause = true;
  RefreshUI();
  ResetSound(false);
  if (View) View->SetSkeletonPause(true);
  if (AnimComponent) AnimComponent->Pause();
}

void CookComponent::Resume() {
  IsPause = false;
  RefreshUI();
  SwitchWorkSound(kSoundResume, false);
  if (View) View->SetSkeletonPause(false);
  if (AnimComponent) AnimComponent->Resume();
}

void CookComponent::SwitchToSuperCookHalfway() {
  if (!CookRegionConfig || !LevelCollection) return;
  // Init ends in Reset, which wipes the run, so the phase, timer and flags are saved first and put
  // back afterwards. The phase must be restored before SwitchToOverCooked, which passes it to the
  // burnt view.
  const int phase = PhaseIndex;
  const float tick = timeTick;
  const bool burnt = IsOverCooked;
  const bool turned = IsHasTurnOvered;
  Init(CookRegionConfig, LevelCollection, true);
  PhaseIndex = phase;
  timeTick = tick;
  IsHasTurnOvered = turned;
  if (burnt) SwitchToOverCooked(true);
  RefreshUI();
}

void CookComponent::ResetByBoost(float startTime) {
  if (IsProcessRawMachine() && !IsWork()) timeTick = startTime;
}

void CookComponent::RecoverDropFood(int /*foodId*/) {
  if (!IsUnlock || !IsProcessRawMachine()) return;
  if (View) View->ShowBurntView(PhaseIndex, true);
  IsOverCooked = true;
  // Phase 1 makes the device count as not idle, so the recovered burnt food can be thrown away by
  // a double tap. Tick leaves it alone because IsOverCooked is set.
  PhaseIndex = 1;
  if (CookRegionConfig && !CookRegionConfig->AudioBurnt().empty())
    BurntSoundId = AudioManager::PlaySound(CookRegionConfig->AudioBurnt(), false);
}

// Reset also lifts a pause, which would otherwise make Tick return early. Entering phase 1 with no
// elapsed time sends a machine without a second phase time straight to SwitchToDone, where the
// kinds that deliver by themselves hand over their output.
void CookComponent::InstantWorkForGameGuide() {
  Reset();
  PhaseIndex = 1;
  Tick(0);
}

}  // namespace Corvane
