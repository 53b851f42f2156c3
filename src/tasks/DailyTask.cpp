#include "tasks/DailyTask.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>

#include "app/GameEvents.h"
#include "config/GameTables.h"
#include "tasks/DailyTaskModel.h"

namespace Corvane {

namespace {

int Clamped(int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, INT_MIN, INT_MAX)); }

// An amount that adds nothing but still refreshes the badge and the notifier.
constexpr int64_t kNoProgress = INT64_MIN;

template <class E, class F>
class Kind final : public DailyTask {
 public:
  Kind(int taskId, const char* key, F count) : DailyTask(taskId), key_(key), count_(std::move(count)) {}
  void Init() override { EventKey = key_; }
  void OnValueChange(BaseEvent& e) override {
    auto* ev = dynamic_cast<E*>(&e);
    if (!ev) return;
    const std::optional<int64_t> amount = count_(*ev);
    if (!amount) return;
    if (*amount == kNoProgress) {
      DailyTask::OnValueChange();
      return;
    }
    Add(Clamped(*amount));
  }

 private:
  const char* key_;
  F count_;
};

template <class E, class F>
std::unique_ptr<DailyTask> Make(int taskId, const char* key, F count) {
  return std::make_unique<Kind<E, F>>(taskId, key, std::move(count));
}

}  // namespace

DailyTask::DailyTask(int taskId) {
  if (taskId <= 0) return;
  TaskId = taskId;
  Config = DailyTaskModel::Instance()->GetOneTaskCfg(taskId);
}

DailyTask::~DailyTask() { RemoveEventListener(); }

void DailyTask::Start() {
  if (TaskId <= 0) return;
  Init();
  AddEventListener();
}

void DailyTask::AddEventListener() {
  if (IsOnEvent) RemoveEventListener();
  if (EventKey.empty()) return;
  IsOnEvent = true;
  token_ = EventDispatcher::Instance()->AddEventListener(
      EventKey, std::function<void(BaseEvent&)>([this](BaseEvent& e) { OnValueChange(e); }));
}

void DailyTask::RemoveEventListener() {
  if (!IsOnEvent) return;
  IsOnEvent = false;
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveEventListener(EventKey, token_);
  token_ = 0;
}

void DailyTask::Add(int amount) {
  DailyTaskModel::Instance()->AddTaskProgress(TaskId, amount);
  OnValueChange();
}

void DailyTask::OnValueChange() {
  DailyTaskModel* model = DailyTaskModel::Instance();
  model->SetRedPoint();
  model->ProgressChanage();
}

std::unique_ptr<DailyTask> CreateDailyTask(const std::string& type, int taskId) {
  using N = std::optional<int64_t>;
  std::unique_ptr<DailyTask> task;
  if (type == "boost") {
    task = Make<UseItemEvent>(taskId, "USE_ITEM", [](UseItemEvent&) -> N { return 1; });
  } else if (type == "coin") {
    // Only real gains: spending and display-only updates are ignored.
    task = Make<CoinChangedEvent>(taskId, "COIN_CHANGED", [](CoinChangedEvent& e) -> N {
      if (e.ChangedNumber > 0 && e.DataRealChanged) return e.ChangedNumber;
      return std::nullopt;
    });
  } else if (type == "combocoin") {
    task = Make<AddComboCoinEvent>(taskId, "ADD_COMBOCOIN", [](AddComboCoinEvent& e) -> N { return e.CoinValue; });
  } else if (type == "dish") {
    task = Make<DishSentEvent>(taskId, "DISH_SENT", [](DishSentEvent& e) -> N {
      int64_t sum = 0;
      for (const auto& [food, count] : e.FoodCountMap) sum += count;
      return sum;
    });
  } else if (type == "like") {
    task = Make<LikeReceivedEvent>(taskId, "LIKE_RECEIVED", [](LikeReceivedEvent& e) -> N { return e.LikeCount; });
  } else if (type == "pass") {
    task = Make<PassCheckPointEvent>(taskId, "PASS_CHECKPOINT", [](PassCheckPointEvent&) -> N { return 1; });
  } else if (type == "serve") {
    task = Make<ServeCustomerEvent>(taskId, "SERVE_CUSTOMER",
                                    [](ServeCustomerEvent& e) -> N { return e.CustomerCount; });
  } else if (type == "3star") {
    // A level with fewer stars still refreshes the badge and the notifier.
    task = Make<PassCheckPointEvent>(taskId, "PASS_CHECKPOINT",
                                     [](PassCheckPointEvent& e) -> N { return e.CheckPointPassStar == 3 ? 1 : kNoProgress; });
  } else if (type == "tipcoin") {
    task = Make<AddTipCoinEvent>(taskId, "ADD_TIPCOIN", [](AddTipCoinEvent& e) -> N { return e.CoinValue; });
  } else if (type == "upgradecookercoin") {
    task = Make<UpGradeCookerEvent>(taskId, "UPGRADECOOKER",
                                    [](UpGradeCookerEvent& e) -> N { return e.CostCurrency; });
  } else if (type == "upgradefoodcoin") {
    task = Make<UpGradeFoodEvent>(taskId, "UPGRADEFOOD", [](UpGradeFoodEvent& e) -> N { return e.CostCurrency; });
  } else {
    return std::make_unique<DailyTask>(0);
  }
  task->Start();
  return task;
}

}  // namespace Corvane
