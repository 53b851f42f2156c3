/*
 * Turns customer order events and the desk's state into a queue of taps. Init reads the map config
 * once into a list of preparations, then derives start limits and a food-to-input map from that
 * list, so the list has to come first. The order events keep the wanted counts current, Think
 * reads them with the live desk and queues actions, and Act runs these oldest first. The merge
 * locks stop a topping from being queued again while its earlier taps may still be waiting.
 */
#include "level/robot/RobotController.h"

#include <algorithm>
#include <utility>

#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "level/desk/FoodComponent.h"
#include "level/desk/PlateComponent.h"
#include "level/helpers/FoodHelper.h"

namespace Corvane {

namespace {

// The count drops only on passes that reach the slot; a pass that merges for a more urgent order
// returns first and leaves it unchanged.
constexpr int kFoodMergeLockPasses = 10;
constexpr int kPlateMergeLockAttempts = 5;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Slot 2 of customer 3 gives 2 + 10 * 3 = 32. Keys stay distinct only while an order has fewer
// than ten slots.
int SlotKey(int slot, int customerIndex) { return slot + 10 * customerIndex; }

int FoodOf(const FoodComponent* spot) { return spot->FoodConfig ? spot->FoodConfig->Id() : 0; }

bool IsShown(const FoodComponent* spot) { return spot->gameObject()->ActiveInHierarchy() && spot->IsStocked(); }

// -1 means the spot has no limit; a spot without a region config counts as unlimited too.
int Limit(const FoodComponent* spot) { return spot->FoodRegionConfig ? spot->FoodRegionConfig->Limit() : -1; }

}  // namespace

RobotController::RobotController() = default;

RobotController::~RobotController() { RemoveListeners(); }

// Orders, actions and preparations hold raw pointers to customers and desk components, so all of
// them are dropped before the new level is used. Without a desk the tables stay empty, but the
// listeners are still added.
void RobotController::Init(LevelCollection* levelCollection) {
  // A robot bound again forgets the old level's listeners and bookkeeping.
  RemoveListeners();
  lvCollection = levelCollection;
  orders.clear();
  orderFoods.clear();
  actions.clear();
  foodsToPrepare.clear();
  prepareLimits.clear();
  prepareOutputMap.clear();
  foodMergeLock.clear();
  plateMergeLock.clear();
  if (lvCollection && lvCollection->DeskCtr) {
    // The limits and the output map are both built by walking foodsToPrepare, so this call has to
    // run before the other two.
    InitFoodsToPrepare();
    InitPrepareLimits();
    InitPrepareOutputMap();
  }
  AddListeners();
}

void RobotController::Exit() { RemoveListeners(); }

void RobotController::AddListeners() {
  if (listening_) return;
  listening_ = true;
  auto* bus = GameEventDispatcher::Instance();
  bus->AddListener(RobotEventConst::C_CustomerOrder, this, &RobotController::OnCustomerOrder);
  bus->AddListener(RobotEventConst::C_CustomerLeave, this, &RobotController::OnCustomerLeave);
  bus->AddListener(RobotEventConst::C_ProvideFood, this, &RobotController::OnCustomerProvideFood);
}

void RobotController::RemoveListeners() {
  // The flag makes this harmless to repeat: Init, Exit and the destructor can each call it in any
  // order.
  if (!listening_) return;
  listening_ = false;
  auto* bus = GameEventDispatcher::Instance();
  bus->RemoveListener(RobotEventConst::C_CustomerOrder, this, &RobotController::OnCustomerOrder);
  bus->RemoveListener(RobotEventConst::C_CustomerLeave, this, &RobotController::OnCustomerLeave);
  bus->RemoveListener(RobotEventConst::C_ProvideFood, this, &RobotController::OnCustomerProvideFood);
}

// ---- preparations ----

void RobotController::InitFoodsToPrepare() {
  MapConfigSet& set = lvCollection->MapConfigSet;
  DeskController* desk = lvCollection->DeskCtr;
  const auto& formulas = set.FormulaConfigs();
  if (!formulas) return;
  for (const auto& formula : *formulas) {
    if (!formula) continue;
    const std::vector<int>& ingredients = formula->Ingredients();
    // Only formulas with up to two ingredients become preparations, and just the first ingredient
    // is looked up as the input. With no ingredients the input is set equal to the output, which
    // selects the device branch below.
    if (ingredients.size() > 2) continue;
    auto outputRow = set.GetFoodConfigByFoodId(formula->OutPut());
    if (outputRow && FoodHelper::CheckIsFoodScorched(*outputRow)) continue;
    const int output = formula->OutPut();
    const int input = ingredients.empty() ? output : ingredients.front();

    if (output == input) {
      // A device that makes the food from nothing: started by a tap unless it starts by itself.
      std::shared_ptr<Config::CookRegionConfig> region;
      if (set.CookRegionConfigs)
        for (const auto& row : *set.CookRegionConfigs)
          if (row && row->PhaseFormulaId1() == formula->Id() && row->SupplyMaterial() == input) {
            region = row;
            break;
          }
      if (!region || region->AutoStart() != 0) continue;
      for (CookComponent* cook : desk->CookComponents) {
        // The first device with the region's area id settles the matter: if it is locked, the
        // formula gives no preparation.
        if (!cook->CookRegionConfig || cook->CookRegionConfig->AreaId() != region->AreaId()) continue;
        if (cook->IsUnlock) foodsToPrepare.push_back({input, 0, output, cook, nullptr});
        break;
      }
      continue;
    }

    FoodComponent* inputSpot = nullptr;
    for (FoodComponent* spot : desk->FoodComponents)
      if (spot->IsUnlock && FoodOf(spot) == input) {
        inputSpot = spot;
        break;
      }
    if (!inputSpot) continue;
    // A boxed form of the output: a food of exactly two ingredients, the box then the output.
    std::shared_ptr<Config::FoodConfig> boxed;
    // Example: a formula turns 101 into 201, and food 301 has ingredients {50, 201}. The
    // preparation becomes Input 101, Box 50, Output 301, so what the robot later looks for on a
    // plate is 301, not 201.
    if (set.FoodConfigs)
      for (const auto& food : *set.FoodConfigs)
        if (food && food->Ingredients().size() == 2 && food->Ingredients()[1] == output) {
          boxed = food;
          break;
        }
    if (!boxed) {
      foodsToPrepare.push_back({input, 0, output, inputSpot, nullptr});
      continue;
    }
    const int box = boxed->Ingredients()[0];
    // When no unlocked spot holds the box, nothing is added, not even the unboxed preparation.
    for (FoodComponent* spot : desk->FoodComponents)
      if (spot->IsUnlock && FoodOf(spot) == box) {
        foodsToPrepare.push_back({input, box, boxed->Id(), inputSpot, spot});
        break;
      }
  }
}

void RobotController::InitPrepareLimits() {
  DeskController* desk = lvCollection->DeskCtr;
  for (const PrepareStruct& prepare : foodsToPrepare) {
    // A boxed preparation needs a plate that accepts the box, so plates are counted by the box and
    // not by the food that goes into it.
    const int wanted = prepare.Box != 0 ? prepare.Box : prepare.Output;
    int plates = 0;
    for (PlateComponent* plate : desk->PlateComponents)
      if (plate->IsUnlock && plate->PlateRegionConfig && Contains(plate->PlateRegionConfig->SupplyMaterials(), wanted))
        ++plates;
    const bool outputSpot = std::any_of(desk->FoodComponents.begin(), desk->FoodComponents.end(),
                                        [&](FoodComponent* spot) { return spot->IsUnlock && FoodOf(spot) == prepare.Output; });
    // An unlocked spot holding the output allows one start at a time; otherwise there is one start
    // for each matching plate, so three plates give 3. The key is the input, so preparations
    // sharing an input share one counter, and the last one in the list sets it.
    prepareLimits[prepare.Input] = outputSpot ? 1 : plates;
  }
}

void RobotController::InitPrepareOutputMap() {
  const auto& foods = lvCollection->MapConfigSet.FoodConfigs;
  for (const PrepareStruct& prepare : foodsToPrepare) {
    prepareOutputMap[prepare.Output] = prepare.Input;
    if (!foods) continue;
    for (const auto& food : *foods) {
      if (!food) continue;
      const std::vector<int>& ingredients = food->Ingredients();
      // Carrying on the example with Box 50 and Output 301: a dish 401 made of {50, 201, 60}
      // contains the box, so 401 maps to input 101, as 301 does. Without a box, the dish must have
      // the output as its first ingredient. A later preparation overwrites an earlier one for the
      // same dish.
      const bool leads = prepare.Box != 0 ? ingredients.size() > 1 && Contains(ingredients, prepare.Box)
                                          : !ingredients.empty() && ingredients.front() == prepare.Output;
      if (leads) prepareOutputMap[food->Id()] = prepare.Input;
    }
  }
}

// ---- the frame ----

void RobotController::AddAction(std::unique_ptr<RobotAction> action) {
  if (action) actions.push_back(std::move(action));
}

void RobotController::Tick(float deltaTime) {
  if (!Running) return;
  // Thinking comes first, so a tap decided in this frame can already run in it when both timers
  // fire together.
  if (thinkTimer.Tick(deltaTime)) Think();
  if (actionTimer.Tick(deltaTime)) Act();
}

void RobotController::Think() {
  if (!lvCollection || !lvCollection->DeskCtr) return;
  // The order sets the priority, and one success ends the pass, so a new preparation starts only
  // when there is nothing to merge, serve, collect or throw.
  if (Merge()) return;
  if (Provide()) return;
  if (CollectOrThrow()) return;
  Prepare();
}

void RobotController::Act() {
  if (actions.empty()) return;
  // The action leaves the queue before it runs, so anything its tap sets off, AddAction included,
  // finds the queue in a settled state.
  std::unique_ptr<RobotAction> action = std::move(actions.front());
  actions.pop_front();
  action->Run();
}

bool RobotController::Merge() {
  if (orders.empty()) return false;
  // Orders whose customer is no longer on the floor (a restart or a cleared
  // level drops customers without a leave event) are forgotten first.
  std::vector<Customer*> floor;
  // This has to precede the sort, which reads CurrentProcess through the stored customer pointers.
  // With no customer manager the floor list is empty and every tracked order is dropped.
  if (lvCollection && lvCollection->CustomerMgr) floor = lvCollection->CustomerMgr->GetCustomersOnFloor();
  for (auto it = orders.begin(); it != orders.end();) {
    if (std::find(floor.begin(), floor.end(), it->second.Customer) != floor.end()) {
      ++it;
      continue;
    }
    // Only unserved slots are taken off the wanted counts; a slot at 0 was already deducted when
    // its food was served.
    for (int food : it->second.Foods)
      if (food != 0) {
        auto wanted = orderFoods.find(food);
        if (wanted != orderFoods.end()) --wanted->second;
      }
    it = orders.erase(it);
  }
  // By patience, ties in customer order: an insertion sort (a few orders)
  // gives the stable order without the temporary buffer of std::stable_sort.
  std::vector<std::pair<int, OrderStruct*>>& byPatience = byPatience_;
  byPatience.clear();
  for (auto& [index, order] : orders) {
    byPatience.emplace_back(index, &order);
    // Lowest CurrentProcess goes first. The strict comparison keeps equal customers in index
    // order: values 5, 3, 5 for customers 1, 2, 3 give the order 2, 1, 3.
    for (size_t at = byPatience.size() - 1;
         at > 0 && order.Customer->CurrentProcess < byPatience[at - 1].second->Customer->CurrentProcess; --at)
      std::swap(byPatience[at], byPatience[at - 1]);
  }
  for (auto& [index, order] : byPatience) {
    for (size_t slot = 0; slot < order->Foods.size(); ++slot) {
      const int food = order->Foods[slot];
      if (food == 0) continue;
      const int key = SlotKey(static_cast<int>(slot), index);
      auto lock = foodMergeLock.find(key);
      // A locked slot is passed over, not waited for, so later slots and less urgent orders still
      // get their chance in the same pass.
      if (lock != foodMergeLock.end() && lock->second > 0) {
        --lock->second;
        continue;
      }
      if (TryMergeFood(food)) {
        foodMergeLock[key] = kFoodMergeLockPasses;
        return true;
      }
    }
  }
  return false;
}

// Looks for a plate already holding the dish's prepared base, then queues one tap for each
// remaining ingredient. For dish 401 {50, 201, 60} the map gives input 101, its preparation's
// Output 301 is sought on a plate, and a tap on the spot of 60 is queued.
bool RobotController::TryMergeFood(int foodId) {
  MapConfigSet& set = lvCollection->MapConfigSet;
  DeskController* desk = lvCollection->DeskCtr;
  auto food = set.GetFoodConfigByFoodId(foodId);
  if (!food) return false;
  auto formula = set.GetFormulaConfigById(food->FormulaId());
  if (!formula) return false;
  const std::vector<int>& ingredients = food->Ingredients();
  if (ingredients.size() < 2) return false;
  auto input = prepareOutputMap.find(foodId);
  if (input == prepareOutputMap.end()) return false;
  auto prepare = std::find_if(foodsToPrepare.begin(), foodsToPrepare.end(),
                              [&](const PrepareStruct& p) { return p.Input == input->second; });
  if (prepare == foodsToPrepare.end()) return false;
  PlateComponent* plate = nullptr;
  for (PlateComponent* candidate : desk->PlateComponents)
    if (candidate->IsUnlock && candidate->CurrentFoodId == prepare->Output) {
      plate = candidate;
      break;
    }
  if (!plate) return false;
  auto plateLock = plateMergeLock.find(plate->BaseAreaId);
  // Different orders can want the same plate, and the slot lock cannot see that. This second lock
  // refuses five attempts on the plate, then lets the sixth through, unless serving from the plate
  // clears it earlier.
  if (plateLock != plateMergeLock.end() && plateLock->second > 0) {
    --plateLock->second;
    return false;
  }
  std::vector<FoodComponent*> spots;
  // The base on the plate already accounts for the leading ingredients: box and food for a boxed
  // preparation, the food alone otherwise.
  for (size_t i = prepare->Box != 0 ? 2 : 1; i < ingredients.size(); ++i) {
    FoodComponent* found = nullptr;
    for (FoodComponent* spot : desk->FoodComponents)
      if (spot->IsUnlock && FoodOf(spot) == ingredients[i] && (Limit(spot) == -1 || IsShown(spot))) {
        found = spot;
        break;
      }
    if (!found) return false;
    spots.push_back(found);
    if (Limit(found) != -1) {
      // Using a limited topping frees room on its spot, so if the topping is itself prepared from
      // an input with that id, one more start is allowed.
      auto limit = prepareLimits.find(ingredients[i]);
      if (limit != prepareLimits.end()) ++limit->second;
    }
  }
  plateMergeLock[plate->BaseAreaId] = kPlateMergeLockAttempts;
  // Taps are queued only after every ingredient was found, so a missing one never leaves a dish
  // half topped.
  for (FoodComponent* spot : spots) AddAction(std::make_unique<RobotAction>(spot));
  return true;
}

// Serves the first wanted food found on food spots, then devices, then plates. The wanted counts
// are not lowered here but when C_ProvideFood reports the food as served.
bool RobotController::Provide() {
  DeskController* desk = lvCollection->DeskCtr;
  auto wanted = [this](int food) {
    auto found = orderFoods.find(food);
    return found != orderFoods.end() && found->second > 0;
  };
  for (FoodComponent* spot : desk->FoodComponents)
    if (spot->IsUnlock && IsShown(spot) && wanted(FoodOf(spot))) {
      AddAction(std::make_unique<RobotAction>(spot));
      return true;
    }
  for (CookComponent* cook : desk->CookComponents)
    if (cook->IsUnlock && cook->CurrentFoodConfig && wanted(cook->CurrentFoodConfig->Id()) &&
        cook->Precheck_OnBtnClick()) {
      AddAction(std::make_unique<RobotAction>(cook));
      return true;
    }
  for (PlateComponent* plate : desk->PlateComponents)
    if (plate->IsUnlock && wanted(plate->CurrentFoodId)) {
      AddAction(std::make_unique<RobotAction>(plate));
      // The plate is about to be emptied, so its next food must not inherit the lock set for this
      // one.
      plateMergeLock.erase(plate->BaseAreaId);
      return true;
    }
  return false;
}

bool RobotController::CollectOrThrow() {
  for (CookComponent* cook : lvCollection->DeskCtr->CookComponents) {
    // Neither idle nor working leaves a device whose food is finished; an overcooked one is thrown
    // away, any other is collected with a tap.
    if (!cook->IsProcessRawMachine() || !cook->IsUnlock || cook->IsIdle() || cook->IsWork()) continue;
    if (cook->IsOverCooked) AddAction(std::make_unique<RobotThrowAction>(cook));
    else AddAction(std::make_unique<RobotAction>(cook));
    return true;
  }
  return false;
}

bool RobotController::Prepare() {
  for (const PrepareStruct& prepare : foodsToPrepare) {
    auto limit = prepareLimits.find(prepare.Input);
    if (limit == prepareLimits.end() || limit->second <= 0) continue;
    AddAction(std::make_unique<RobotAction>(prepare.FoodComponent));
    // Queued straight after the food's tap, and the queue is first in, first out, so food and box
    // are tapped in that order.
    if (prepare.Box != 0) AddAction(std::make_unique<RobotAction>(prepare.BoxComponent));
    // The start is counted when queued, not when tapped, so later passes cannot exceed the limit.
    // OnCustomerProvideFood gives it back: a limit of 3 allows three starts until a food is
    // served.
    --limit->second;
    return true;
  }
  return false;
}

// ---- order events ----

// A robot keeps the orders of its own level's customers only: the level's
// robot waits, still listening, while its sub-level's robot plays.
bool RobotController::IsMine(const Customer* customer) const {
  return customer && customer->LevelCollection == lvCollection;
}

void RobotController::OnCustomerOrder(Customer* customer) {
  if (!Running || !IsMine(customer)) return;
  OrderStruct& order = orders[customer->CustomerIndex];
  // A repeated order of the same customer replaces the one tracked.
  for (int food : order.Foods)
    if (food != 0) {
      auto wanted = orderFoods.find(food);
      if (wanted != orderFoods.end()) --wanted->second;
    }
  // The order keeps its own list because served slots are overwritten with 0 in it.
  order.Foods = customer->TimelineInfo.Foods();
  order.Customer = customer;
  for (int food : order.Foods) ++orderFoods[food];
}

void RobotController::OnCustomerProvideFood(int foodId, Customer* customer) {
  // A serve without a customer is let through: it still gives back a preparation start, but
  // touches no order.
  if (!Running || (customer && !IsMine(customer))) return;
  auto input = prepareOutputMap.find(foodId);
  if (input != prepareOutputMap.end()) ++prepareLimits[input->second];
  if (!customer) return;
  auto order = orders.find(customer->CustomerIndex);
  if (order == orders.end()) return;
  auto wanted = orderFoods.find(foodId);
  if (wanted != orderFoods.end()) --wanted->second;
  std::vector<int>& foods = order->second.Foods;
  // Only the first matching slot is cleared, so {5, 5} becomes {0, 5}. The entry is zeroed and not
  // erased, because slot positions are part of the merge lock keys.
  auto slot = std::find(foods.begin(), foods.end(), foodId);
  if (slot == foods.end()) return;
  *slot = 0;
  foodMergeLock.erase(SlotKey(static_cast<int>(slot - foods.begin()), customer->CustomerIndex));
}

void RobotController::OnCustomerLeave(Customer* customer) {
  if (!Running || !IsMine(customer)) return;
  auto order = orders.find(customer->CustomerIndex);
  if (order == orders.end()) return;
  for (int food : order->second.Foods)
    if (food != 0) {
      auto wanted = orderFoods.find(food);
      if (wanted != orderFoods.end()) --wanted->second;
    }
  orders.erase(order);
}

}  // namespace Corvane
