#pragma once
// The Halloween 2020 album puzzle: the album drawn as pieces, the chosen
// card's piece in front of a dark mask. Opened by the reward track for a card
// it grants (no price), or for a card to redeem with event tokens (a
// shortage opens the shortage window). Its close tells the album main window
// about an owned card (special only for the free reward of track level 1) and
// always tells the event's main window "EventHalloween2020CloseRewardUI"
// [0, level, gold]. Layout "Halloween2020/Halloween2020PuzzleBuy". Main thread only.
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/seasonal/SeasonalHubPuzzleView.h"
#include "activity/seasonal/SeasonalHubPuzzleWindow.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Corvane {

class GalleryActivityModel;
class Halloween2020ActivityBI;
class Halloween2020ActivityModel;

// The Halloween 2020 album's share picture: its owned pieces in place.
class Halloween2020ShareController final : public GalleryAlbumShare {
 public:
  const AlbumShareSeason& Season() const override;
};

// The view at the controller's kPaths: pieces, cost button and price, buttons.
class Halloween2020PuzzleBuyView : public SeasonalHubPuzzleView {
 public:
  Halloween2020PuzzleBuyView();
};

// Every piece shows (each cell shows its owned state itself); a card without
// a piece is logged; a card got counts once the album owns it and its piece
// shows its normal state 1.5 s later.
class Halloween2020PuzzleBuyController
    : public SeasonalHubPuzzleWindow<Halloween2020PuzzleBuyController, GalleryThanksgivingCell,
                                     Halloween2020ActivityModel, Halloween2020ActivityBI, Halloween2020PuzzleBuyView> {
 public:
  static constexpr const char* kName = "Halloween2020PuzzleBuy";
  static constexpr SeasonalHubPuzzlePaths kPaths = kSeasonalPuzzlePaths;
  static constexpr const char* kCost = kPaths.cost;
  static constexpr const char* kPrice = kPaths.price;
  static const SeasonalHubPuzzleEdition kPuzzle;
  using View = Halloween2020PuzzleBuyView;
  using SharePicture = Halloween2020ShareController;

  // `showGet`: the card is granted by the track, no price shows.
  static Halloween2020PuzzleBuyController* Open(int cardId, bool showGet, int level, bool gold);
  void Init(int cardId, bool showGet);

  int Level() const { return m_level; }
  bool Gold() const { return m_gold; }

 protected:
  void InitFromArgs(const Args& args) override;
  void AfterGotCard(GalleryThanksgivingCell* cell) override;

 private:
  engine::Routine RevealLater(engine::Ref<GalleryThanksgivingCell> cell);
};

// Made once, in the window's source.
extern template class SeasonalHubPuzzleWindow<Halloween2020PuzzleBuyController, GalleryThanksgivingCell,
                                              Halloween2020ActivityModel, Halloween2020ActivityBI,
                                              Halloween2020PuzzleBuyView>;

}  // namespace Corvane
