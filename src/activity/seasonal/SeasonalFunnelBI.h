#pragma once
// The ops events a hub's funnel sends alike: one event per step, under the
// hub's event type and its model's entry id, with the round its `Rounds`
// class counts and the owned card count where a step reports it; the phase
// change; and the reason records of its card redeems and level passes. The steps sit in
// SeasonalFunnelBISteps.h, which the edition's BI source includes and
// instantiates once.
#include <string>

#include "analytics/RMBI.h"

namespace Corvane {

// The album's funnel game events under the album key `Model::kTypeName`: its
// window opened (208), its cards viewed (209) and shared (188), the last two
// with "own" when every card of the album is owned, "miss" when not, empty
// without the album; and its saved cards' reports. Instantiated once in the
// edition's BI source.
template <class Model>
class SeasonalAlbumFunnelBI {
 public:
  static void OpenGallery();
  static void ViewCards();
  static void ShareGallery();
  static void GalleryCards(int gameEventType);
  // A card the album saved, reported over the edition's `stages`
  // (ActivityCardAnalytics::SendCardSaved); false, unreported, for a card of
  // another album than `Model::kTypeName`.
  template <class Stages>
  static bool SaveCardOf(const std::string& albumType, const Stages& stages, int cardId, bool isReward);
};

// `Rounds::RoundCount()` gives the round; `Model::Instance()` the entry id,
// the owned cards and the album.
template <class Rounds, class Model, int EventType>
class SeasonalFunnelBI : public SeasonalAlbumFunnelBI<Model> {
 public:
  static constexpr int kEventType = EventType;
  // `round` 0: the round count.
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {},
                        const std::string& data3 = {}, int round = 0);

  static void ShowButton();
  static void ShowNotice(bool isAuto);
  static void ShowMain(bool isAuto, const std::string& data2);
  static void ShowHelp();
  static void ShowStageRewardsTip(int stageId);
  static void ShowStageRewards(int stageId);
  static void QuitPopup(int levelId, const std::string& data2);
  static void QuitNo(int levelId, const std::string& data2);
  static void QuitYes(int levelId, const std::string& data2);
  static void ShowBuy(int cardId, bool enough);
  static void ShowShortage(int cardId);
  static void Share();

  static RMBI::ItemChangeReasonArgs RedeemCardItemChangeReason(int cardId);
  static RMBI::ItemChangeReasonArgs PassLevelItemChangeReason(int levelId);

 protected:
  // The owned card count, as the events' data texts report it.
  static std::string Owned();
  // The event's new phase: open ("unlock", "2") or counting down to it ("countdown", "1").
  static void SendPhase(bool open);
};

}  // namespace Corvane
