/*
 * Starts a participation once and reports a changed score once.
 */
#include "storage/StorageLeaderboardRecords.h"

namespace CorvaneKit::Storage {

bool StorageLeaderBoard::Join(uint64_t serverTimeMs, int firstPhaseId) {
  if (!CanJoin()) return false;
  // This makes CanJoin() false, so a repeated call returns before resetting anything.
  InvolvedInActivityID = kTakingPart;
  InvolvedTime = serverTimeMs;
  CurrentPhaseID = firstPhaseId;
  LastShowNoticeTime = 0;
  Version = 3;
  return true;
}

bool StorageLeaderBoard::ConsumeNewScore() {
  if (Score() == LastScore()) return false;
  LastScore = Score();
  return true;
}

}  // namespace CorvaneKit::Storage
