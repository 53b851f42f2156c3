/*
 * Offers a card for diamonds when the player's balance falls short of its price. Open passes the
 * card id as a window argument, OnOpenWindow resets the tap flags and hands the id to Init, and
 * Init works out price, balance and shortfall and writes them to the labels. A buy tap first plays
 * the closing animation and only then runs Redeem, which works from copied values and reads the
 * balance afresh, so the amounts shown are not necessarily those charged. Differences between
 * editions come from the kShortage table of Self.
 */
#pragma once
// The steps of SeasonalShortageWindow; included by an edition's window
// source, which instantiates its window once:
//   template class SeasonalShortageWindow<EditionController, EditionModel, EditionView, EditionBi>;
#include <algorithm>
#include <any>
#include <string>

#include "activity/album/GalleryActivityModel.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalHubViews.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/seasonal/SeasonalRewardRedeem.h"
#include "activity/seasonal/SeasonalShortageWindow.h"
#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/UIManager.h"

namespace Corvane {

// The analytics event goes out before the window is requested, so it does not depend on the window
// opening. The id must stay an int in first place, because OnOpenWindow reads it back by that type
// and position.
template <class Self, class Model, class View, class Bi>
Self* SeasonalShortageWindow<Self, Model, View, Bi>::Open(int cardId) {
  Bi::ShowShortage(cardId);
  return UIManager::Instance()->OpenWindow<Self>(View::AssetPath4UIWindow, UIWindowType::PopupTip, {std::any(cardId)});
}

template <class Self, class Model, class View, class Bi>
void SeasonalShortageWindow<Self, Model, View, Bi>::PrivateAwake() {
  const SeasonalShortageEdition& edition = Self::kShortage;
  // A failed binding does not stop the setup; it is logged only for editions that ask for it, and
  // the wiring below still runs.
  if (!_view.FindChildren(transform(), true) && edition.logUnboundLayout)
    engine::Debug::LogError(std::string(edition.name) + ": the layout does not bind");
  const SeasonalShortageParts parts = _view.Parts();
  // With `tapsWaitForClose`, a tap while the window closes does nothing.
  const auto closing = [](const SeasonalShortageWindow& w) { return Self::kShortage.tapsWaitForClose && w.closing_; };
  // The predicate receives the window as an argument and so reads closing_ at the moment of the
  // tap, not at wiring time.
  easter2020ui::WireButton(parts.close, easter2020ui::Member(this, &SeasonalShortageWindow::OnCloseClick, closing));
  easter2020ui::WireButton(parts.buy, easter2020ui::Member(this, &SeasonalShortageWindow::OnBuyClick, closing));
  easter2020ui::WireButton(parts.play, easter2020ui::Member(this, &SeasonalShortageWindow::OnPlayClick, closing));
  // The counts and the title show what the window writes, never their layout terms.
  for (const SeasonalShortageLabel* label : {&parts.price, &parts.owned, &parts.diamonds, &parts.title})
    if (label->localize) label->localize->SetTerm("");
  Model& model = *Model::Instance();
  // Decided once here; neither OnOpenWindow nor Init looks at the play offer again.
  easter2020ui::SetActive(parts.playOffer, model.IsActivityOpened() && model.GetLevel() != nullptr);
  // The increment is relative, so it belongs in this setup step; repeated at each opening it would
  // push the canvas higher every time.
  if (parts.canvas) parts.canvas->sortingOrder += 1;
}

template <class Self, class Model, class View, class Bi>
void SeasonalShortageWindow<Self, Model, View, Bi>::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  // Both flags are still true after a purchase, and a window object opened again would ignore the
  // buy button without this reset.
  buying_ = false;
  closing_ = false;
  const SeasonalShortageParts parts = _view.Parts();
  // Undoes the disabling done by OnBuyClick, in editions that set the flag.
  if (Self::kShortage.enableBuyOnOpen) easter2020ui::SetInteractable(parts.buy, true);
  easter2020ui::TweenIn(parts.root);
  Init(seasonalhub::Arg<int>(args, 0, 0));
}

template <class Self, class Model, class View, class Bi>
void SeasonalShortageWindow<Self, Model, View, Bi>::Init(int cardId) {
  const SeasonalShortageEdition& edition = Self::kShortage;
  Model& model = *Model::Instance();
  cardId_ = cardId;
  _activityCard = edition.card(cardId);
  _galleryCard = seasonal::AlbumCard(cardId);
  // A missing row is only logged. Without the activity card the price becomes 0, and without the
  // gallery card the picture is left alone and the title is empty.
  if (!_activityCard || !_galleryCard)
    engine::Debug::LogError(std::string(edition.name) + ": no card " + std::to_string(cardId));
  const SeasonalShortageParts parts = _view.Parts();
  if (parts.card && _galleryCard && model.GalleryActivityConfig) {
    if (edition.pictureFromResources)
      AtlasUtils::SetAtlas(parts.card, model.GalleryActivityConfig->Atlas(), _galleryCard->ImageName(), false);
    else
      parts.card->SetSprite(model.GalleryActivityConfig->Atlas(), _galleryCard->ImageName());
  }
  balance_ = model.Bell();
  price_ = _activityCard ? _activityCard->RedeemPrice() : 0;
  // With price 50 and balance 30, 20 are missing and GetDiamond(20) gives the diamonds to show;
  // with balance 70 the difference of -20 is raised to 0.
  missing_ = std::max(0, price_ - balance_);
  diamonds_ = model.GetDiamond(missing_);
  seasonal::ShowRedeemCosts(parts.price, parts.owned, parts.diamonds, edition.writeThroughLocalize, price_, balance_,
                            diamonds_);
  parts.title.Write(_galleryCard ? easter2020ui::Localized(_galleryCard->CardName()) : std::string(),
                    edition.writeThroughLocalize);
}

template <class Self, class Model, class View, class Bi>
void SeasonalShortageWindow<Self, Model, View, Bi>::OnBuyClick() {
  // Stops a second purchase from a quick double tap, also in editions where tapsWaitForClose is
  // off and the closing predicate lets taps through.
  if (buying_) return;
  buying_ = true;
  closing_ = true;
  const SeasonalShortageParts parts = _view.Parts();
  easter2020ui::SetInteractable(parts.buy, false);
  // Id and price are copied so that the callback, which runs after the closing animation, needs
  // nothing from the window.
  const int cardId = cardId_;
  const int price = price_;
  easter2020ui::TweenCloseThen(this, parts.root, [cardId, price] { Redeem(cardId, price); });
}

template <class Self, class Model, class View, class Bi>
void SeasonalShortageWindow<Self, Model, View, Bi>::Redeem(int cardId, int shownPrice) {
  using Owned = SeasonalShortageOwnedCheck;
  const SeasonalShortageEdition& edition = Self::kShortage;
  Model& model = *Model::Instance();
  int price = shownPrice;
  // With cardAtBuy the price is looked up again, and a card no longer found ends the purchase with
  // nothing charged. Otherwise the price the player saw applies.
  if (edition.cardAtBuy) {
    const auto card = edition.cardAtBuy(cardId);
    if (!card) return;
    price = card->RedeemPrice();
  }
  const auto owned = [cardId] { return GalleryActivityModelManager::Instance()->IsMyCard(cardId); };
  if (edition.ownedCheck == Owned::BeforeStore && owned()) return;
  // The balance is read again: it may have changed while the window was open.
  const int balance = edition.balanceAtLeastZero ? std::max(0, model.Bell()) : model.Bell();
  const int shortfall = std::max(0, price - balance);
  const int cost = model.GetDiamond(shortfall);
  // A shortfall that converts to less than one diamond is refused here, before anything is taken.
  if (edition.checkExchangeRate && shortfall > 0 && cost < 1) {
    engine::Debug::LogError(std::string(edition.name) + ": no exchange rate; card " + std::to_string(cardId) +
                            " is not sold");
    return;
  }
  // Too few diamonds leads to the store instead of a partial payment; balance and card stay
  // untouched.
  if (DiamondModel::Instance()->DiamondNumber() < cost) {
    seasonal::OpenRedeemStore(Model::kTypeName, cardId, edition.store);
    return;
  }
  // Checked this late, an owned card still sends a player with too few diamonds to the store;
  // BeforeStore returns ahead of that.
  if (edition.ownedCheck == Owned::AfterStore && owned()) return;
  const RMBI::ItemChangeReasonArgs reason = Bi::RedeemCardItemChangeReason(cardId);
  // Without an exchange rate the shortfall costs 0 diamonds and the balance alone pays.
  const int taken = edition.takeWholeBalance ? balance : std::min(balance, price);
  // With price 50 and balance 30, 30 are taken from the balance and cost covers the other 20. The
  // callback refers to locals, so it has to run before Redeem returns.
  seasonal::RedeemCard(cardId, cost, reason, [&] { model.ChangeBell(-taken, reason); });
}

template <class Self, class Model, class View, class Bi>
void SeasonalShortageWindow<Self, Model, View, Bi>::OnPlayClick() {
  Self::kShortage.play();
}

template <class Self, class Model, class View, class Bi>
void SeasonalShortageWindow<Self, Model, View, Bi>::OnCloseClick() {
  // Set before the animation starts, so that the predicate wired in PrivateAwake already sees it
  // for taps during the closing.
  closing_ = true;
  easter2020ui::TweenCloseThen(this, _view.Parts().root);
}

}  // namespace Corvane
