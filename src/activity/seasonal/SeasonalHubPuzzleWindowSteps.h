/*
 * Runs the puzzle window from opening to close, with the edition's kPuzzle value choosing between
 * variants at each step. Init builds _cells and loads the chosen card's row into _activityCard;
 * the buy step and the album's news both end in OnGotNewCard, which relies on those cells. The
 * flag closing_ is shared by the button wiring, the news handler and the close, so that nothing
 * acts on a window already on its way out.
 */
#pragma once
// The steps of SeasonalHubPuzzleWindow; included by an edition's window
// source, which instantiates its window once:
//   template class SeasonalHubPuzzleWindow<EditionController, EditionCell, EditionModel, EditionBi, EditionView>;
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>

#include "account/share/ShareModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalHubPuzzleWindow.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/seasonal/SeasonalRewardPuzzle.h"
#include "activity/seasonal/SeasonalRewardShare.h"
#include "activity/ui/ActivityUiSupport.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/UIManager.h"

namespace Corvane {

template <class Self, class Cell, class Model, class Bi, class View>
Self* SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::OpenWith(Args args) {
  return UIManager::Instance()->OpenWindow<Self>(Model::Instance()->GetResFolder() + "/" + Self::kName,
                                                 UIWindowType::PopupTip, std::move(args));
}

template <class Self, class Cell, class Model, class Bi, class View>
Cell* SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::CellOf(int cardId) const {
  return PuzzleCellOf(_cells, cardId);
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // No tap reaches a step once the close began.
  auto on = [this](void (SeasonalHubPuzzleWindow::*step)()) {
    return easter2020ui::Member<SeasonalHubPuzzleWindow>(this, step,
                                                         [](const SeasonalHubPuzzleWindow& w) { return w.closing_; });
  };
  easter2020ui::WireButton(_view.ReturnButton.Get(), on(&SeasonalHubPuzzleWindow::OnCloseClick));
  easter2020ui::WireButton(_view.CostButton.Get(), on(&SeasonalHubPuzzleWindow::OnClickBuy));
  easter2020ui::WireButton(_view.ShareButton.Get(), on(&SeasonalHubPuzzleWindow::OnClickShare));
  easter2020ui::WireButton(_view.CheckButton.Get(), on(&SeasonalHubPuzzleWindow::OnClickGallery));
  // Both start hidden and are handed to every cell in Init, which lets the pieces control them.
  easter2020ui::SetActive(easter2020ui::Go(_view.ShareButton), false);
  easter2020ui::SetActive(easter2020ui::Go(_view.CheckButton), false);
  AfterAwake();
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  // Cleared at each opening, since a flag left from an earlier close would keep every button dead.
  closing_ = false;
  easter2020ui::TweenIn(_view.ROOT.Get());
  // Runs before the level and golden side are read, so an override of this hook cannot rely on
  // m_level or m_gold for this opening.
  InitFromArgs(args);
  // With levelArg 1 the level comes from argument 1 and the golden side from argument 2; with -1
  // both members keep their values.
  if (const int at = Self::kPuzzle.levelArg; at >= 0) {
    m_level = seasonalhub::Arg<int>(args, static_cast<size_t>(at), 0);
    m_gold = seasonalhub::Arg<bool>(args, static_cast<size_t>(at) + 1, false);
  }
  // Hearing starts only after the cells are built, and listening_ is the state that the close
  // passes back to stop it.
  ListenAlbumRefresh(this, &SeasonalHubPuzzleWindow::OnRefresh, listening_, true);
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::OnCloseWindow(bool destroy) {
  ListenAlbumRefresh(this, &SeasonalHubPuzzleWindow::OnRefresh, listening_, false);
  UIWindow::OnCloseWindow(destroy);
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::OnRefresh(BaseEvent& e) {
  (void)e;
  // The event's content is ignored: news of any card leads to the same step for the chosen one.
  if (!closing_) OnGotNewCard();
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::Init(int cardId) {
  using easter2020ui::Go;
  using easter2020ui::SetActive;
  const SeasonalHubPuzzleEdition& edition = Self::kPuzzle;
  Model& model = *Model::Instance();
  CardId = cardId;
  _activityCard = edition.card(cardId);
  const int price = _activityCard ? _activityCard->RedeemPrice() : 0;
  // A card without a row counts as price 0, so it is reported as affordable for any balance that
  // is not negative.
  if (_activityCard || !edition.missingCardLog) Bi::ShowBuy(cardId, model.Bell() >= price);
  else model.LogError(edition.missingCardLog, cardId);
  if (edition.clearPriceTerm)
    if (auto* term = _view.PriceText ? _view.PriceText->gameObject()->template GetComponent<LocalizeText>() : nullptr)
      term->SetTerm("");
  easter2020ui::SetText(_view.PriceText.Get(), std::to_string(price));

  auto album = model.GetGalleryActivityModel();
  const auto* cards = album ? &album->Cards() : nullptr;
  // Capped by the size of the view's Piece array, which is indexed below. With
  // piecesUpToCardCount, 20 pieces and 12 album cards give 12 cells, and no album gives none.
  int pieces = std::min(Self::kPaths.pieces, SeasonalHubPuzzleView::kPieces);
  if (edition.piecesUpToCardCount) pieces = std::min(pieces, cards ? static_cast<int>(cards->size()) : 0);
  engine::GameObject* mask = _view.Mask.Get();
  // Init may run again on the same window, and old cells would otherwise shift the pairing with
  // the cards.
  _cells.clear();
  for (int i = 0; i < pieces; ++i)
    if (auto* cell = AttachPuzzleCell<Cell>(_view.Piece[i].Get(), mask, Go(_view.ShareButton), Go(_view.CheckButton)))
      _cells.emplace_back(cell);
  SetActive(mask, true);
  // Placed before the loop, so the chosen piece's later move to 999 puts it past the mask.
  if (mask) mask->transform()->SetSiblingIndex(998);

  const bool finished = model.AllStagesClaimed();
  bool chosenShown = false;
  // Card k goes on cell k, and the shorter list ends the loop: 12 cards on 20 cells touch only
  // cells 0 to 11.
  for (size_t k = 0; cards && k < cards->size() && k < _cells.size(); ++k) {
    Cell* cell = _cells[k].Get();
    const auto& card = (*cards)[k];
    if (!cell || !card) continue;
    cell->Init(card, edition.refreshCells);
    const bool chosen = card->CardId() == cardId;
    SetActive(cell->selectedState.Get(), chosen);
    if (!chosen) {
      // When not every piece shows, an unowned card's piece is hidden as a whole, which leaves a
      // gap in the picture.
      const bool shown = edition.showAllPieces || GalleryActivityModelManager::Instance()->IsMyCard(card->CardId());
      SetActive(cell->gameObject(), shown);
      if (!edition.showAllPieces) SetActive(cell->normalState.Get(), shown);
      continue;
    }
    // Stays false when the chosen card is not in the album or lies beyond the last cell.
    chosenShown = true;
    SetActive(cell->gameObject(), true);
    // Lifted over the mask.
    cell->transform()->SetSiblingIndex(999);
    // The button's state is set only here for a chosen card that has a piece; a finished album has
    // nothing left to buy.
    SetActive(Go(_view.CostButton), !finished);
    seasonalhub::PlayOn(cell->gameObject(), finished ? "PuzzleBuy_complete" : "PuzzleBuy_appear");
    if (finished) SetActive(mask, false);
  }
  if (!chosenShown && edition.missingPieceLog)
    engine::Debug::LogWarning(std::string(edition.missingPieceLog) + ": card " + std::to_string(cardId) +
                              " has no piece");
  if (!_activityCard && finished && edition.buttonsWhenDoneWithoutCard) {
    SetActive(Go(_view.ShareButton), true);
    SetActive(Go(_view.CheckButton), true);
    SetActive(mask, false);
  }
  // Must follow the loop, which may just have switched the buy button on for the same card.
  if (!_activityCard && edition.hideCostWithoutCard) SetActive(Go(_view.CostButton), false);
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::OnGotNewCard() {
  // The news can concern another card, so editions with this flag wait until the album owns the
  // chosen one.
  if (Self::kPuzzle.gotNeedsOwned && !GalleryActivityModelManager::Instance()->IsMyCard(CardId)) return;
  // May be null; the button and mask still go, and the hook has to accept a null cell.
  Cell* cell = CellOf(CardId);
  if (cell) seasonalhub::PlayOn(cell->gameObject(), "PuzzleBuy_complete");
  easter2020ui::SetActive(easter2020ui::Go(_view.CostButton), false);
  easter2020ui::SetActive(_view.Mask.Get(), false);
  AfterGotCard(cell);
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::OnClickBuy() {
  // Runs on every buy tap that gets through, including one that then ends in a shortage or buys
  // nothing.
  BeforeBuy();
  Model& model = *Model::Instance();
  auto shortage = [](int cardId) {
    if (Self::kPuzzle.shortage) Self::kPuzzle.shortage(cardId);
  };
  // Reached only with a row, an unowned card and enough balance. At price 30, a balance of 50 is
  // changed by -30 and the card is saved; a balance of 20 goes to the shortage step instead.
  auto pay = [&model](int cardId, int price) {
    model.ChangeBell(-price, Bi::RedeemCardItemChangeReason(cardId));
    GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
    return true;
  };
  // A null row pays nothing, so the price of 0 that Init writes for such a card never makes it
  // free.
  if (PayPuzzleCard(_activityCard.get(), CardId, model.Bell(), shortage, pay)) OnGotNewCard();
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::OnClickShare() {
  Self::kPuzzle.reportShare();
  using Picture = typename Self::SharePicture;
  ShareModel::Instance()->template ShareNamedPicture<Picture>(
      Self::kPuzzle.shareName, AlbumShareFill<Picture>(Model::Instance()->GetGalleryActivityModel()));
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::OnClickGallery() {
  // Fetched before any window closes, so the last step needs only this local and no member of the
  // closing window.
  auto album = Model::Instance()->GetGalleryActivityModel();
  if (Self::kPuzzle.galleryClosesAll) {
    UIManager::Instance()->CloseAllWindows(true);
  } else {
    closing_ = true;
    CloseWindowWithinUIMgr(true, false);
  }
  if (album) OpenAlbumWindow(*album);
}

template <class Self, class Cell, class Model, class Bi, class View>
void SeasonalHubPuzzleWindow<Self, Cell, Model, Bi, View>::OnCloseClick() {
  const SeasonalHubPuzzleEdition& edition = Self::kPuzzle;
  // Set before the tween starts, so taps and album news that arrive while it plays are dropped.
  closing_ = true;
  // Copied by value because the callback runs after the close and must not read the window's
  // members.
  const int cardId = CardId;
  const int level = m_level;
  const bool gold = m_gold;
  // Level 1 on the free side is special, while level 1 gold or level 2 is not; an edition without
  // levelArg keeps level 0 and never gets it.
  const bool special = edition.specialFreeLevelOne && level == 1 && !gold;
  const char* event = edition.closeRewardEvent;
  easter2020ui::TweenCloseThen(this, _view.ROOT.Get(), [cardId, level, gold, special, event] {
    TellAlbumOfOwnedCard(cardId, special);
    // Sent after the album's news and whether or not the card is owned; level 7 on the golden side
    // sends 0, 7, true.
    if (event) activityui::Dispatch(event, {0, level, gold});
  });
}

}  // namespace Corvane
