/*
 * Keeps a single dish id per plate and works out from it which foods may join, what is drawn and
 * what a tap does. CurrentFoodId is the shared state: 0 means empty, and methods that change it
 * then redraw through RefreshPlateFood, at once or when a flight lands. Init has to run first,
 * since it sets the config row, level model and level node the rest reads; if it fails or the area
 * is locked, IsUnlock stays false and offers and taps are refused. Foods come in through
 * AddChildFood and leave through the tap handlers. While a first food flies in, IsFlying blocks
 * both.
 */
#include "level/desk/PlateComponent.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/LevelEnums.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "level/desk/plate/DeskPartNodes.h"
#include "level/helpers/FoodHelper.h"
#include "level/helpers/GameHelper.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {
constexpr int kPlateKind = static_cast<int>(ComponentTypeEnum::E_Plate);
// The tutorial trigger DropFood (GGEventTypeEnum) and the LevelFailed parameter of a drop.
constexpr int kGuideDropFood = 33;
// Handed to the guide as the reason for the failure when a thrown dish fails the level.
constexpr int kLevelFailedByDrop = 1;
// Two elastic effects closer than this use the uniform bounce.
constexpr double kElasticRepeatSeconds = 0.010;

// Text "a,b" gives two parts and empty text gives none. getline yields no empty part after a final
// separator, so that one is added by hand: "a,b," gives "a", "b" and "".
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, sep)) parts.push_back(part);
  if (!text.empty() && text.back() == sep) parts.emplace_back();
  return parts;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// The clock starts at construction, so a bounce within 10 ms of it already counts as a repeat in
// DoElastic.
PlateComponent::PlateComponent() : LastHaveFoodTime(engine::Time::RealtimeSinceStartup()) {}

void PlateComponent::Init(std::shared_ptr<Config::PlateRegionConfig> plateRegionConfig,
                          Corvane::LevelCollection* levelCollection) {
  // Leaving IsUnlock false is what makes the plate inert: the offer, tap and reset methods test it
  // before they touch the row or the level model.
  if (!plateRegionConfig || !levelCollection) {
    engine::Debug::LogError("PlateComponent.Init: no plate-region row or no level model; the plate " +
                            gameObject()->Name() + " stays hidden");
    IsUnlock = false;
    gameObject()->SetActive(false);
    return;
  }
  IsUnlock = true;
  PlateRegionConfig = std::move(plateRegionConfig);
  BaseAreaId = PlateRegionConfig->AreaId();
  // The cooker flag is tested first, so a row with both flags set becomes a tray and not a
  // combining plate.
  PlateType = PlateRegionConfig->IsTrayDishFromCooker() ? PlateComponentTypeEnum::E_ProcessByCook_ToOrder
              : PlateRegionConfig->IsCombinedRawFood()  ? PlateComponentTypeEnum::E_CombinedRawFood_ToMachine
                                                        : PlateComponentTypeEnum::E_Normal_ToOrder;
  LevelCollection = levelCollection;
  // Kept for the life of the plate, as IsChildFood searches this list on each offer.
  ChilrenFoodConfigs = LevelCollection->MapConfigSet.GetChildrenFoodConfigs();

  // A negative level means a locked area. The unlock flag set above is taken back before anything
  // is drawn or bound to the desk.
  Level = GameHelper::GetAreaLevel(*LevelCollection, BaseAreaId, false);
  if (Level < 0) {
    IsUnlock = false;
    gameObject()->SetActive(false);
    return;
  }

  gameObject()->SetActive(true);
  CurrentLevelObj = GameHelper::GetCurrentLevelNodeByUpgradeLevel(gameObject(), Level, true);
  // The plate stays unlocked without this node. RefreshPlateFood then returns at its first check,
  // so dishes can still form but are not drawn.
  if (!CurrentLevelObj)
    engine::Debug::LogWarning("PlateComponent.Init: the plate " + gameObject()->Name() + " has no \"Level" +
                              std::to_string(Level) + "\" node; it draws nothing");
  DeskPartNodes::SetActive(CurrentLevelObj, true);

  // Needs IsUnlock and CurrentLevelObj, so it comes after both. DependOnObj is not known yet,
  // which is why RefreshDependOn is called once more at the end of Init.
  Reset();
  if (LevelCollection->DeskCtr)
    LevelCollection->DeskCtr->BindResponseArea(gameObject()->Name(), this, Level);
  else
    engine::Debug::LogWarning("PlateComponent.Init: the level has no desk; the plate " + gameObject()->Name() +
                              " takes no taps");

  if (!PlateRegionConfig->DependOnFoodNode().empty()) {
    // A row value of "cover" is looked up as "Scale/cover", first from the plate's own node and
    // then from the current level node.
    const std::string path = "Scale/" + PlateRegionConfig->DependOnFoodNode();
    DependOnObj = gameObject()->Find(path);
    // The food layer sits under the current level node.
    if (!DependOnObj && CurrentLevelObj) DependOnObj = CurrentLevelObj->Find(path);
    RefreshDependOn();
  }
}

// Null stands for two cases, an empty plate and a dish id without a row; callers that must tell
// them apart also test CurrentFoodId.
std::shared_ptr<Config::FoodConfig> PlateComponent::CurrentFoodConfig() const {
  if (CurrentFoodId == 0 || !LevelCollection) return nullptr;
  return LevelCollection->MapConfigSet.GetFoodConfigByFoodId(CurrentFoodId);
}

engine::Transform* PlateComponent::ScaleNode() const {
  engine::GameObject* scale = DeskPartNodes::Child(CurrentLevelObj, "Scale");
  return scale ? scale->transform() : nullptr;
}

bool PlateComponent::IsChildFood(int childFoodId) const {
  return std::any_of(ChilrenFoodConfigs.begin(), ChilrenFoodConfigs.end(),
                     [childFoodId](const auto& row) { return row && row->Id() == childFoodId; });
}

// If food 5 belongs to the dishes {5, 7} and {5}, the first is passed over and {5} is returned.
// Null means the food cannot open an empty plate.
std::shared_ptr<Config::FoodConfig> PlateComponent::StartingDish(int childFoodId) const {
  for (const auto& parent : LevelCollection->MapConfigSet.GetParentFoodConfigsByChildId(childFoodId))
    if (parent->Ingredients().size() == 1) return parent;
  return nullptr;
}

// Repeats the conditions of the empty-plate branch in AddChildFood, so the two have to change
// together. The supply materials are matched against the id of the starting dish, not of the
// offered food.
bool PlateComponent::CanAddChildFood(int childFoodId) const {
  if (!IsUnlock || IsFlying || !IsChildFood(childFoodId) || CurrentFoodId != 0) return false;
  auto start = StartingDish(childFoodId);
  return start && Contains(PlateRegionConfig->SupplyMaterials(), start->Id());
}

// Takes one of two paths: an empty plate gets a starting dish, maybe after a flight, while a
// filled one is moved on to a larger dish at once. With onlyPrecheck the dish, the drawing and the
// flight flag stay untouched.
bool PlateComponent::AddChildFood(int childFoodId, bool onlyPrecheck, BaseComponent* cookComponent) {
  if (!IsUnlock || IsFlying || !IsChildFood(childFoodId)) return false;

  if (CurrentFoodId == 0) {
    auto start = StartingDish(childFoodId);
    if (!start || !Contains(PlateRegionConfig->SupplyMaterials(), start->Id())) return false;
    if (onlyPrecheck) return true;
    // Set before the flight begins, so the plate already counts as taken while its food is in the
    // air.
    CurrentFoodId = start->Id();

    engine::Transform* from = cookComponent ? cookComponent->GetAnchorNode() : nullptr;
    engine::Transform* to = GetAnchorNode();
    // A flight needs both ends. Without a device, or without an anchor on either side, the dish
    // appears at once with its sound and bounce.
    if (!from || !to) {
      FoodHelper::PlayFoodSound(*LevelCollection, CurrentFoodId);
      DoElastic(ScaleNode());
      RefreshPlateFood();
      return true;
    }

    // Stays true until the landing callback has redrawn the plate; until then further offers and
    // taps are turned away.
    IsFlying = true;
    from->gameObject()->SetActive(false);
    // An anchor without children has no food node beneath it, so the plate's own layout is drawn
    // first for MakeFlyingCopy to use, then hidden until the landing. RefreshPlateFood switches
    // the level node back on.
    if (from->ChildCount() == 0) {
      RefreshPlateFood();
      DeskPartNodes::SetActive(CurrentLevelObj, false);
    }
    engine::GameObject* copy = DeskPartNodes::MakeFlyingCopy(from->gameObject(), CurrentLevelObj, Level);
    // Without a copy no landing callback will come, so the flag must be cleared here; otherwise
    // the plate would refuse offers and taps from then on.
    if (!copy) {
      IsFlying = false;
      FoodHelper::PlayFoodSound(*LevelCollection, CurrentFoodId);
      DoElastic(ScaleNode());
      RefreshPlateFood();
      return true;
    }
    // The plate may be destroyed while the copy is in the air, so the callback holds a Ref and
    // gives up when it yields null.
    engine::Ref<PlateComponent> self(this);
    DeskPartNodes::FlyIn(copy, transform()->Parent(), from, to, [self](engine::GameObject*) {
      PlateComponent* plate = self.Get();
      if (!plate) return;
      FoodHelper::PlayFoodSound(*plate->LevelCollection, plate->CurrentFoodId);
      plate->DoElastic(plate->ScaleNode());
      plate->RefreshPlateFood();
      plate->IsFlying = false;
    });
    return true;
  }

  auto dish = CurrentFoodConfig();
  if (!dish) {
    engine::Debug::LogWarning("PlateComponent.AddChildFood: the dish " + std::to_string(CurrentFoodId) + " on area " +
                              std::to_string(BaseAreaId) + " has no food row; it takes nothing");
    return false;
  }
  // These checks depend only on the present dish and the new food, so they come before the search
  // for a target dish. A food already on the dish is refused, so none goes on twice.
  if (!FoodHelper::CheckIfCanMerge(*dish)) return false;
  const std::vector<int>& present = dish->Ingredients();
  if (Contains(present, childFoodId)) return false;
  if (FoodHelper::CheckIsMutexFood(*LevelCollection, CurrentFoodId, childFoodId)) return false;

  for (const auto& parent : LevelCollection->MapConfigSet.GetParentFoodConfigsByChildId(childFoodId)) {
    if (!DeskPartNodes::GuideAllowsChildFood(BaseAreaId, childFoodId)) continue;
    // The parents were looked up by the new food, so only the present ones need testing. With {1,
    // 2} on the plate and 3 offered, {1, 3} fails while {1, 2, 3} and {1, 2, 3, 4} both pass;
    // table order and the formula check then decide.
    const bool holdsAll =
        std::all_of(present.begin(), present.end(), [&parent](int id) { return Contains(parent->Ingredients(), id); });
    if (!holdsAll) continue;
    auto formula = LevelCollection->MapConfigSet.GetFormulaConfigById(parent->FormulaId());
    if (!formula) {
      // Without its formula there are no priorities to check the food against.
      if (missingFormulaWarned_.insert(parent->Id()).second)
        engine::Debug::LogWarning("PlateComponent: dish " + std::to_string(parent->Id()) + " names formula " +
                                  std::to_string(parent->FormulaId()) + ", which has no row; no plate forms it");
      continue;
    }
    if (!FoodHelper::CheckIfCanInsertChildFood(*formula, present, childFoodId)) continue;
    // Growing a dish involves no flight: cookComponent is not used on this path, and the new id is
    // drawn immediately.
    if (!onlyPrecheck) {
      CurrentFoodId = parent->Id();
      DoElastic(ScaleNode());
      RefreshPlateFood();
    }
    return true;
  }
  return false;
}

// Compares the food id itself with the supply materials, without looking up a starting dish. It
// says nothing about room: a plate that holds a dish or awaits a flight can still answer true.
bool PlateComponent::IfCanProcessByCook(int foodId) const {
  return IsUnlock &&
         (PlateType == PlateComponentTypeEnum::E_ProcessByCook_ToOrder ||
          PlateType == PlateComponentTypeEnum::E_CombinedRawFood_ToMachine) &&
         Contains(PlateRegionConfig->SupplyMaterials(), foodId);
}

// Answers false before Init has stored a row, whatever the area.
bool PlateComponent::IsSameArea(int areaId) const { return PlateRegionConfig && PlateRegionConfig->AreaId() == areaId; }

// Two extra foods at levels 2 and 0 give "_2_0"; a row without extra foods gives an empty string.
// The order follows the row's list.
std::string PlateComponent::LevelPostfix(const Config::FoodConfig& food) const {
  std::string postfix;
  for (int id : food.BindExtraFoodIds())
    postfix += "_" + std::to_string(FoodHelper::GetFoodLevel(*LevelCollection, id));
  return postfix;
}

void PlateComponent::RefreshPlateFood() {
  if (!CurrentLevelObj || !LevelCollection) return;
  // With this switch on, pass 1 leaves the hang points alone, so a node that stays in use is not
  // turned off and on again by a redraw.
  const bool keepHungNodes =
      LevelCollection->WorldMapConfig && LevelCollection->WorldMapConfig->NoRefreshAllHungNodes();
  // Also undoes the hiding that AddChildFood does for the time of a flight.
  CurrentLevelObj->SetActive(true);

  // 1. Reset the layer: decorations refreshed, hang points hidden.
  for (const auto& child : CurrentLevelObj->Children()) {
    if (!child || child->IsDestroyed()) continue;
    if (DeskPartNodes::NameContains(child.get(), "StaticSprites")) {
      RefreshStaticSprites(child->transform());
    } else if (child->Name() == "Scale") {
      child->SetActive(true);
      for (const auto& node : child->Children()) {
        if (!node || node->IsDestroyed()) continue;
        // The layout node itself stays on while its children are hidden, so something inside it
        // can be shown without reviving the parent.
        if (node->Name() == "layout") {
          node->SetActive(true);
          for (const auto& inner : node->Children()) inner->SetActive(false);
        } else if (DeskPartNodes::NameContains(node.get(), "StaticSprites")) {
          RefreshStaticSprites(node->transform());
        } else if (!keepHungNodes) {
          node->SetActive(false);
        }
      }
    }
  }

  engine::GameObject* scale = DeskPartNodes::Child(CurrentLevelObj, "Scale");
  // Names of the hang points lit in pass 2. Passes 3 and 4 use it to tell nodes in use from absent
  // foods.
  std::vector<std::string> shown;
  auto dish = CurrentFoodConfig();
  if (CurrentFoodId != 0 && !dish)
    engine::Debug::LogWarning("PlateComponent.RefreshPlateFood: the dish " + std::to_string(CurrentFoodId) +
                              " has no food row; the plate draws it empty");

  // 2. The ingredients of the dish.
  if (dish && scale) {
    for (int ingredient : dish->Ingredients()) {
      auto row = LevelCollection->MapConfigSet.GetFoodConfigByFoodId(ingredient);
      // An ingredient whose order prefab differs from the dish's lights no hang point here and so
      // does not enter the shown list.
      if (!row || row->OrderPrefab() != dish->OrderPrefab()) continue;
      const std::string postfix = LevelPostfix(*row);
      const int lv = FoodHelper::GetFoodLevel(*LevelCollection, ingredient);
      // A food may occupy several nodes: "a,b" lights both. A name is recorded only if its node
      // exists under Scale.
      for (const std::string& name : Split(row->FoodHungPoint(), ',')) {
        engine::GameObject* node = DeskPartNodes::Child(scale, name);
        if (!node) continue;
        shown.push_back(name);
        node->SetActive(true);
        // The look of such a food depends on two levels, its own and that of the linked food, so
        // both are passed on.
        if (row->MatchLevelFoodId() != 0) {
          const int linked = FoodHelper::GetFoodLevel(*LevelCollection, row->MatchLevelFoodId());
          GameHelper::RefreshLinkFoodUpgradeLevel(node, lv, linked, true, postfix);
        } else {
          GameHelper::RefreshByUpgradeLevel(node, lv, true, postfix);
        }
        // At level 2 this looks for a child named "Level2" and resets its tagged animations, on
        // every redraw and not just when the food is added.
        if (engine::GameObject* variant = DeskPartNodes::Child(node, "Level" + std::to_string(lv)))
          for (const auto& animated : variant->Children())
            if (animated && animated->CompareTag(GameCommonConst::C_ResetAnimTag))
              CommonUtils::ResetSkeletonAnim(animated->transform(), 0);
      }
    }
  }

  // 3. With the keep switch, hang points change only where they must.
  if (keepHungNodes) {
    // Going from a dish that shows "a" to one that shows "a" and "b", node "a" stays active
    // throughout and only "b" changes. On an empty plate the list is empty and these nodes all go
    // dark.
    for (const auto& child : CurrentLevelObj->Children()) {
      if (!child || child->IsDestroyed() || child->Name() != "Scale") continue;
      for (const auto& node : child->Children())
        if (node->Name() != "layout" && !DeskPartNodes::NameContains(node.get(), "StaticSprites"))
          node->SetActive(Contains(shown, node->Name()));
    }
  }

  if (scale) {
    // 4. An absent food may show a stand-in node at its level.
    const auto& foods = LevelCollection->MapConfigSet.FoodConfigs;
    for (const auto& node : scale->Children()) {
      if (!node || node->IsDestroyed() || DeskPartNodes::NameContains(node.get(), "StaticSprites") ||
          Contains(shown, node->Name()))
        continue;
      // The whole FoodHungPoint text must equal the node name, so a food listing "a,b" matches
      // neither "a" nor "b" here. If several foods share a node, the first in table order is
      // taken.
      std::shared_ptr<Config::FoodConfig> food;
      if (foods)
        for (const auto& row : *foods)
          if (row && row->FoodHungPoint() == node->Name()) {
            food = row;
            break;
          }
      if (!food || food->MutexHungPoint().empty()) continue;
      engine::GameObject* mutex = DeskPartNodes::Child(scale, food->MutexHungPoint());
      if (!mutex) continue;
      mutex->SetActive(true);
      GameHelper::RefreshByUpgradeLevel(mutex, FoodHelper::GetFoodLevel(*LevelCollection, food->Id()), true,
                                        LevelPostfix(*food));
    }

    // 5. Ingredients that hide nodes while they are on the dish.
    if (dish)
      for (int ingredient : dish->Ingredients()) {
        auto row = LevelCollection->MapConfigSet.GetFoodConfigByFoodId(ingredient);
        // Only lists with a comma are handled in this pass: "a,b" hides both nodes, while a single
        // name is left to pass 6.
        if (!row || row->HideHungPoint().find(',') == std::string::npos) continue;
        for (const std::string& name : Split(row->HideHungPoint(), ','))
          DeskPartNodes::SetActive(DeskPartNodes::Child(scale, name), false);
      }

    // 6. A food drawn on several hang points hides one node once all of them show.
    if (foods)
      for (const auto& row : *foods) {
        // Runs over the whole food table, not just the dish, and judges by what is active. With
        // hang points "a,b" and hide point "c", node "c" goes off once "a" and "b" are both on; a
        // name without a node does not hold this back.
        if (!row || row->FoodHungPoint().find(',') == std::string::npos) continue;
        bool allShown = true;
        for (const std::string& name : Split(row->FoodHungPoint(), ','))
          if (engine::GameObject* node = DeskPartNodes::Child(scale, name); node && !node->ActiveSelf()) {
            allShown = false;
            break;
          }
        if (!allShown) continue;
        DeskPartNodes::SetActive(DeskPartNodes::Child(scale, row->HideHungPoint()), false);
      }
  }

  // Comes last because DependOnObj lies under the food layer, whose nodes the passes above switch
  // on and off.
  RefreshDependOn();
}

void PlateComponent::RefreshDependOn() {
  if (!DependOnObj) return;
  auto dish = CurrentFoodConfig();
  bool show = false;
  if (dish && PlateRegionConfig && PlateRegionConfig->DependOnFoodList()) {
    const auto& needed = *PlateRegionConfig->DependOnFoodList();
    // all_of is true for an empty list, so an empty requirement shows the node for any dish. A
    // missing list or an empty plate hides it.
    show = std::all_of(needed.begin(), needed.end(), [&dish](int id) { return Contains(dish->Ingredients(), id); });
  }
  DependOnObj->SetActive(show);
}

void PlateComponent::RefreshStaticSprites(engine::Transform* node) {
  if (!node || !PlateRegionConfig) return;
  DeskPartNodes::RefreshStaticSprites(LevelCollection, node->gameObject(), PlateRegionConfig->StaticSpritesBindFood(),
                                      PlateRegionConfig->StaticSpritesBindArea());
}

// A call at 5.000 s followed by one at 5.004 s gives the uniform bounce, as 4 ms is under the
// limit; one at 5.020 s would squash and stretch again. The gap is measured from the latest
// bounce, whichever kind it was, and a null node does not count as one.
void PlateComponent::DoElastic(engine::Transform* node) {
  if (!node) return;
  const double now = engine::Time::RealtimeSinceStartup();
  // The old sequence has to stop before the scale is set, or two sequences would write to the same
  // node. Both variants end at scale 1, so an interrupted bounce leaves no lasting distortion.
  bounce_.Kill();
  node->SetLocalScale({0.9f, 1.1f, 0.f});
  engine::Sequence bounce = engine::Sequence::Create();
  if (now - LastHaveFoodTime < kElasticRepeatSeconds) {
    bounce.Then(engine::ScaleTo(node, 1.1f, 0.13f).Curve(engine::Ease::InOutCubic))
        .Then(engine::ScaleTo(node, 0.9f, 0.13f).Curve(engine::Ease::InOutCubic))
        .Then(engine::ScaleTo(node, 1.f, 0.13f).Curve(engine::Ease::InOutCubic));
  } else {
    bounce.Then(engine::ScaleTo(node, {1.1f, 0.9f, 1.f}, 0.11f))
        .Then(engine::ScaleTo(node, {0.95f, 1.05f, 1.f}, 0.11f))
        .Then(engine::ScaleTo(node, {1.05f, 0.95f, 1.f}, 0.11f))
        .Then(engine::ScaleTo(node, {1.f, 1.f, 1.f}, 0.11f));
  }
  bounce.BindTo(node);
  bounce_ = bounce;
  LastHaveFoodTime = now;
}

// Code that handles desk parts through BaseComponent has to leave plates out before calling any of
// the six methods below, since they throw and give no default answer.
void PlateComponent::StartWork() { throw std::logic_error("PlateComponent::StartWork: a plate has no work run"); }
bool PlateComponent::IsIdle() { throw std::logic_error("PlateComponent::IsIdle: not asked of a plate"); }
void PlateComponent::Pause() { throw std::logic_error("PlateComponent::Pause: a plate is never paused"); }
void PlateComponent::Resume() { throw std::logic_error("PlateComponent::Resume: a plate is never paused"); }
bool PlateComponent::IsWork() { throw std::logic_error("PlateComponent::IsWork: not asked of a plate"); }
void PlateComponent::Tick(float) { throw std::logic_error("PlateComponent::Tick: a plate is not ticked"); }

// The unlock test keeps a locked plate hidden, as the lines after it would switch its level node
// on.
void PlateComponent::Reset() {
  if (!IsUnlock) return;
  DeskPartNodes::SetActive(CurrentLevelObj, true);
  CurrentFoodId = 0;
  RefreshPlateFood();
}

// Sets the dish directly, without the supply, mutex or formula checks of AddChildFood. An id
// without a row is kept but drawn as an empty plate, with a warning.
void PlateComponent::RecoverDropFood(int foodId) {
  if (!IsUnlock) return;
  CurrentFoodId = foodId;
  RefreshPlateFood();
}

engine::Transform* PlateComponent::GetFlyTransform() { return transform(); }

// The anchor belongs to the current level node, so it can differ between levels. Null makes
// AddChildFood skip the flight.
engine::Transform* PlateComponent::GetAnchorNode() {
  engine::GameObject* anchor = DeskPartNodes::Child(CurrentLevelObj, "AnchorNode");
  return anchor ? anchor->transform() : nullptr;
}

// The base call and the sound come before the checks, so even a refused tap is heard. True means
// that a machine or a customer took the dish.
bool PlateComponent::OnBtnClick(bool doScale) {
  BaseComponent::OnBtnClick(doScale);
  AudioManager::PlaySound("sfx_tap_food");
  if (!IsUnlock || IsFlying) return false;
  // A tap on an empty plate is still reported to the guide, though it counts as not handled.
  if (CurrentFoodId == 0) {
    DeskPartNodes::GuideCheckIdle(this, nullptr, kPlateKind);
    return false;
  }
  DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
  auto dish = CurrentFoodConfig();
  if (!desk || !dish) return false;
  if (PlateType == PlateComponentTypeEnum::E_CombinedRawFood_ToMachine) {
    if (!FoodHelper::CheckIfCanProcess(*dish)) return false;
    // The plate is emptied only after the desk has accepted the food; on refusal the dish stays
    // for another try. The callback lets the guide know which machine was involved.
    if (!desk->AddAndShowRawFood(
            CurrentFoodId, [this](CookComponent* cook) { DeskPartNodes::GuideCheckIdle(this, cook, kPlateKind); }))
      return false;
    Reset();
    return true;
  }
  // Unlike the machine path, this one does not call Reset itself; the plate hands itself to the
  // desk along with the dish id.
  if (!FoodHelper::CheckIfCanProvide(dish.get()) || !desk->ProvideFoodToCustomer(CurrentFoodId, this)) return false;
  DeskPartNodes::GuideCheckIdle(this, nullptr, kPlateKind);
  return true;
}

// Follows the same conditions as OnBtnClick but uses the desk's precheck calls, with no sound,
// guide report or reset. A new condition in one belongs in the other too.
bool PlateComponent::Precheck_OnBtnClick() {
  BaseComponent::Precheck_OnBtnClick();
  if (!IsUnlock || IsFlying || CurrentFoodId == 0) return false;
  DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
  auto dish = CurrentFoodConfig();
  if (!desk || !dish) return false;
  if (PlateType == PlateComponentTypeEnum::E_CombinedRawFood_ToMachine)
    return FoodHelper::CheckIfCanProcess(*dish) && desk->Precheck_AddAndShowRawFood(CurrentFoodId);
  return FoodHelper::CheckIfCanProvide(dish.get()) && desk->Precheck_ProvideFoodToCustomer(CurrentFoodId, this);
}

bool PlateComponent::OnDoubleClick(bool doScale) {
  BaseComponent::OnDoubleClick(doScale);
  if (!IsUnlock || IsFlying || CurrentFoodId == 0) return false;
  // Copied because Reset sets CurrentFoodId to 0, while the guide call at the end still needs the
  // id.
  const int dishId = CurrentFoodId;

  auto dropped = std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(kGuideDropFood), dishId);
  dropped->DropFoodId = dishId;
  dropped->DropAreaId = BaseAreaId;
  // Sent while the dish is still on the plate; the desk's throw follows, and Reset comes after
  // both.
  EventDispatcher::Instance()->DispatchEvent(dropped);

  if (DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr) desk->ThrowFood(nullptr, dishId);
  Reset();

  const auto& level = LevelCollection ? LevelCollection->CopyConfig : nullptr;
  const int failType = level ? level->LevelFailType() : 0;
  // Throwing food fails the level only under these two fail types; without a level config the type
  // is 0. The cause is stored in the result before the guide is told.
  if (failType == static_cast<int>(GameFailedTypeEnum::E_Drop) ||
      failType == static_cast<int>(GameFailedTypeEnum::E_All)) {
    if (LevelCollection->LevelResult) LevelCollection->LevelResult->TriggeredFailedType = GameFailedTypeEnum::E_Drop;
    DeskPartNodes::GuideLevelFailed(kLevelFailedByDrop, dishId, BaseAreaId);
  }
  return true;
}

// Must stay the same test as the one at the top of OnDoubleClick, so that the precheck and the
// real action agree.
bool PlateComponent::Precheck_OnDoubleClick() {
  BaseComponent::Precheck_OnDoubleClick();
  return IsUnlock && !IsFlying && CurrentFoodId != 0;
}

}  // namespace Corvane
