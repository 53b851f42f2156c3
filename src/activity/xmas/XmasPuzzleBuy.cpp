/*
 * Runs the snow phase window that sells a single puzzle card, and a second window for the whole
 * picture. The card id given to Open reaches Init, which finds the card's price row and lays out
 * the album's pieces around it. A purchase and the gallery refresh event both end in OnGotNewCard,
 * which completes the piece and removes the buy button once the card is owned. Button handlers and
 * the listener hold a reference and check closing_, so a late click or event does nothing. Both
 * windows lead to the album through OpenSnowAlbum.
 */
#include "activity/xmas/XmasPuzzleBuy.h"

#include <any>
#include <string>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GallerySeasonAlbums.h"
#include "activity/seasonal/SeasonalHubPuzzleWindow.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "activity/xmas/XmasWarnings.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "storage/StorageCookActivity.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasPuzzleBuyController, XmasPuzzleBuyController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasPuzzleCompleteShowController, XmasPuzzleCompleteShowController);

namespace Corvane {

namespace {

XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }

bool Owned(int cardId) { return GalleryActivityModelManager::Instance()->IsMyCard(cardId); }

// The snow album's window, over nothing else.
void OpenSnowAlbum() {
  // The windows are closed before the album is looked up, so without an album model the player is
  // left with none of them open.
  UIManager::Instance()->CloseAllWindows(true);
  if (auto album = Snow().GetGalleryActivityModel()) OpenAlbumWindow(*album);
}

}  // namespace

// ---- buy window ------------------------------------------------------------------------------

XmasPuzzleBuyController* XmasPuzzleBuyController::Open(int cardId) {
  // The id must be boxed as an int, because OnOpenWindow reads it back as one and falls back to 0.
  return UIManager::Instance()->OpenWindow<XmasPuzzleBuyController>(Snow().GetResFolder() + "/" + kName,
                                                                    UIWindowType::PopupTip, {std::any(cardId)});
}

XmasPuzzleBuyController* XmasPuzzleBuyController::GetWindow() {
  auto* w = UIManager::Instance()->GetUIWindow<XmasPuzzleBuyController>();
  // The manager can hand back a window that is not open; callers get null for it.
  return w && w->mIsOpen ? w : nullptr;
}

void XmasPuzzleBuyController::PrivateAwake() {
  engine::Ref<XmasPuzzleBuyController> self = this;
  // Turns a member function into a click handler that first checks that the window still exists
  // and is not closing.
  auto on = [self](void (XmasPuzzleBuyController::*fn)()) {
    return [self, fn] {
      if (self && !self->closing_) ((*self.Get()).*fn)();
    };
  };
  view_.FindChildren(transform(), true);
  panel_ = view_.Panel;
  Hook(view_.ReturnButton.Get(), on(&XmasPuzzleBuyController::OnCloseClick));
  Hook(view_.CostButton.Get(), on(&XmasPuzzleBuyController::OnClickBuy));
  // Share and check start hidden but are hooked now, so whatever reveals them later need not
  // attach anything.
  ShowNode(view_.ShareButton.Get(), false);
  Hook(view_.ShareButton.Get(), on(&XmasPuzzleBuyController::OnClickShare));
  ShowNode(view_.CheckButton.Get(), false);
  Hook(view_.CheckButton.Get(), on(&XmasPuzzleBuyController::OnClickGallery));
  SetTextOf(view_.SnowflakeText.Get(), std::to_string(Snow().SnowNumber()));
}

void XmasPuzzleBuyController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenOpenPanel();
  Init(seasonalhub::Arg<int>(args, 0, 0));
  engine::Ref<XmasPuzzleBuyController> self = this;
  // OnGotNewCard can be reached from here as well as from OnClickBuy, so it must stay harmless
  // when it runs twice for one card.
  Listen("GALLERY_REFRESH_ACTIVITY_MAIN_UI", [self](BaseEvent&) {
    if (self && !self->closing_) self->OnGotNewCard();
  });
}

void XmasPuzzleBuyController::Init(int cardId) {
  // Once the final stage is claimed nothing more is sold: the snowflake display and the buy button
  // stay hidden, and the chosen piece plays its completed clip.
  const bool finished = Snow().AllStagesClaimed();
  ShowNode(view_.Snowflake.Get(), !finished);
  // The row is kept because buying and completing both depend on it; while it is null,
  // OnGotNewCard only updates the snowflake number.
  activityCard_ = Snow().Config().GetCardConfig(cardId);
  if (!activityCard_) {
    // A card of no snow row has no price: nothing is for sale.
    const std::string why = "XmasPuzzleBuy: card " + std::to_string(cardId) + " is not sold in the snow phase";
    // An id of 0 is what a missing argument turns into and earns a warning. A positive id without
    // a row is logged as an error.
    if (cardId > 0) engine::Debug::LogError(why);
    else engine::Debug::LogWarning(why);
    ShowNode(view_.CostButton.Get(), false);
    return;
  }
  const int price = activityCard_->RedeemPrice();
  // The second argument tells whether the player can afford the card; holding exactly the price
  // counts as yes.
  XmasSnowActivityBI::ShowBuy(cardId, Snow().SnowNumber() >= price);
  SetTextOf(view_.PriceText.Get(), std::to_string(price));
  ShowNode(view_.PuzzleContentGroup1.Get(), true);

  // Init may run again on the same window, and the old cells must not stay in front of the new
  // ones.
  cells_.clear();
  engine::GameObject* mask = view_.Mask.Get();
  auto objectOf = [](engine::Button* button) { return button ? button->gameObject() : nullptr; };
  for (size_t i = 0; i < view_.Overlays.size(); ++i) {
    engine::GameObject* overlay = view_.Overlays[i].Get();
    if (!overlay) continue;
    auto* cell = overlay->GetOrAddComponent<GalleryXmasCell>();
    cell->Init(nullptr, false);  // finds its own highlight before the window sets the rest
    cell->normalState = view_.BaseNormal[i].Get();
    cell->disabledState = view_.BaseDisabled[i].Get();
    cell->mask = mask;
    cell->shareButton = objectOf(view_.ShareButton.Get());
    cell->checkButton = objectOf(view_.CheckButton.Get());
    cells_.emplace_back(cell);
  }
  ShowNode(mask, true);
  if (engine::Animator* animator = view_.MaskAnimator.Get()) animator->Play("mask_normal", 0.0f);

  auto album = Snow().GetGalleryActivityModel();
  if (!album) {
    engine::Debug::LogError("XmasPuzzleBuy: the snow album has no model; no piece is shown");
    return;
  }
  const auto& cards = album->Cards();
  // Stops at the shorter list: with 9 cards and 6 cells, the first 6 cards are shown.
  for (size_t i = 0; i < cards.size() && i < cells_.size(); ++i) {
    GalleryXmasCell* cell = cells_[i].Get();
    if (!cell || !cards[i]) continue;
    // This second Init gives the cell its card; the one above ran with none, before the window set
    // the cell's other references.
    cell->Init(cards[i], false);
    const int id = cards[i]->CardId();
    ShowNode(cell->selectedState.Get(), id == cardId);
    // The card on sale is shown even though it may not be owned yet, so it must skip the ownership
    // rule below, which would hide it. The buy button is turned on only here, when the card is
    // found among the album's pieces.
    if (id == cardId) {
      ShowNode(cell->gameObject(), true);
      ShowNode(view_.CostButton.Get(), !finished);
      seasonalhub::PlayOn(cell->gameObject(), finished ? "PuzzleBuy_complete" : "PuzzleBuy_appear");
      continue;
    }
    const bool owned = Owned(id);
    // Other pieces appear only if owned, which leaves gaps in the picture for the missing ones.
    ShowNode(cell->gameObject(), owned);
    ShowNode(cell->normalState.Get(), owned);
  }
}

GalleryXmasCell* XmasPuzzleBuyController::CellOf(int cardId) const { return PuzzleCellOf(cells_, cardId); }

void XmasPuzzleBuyController::OnClickBuy() {
  auto shortage = [](int cardId) { XmasLackOfResourcesController::Open(cardId); };
  // The second value is ignored because BuyCard takes only the card id.
  auto pay = [](int cardId, int) { return Snow().BuyCard(cardId); };
  if (PayPuzzleCard(activityCard_.get(), CardId(), Snow().SnowNumber(), shortage, pay)) OnGotNewCard();
}

void XmasPuzzleBuyController::OnGotNewCard() {
  // The number is refreshed before the card check, so an event about another card still updates
  // the balance shown.
  SetTextOf(view_.SnowflakeText.Get(), std::to_string(Snow().SnowNumber()));
  // Only the card of this window completes its piece.
  if (!activityCard_ || !Owned(activityCard_->CardID())) return;
  GalleryXmasCell* cell = CellOf(activityCard_->CardID());
  auto* animator = cell ? cell->gameObject()->GetComponent<engine::Animator>() : nullptr;
  // A piece without its clip lifts the mask at once.
  if (cell && (!animator || !animator->Play("PuzzleBuy_complete", 0.0f))) cell->mask_disappear();
  // With no cell there is neither a clip nor a mask call, so the window reveals the two buttons
  // itself.
  if (!cell) {
    ShowNode(view_.ShareButton.Get(), true);
    ShowNode(view_.CheckButton.Get(), true);
  }
  // Reached only when the card is owned, so it cannot be offered a second time.
  ShowNode(view_.CostButton.Get(), false);
}

void XmasPuzzleBuyController::OnClickShare() {
  XmasSnowActivityBI::Share();
  // The album's own share picture, the one its window shares.
  ShareSeasonAlbum("ShareXmas", Snow().GetGalleryActivityModel(), false);
}

void XmasPuzzleBuyController::OnClickGallery() { OpenSnowAlbum(); }

void XmasPuzzleBuyController::OnCloseClick() {
  // The id is copied out first so that the callback needs nothing from the window. With no valid
  // card there is nothing to tell the album.
  const int id = CardId();
  CloseDestroyed([id] {
    if (id > 0) TellAlbumOfOwnedCard(id, false);
  });
}

// ---- whole picture ---------------------------------------------------------------------------

XmasPuzzleCompleteShowController* XmasPuzzleCompleteShowController::Open() {
  return UIManager::Instance()->OpenWindow<XmasPuzzleCompleteShowController>(Snow().GetResFolder() + "/" + kName,
                                                                             UIWindowType::PopupTip);
}

void XmasPuzzleCompleteShowController::PrivateAwake() {
  // The handlers hold this reference instead of a bare this, so they can test whether the window
  // still exists.
  engine::Ref<XmasPuzzleCompleteShowController> self = this;
  view_.FindChildren(transform(), true);
  panel_ = view_.Panel;
  Hook(view_.BackButton.Get(), [self] {
    if (self && !self->closing_) self->OnCloseClick();
  });
  Hook(view_.SwitchToGalleryButton.Get(), [self] {
    if (self && !self->closing_) self->OnClickGallery();
  });
}

void XmasPuzzleCompleteShowController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenOpenPanel();
}

void XmasPuzzleCompleteShowController::OnCloseClick() { CloseDestroyed(); }

// The callback captures nothing, so opening the album does not depend on this window after it
// closes.
void XmasPuzzleCompleteShowController::OnClickGallery() { CloseDestroyed([] { OpenSnowAlbum(); }); }

}  // namespace Corvane
