#include "level/customers/CustomerManager.h"

#include <algorithm>
#include <string>

#include "app/CommonUtilsCollections.h"
#include "app/CommonUtilsTweenWork.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SmallFoodHelper.h"
#include "config/MapTables.h"
#include "economy/LevelEnums.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelRandom.h"
#include "level/customers/Avatar.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "level/customers/SuperCustomer.h"
#include "level/helpers/GameHelper.h"

namespace Corvane {
namespace {

constexpr int kCustomerProducedTrigger = 12;  // GuideGameEvent type CustomerProduced
constexpr int kRogueLikeActivity = 36;
constexpr float kBigFoodSeconds = 2.0f;
constexpr float kResetPatienceStep = 0.05f;

bool LeaveFailsLevel(const LevelCollection* level) {
  if (!level || !level->CopyConfig) return false;
  const int type = level->CopyConfig->LevelFailType();
  return type == static_cast<int>(FailedType::Angry) || type == static_cast<int>(FailedType::All);
}

bool Free(const Customer& c) { return !c.IsWalking() && !c.IsSmallFoodNow && !c.IsBigFoodNow; }

}  // namespace

CustomerManager::CustomerManager() = default;

CustomerManager::~CustomerManager() = default;

// ---- the queue ----

std::vector<Config::TimelineCustomerInfo> CustomerManager::TimelineCopy() const {
  std::vector<Config::TimelineCustomerInfo> copy;
  if (LevelCollection && LevelCollection->TimelineConfig) copy = LevelCollection->TimelineConfig->Infos();
  const int shuffle = LevelCollection && LevelCollection->CopyConfig ? LevelCollection->CopyConfig->ShuffleTimeline() : 0;
  if (shuffle == 0) LevelRandom::Shuffle(copy);
  return copy;
}

std::unique_ptr<Customer> CustomerManager::MakeCustomer(const Config::TimelineCustomerInfo& entry) {
  if (entry.Foods().empty()) return nullptr;
  const int index = CustomerCountTick++;
  std::unique_ptr<Customer> customer;
  if (entry.GameCustomerType() == 1) {
    customer = std::make_unique<SuperCustomer>(index, LevelCollection, entry);
  } else {
    customer = std::make_unique<Customer>(index, LevelCollection, entry);
  }
  if (!customer->CustomerTypeConfig) {
    // Walk speed, patience steps and serving patience all come from that row.
    engine::Debug::LogError("[customers] the level has no customer type row with CutomerId 1: customer " +
                            std::to_string(index) + " is left out");
    return nullptr;
  }
  return customer;
}

void CustomerManager::Init(Corvane::LevelCollection* levelCollection) {
  CustomerMaxCount = GameCommonConst::C_MaxCustomerCount;
  LevelCollection = levelCollection;
  InPauseAll = false;
  Retire();
  for (const auto& entry : TimelineCopy())
    if (auto customer = MakeCustomer(entry)) CustomerWaitQueue.push_back(std::move(customer));
}

void CustomerManager::AddMoreCustomer(int count) {
  const auto copy = TimelineCopy();
  if (copy.empty()) return;
  for (int i = 0; i < count; ++i)
    if (auto customer = MakeCustomer(copy[static_cast<size_t>(i) % copy.size()]))
      CustomerWaitQueue.push_back(std::move(customer));
}

void CustomerManager::PostCustomerProduced() {
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(kCustomerProducedTrigger), 0));
}

// ---- the frame ----

void CustomerManager::Tick(float dt) {
  // A celebration ending inside a tick asks for one more; this one covers it.
  if (InPauseAll || ticking_) return;
  ticking_ = true;
  // Customers dropped before this frame; none of them is inside a call now.
  retired_.clear();

  if (!PauseQueue) {
    if (CustomerWaitQueue.empty()) {
      const bool timed = LevelCollection && LevelCollection->CopyConfig && LevelCollection->CopyConfig->TimeOut() > 0;
      // A clocked level never runs out of customers; the super customer's sub-level has just the one.
      if (timed && !LevelEvents::Get().IsSuperCustomerInLevel(LevelCollection)) {
        const size_t entries = LevelCollection->TimelineConfig ? LevelCollection->TimelineConfig->Infos().size() : 0;
        AddMoreCustomer(static_cast<int>(entries));
      }
    } else {
      QueueElapseTime += dt;
      Customer* head = CustomerWaitQueue.front().get();
      const float gap = head->TimelineInfo.Time();
      if (QueueElapseTime > gap) {
        if (static_cast<int>(CustomerBornList.size()) < CustomerMaxCount) {
          std::unique_ptr<Customer> released = std::move(CustomerWaitQueue.front());
          CustomerWaitQueue.pop_front();
          released->State = CustomerStateEnum::E_Enter;
          CustomerBornList.push_back(std::move(released));
          if (LevelCollection && LevelCollection->GameUICtr)
            LevelCollection->GameUICtr->ActionWhenCustomerWalkIn(head->CustomerIndex + 1);
          QueueElapseTime -= gap;
          ++_createdCustomerCount;
          PostCustomerProduced();
        } else {
          // The floor is full: the time of this frame does not count.
          QueueElapseTime -= dt;
        }
      }
    }
  }

  if (!CustomerBornList.empty()) {
    // By index: a customer's tick may end the level, and a reset then empties the list.
    for (size_t i = 0; i < CustomerBornList.size(); ++i) CustomerBornList[i]->Tick(dt);
    for (size_t i = CustomerBornList.size(); i-- > 0;) {
      // A customer whose walk ended at once (a figure without a copy) is at the exit already.
      const CustomerStateEnum state = CustomerBornList[i]->State;
      if (state != CustomerStateEnum::E_WalkOuting && state != CustomerStateEnum::E_Exit) continue;
      CustomerWasteList.push_back(std::move(CustomerBornList[i]));
      CustomerBornList.erase(CustomerBornList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    AutomaticSmallFood();
  }

  for (size_t i = CustomerWasteList.size(); i-- > 0;)
    if (CustomerWasteList[i]->State == CustomerStateEnum::E_Exit) {
      // Kept until the next frame: the drop may come from a call of that very
      // customer (a finished order's celebration asks for a tick).
      retired_.push_back(std::move(CustomerWasteList[i]));
      CustomerWasteList.erase(CustomerWasteList.begin() + static_cast<std::ptrdiff_t>(i));
    }

  ticking_ = false;
}

void CustomerManager::ForceProduceCustomer(int count) {
  for (int i = 0; i < count && !CustomerWaitQueue.empty(); ++i) {
    if (static_cast<int>(CustomerBornList.size()) >= CustomerMaxCount) continue;
    std::unique_ptr<Customer> released = std::move(CustomerWaitQueue.front());
    CustomerWaitQueue.pop_front();
    released->State = CustomerStateEnum::E_Enter;
    released->SwitchToForce();
    CustomerBornList.push_back(std::move(released));
    PostCustomerProduced();
  }
}

void CustomerManager::ReSetCustomerMaxCount() { CustomerMaxCount = GameCommonConst::C_MaxCustomerCount; }

// ---- all customers at once ----

void CustomerManager::Pause() {
  InPauseAll = true;
  for (auto& c : CustomerBornList)
    if (c->Avatar) c->Avatar->Stop();
}

void CustomerManager::Resume() {
  InPauseAll = false;
  for (auto& c : CustomerBornList)
    if (c->Avatar) c->Avatar->Resume();
}

void CustomerManager::PauseCustomerTick() {
  for (auto& c : CustomerBornList) c->PausePatience();
}

void CustomerManager::ResumeCustomerTick() {
  for (auto& c : CustomerBornList) c->ResumePatience();
}

void CustomerManager::ResetPatienceByBoost() {
  if (!LeaveFailsLevel(LevelCollection)) return;
  int k = 0;
  for (auto& c : CustomerBornList) {
    if (c->State != CustomerStateEnum::E_WaitFinishing) continue;
    c->ResetPatience(static_cast<float>(k) * kResetPatienceStep);
    ++k;
  }
}

void CustomerManager::SetCustomerPatientToMax() {
  for (auto& c : CustomerBornList) c->SetPatientToMax();
}

void CustomerManager::AddMaxPatience(float patience) {
  for (auto& c : CustomerBornList) c->AddMaxPatience(patience);
  for (auto& c : CustomerWaitQueue) c->AddMaxPatience(patience);
}

void CustomerManager::SetCustomerPatience(int stage) {
  for (auto& c : CustomerBornList) c->SetCustomerPatience(stage);
}

void CustomerManager::AddMoreTime(float seconds) {
  for (auto& c : CustomerBornList) c->AddMoreTime(seconds);
}

// ---- serving ----

FoodOrderMatch CustomerManager::GetMatchOrderByFoodId(int foodId) {
  FoodOrderMatch best;
  float bestProcess = 0;
  for (auto& c : CustomerBornList) {
    OrderFrameController* bubble = c->OrderController;
    if (!bubble || !bubble->IsShow() || bubble->IsProvideAll(false)) continue;
    const int slot = bubble->GetFoodIndex(foodId);
    if (slot < 0 || c->State != CustomerStateEnum::E_WaitFinishing || !(c->CurrentProcess > 0)) continue;
    // Least patience left first; on a tie the first on the floor.
    if (best.customer && !(c->CurrentProcess < bestProcess)) continue;
    engine::GameObject* node = bubble->GetFoodNodeByIndex(slot);
    best = {c.get(), slot, node ? node->transform() : nullptr};
    bestProcess = c->CurrentProcess;
  }
  return best;
}

bool CustomerManager::IsAlive(const Customer* customer) const {
  if (!customer) return false;
  auto same = [customer](const std::unique_ptr<Customer>& c) { return c.get() == customer; };
  return std::any_of(CustomerBornList.begin(), CustomerBornList.end(), same) ||
         std::any_of(CustomerWasteList.begin(), CustomerWasteList.end(), same);
}

void CustomerManager::ReserveOrderSlot(const FoodOrderMatch& match) {
  if (!IsAlive(match.customer) || !match.customer->OrderController) return;
  match.customer->OrderController->CheckAndAddFoodToFreezed(match.slot);
}

void CustomerManager::ProvideFoodToMatch(const FoodOrderMatch& match, int foodId) {
  // The customer may have left (or the level restarted) while the food flew.
  if (!IsAlive(match.customer)) return;
  match.customer->ProvideFood(foodId, match.slot, false);
}

// ---- food boosts ----

bool CustomerManager::TryUseSmallFood() {
  if (CustomerBornList.empty()) return false;
  Customer* chosen = nullptr;
  float least = 1.0f;
  for (auto& c : CustomerBornList) {
    if (!Free(*c)) continue;
    if (c->CurrentProcess > 0 && c->CurrentProcess < least) {
      chosen = c.get();
      least = c->CurrentProcess;
    }
  }
  if (!chosen) return false;
  chosen->PausePatience();
  chosen->IsSmallFoodNow = true;
  engine::Transform* seat = chosen->GetSeatNode();
  const engine::Vector3 target = seat ? seat->Position() : chosen->GetPosition(false);
  std::weak_ptr<int> alive = chosen->LifeToken();
  auto landed = [chosen, alive] {
    if (alive.expired()) return;
    chosen->ResumePatience();
    chosen->UseSmallFood();
    chosen->IsSmallFoodNow = false;
  };
  if (LevelCollection && LevelCollection->GameUICtr) {
    LevelCollection->GameUICtr->FlySmallFoodEffect(target, landed);
  } else {
    engine::WarnSeamUnfilled("LevelCollection::GameUICtr", "the small food lands at once");
    landed();
  }
  return true;
}

bool CustomerManager::UseBigFood() {
  if (CustomerBornList.empty()) return false;
  bool any = false;
  for (auto& c : CustomerBornList)
    if (Free(*c)) {
      c->IsBigFoodNow = true;
      any = true;
    }
  if (!any) return false;
  for (auto& c : CustomerBornList)
    if (c->IsBigFoodNow) c->PausePatience();
  if (LevelCollection && LevelCollection->GameUICtr) {
    LevelCollection->GameUICtr->FlyBigFoodEffect({});
  } else {
    engine::WarnSeamUnfilled("LevelCollection::GameUICtr", "no big food animation is shown");
  }
  std::weak_ptr<int> alive = lifeToken_;
  auto resume = [this, alive] {
    if (alive.expired()) return;
    for (auto& c : CustomerBornList) {
      if (!c->IsBigFoodNow) continue;
      c->ResumePatience();
      c->SetBigFoodEffectVisible(true);
    }
  };
  // Delayed work on the HUD's node: it ends with the HUD.
  engine::Transform* hud = LevelCollection && LevelCollection->GameUICtr ? LevelCollection->GameUICtr->Node() : nullptr;
  if (hud) {
    CommonUtils::TransformDelayWork(hud, kBigFoodSeconds, resume);
  } else {
    CommonUtils::DelayedCall(kBigFoodSeconds, resume, false);
  }
  return true;
}

void CustomerManager::AutomaticSmallFood() {
  if (!LevelCollection || static_cast<int>(LevelCollection->ActivityType) == kRogueLikeActivity) return;
  if (!SmallFoodHelper::AutomaticGetSmallFoodSwitch || CustomerBornList.empty()) return;
  if (GameHelper::GetBoostCount(BoostTypeEnum::E_SmallFood) <= 0) return;
  const float threshold = static_cast<float>(LevelCollection->AutomaticGetSmallFoodPatientThreshold()) / 100.0f;
  for (auto& c : CustomerBornList) {
    if (c->GetCustomerType() != Customer::CustomerType::Normal || !c->Avatar || !Free(*c)) continue;
    if (c->CurrentProcess > 0 && c->CurrentProcess < threshold) {
      GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_SmallFood);
      return;
    }
  }
}

// ---- reading ----

std::vector<std::string> CustomerManager::GetShowedAvatarNames() const {
  std::vector<std::string> names;
  for (const auto* list : {&CustomerBornList, &CustomerWasteList})
    for (const auto& c : *list)
      if (c->Avatar) names.push_back(c->Avatar->AvatarName);
  return names;
}

int CustomerManager::GetLeftCustomerCount() const {
  return static_cast<int>(CustomerWaitQueue.size() + CustomerBornList.size());
}

std::vector<Customer*> CustomerManager::GetCustomersOnFloor() const {
  std::vector<Customer*> floor;
  for (const auto& c : CustomerBornList) floor.push_back(c.get());
  return floor;
}

std::vector<Customer*> CustomerManager::GetWaitingCustomers() const {
  std::vector<Customer*> waiting;
  for (const auto& c : CustomerWaitQueue) waiting.push_back(c.get());
  return waiting;
}

// ---- restart and leave ----

void CustomerManager::Retire() {
  // Customers are kept until the next frame, so no running call meets a dead one.
  for (auto* list : {&CustomerWasteList, &CustomerBornList})
    for (auto& c : *list) retired_.push_back(std::move(c));
  for (auto& c : CustomerWaitQueue) retired_.push_back(std::move(c));
  CustomerWasteList.clear();
  CustomerBornList.clear();
  CustomerWaitQueue.clear();
}

void CustomerManager::ResetByGame() {
  QueueElapseTime = 0;
  CustomerCountTick = 0;
  _createdCustomerCount = 0;
  for (const auto* list : {&CustomerWasteList, &CustomerBornList})
    for (const auto& c : *list) {
      if (c->Avatar) c->Avatar->Hide();
      if (c->OrderController) c->OrderController->Hide();
      c->SetBigFoodEffectVisible(false);
    }
  Retire();
  Init(LevelCollection);
}

void CustomerManager::ClearAll() {
  QueueElapseTime = 0;
  CustomerCountTick = 0;
  _createdCustomerCount = 0;
  Retire();
}

}  // namespace Corvane
