/*
 * Connects the league's callers with its controller and the save. The static getters keep no state
 * and look up the controller or the loaded common storage on each call, while the frame update
 * counts checkTime down and hands a due check to the controller.
 */
#include "activity/league/LeaderBoardModel.h"

#include "activity/league/LeadBoardGameController.h"
#include "engine/Time.h"
#include "storage/StorageCommon.h"
#include "storage/StorageLeaderboardRecords.h"
#include "storage/StorageManager.h"

namespace Corvane {

CorvaneKit::Storage::StorageLeaderBoard* LeaderBoardModel::Storage() { return LeadBoardGameController::Record(); }

CorvaneKit::Storage::StorageCook* LeaderBoardModel::StorageCook() { return LeadBoardGameController::Cook(); }

std::string LeaderBoardModel::GetFaceBookName() {
  auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  return common ? common->FacebookName() : std::string();
}

uint64_t LeaderBoardModel::GetPlayerID() {
  auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  return common ? common->PlayerId() : 0;
}

std::vector<LeaderboardRewardVO> LeaderBoardModel::GetRankingTipsRewardList(int phaseID) {
  return LeadBoardGameController::Instance().GetRankingTipsRewardList(phaseID);
}

std::vector<LeaderboardRewardVO> LeaderBoardModel::GetProccessRewardTipsRewardList(int giftIndex) {
  return LeadBoardGameController::Instance().GetProccessRewardTipsRewardList(giftIndex);
}

// Without a record the answer is no. IsAutoShowHelp turns true once SetHasShowHelp has run, hence
// the negation.
bool LeaderBoardModel::CanAutoShowHelp() const {
  auto* record = Storage();
  return record && !record->IsAutoShowHelp();
}

void LeaderBoardModel::SetHasShowHelp() {
  if (auto* record = Storage()) record->IsAutoShowHelp = true;
}

void LeaderBoardModel::Update() {
  checkTime -= engine::Time::DeltaTime();
  // The timer is tested first, so the controller is not asked anything while time remains.
  if (checkTime < 0 && LeadBoardGameController::Instance().CanJoinGame()) {
    // Set to the full period, not increased by it, so the overshoot is dropped: 0.01 left minus a
    // frame of 0.03 gives -0.02, and then 60.
    checkTime = kCheckPeriod;
    LeadBoardGameController::Instance().CheckData();
  }
}

}  // namespace Corvane
