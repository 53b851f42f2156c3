#include "activity/league/LeaderBoardModel.h"

#include "activity/league/LeadBoardGameController.h"
#include "engine/Time.h"
#include "storage/StorageLeaderboardRecords.h"

namespace Corvane {

bool LeaderBoardModel::CanAutoShowHelp() const {
  auto* record = LeadBoardGameController::Record();
  return record && !record->IsAutoShowHelp();
}

void LeaderBoardModel::SetHasShowHelp() {
  if (auto* record = LeadBoardGameController::Record()) record->IsAutoShowHelp = true;
}

void LeaderBoardModel::Update() {
  checkTime -= engine::Time::DeltaTime();
  if (checkTime < 0 && LeadBoardGameController::Instance().CanJoinGame()) {
    checkTime = kCheckPeriod;
    LeadBoardGameController::Instance().CheckData();
  }
}

}  // namespace Corvane
