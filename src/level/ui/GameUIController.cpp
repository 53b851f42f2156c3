#include "level/ui/GameUIController.h"

#include <cmath>
#include <string>
#include <utility>

#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/desk/DeskController.h"

namespace Corvane {

namespace {
constexpr const char* kRemainCountPath = "TopGameUI/Image/NumberText";
constexpr const char* kNoticePath = "TopGameUI/TimeUp";
}  // namespace

void GameUIController::Init(Corvane::LevelCollection* levelCollection) {
  LevelCollection = levelCollection;
  LastRemain = -1;
  IsTimeType = LevelCollection && LevelCollection->CopyConfig && LevelCollection->CopyConfig->TimeOut() != 0;
  engine::Transform* count = transform()->Find(kRemainCountPath);
  RemainCount = count ? count->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (RemainCount)
    RemainCount->SetText(IsTimeType ? std::to_string(LevelCollection->CopyConfig->TimeOut()) : std::string("0"));
  engine::Transform* notice = transform()->Find(kNoticePath);
  NoticeTS = notice ? notice->gameObject() : nullptr;
  if (NoticeTS) NoticeTS->SetActive(false);
}

void GameUIController::ResetByGame() { Init(LevelCollection); }

void GameUIController::Tick(float /*deltaTime*/) {
  if (IsPause || !LevelCollection) return;
  RefreshRemainCount();
}

int GameUIController::RemainingCount() const {
  if (IsTimeType) {
    const float elapsed = LevelCollection->SceneFsmGame ? LevelCollection->SceneFsmGame->SceneTotalElapseTime() : 0.0f;
    return static_cast<int>(std::floor(static_cast<float>(LevelCollection->CopyConfig->TimeOut()) - elapsed));
  }
  return LevelCollection->CustomerMgr ? LevelCollection->CustomerMgr->GetLeftCustomerCount() : 0;
}

void GameUIController::RefreshRemainCount() {
  const int remain = RemainingCount();
  if (remain >= 0 && remain != LastRemain) {
    if (RemainCount) RemainCount->SetText(std::to_string(remain));
    LastRemain = remain;
  }
  RefreshNoticeTS(remain <= (IsTimeType ? C_ShowCloseTime : C_ShowCloseCustomerCount));
  if (remain >= 1) {
    isGameEnd_ = false;
    return;
  }
  DeskController* desk = LevelCollection->DeskCtr;
  if (isGameEnd_ || (desk && desk->IfHasFoodFlying())) return;
  if (auto* guide = SceneFsmGame::Services().guide) guide->OnGuideEnded();
  else app::WarnSeamUnfilled("LevelDriverServices.guide", "no in-level guide is ended at the level's end");
  isGameEnd_ = true;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd);
}

void GameUIController::RefreshNoticeTS(bool visible) {
  if (!NoticeTS || NoticeTS->ActiveSelf() == visible) return;
  NoticeTS->SetActive(visible);
}

void GameUIController::OnPrivideFood(Customer* /*customer*/) {}
void GameUIController::OnOrderFinish(Customer* /*customer*/, bool /*finished*/) {}
void GameUIController::OnCombo(Customer* /*customer*/, int /*count*/) {}
void GameUIController::SetComboCount(int /*count*/) {}
void GameUIController::SetComboProgressValue(float /*fraction*/) {}
void GameUIController::RefreshFoodBoostUI() {}
void GameUIController::UpdateBoostBuff(float /*dt*/) {}
void GameUIController::BoostBuffEnd() {}
void GameUIController::DoBoostAnim() {}
void GameUIController::ActionWhenCustomerWalkIn(int /*walkInCustomerCount*/) {}

void GameUIController::FlySmallFoodEffect(engine::Vector3 /*targetPos*/, std::function<void()> landed) {
  if (landed) landed();
}

void GameUIController::FlyBigFoodEffect(std::function<void()> done) {
  if (done) done();
}

}  // namespace Corvane
