/*
 * Shows a golden ticket's price and state, starts its purchase and reacts when the purchase is
 * delivered. BindTicket stores the two parts and writes the price, then OpenTicket starts
 * listening and shows the state. A buy tap only starts the purchase; the window changes when the
 * bus event reaches Purchased, which refreshes the state if the ticket asks for it and then calls
 * AfterPurchase. ListenUntilDestroyed replaces the listener of OpenTicket with one the window
 * holds and removes itself.
 */
#pragma once
// The steps of SeasonalGoldenTicketWindow and of the track hubs' ticket; the
// edition's source includes this (and instantiates the window once when it can).
#include <string>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalGoldenTicketWindow.h"
#include "activity/ui/LevelEventPopups.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "engine/GameObject.h"

namespace Corvane {

// ---- the track hubs' ticket ----------------------------------------------------------------------

template <class Model>
std::string SeasonalTrackTicket<Model>::PriceText() {
  auto row = Model::Instance()->config().activity;
  // A missing row and a configured item of 0 stay distinct: the first passes a null pointer, the
  // second a pointer to 0.
  const int configured = row ? row->goldenTicketShopItem() : 0;
  return leveleventui::GoldenTicketPrice(Model::Instance()->goldenTicket().get(), row ? &configured : nullptr);
}

template <class Model>
bool SeasonalTrackTicket<Model>::Owned() {
  return Model::Instance()->goldenTicketActived();
}

template <class Model>
void SeasonalTrackTicket<Model>::Buy() {
  Model::Instance()->BuyGoldenTicket();
}

// ---- the window ---------------------------------------------------------------------------------

#define SEASONAL_TICKET_WINDOW template <class WindowBase, class Model, class Bi, class View, class Ticket>
// The two macros stand for the template head and the qualified class name of each member below,
// and are undefined at the end so that they do not reach the including source.
#define SEASONAL_TICKET_WINDOW_T SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View, Ticket>

SEASONAL_TICKET_WINDOW std::string SEASONAL_TICKET_WINDOW_T::PriceText() { return Ticket::PriceText(); }

SEASONAL_TICKET_WINDOW void SEASONAL_TICKET_WINDOW_T::OnBuyClick() {
  // Checked before the sound, so a tap that cannot buy stays silent.
  if (!Ticket::CanBuy()) return;
  AudioManager::PlaySound("sfx_button_s");
  Ticket::Buy();
}

SEASONAL_TICKET_WINDOW void SEASONAL_TICKET_WINDOW_T::BindTicket(engine::GameObject* buy, engine::GameObject* owned,
                                                                 engine::Text* price) {
  m_normal = buy;
  m_purchased = owned;
  if (price) easter2020ui::SetText(price, PriceText());
}

SEASONAL_TICKET_WINDOW void SEASONAL_TICKET_WINDOW_T::OpenTicket() {
  // A listener held until destruction already hears the purchase; a second one would run
  // AfterPurchase twice for one event. ListenUntilDestroyed therefore has to come before
  // OpenTicket.
  if (!listener_) {
    engine::Ref<SeasonalGoldenTicketWindow> self(this);
    this->AddListener(Ticket::PurchasedEvent(), EventListener([self](BaseEvent&) {
                        if (self) self->Purchased();
                      }));
  }
  ShowTicketState();
  Bi::ClickBuyGoldenTicket();
}

SEASONAL_TICKET_WINDOW void SEASONAL_TICKET_WINDOW_T::ListenUntilDestroyed() {
  // Repeated calls keep the first listener, so its token is not overwritten and can still be
  // removed.
  if (listener_) return;
  engine::Ref<SeasonalGoldenTicketWindow> self(this);
  listener_ = EventDispatcher::Instance()->AddEventListener(Ticket::PurchasedEvent(), [self](BaseEvent&) {
    if (self) self->Purchased();
  });
}

SEASONAL_TICKET_WINDOW void SEASONAL_TICKET_WINDOW_T::StopListening() {
  // The dispatcher is asked for only if it exists. The token is cleared in either case, so a
  // second call does nothing and listening can start again.
  if (listener_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(Ticket::PurchasedEvent(), *listener_);
  listener_.reset();
}

SEASONAL_TICKET_WINDOW void SEASONAL_TICKET_WINDOW_T::OnDestroy() {
  // The listener goes before the base class tears the window down.
  StopListening();
  WindowBase::OnDestroy();
}

SEASONAL_TICKET_WINDOW void SEASONAL_TICKET_WINDOW_T::ShowTicketState() {
  const bool owned = Ticket::Owned();
  easter2020ui::SetActive(m_normal.Get(), !owned);
  easter2020ui::SetActive(m_purchased.Get(), owned);
}

SEASONAL_TICKET_WINDOW void SEASONAL_TICKET_WINDOW_T::Purchased() {
  if (Ticket::kShowsStateOnPurchase) ShowTicketState();
  AfterPurchase();
}

#undef SEASONAL_TICKET_WINDOW
#undef SEASONAL_TICKET_WINDOW_T

}  // namespace Corvane
