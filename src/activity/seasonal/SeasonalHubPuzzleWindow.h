#pragma once
// The album puzzle window of the Christmas 2020, Easter 2020 and Halloween
// 2020 hubs: the album drawn as pieces, the chosen card's piece lifted over a
// dark mask, a price in the event currency with a buy button where the layout
// has one (a shortfall opens the edition's shortage window), and the share
// and album buttons, which the piece shows once its card is owned. While open
// it hears the album's news of a card got. Its close tells the album's main
// window about an owned card and, in the track hubs, the event's main window
// that the reward was seen.
//
// An edition derives its controller from SeasonalHubPuzzleWindow with its own
// type, album cell, model, analytics and view (a SeasonalHubPuzzleView bound
// at the controller's `kPaths`), names its layout `kName` and its share
// picture `SharePicture`, states its differences in one
// SeasonalHubPuzzleEdition value (`kPuzzle`, defined in its source) and the
// few steps only it takes in the hooks below, and instantiates the template
// in its source once after including SeasonalHubPuzzleWindowSteps.h (its
// header declares it `extern template`). Main thread only.
#include <memory>
#include <vector>

#include "activity/album/GalleryActivityModel.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityCardConfig;

// One edition's puzzle window; the fields after `levelArg` are its drifts
// from the others.
struct SeasonalHubPuzzleEdition {
  // The card's event row (its price); null when the sheet lacks it.
  std::shared_ptr<ActivityCardConfig> (*card)(int cardId);
  void (*reportShare)();    // the share tap's analytics
  const char* shareName;    // the share model's picture of the album
  void (*shortage)(int cardId) = nullptr;  // the buy's window when the currency falls short
  // Told [0, level, gold] once the window has closed; null: nobody is.
  const char* closeRewardEvent = nullptr;
  // The opening argument that holds the track level (the golden side the
  // one after it); -1: the window is opened without them.
  int levelArg = -1;
  // A card without an event row is logged with this model format ({0} the
  // id) instead of reported; null: reported at price 0.
  const char* missingCardLog = nullptr;
  // The prefix of the warning logged when no piece shows the card; null: none.
  const char* missingPieceLog = nullptr;
  bool clearPriceTerm = false;       // the price text's layout term is cleared before it is written
  bool piecesUpToCardCount = false;  // cells only on the first pieces, one per album card
  bool refreshCells = false;         // each cell inits with refresh (it shows its owned state itself)
  bool showAllPieces = false;        // every piece shows; else only owned ones, with their normal state
  bool hideCostWithoutCard = false;  // a card without an event row gets no buy button
  // Album finished and the card without an event row: share and album show and the mask hides.
  bool buttonsWhenDoneWithoutCard = false;
  bool gotNeedsOwned = false;         // a card got counts only once the album owns it
  bool specialFreeLevelOne = false;   // the refresh event is special for track level 1's free reward
  bool galleryClosesAll = true;       // the album tap closes every window; false: only this one
};

// The cell of `cells` that shows `cardId`; null when none does.
template <class Cell>
Cell* PuzzleCellOf(const std::vector<engine::Ref<Cell>>& cells, int cardId) {
  for (const auto& cell : cells)
    if (cell && cell->card && cell->card->CardId() == cardId) return cell.Get();
  return nullptr;
}

// Buys `cardId` (its event row `card`) for `balance`: nothing without the
// row or once the card is owned; `shortage(cardId)` when the balance falls
// short; else `pay(cardId, price)` and, when it paid, the spend sound. True
// when it paid.
template <class Card, class Shortage, class Pay>
bool PayPuzzleCard(const Card* card, int cardId, int balance, Shortage&& shortage, Pay&& pay) {
  if (!card || GalleryActivityModelManager::Instance()->IsMyCard(cardId)) return false;
  const int price = card->RedeemPrice();
  if (balance < price) {
    shortage(cardId);
    return false;
  }
  if (!pay(cardId, price)) return false;
  AudioManager::PlaySound("sfx_snow_use");
  return true;
}

// Tells the album's main window of `cardId` when it is owned.
inline void TellAlbumOfOwnedCard(int cardId, bool special) {
  if (GalleryActivityModelManager::Instance()->IsMyCard(cardId))
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, special));
}

// `Bi` is the edition's analytics (ShowBuy, RedeemCardItemChangeReason);
// `View` derives from SeasonalHubPuzzleView.
template <class Self, class Cell, class Model, class Bi, class View>
class SeasonalHubPuzzleWindow : public UIWindow {
 public:
  // The chosen card.
  int CardId = 0;
  const View& view() const { return _view; }
  // One per piece found in the layout, in piece-number order.
  const std::vector<engine::Ref<Cell>>& Cells() const { return _cells; }
  // The cell that shows `cardId`; null when none does.
  Cell* CellOf(int cardId) const;

  // Wires the buttons (a tap after the close began does nothing) and hides
  // share and album.
  void PrivateAwake() override;
  // Tweens in, fills the window from the arguments (InitFromArgs), keeps the
  // track level and golden side and hears the album.
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  // Price and analytics; a cell per piece, the album's cards on them, the
  // chosen one lifted over the mask (shown complete when every stage is
  // claimed); the buy button by the chosen card's state.
  void Init(int cardId);
  // The chosen piece completes; the buy button and the mask go.
  void OnGotNewCard();
  // Pays the price and saves the card, or opens the shortage window.
  void OnClickBuy();
  void OnClickShare();
  // Closes (this window or every one), then opens the event's album.
  void OnClickGallery();
  // Tweens out and closes, then tells the album and the event (see above).
  void OnCloseClick();

 protected:
  // Opens the edition's layout as a pop-up with `args`; null when nothing opened.
  static Self* OpenWith(Args args);
  // The opening's fill; by default Init with the first argument.
  virtual void InitFromArgs(const Args& args) { Init(seasonalhub::Arg<int>(args, 0, 0)); }
  virtual void AfterAwake() {}
  virtual void BeforeBuy() {}
  // After OnGotNewCard's steps; `cell` shows the chosen card (null: none does).
  virtual void AfterGotCard(Cell* cell) { (void)cell; }

  View _view;
  std::shared_ptr<ActivityCardConfig> _activityCard;
  std::vector<engine::Ref<Cell>> _cells;
  int m_level = 0;
  bool m_gold = false;
  bool closing_ = false;

 private:
  void OnRefresh(BaseEvent& e);
  bool listening_ = false;
};

}  // namespace Corvane
