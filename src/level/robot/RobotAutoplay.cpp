#include "level/robot/RobotAutoplay.h"

#include <cstdio>

#include "engine/Time.h"
#include "level/LevelDriverSeams.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"
#include "level/robot/RobotController.h"

namespace Corvane {

std::string AutoplayResult::Describe() const {
  char line[256];
  std::snprintf(line, sizeof line,
                "level %d %s: coins %d, tips %d, stars %d, served %d, lost %d (score %d of %d, %.1f s of level time)",
                levelId, won ? "won" : "lost", coins, tips, stars, served, lost, score, needScore,
                static_cast<double>(levelSeconds));
  return line;
}

RobotAutoplay::RobotAutoplay() {
  auto* bus = GameEventDispatcher::Instance();
  bus->AddListener(GameEventConst::C_GameEnd, this, &RobotAutoplay::OnGameEnd);
  bus->AddListener(GameEventConst::C_OrderFinish, this, &RobotAutoplay::OnOrderFinish);
  bus->AddListener(GameEventConst::C_OrderHalfDone, this, &RobotAutoplay::OnOrderHalfDone);
}

RobotAutoplay::~RobotAutoplay() {
  auto* bus = GameEventDispatcher::Instance();
  bus->RemoveListener(GameEventConst::C_GameEnd, this, &RobotAutoplay::OnGameEnd);
  bus->RemoveListener(GameEventConst::C_OrderFinish, this, &RobotAutoplay::OnOrderFinish);
  bus->RemoveListener(GameEventConst::C_OrderHalfDone, this, &RobotAutoplay::OnOrderHalfDone);
}

void RobotAutoplay::OnGameEnd() {
  if (!inSubLevel_) gameEndSeen_ = true;
}

void RobotAutoplay::OnOrderFinish(Customer* customer) {
  if (!customer || !finished_.insert({inSubLevel_, customer->CustomerIndex}).second) return;
  ++served_;
}

void RobotAutoplay::OnOrderHalfDone(Customer* customer) {
  if (customer && !finished_.count({inSubLevel_, customer->CustomerIndex})) ++lost_;
}

void RobotAutoplay::AfterFrame(SceneFsmGame* state) {
  if (ended_) {
    afterEndRun_ += engine::Time::UnscaledDeltaTime();
    return;
  }
  if (!state || !state->IsInit()) return;
  LevelCollection* level = state->CurrentLevelCollection();
  if (!level) return;
  inSubLevel_ = level->SubLevel;
  // The driver scores the level inside the same dispatch, after this listener.
  if (gameEndSeen_) {
    ended_ = true;
    result_.levelId = level->LevelId;
    result_.levelSeconds = state->SceneTotalElapseTime();
    result_.served = served_;
    result_.lost = lost_;
    if (const LevelResult* scored = level->LevelResult.get()) {
      result_.won = scored->IsSuccess;
      result_.coins = scored->RewardCoins;
      result_.tips = scored->TipCoin;
      result_.score = scored->CurrentScore;
      result_.needScore = scored->NeedScore;
    }
    result_.stars = result_.won ? level->LevelId % 10 : 0;
    return;
  }
  // A tutorial step is played by tapping its target, also while it pauses the
  // level; the robot's own moves wait meanwhile, and those it planned go.
  const bool tutorial = guide_.AfterFrame();
  IRobotController* robot = state->robotController.get();
  if (!robot) return;
  auto* own = dynamic_cast<RobotController*>(robot);
  if (tutorial) {
    robot->SetRunning(false);
    if (own) own->actions.clear();
    return;
  }
  if (robot->IsRunning()) return;
  robot->SetRunning(true);
  // A robot learns orders only from the order events; the customers who
  // ordered while it was off (a new robot of a sub-level or of the level back
  // from one, a tutorial) are told to it now.
  if (!own || !level->CustomerMgr) return;
  for (Customer* customer : level->CustomerMgr->GetCustomersOnFloor())
    if (customer && customer->State == CustomerStateEnum::E_WaitFinishing && !own->orders.count(customer->CustomerIndex))
      own->OnCustomerOrder(customer);
}

}  // namespace Corvane
