#pragma once
// The album card shortage pop-up of the Christmas 2020, Easter 2020 and
// Halloween 2020 hubs ("not enough of the event currency"): the card, its
// price, the balance and the diamonds for the shortfall; buy pays the
// shortfall in diamonds once the window has closed (the store when they are
// short), play opens the edition's level start window above it.
//
// An edition derives its controller from SeasonalShortageWindow with its
// model, view (which gives `Parts()` and `AssetPath4UIWindow`) and
// analytics, names its
// differences in one SeasonalShortageEdition value (`kShortage`, defined in
// its source) and instantiates the template there once after including
// SeasonalShortageWindowSteps.h. Main thread only.
#include <memory>

#include "activity/seasonal/SeasonalRewardRedeem.h"
#include "ui/UIWindow.h"

namespace Corvane {

class ActivityCardConfig;
namespace Config {
class GalleryActivityCardConfig;
}

// Where a buy asks whether the album holds the card already.
enum class SeasonalShortageOwnedCheck {
  None,         // never: the card is bought again
  BeforeStore,  // first: an owned card ends the buy before the diamonds are counted
  AfterStore,   // once the diamonds suffice: an owned card then ends the buy
};

// One edition's pop-up; the fields after `card` are its drifts from the others.
struct SeasonalShortageEdition {
  const char* name;  // the log's prefix
  void (*play)();     // the play tap: the start window and its analytics
  // The card's event row as the window shows it.
  std::shared_ptr<ActivityCardConfig> (*card)(int cardId);
  // The row the buy reads again (no row: nothing is bought); null keeps the price shown.
  std::shared_ptr<ActivityCardConfig> (*cardAtBuy)(int cardId) = nullptr;
  bool logUnboundLayout = false;      // a layout that does not bind is logged
  bool writeThroughLocalize = false;  // texts go through their localize component (font of the language)
  bool pictureFromResources = false;  // the card through the resources manager (none when missing)
  bool tapsWaitForClose = false;      // after buy or close the three buttons do nothing
  bool enableBuyOnOpen = false;       // opening enables the buy button again
  bool balanceAtLeastZero = false;    // the buy counts a negative balance as 0
  bool checkExchangeRate = false;     // a shortfall priced at 0 diamonds is not sold
  SeasonalShortageOwnedCheck ownedCheck = SeasonalShortageOwnedCheck::None;
  bool takeWholeBalance = false;  // the buy takes all the balance, not at most the price
  seasonal::RedeemStore store = seasonal::RedeemStore::Seam;
};

// `Bi` is the edition's analytics (ShowShortage, RedeemCardItemChangeReason).
template <class Self, class Model, class View, class Bi>
class SeasonalShortageWindow : public UIWindow {
 public:
  // Reports the pop-up and opens it for the card; null when it did not open.
  static Self* Open(int cardId);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(int cardId);
  // Closes; once closed, pays the shortfall (or opens the store). Once only.
  void OnBuyClick();
  void OnPlayClick();
  void OnCloseClick();
  const View& view() const { return _view; }
  int CardId() const { return cardId_; }
  // As shown: the price, the balance, the currency missing and its diamond price.
  int Price() const { return price_; }
  int Balance() const { return balance_; }
  int Missing() const { return missing_; }
  int Diamonds() const { return diamonds_; }
  // The event's and the album's rows of the card shown; null when a sheet lacks it.
  const std::shared_ptr<ActivityCardConfig>& ActivityCard() const { return _activityCard; }
  const std::shared_ptr<Config::GalleryActivityCardConfig>& GalleryCard() const { return _galleryCard; }

 protected:
  View _view;

 private:
  static void Redeem(int cardId, int shownPrice);
  std::shared_ptr<ActivityCardConfig> _activityCard;
  std::shared_ptr<Config::GalleryActivityCardConfig> _galleryCard;
  int cardId_ = 0;
  int price_ = 0;
  int balance_ = 0;
  int missing_ = 0;
  int diamonds_ = 0;
  bool buying_ = false;
  bool closing_ = false;
};

}  // namespace Corvane
