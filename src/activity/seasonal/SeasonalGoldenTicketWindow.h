#pragma once
// The golden ticket's purchase windows of the reward-track hubs (Christmas
// 2020's coupon notice and buy window, Halloween 2020's buy window): the
// price written once as the window wakes, the buy control or the "owned"
// mark by the ticket's state, the buy tap, and the ticket's purchase heard
// while the window is open (or, for a window that asks, from its opening to
// its destruction) and handed to the edition's `AfterPurchase`. An edition
// derives its window from SeasonalGoldenTicketWindow over its window base,
// binds its layout (`_view`) and passes the parts to `BindTicket`. The steps
// are in SeasonalGoldenTicketWindowSteps.h, which the edition's source
// includes and instantiates once. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "app/EventDispatcher.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace Corvane {

// `WindowBase` is the edition's window base over its window class; `Model`
// its hub model (the ticket's shop row, state, purchase and bus event);
// `Bi` its analytics (`ClickBuyGoldenTicket`); `View` its layout's binding.
template <class WindowBase, class Model, class Bi, class View>
class SeasonalGoldenTicketWindow : public WindowBase {
 public:
  const View& view() const { return _view; }
  // The shop's price of the ticket, or "ID" and the configured item when the shop has none.
  static std::string PriceText();
  // Plays the tap sound and asks the model for the ticket.
  void OnBuyClick();

 protected:
  // As the window wakes, after its view is bound: the price, and the parts
  // the ticket state shows and hides (either may be missing).
  void BindTicket(engine::GameObject* buy, engine::GameObject* owned, engine::Text* price);
  // As the window opens: the purchase heard until it closes (unless the
  // window already hears it until destroyed), the state shown, the analytics.
  void OpenTicket();
  // From now until the window is destroyed, the purchase is heard even while closed.
  void ListenUntilDestroyed();
  void StopListening();
  void OnDestroy() override;
  // The buy control while the ticket is not active, the owned mark while it is.
  void ShowTicketState();
  // A heard purchase, after its state is shown.
  virtual void AfterPurchase() = 0;
  View _view;
  engine::Ref<engine::GameObject> m_normal, m_purchased;

 private:
  void Purchased();
  std::optional<EventListenerToken> listener_;
};

}  // namespace Corvane
