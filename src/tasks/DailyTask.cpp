/*
 * Turns game events into progress of daily tasks. Each kind names its event in Init, and Start
 * then subscribes to it; when the event arrives, the kind works out an amount and passes it to
 * Add. Add writes the amount through DailyTaskModel and then refreshes the red point and the
 * progress notifier. The model owns progress and limits, while a listener holds only its task id,
 * its row and its subscription.
 */
#include "tasks/DailyTask.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>

#include "app/GameEvents.h"
#include "config/GameTables.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "tasks/DailyTaskModel.h"

namespace Corvane {

namespace {

// Sums are kept in 64 bits and cut to the int range here, so 3,000,000,000 becomes INT_MAX instead
// of wrapping to a negative number.
int Clamped(int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, INT_MIN, INT_MAX)); }

// The event as its class, or null for an event of another class.
template <class E>
E* KindEvent(BaseEvent& e) {
  return dynamic_cast<E*>(&e);
}

}  // namespace

// DailyTaskModel must have its task rows loaded by now, since the row is looked up once and kept.
// The base constructor does not subscribe, because a virtual Init called here would run the base
// version.
DailyTask::DailyTask(int taskId) {
  if (taskId <= 0) return;
  TaskId = taskId;
  Config = DailyTaskModel::Instance()->GetOneTaskCfg(taskId);
  Data = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}

// The subscription captures this, so it has to end before the object does.
DailyTask::~DailyTask() { RemoveEventListener(); }

void DailyTask::Start() {
  if (TaskId <= 0) return;
  Init();
  AddEventListener();
}

void DailyTask::AddEventListener() {
  // Subscribing twice would count each event twice, so an earlier subscription is dropped first.
  if (IsOnEvent) RemoveEventListener();
  // A kind that sets no key stays unsubscribed, with IsOnEvent false.
  if (EventKey.empty()) return;
  IsOnEvent = true;
  token_ = EventDispatcher::Instance()->AddEventListener(
      EventKey, std::function<void(BaseEvent&)>([this](BaseEvent& e) { OnValueChange(e); }));
}

void DailyTask::RemoveEventListener() {
  if (!IsOnEvent) return;
  IsOnEvent = false;
  // Removal needs the key used for subscribing, so EventKey must not change while IsOnEvent is
  // true. The HasInstance check covers a listener that outlives the dispatcher at shutdown.
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveEventListener(EventKey, token_);
  token_ = 0;
}

// Progress is stored first because the red point is worked out from the saved progress.
void DailyTask::Add(int amount) {
  DailyTaskModel::Instance()->AddTaskProgress(TaskId, amount);
  OnValueChange();
}

void DailyTask::OnValueChange() {
  DailyTaskModel* model = DailyTaskModel::Instance();
  model->SetRedPoint();
  model->ProgressChanage();
}

void BoostDailyTask::Init() { EventKey = "USE_ITEM"; }
void BoostDailyTask::OnValueChange(BaseEvent& e) {
  if (KindEvent<UseItemEvent>(e)) Add(1);  // any item
}

void CoinDailyTask::Init() { EventKey = "COIN_CHANGED"; }
void CoinDailyTask::OnValueChange(BaseEvent& e) {
  // Only real gains: spending and display-only updates are ignored.
  auto* ev = KindEvent<CoinChangedEvent>(e);
  // A change of +50 with DataRealChanged set adds 50 to the task; a change of -50 adds nothing.
  if (ev && ev->ChangedNumber > 0 && ev->DataRealChanged) Add(ev->ChangedNumber);
}

void ComboCoinDailyTask::Init() { EventKey = "ADD_COMBOCOIN"; }
void ComboCoinDailyTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = KindEvent<AddComboCoinEvent>(e)) Add(ev->CoinValue);
}

void DishDailyTask::Init() { EventKey = "DISH_SENT"; }
void DishDailyTask::OnValueChange(BaseEvent& e) {
  auto* ev = KindEvent<DishSentEvent>(e);
  if (!ev) return;
  int64_t sum = 0;
  // Counts portions and not kinds of dish: one event with counts 2 and 3 adds 5.
  for (const auto& [food, count] : ev->FoodCountMap) sum += count;
  Add(Clamped(sum));
}

void LikeDailyTask::Init() { EventKey = "LIKE_RECEIVED"; }
void LikeDailyTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = KindEvent<LikeReceivedEvent>(e)) Add(ev->LikeCount);
}

void PassDailyTask::Init() { EventKey = "PASS_CHECKPOINT"; }
void PassDailyTask::OnValueChange(BaseEvent& e) {
  if (KindEvent<PassCheckPointEvent>(e)) Add(1);
}

void ServeDailyTask::Init() { EventKey = "SERVE_CUSTOMER"; }
void ServeDailyTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = KindEvent<ServeCustomerEvent>(e)) Add(ev->CustomerCount);
}

// Shares its event with PassDailyTask, so a three-star pass can advance both tasks.
void Star3DailyTask::Init() { EventKey = "PASS_CHECKPOINT"; }
void Star3DailyTask::OnValueChange(BaseEvent& e) {
  auto* ev = KindEvent<PassCheckPointEvent>(e);
  if (!ev) return;
  // A level with fewer stars still refreshes the badge and the notifier.
  if (ev->CheckPointPassStar == 3) {
    Add(1);
  } else {
    // The qualified name picks the base version without an argument, which the override in this
    // class hides.
    DailyTask::OnValueChange();
  }
}

void TipCoinDailyTask::Init() { EventKey = "ADD_TIPCOIN"; }
void TipCoinDailyTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = KindEvent<AddTipCoinEvent>(e)) Add(ev->CoinValue);
}

void UpGradeCookerCoinDailyTask::Init() { EventKey = "UPGRADECOOKER"; }
void UpGradeCookerCoinDailyTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = KindEvent<UpGradeCookerEvent>(e)) Add(ev->CostCurrency);
}

void UpGradeFoodCoinDailyTask::Init() { EventKey = "UPGRADEFOOD"; }
void UpGradeFoodCoinDailyTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = KindEvent<UpGradeFoodEvent>(e)) Add(ev->CostCurrency);
}

// Keywords match exactly, including case. The object comes back already subscribed when taskId is
// above 0.
std::unique_ptr<DailyTask> CreateDailyTask(const std::string& type, int taskId) {
  if (type == "boost") return std::make_unique<BoostDailyTask>(taskId);
  if (type == "coin") return std::make_unique<CoinDailyTask>(taskId);
  if (type == "combocoin") return std::make_unique<ComboCoinDailyTask>(taskId);
  if (type == "dish") return std::make_unique<DishDailyTask>(taskId);
  if (type == "like") return std::make_unique<LikeDailyTask>(taskId);
  if (type == "pass") return std::make_unique<PassDailyTask>(taskId);
  if (type == "serve") return std::make_unique<ServeDailyTask>(taskId);
  if (type == "3star") return std::make_unique<Star3DailyTask>(taskId);
  if (type == "tipcoin") return std::make_unique<TipCoinDailyTask>(taskId);
  if (type == "upgradecookercoin") return std::make_unique<UpGradeCookerCoinDailyTask>(taskId);
  if (type == "upgradefoodcoin") return std::make_unique<UpGradeFoodCoinDailyTask>(taskId);
  // Id 0 keeps the fallback idle, and callers get an object rather than null.
  return std::make_unique<DailyTask>(0);
}

}  // namespace Corvane
