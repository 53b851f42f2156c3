#pragma once
// The golden ticket's purchase windows (Christmas 2020's coupon notice and
// buy window, Halloween 2020's buy window, Easter 2020's coupon notice): the
// price written once as the window wakes, the buy control or the "owned"
// mark by the ticket's state, the buy tap, and the ticket's purchase heard
// while the window is open (or, for a window that asks, from its opening to
// its destruction) and handed to the edition's `AfterPurchase`. An edition
// derives its window from SeasonalGoldenTicketWindow over its window base,
// binds its layout (`_view`) and passes the parts to `BindTicket`. What the
// ticket is (its price, state, purchase and bus event) comes from `Ticket`:
// a reward-track hub's model by default (SeasonalTrackTicket), else the
// edition's own. The steps are in SeasonalGoldenTicketWindowSteps.h, which
// the edition's source includes (and instantiates once when its window base
// keeps listeners, as the activity windows do). Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "app/EventDispatcher.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace Corvane {

// A reward-track hub's golden ticket, read from its model: the ticket's shop
// row, its state, its purchase and the purchase's bus event. Another
// edition's ticket gives the same members.
template <class Model>
struct SeasonalTrackTicket {
  // The bus event of a delivered purchase.
  static const char* PurchasedEvent() { return Model::EVENT_BUY_GOLDEN_TICKET; }
  // The shop's price of the ticket, or "ID" and the configured item when the shop has none.
  static std::string PriceText();
  static bool Owned();
  // False: a buy tap does nothing (no sound).
  static bool CanBuy() { return true; }
  // After the tap's sound.
  static void Buy();
  // A heard purchase shows the owned state before the edition's `AfterPurchase`.
  static constexpr bool kShowsStateOnPurchase = true;
};

// `WindowBase` is the edition's window base over its window class; `Model`
// its hub model; `Bi` its analytics (`ClickBuyGoldenTicket`, sent by
// `OpenTicket`); `View` its layout's binding; `Ticket` what the ticket is.
template <class WindowBase, class Model, class Bi, class View, class Ticket = SeasonalTrackTicket<Model>>
class SeasonalGoldenTicketWindow : public WindowBase {
 public:
  const View& view() const { return _view; }
  // The ticket's price (`Ticket::PriceText`).
  static std::string PriceText();
  // Unless the ticket cannot be bought now: the tap sound, then the ticket's purchase.
  void OnBuyClick();

 protected:
  // As the window wakes, after its view is bound: the price (none without
  // `price`), and the parts the ticket state shows and hides (either may be missing).
  void BindTicket(engine::GameObject* buy, engine::GameObject* owned, engine::Text* price);
  // As the window opens: the purchase heard until it closes (unless the
  // window already hears it until destroyed), the state shown, the analytics.
  // Only for a window base that keeps listeners until the window closes.
  void OpenTicket();
  // From now until the window is destroyed (or StopListening), the purchase
  // is heard even while closed.
  void ListenUntilDestroyed();
  void StopListening();
  void OnDestroy() override;
  // The buy control while the ticket is not active, the owned mark while it is.
  void ShowTicketState();
  // A heard purchase, after its state is shown (when the ticket says so).
  virtual void AfterPurchase() = 0;
  View _view;
  engine::Ref<engine::GameObject> m_normal, m_purchased;

 private:
  void Purchased();
  std::optional<EventListenerToken> listener_;
};

}  // namespace Corvane
