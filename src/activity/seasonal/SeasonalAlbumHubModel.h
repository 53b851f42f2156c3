#pragma once
// The tokens, album and stages block of the hubs whose album cards pass
// stages (Christmas 2020 and Halloween 2020 through LevelEventTrackModel,
// Easter 2020 directly): the token count and its change, the diamonds for
// missing tokens, the album's owned cards, and a stage's claim (its rewards,
// its card, the final reward) and what follows it.
//
// SeasonalAlbumHubModel<Model, Traits> is a stateless base of the model
// (CRTP): it reaches the save record (Bell, ClaimedStage,
// ClaimedFinalReward) through Model::GetStorage(), the event row through
// EventConfig(), the album through kTypeName and the stage completion event
// through ActivityType. Traits names what differs per edition:
//   Helper           the edition's helper (OnSnowCompleted)
//   kBellTag         the token's item sub-type in the item-change analytics
//   kPayZeroCounts   a stage reward of count 0 is still paid (else skipped;
//                    a negative count is always skipped)
//   AlbumSheets(m)   the sheets that list the album's cards and stages
// The model may give DEBUG_PassAllLevel (DEBUG_FinishAll calls it). The
// definitions sit in SeasonalAlbumHubModelSteps.h, instantiated once in the
// model's source. Main thread only.
#include <memory>

#include "analytics/RMBI.h"

namespace Corvane {

class GalleryActivityModel;

template <class Model, class Traits>
class SeasonalAlbumHubModel {
 public:
  // ---- tokens ----
  int Bell();
  // Sends the item change, then adds `amount` (negative: spends), kept in 32 bits.
  void ChangeBell(int amount, const RMBI::ItemChangeReasonArgs& reason);
  // Diamonds for `tokens` missing tokens: ceil(tokens x ExchangeRate) in
  // single precision (10 tokens at 0.1 cost 1, not 2); 0 without an event row.
  int GetDiamond(int tokens) const;

  // ---- album and stages ----
  std::shared_ptr<GalleryActivityModel> GetGalleryActivityModel() const;
  int MyCardsCount() const;
  bool IsStageClaimed(int stageId);
  // A listed stage not claimed yet whose card count is reached.
  bool CanStageBeClaimed(int stageId);
  // Pays a claimable stage's rewards and card and books it (the last listed
  // stage is the final reward); false when it cannot be claimed.
  bool ClaimStage(int stageId);
  // The hub's completion after the final stage, then the stage event.
  void AfterClaimStage(int stageId);
  bool AllStagesClaimed();

#ifndef NDEBUG
  void DEBUG_GetAllCard();
  void DEBUG_GetAllStateBox();
  void DEBUG_FinishAll();
#endif

 protected:
  SeasonalAlbumHubModel() = default;

 private:
  Model& self() { return static_cast<Model&>(*this); }
  const Model& self() const { return static_cast<const Model&>(*this); }
};

}  // namespace Corvane
