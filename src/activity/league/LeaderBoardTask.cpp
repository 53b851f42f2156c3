/*
 * Turns game events into progress of league tasks. The factories build the class for a configured
 * type and start it; the start reads the saved progress and registers a listener for the config's
 * event key while the target is not reached. An event then goes to OnValueChange, which filters it
 * and passes an amount to Add. Add writes through the controller, reads the progress back and
 * updates the state, and reaching the target ends the listening.
 */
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
  // Casting a pointer yields null on a mismatch instead of throwing, so a handler can test the
  // result and ignore the event.
  return dynamic_cast<E*>(&e);
}

}  // namespace

void LeaderBoardGetKeyTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = As<AddKeyEvent>(e); ev && ev->KeyNum > 0) Add(ev->KeyNum);
}

void LeaderBoardCoinTask::OnValueChange(BaseEvent& e) {
  // Spending has no positive change and is skipped, and so is a gain whose DataRealChanged is
  // false.
  if (auto* ev = As<CoinChangedEvent>(e); ev && ev->ChangedNumber > 0 && ev->DataRealChanged) Add(ev->ChangedNumber);
}

void LeaderBoardGetLotteryCardTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = As<AddLotteryCountEvent>(e); ev && ev->AddNum > 0) Add(ev->AddNum);
}

// Runs at every task refresh (once a minute): a phase already left adds one
// each time until the task is complete.
void LeaderBoardPassLeagueTask::Init() {
  auto* record = LeadBoardGameController::Record();
  if (record && record->FinishedPhaseIDs.Contains(Config->param())) Add(1);
}

void LeaderBoardPassLeagueTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = As<LeaderBoardPassLeagueEvent>(e); ev && ev->PhaseID >= Config->param()) Add(1);
  if (OnValueChangeAction) OnValueChangeAction();
}

void LeaderBoardFinishedFoodTask::OnValueChange(BaseEvent& e) {
  auto* ev = As<DishSentEvent>(e);
  if (!ev || !ev->IsSucessful) return;
  // Summed in 64 bits and capped at INT32_MAX, because Add takes an int. Counts of 2 and 3 lead to
  // one Add(5); an empty map adds nothing.
  int64_t sum = 0;
  for (const auto& [food, count] : ev->FoodCountMap) sum += count;
  if (sum > 0) Add(static_cast<int>(std::min<int64_t>(sum, INT32_MAX)));
}

void LeaderBoardChallengeLevelTask::OnValueChange(BaseEvent& e) {
  // Only the event's class is tested, so a level result counts one whatever its outcome.
  if (As<LevelResultEvent>(e)) Add(1);
}

void LeaderBoardOneStartPassLevelTask::OnValueChange(BaseEvent& e) {
  // Exactly one star is required: a pass with two stars adds nothing here, while
  // LeaderBoardFinishedLevelTask does not look at the stars.
  if (auto* ev = As<PassCheckPointEvent>(e); ev && ev->CheckPointPassStar == 1) Add(1);
}

void LeaderBoardFinishedLevelTask::OnValueChange(BaseEvent& e) {
  if (As<PassCheckPointEvent>(e)) Add(1);
}

void LeaderBoardFinishedOrderTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = As<ServeCustomerEvent>(e); ev && ev->IsSucessful && ev->CustomerCount > 0) Add(ev->CustomerCount);
}

void LeaderBoardGetTipCoinTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = As<AddTipCoinEvent>(e); ev && ev->IsSucessful && ev->CoinValue > 0) Add(ev->CoinValue);
}

void LeaderBoardFinishedSpecialLevelTask::Init() {
  auto* cook = LeadBoardGameController::Cook();
  if (cook && cook->MaxLevel() >= Config->param()) Add(1);
}

void LeaderBoardFinishedSpecialLevelTask::OnValueChange(BaseEvent& e) {
  if (auto* ev = As<PassCheckPointEvent>(e); ev && ev->LevelID >= Config->param()) Add(1);
}

// TaskId is declared before Config and so initialised first, which means the id is read before the
// pointer is moved. A null config gives id 0 here, but Start needs a real one.
LeaderBoardTask::LeaderBoardTask(std::shared_ptr<const Config::LeaderBoardTaskConfig> config)
    : TaskId(config ? config->Id() : 0), Config(std::move(config)) {}

// The listener holds a raw pointer to this task, so it has to be gone before the object is.
LeaderBoardTask::~LeaderBoardTask() { RemoveEventListener(); }

// The progress comes first because both the listening and the state depend on it. With a target of
// 5, a saved 3 listens and stays kRunning, while a saved 5 skips the listener and becomes
// kComplete or kTaken.
void LeaderBoardTask::Start() {
  Proccess = Controller().GetTaskProccess(TaskId);
  if (!Config->EventKey().empty() && Proccess < Config->Count()) AddEventListener();
  RefreshProccess(false);
}

void LeaderBoardTask::AddEventListener() {
  // Dropping an earlier registration keeps a repeated call from leaving a second listener behind;
  // token_ has room for one, so the older could no longer be removed.
  RemoveEventListener();
  IsOnEvent = true;
  token_ = EventDispatcher::Instance()->AddEventListener(
      Config->EventKey(), std::function<void(BaseEvent&)>([this](BaseEvent& e) { OnValueChange(e); }));
}

void LeaderBoardTask::RemoveEventListener() {
  if (!IsOnEvent) return;
  IsOnEvent = false;
  // Without a dispatcher there is nothing to unregister from, and the test keeps Instance from
  // being called in that case.
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveEventListener(Config->EventKey(), token_);
}

void LeaderBoardTask::RefreshProccess(bool change) {
  // Below the target the state is left as it is. Progress beyond the target is as good as reaching
  // it: 7 of 5 goes on to the states below.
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
  // Read back instead of computed here, because the controller holds the saved number and n is
  // just the increment.
  Proccess = Controller().GetTaskProccess(TaskId);
  RefreshProccess(true);
}

std::unique_ptr<LeaderBoardTask> CreateLeaderBoardTask(std::shared_ptr<const Config::LeaderBoardTaskConfig> config,
                                                       int /*proccess*/) {
  std::unique_ptr<LeaderBoardTask> task;
  switch (config->Type()) {
    case 1:
      task = std::make_unique<LeaderBoardGetKeyTask>(config);
      break;
    case 2:
      task = std::make_unique<LeaderBoardCoinTask>(config);
      break;
    case 3:
      task = std::make_unique<LeaderBoardGetLotteryCardTask>(config);
      break;
    case 4:
      task = std::make_unique<LeaderBoardPassLeagueTask>(config);
      break;
    case 5:
      task = std::make_unique<LeaderBoardFinishedFoodTask>(config);
      break;
    case 6:
      task = std::make_unique<LeaderBoardChallengeLevelTask>(config);
      break;
    case 7:
      task = std::make_unique<LeaderBoardOneStartPassLevelTask>(config);
      break;
    case 8:
      task = std::make_unique<LeaderBoardFinishedLevelTask>(config);
      break;
    case 9:
      task = std::make_unique<LeaderBoardFinishedOrderTask>(config);
      break;
    case 10:
      task = std::make_unique<LeaderBoardGetTipCoinTask>(config);
      break;
    default:
      // A type such as 11 gets the base class, whose OnValueChange does nothing, so events do not
      // advance it. Saved progress at the target still completes it.
      task = std::make_unique<LeaderBoardTask>(config);
      break;
  }
  // Started once the concrete object exists, so events reach its own OnValueChange. Init is not
  // called here and is left to the task refresh.
  task->Start();
  return task;
}

std::unique_ptr<LeaderBoardTask> CreateLeaderBoardSpecialLevelTask(
    std::shared_ptr<const Config::LeaderBoardTaskConfig> config) {
  std::unique_ptr<LeaderBoardTask> task = std::make_unique<LeaderBoardFinishedSpecialLevelTask>(std::move(config));
  task->Start();
  return task;
}

}  // namespace Corvane
