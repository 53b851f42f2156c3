#pragma once
// The stage rewards both phases of the Christmas event share: a stage is
// claimable once the phase owns its number of cards; claiming pays its
// rewards and marks it (and, for the last one, the phase's final reward) in
// the phase's own fields of the shared record; after the claim the stage's
// completion is announced and the last one closes the event's windows.
//
// A phase model derives from XmasPhaseStages<Model> and supplies:
//   kClaimedStages, kClaimedFinal   its fields in the shared record
//   kStageActivityType              the type its completion event names
//   OnStageClaimed()                optional, after a claim is saved
//   OnFinalStageClaimed()           optional, after the last stage's windows close
// besides Config(), GetStorage() and MyCardsCount(). Main thread only.
#include "storage/StorageLevelEventRecords.h"

namespace Corvane {

template <class Model>
class XmasPhaseStages {
 public:
  bool IsStageClaimed(int stageId);
  bool CanStageBeClaimed(int stageId);
  bool ClaimStage(int stageId);
  void AfterClaimStage(int stageId);

 protected:
  void OnStageClaimed() {}
  void OnFinalStageClaimed() {}

 private:
  Model& self() { return static_cast<Model&>(*this); }
};

}  // namespace Corvane
