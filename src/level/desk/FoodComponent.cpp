/*
 * Runs one food spot: setup works out from its region row which food it supplies, its kind and its
 * level, and the kind then decides which desk call a tap makes. Order and production spots hold a
 * single portion, and the active flag of the current level node is the only record of it: a
 * device's delivery turns it on, Reset turns it off. The other kinds stay visible and never run
 * out. While a delivered copy is in the air, IsFlying refuses both taps and further deliveries.
 * Init has to run first, since the rest reads the row, kind and level it stores.
 */
#include "level/desk/FoodComponent.h"

#include <stdexcept>
#include <string>

#include "app/AudioManager.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelCollection.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "level/desk/PlateComponent.h"
#include "level/desk/plate/DeskPartNodes.h"
#include "level/helpers/FoodHelper.h"
#include "level/helpers/GameHelper.h"

namespace Corvane {

namespace {
constexpr int kFoodKind = static_cast<int>(ComponentTypeEnum::E_Food);

bool TypeHas(const Config::FoodConfig& food, char letter) { return food.Type().find(letter) != std::string::npos; }
}  // namespace

int FoodComponent::SupplyFoodId() const { return FoodRegionConfig ? FoodRegionConfig->SupplyMaterial() : 0; }

bool FoodComponent::IsLimitSpot() const {
  return FoodType == FoodComponentTypeEnum::E_OrderFood || FoodType == FoodComponentTypeEnum::E_ProductionFood;
}

// There is no stock counter: hiding or showing the level node for any other reason would also
// change the stock.
bool FoodComponent::IsStocked() const { return CurrentLevelObj && CurrentLevelObj->ActiveSelf(); }

// The steps build on each other: the row gives the food, the food gives the kind, the kind chooses
// how the level is read, and the level names the node to show. The touch area is bound last, so a
// spot that is locked or lacks its row returns early without being registered for taps.
void FoodComponent::Init(std::shared_ptr<Config::FoodRegionConfig> foodRegionConfig,
                         Corvane::LevelCollection* levelCollection) {
  // Cleared first so that an early return leaves a spot whose taps, deliveries and Reset all do
  // nothing.
  IsUnlock = false;
  if (!foodRegionConfig || !levelCollection) {
    engine::Debug::LogError("FoodComponent.Init: no food-region row or no level model; the spot " +
                            gameObject()->Name() + " stays hidden");
    gameObject()->SetActive(false);
    return;
  }
  BaseAreaId = foodRegionConfig->AreaId();
  DefaultWorldPos = transform()->Position();
  IsUnlock = true;
  LevelCollection = levelCollection;
  FoodRegionConfig = std::move(foodRegionConfig);
  // SupplyFoodId reads the stored row, so this lookup must follow the assignment above. The
  // parameter has been moved from and is empty by now.
  FoodConfig = LevelCollection->MapConfigSet.GetFoodConfigByFoodId(SupplyFoodId());

  // The first matching test wins, so the order matters. A food with 'b' in its type is a
  // production food if some formula outputs it and a raw food otherwise, and is never tested for
  // 'c'. A 'c' food counts as a child food only when the row's limit is -1; with a limit of 3 the
  // spot keeps no kind and its taps do nothing.
  FoodType = FoodComponentTypeEnum::E_None;
  if (!FoodConfig) {
    engine::Debug::LogWarning("FoodComponent.Init: area " + std::to_string(BaseAreaId) + " supplies food " +
                              std::to_string(SupplyFoodId()) + ", which has no food row; the spot has no kind");
  } else if (FoodHelper::CheckIsOrderFood(*FoodConfig)) {
    FoodType = FoodComponentTypeEnum::E_OrderFood;
  } else if (FoodHelper::CheckIsSaladChild(*FoodConfig)) {
    FoodType = FoodComponentTypeEnum::E_SaladChild;
  } else if (TypeHas(*FoodConfig, 'b')) {
    bool produced = false;
    if (const auto& formulas = LevelCollection->MapConfigSet.FormulaConfigs())
      for (const auto& formula : *formulas)
        if (formula && formula->OutPut() == FoodConfig->Id()) {
          produced = true;
          break;
        }
    FoodType = produced ? FoodComponentTypeEnum::E_ProductionFood : FoodComponentTypeEnum::E_RawFood;
  } else if (TypeHas(*FoodConfig, 'c') && FoodRegionConfig->Limit() == -1) {
    FoodType = FoodComponentTypeEnum::E_ChildFood;
  }

  // Limit spots take the level of their area, the others the level of the food they supply, so
  // FoodType must be settled before this line.
  Level = IsLimitSpot() ? GameHelper::GetAreaLevel(*LevelCollection, BaseAreaId, false)
                        : FoodHelper::GetFoodLevel(*LevelCollection, SupplyFoodId());
  if (Level < 0) {
    IsUnlock = false;
    gameObject()->SetActive(false);
    return;
  }

  gameObject()->SetActive(true);
  CurrentLevelObj = GameHelper::GetCurrentLevelNodeByUpgradeLevel(gameObject(), Level, true);
  if (!CurrentLevelObj)
    engine::Debug::LogWarning("FoodComponent.Init: the spot " + gameObject()->Name() + " has no \"Level" +
                              std::to_string(Level) + "\" node; it shows no stock");
  SetCurrentLevelObjVisible(true);

  engine::GameObject* food = DeskPartNodes::Child(CurrentLevelObj, "food");
  DeskPartNodes::SetActive(food, true);
  // The picture inside a limit spot follows the food's own level, which may differ from the
  // spot's. With the spot at level 1 and the food at level 2, "Level2" under "food" is shown
  // inside the spot's level 1 node.
  if (IsLimitSpot() && food) {
    const int foodLevel = FoodHelper::GetFoodLevel(*LevelCollection, SupplyFoodId());
    for (int n = 0; n <= GameCommonConst::C_MaxUpgradeLevel; ++n)
      DeskPartNodes::SetActive(DeskPartNodes::Child(food, "Level" + std::to_string(n)), n == foodLevel);
  }

  if (CurrentLevelObj)
    for (const auto& child : CurrentLevelObj->Children())
      if (DeskPartNodes::NameContains(child.get(), "StaticSprites")) RefreshStaticSprites(child->transform());

  // Leaves a limit spot empty at the start, undoing the show above, and the other kinds visible.
  Reset();
  if (LevelCollection->DeskCtr)
    LevelCollection->DeskCtr->BindResponseArea(gameObject()->Name(), this, Level);
  else
    engine::Debug::LogWarning("FoodComponent.Init: the level has no desk; the spot " + gameObject()->Name() +
                              " takes no taps");
}

// When the row's HungNode holds a '/', the spot's own node is also switched, staying active only
// while one of its level nodes is. ActiveSelf reads a node's own flag rather than its parents', so
// a spot that was switched off can be found shown again and switched back on.
void FoodComponent::SetCurrentLevelObjVisible(bool visible) {
  DeskPartNodes::SetActive(CurrentLevelObj, visible);
  if (!FoodRegionConfig || FoodRegionConfig->HungNode().find('/') == std::string::npos) return;
  bool anyShown = false;
  for (int n = 0; n <= GameCommonConst::C_MaxUpgradeLevel; ++n)
    if (engine::GameObject* level = DeskPartNodes::Child(gameObject(), "Level" + std::to_string(n)))
      anyShown = anyShown || level->ActiveSelf();
  gameObject()->SetActive(anyShown);
}

void FoodComponent::RefreshStaticSprites(engine::Transform* node) {
  if (!node || !FoodRegionConfig) return;
  DeskPartNodes::RefreshStaticSprites(LevelCollection, node->gameObject(), FoodRegionConfig->StaticSpritesBindFood(),
                                      FoodRegionConfig->StaticSpritesBindArea());
}

// A portion in the air counts as present, so a second device cannot send another to the same spot
// before the first lands.
bool FoodComponent::IsLackLimitFood(int foodId) const { return CheckIsLimitFood(foodId) && !IsStocked() && !IsFlying; }

bool FoodComponent::CheckIsLimitFood(int foodId) const { return IsLimitSpot() && IsUnlock && SupplyFoodId() == foodId; }

// True means the spot accepted the portion, not that it is visible yet: with a flight, the stock
// appears only on landing. False leaves the spot and the device untouched.
bool FoodComponent::ShowLimitFood(int foodId, BaseComponent* cookComponent) {
  if (!IsLackLimitFood(foodId)) return false;
  engine::Transform* from = cookComponent ? cookComponent->GetAnchorNode() : nullptr;
  engine::Transform* to = GetAnchorNode();
  // Without an anchor at both ends there is no path to fly, so the portion appears at once and
  // IsFlying is never set.
  if (!from || !to) {
    FoodHelper::PlayFoodSound(*LevelCollection, foodId);
    SetCurrentLevelObjVisible(true);
    return true;
  }

  // Set before the flight starts, because the landing callback clears it; setting it afterwards
  // could overwrite a landing that had already happened.
  IsFlying = true;
  from->gameObject()->SetActive(false);
  engine::GameObject* copy = DeskPartNodes::MakeFlyingCopy(from->gameObject(), CurrentLevelObj, Level);
  // The landing runs later, so it goes through a reference it can test: if the spot is gone by
  // then, nothing is touched.
  engine::Ref<FoodComponent> self(this);
  DeskPartNodes::FlyIn(copy, transform()->Parent(), from, to, [self, foodId](engine::GameObject*) {
    FoodComponent* spot = self.Get();
    if (!spot) return;
    FoodHelper::PlayFoodSound(*spot->LevelCollection, foodId);
    spot->SetCurrentLevelObjVisible(true);
    spot->IsFlying = false;
  });
  if (!copy) {
    // Nothing to fly: the stock shows at once.
    FoodHelper::PlayFoodSound(*LevelCollection, foodId);
    SetCurrentLevelObjVisible(true);
    IsFlying = false;
  }
  return true;
}

void FoodComponent::StartWork() { throw std::logic_error("FoodComponent::StartWork: a food spot has no work run"); }
void FoodComponent::Resume() { throw std::logic_error("FoodComponent::Resume: a food spot is never paused"); }

// A locked spot is skipped, otherwise the visible branch could bring back a node that Init hid.
void FoodComponent::Reset() {
  if (!IsUnlock) return;
  if (IsLimitSpot()) {
    SetCurrentLevelObjVisible(false);
    transform()->SetPosition(DefaultWorldPos);
  } else {
    SetCurrentLevelObjVisible(true);
  }
}

engine::Transform* FoodComponent::GetFlyTransform() { return transform(); }

// Null for kinds that receive no deliveries, and also when the level node has no "AnchorNode";
// ShowLimitFood then skips the flight.
engine::Transform* FoodComponent::GetAnchorNode() {
  if (!IsLimitSpot()) return nullptr;
  engine::GameObject* anchor = DeskPartNodes::Child(CurrentLevelObj, "AnchorNode");
  return anchor ? anchor->transform() : nullptr;
}

// The base handling and the tap sound come before the checks, so a refused tap is still heard. The
// result tells whether the desk found a use for the food.
bool FoodComponent::OnBtnClick(bool doScale) {
  BaseComponent::OnBtnClick(doScale);
  AudioManager::PlaySound("sfx_tap_food");
  if (!IsUnlock || IsFlying) return false;
  DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
  if (!desk) return false;
  const int foodId = SupplyFoodId();
  switch (FoodType) {
    case FoodComponentTypeEnum::E_OrderFood:
      // No Reset here, unlike the production case: the desk empties the part itself when it serves
      // from it.
      if (!IsStocked() || !desk->ProvideFoodToCustomer(foodId, this)) return false;
      DeskPartNodes::GuideCheckIdle(this, nullptr, kFoodKind);
      return true;
    case FoodComponentTypeEnum::E_ChildFood:
      return desk->AddChildFoodToPlate(
          foodId, [this](PlateComponent* plate) { DeskPartNodes::GuideCheckIdle(this, plate, kFoodKind); });
    case FoodComponentTypeEnum::E_RawFood:
      return desk->AddAndShowRawFood(
          foodId, [this](CookComponent* cook) { DeskPartNodes::GuideCheckIdle(this, cook, kFoodKind); });
    case FoodComponentTypeEnum::E_ProductionFood:
      if (!IsStocked()) return false;
      // The stock is emptied inside the callback, so a call that never reaches it leaves the
      // portion on the spot.
      return desk->AddChildFoodToPlate(foodId, [this](PlateComponent* plate) {
        DeskPartNodes::GuideCheckIdle(this, plate, kFoodKind);
        Reset();
      });
    case FoodComponentTypeEnum::E_SaladChild:
      return desk->AddKeepInputOrderFood(foodId);
    case FoodComponentTypeEnum::E_None:
      break;
  }
  return false;
}

// Asks the desk's Precheck counterparts under the same lock, flight and stock conditions as a tap,
// but plays no tap sound and does not empty the spot.
bool FoodComponent::Precheck_OnBtnClick() {
  BaseComponent::Precheck_OnBtnClick();
  if (!IsUnlock || IsFlying) return false;
  DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
  if (!desk) return false;
  const int foodId = SupplyFoodId();
  switch (FoodType) {
    case FoodComponentTypeEnum::E_OrderFood:
      return IsStocked() && desk->Precheck_ProvideFoodToCustomer(foodId, this);
    case FoodComponentTypeEnum::E_ChildFood:
      return desk->Precheck_AddChildFoodToPlate(foodId);
    case FoodComponentTypeEnum::E_RawFood:
      return desk->Precheck_AddAndShowRawFood(foodId);
    case FoodComponentTypeEnum::E_ProductionFood:
      return IsStocked() && desk->Precheck_AddChildFoodToPlate(foodId);
    case FoodComponentTypeEnum::E_SaladChild:
    case FoodComponentTypeEnum::E_None:
      break;
  }
  return false;
}

}  // namespace Corvane
