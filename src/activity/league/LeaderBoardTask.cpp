#include "activity/league/LeaderBoardTask.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "activity/league/LeadBoardGameController.h"
#include "app/GameEvents.h"
#include "config/LeaderBoardConfig.h"
#include "storage/StorageCook.h"
#include "storage/StorageLeaderboardRecords.h"

namespace Corvane {

namespace {

LeadBoardGameController& Controller() { return LeadBoardGameController::Instance(); }

// The event of the class a kind expects, or null for an event of another class.
template <class E>
E* As(BaseEvent& e) {
  return dynamic_cast<E*>(&e);
}

class GetKeyTask final : public LeaderBoardTask {  // 1
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override {
    if (auto* ev = As<AddKeyEvent>(e); ev && ev->KeyNum > 0) Add(ev->KeyNum);
  }
};

class CoinTask final : public LeaderBoardTask {  // 2
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override {
    if (auto* ev = As<CoinChangedEvent>(e); ev && ev->ChangedNumber > 0 && ev->DataRealChanged) Add(ev->ChangedNumber);
  }
};

class GetLotteryCardTask final : public LeaderBoardTask {  // 3
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override {
    if (auto* ev = As<AddLotteryCountEvent>(e); ev && ev->AddNum > 0) Add(ev->AddNum);
  }
};

// Counts leaving the phase `param`. A phase left before the task was offered
// counts once, at its first refresh, and only while nothing has been counted.
class PassLeagueTask final : public LeaderBoardTask {  // 4
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void Init() override {
    auto* record = LeadBoardGameController::Record();
    if (record && Proccess == 0 && State == kRunning && record->FinishedPhaseIDs.Contains(Config->param())) Add(1);
  }
  void OnValueChange(BaseEvent& e) override {
    if (auto* ev = As<LeaderBoardPassLeagueEvent>(e); ev && ev->PhaseID >= Config->param()) Add(1);
    if (OnValueChangeAction) OnValueChangeAction();
  }
};

class FinishedFoodTask final : public LeaderBoardTask {  // 5
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override {
    auto* ev = As<DishSentEvent>(e);
    if (!ev || !ev->IsSucessful) return;
    int64_t sum = 0;
    for (const auto& [food, count] : ev->FoodCountMap) sum += count;
    if (sum > 0) Add(static_cast<int>(std::min<int64_t>(sum, INT32_MAX)));
  }
};

class ChallengeLevelTask final : public LeaderBoardTask {  // 6
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override {
    if (As<LevelResultEvent>(e)) Add(1);
  }
};

class OneStarPassLevelTask final : public LeaderBoardTask {  // 7
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override {
    if (auto* ev = As<PassCheckPointEvent>(e); ev && ev->CheckPointPassStar == 1) Add(1);
  }
};

class FinishedLevelTask final : public LeaderBoardTask {  // 8
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override {
    if (As<PassCheckPointEvent>(e)) Add(1);
  }
};

class FinishedOrderTask final : public LeaderBoardTask {  // 9
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override {
    if (auto* ev = As<ServeCustomerEvent>(e); ev && ev->IsSucessful && ev->CustomerCount > 0) Add(ev->CustomerCount);
  }
};

class GetTipCoinTask final : public LeaderBoardTask {  // 10
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override {
    if (auto* ev = As<AddTipCoinEvent>(e); ev && ev->IsSucessful && ev->CoinValue > 0) Add(ev->CoinValue);
  }
};

// Reaching the level `param`; a level already reached counts once.
class FinishedSpecialLevelTask final : public LeaderBoardTask {
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void Init() override {
    auto* cook = LeadBoardGameController::Cook();
    if (cook && Proccess == 0 && State == kRunning && cook->MaxLevel() >= Config->param()) Add(1);
  }
  void OnValueChange(BaseEvent& e) override {
    if (auto* ev = As<PassCheckPointEvent>(e); ev && ev->LevelID >= Config->param()) Add(1);
  }
};

}  // namespace

LeaderBoardTask::LeaderBoardTask(std::shared_ptr<const Config::LeaderBoardTaskConfig> config)
    : TaskId(config ? config->Id() : 0), Config(std::move(config)) {}

LeaderBoardTask::~LeaderBoardTask() { RemoveEventListener(); }

void LeaderBoardTask::Start() {
  Proccess = Controller().GetTaskProccess(TaskId);
  if (!Config->EventKey().empty() && Proccess < Config->Count()) AddEventListener();
  RefreshProccess(false);
}

void LeaderBoardTask::AddEventListener() {
  RemoveEventListener();
  IsOnEvent = true;
  token_ = EventDispatcher::Instance()->AddEventListener(
      Config->EventKey(), std::function<void(BaseEvent&)>([this](BaseEvent& e) { OnValueChange(e); }));
}

void LeaderBoardTask::RemoveEventListener() {
  if (!IsOnEvent) return;
  IsOnEvent = false;
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveEventListener(Config->EventKey(), token_);
}

void LeaderBoardTask::RefreshProccess(bool change) {
  if (Proccess < Config->Count()) return;
  if (Controller().IsReceiveRewardTask(TaskId)) {
    State = kTaken;
  } else {
    if (State == kRunning && change) Controller().HasTopTaskReward = false;
    State = kComplete;
  }
  RemoveEventListener();
}

void LeaderBoardTask::Add(int n) {
  Controller().SetTaskProccess(TaskId, n, *Config);
  Proccess = Controller().GetTaskProccess(TaskId);
  RefreshProccess(true);
}

std::unique_ptr<LeaderBoardTask> CreateLeaderBoardTaskObject(
    std::shared_ptr<const Config::LeaderBoardTaskConfig> config) {
  std::unique_ptr<LeaderBoardTask> task;
  switch (config->Type()) {
    case 1:
      task = std::make_unique<GetKeyTask>(config);
      break;
    case 2:
      task = std::make_unique<CoinTask>(config);
      break;
    case 3:
      task = std::make_unique<GetLotteryCardTask>(config);
      break;
    case 4:
      task = std::make_unique<PassLeagueTask>(config);
      break;
    case 5:
      task = std::make_unique<FinishedFoodTask>(config);
      break;
    case 6:
      task = std::make_unique<ChallengeLevelTask>(config);
      break;
    case 7:
      task = std::make_unique<OneStarPassLevelTask>(config);
      break;
    case 8:
      task = std::make_unique<FinishedLevelTask>(config);
      break;
    case 9:
      task = std::make_unique<FinishedOrderTask>(config);
      break;
    case 10:
      task = std::make_unique<GetTipCoinTask>(config);
      break;
    default:
      task = std::make_unique<LeaderBoardTask>(config);
      break;
  }
  task->Start();
  return task;
}

std::unique_ptr<LeaderBoardTask> CreateLeaderBoardSpecialLevelTask(
    std::shared_ptr<const Config::LeaderBoardTaskConfig> config) {
  std::unique_ptr<LeaderBoardTask> task = std::make_unique<FinishedSpecialLevelTask>(std::move(config));
  task->Start();
  return task;
}

}  // namespace Corvane
