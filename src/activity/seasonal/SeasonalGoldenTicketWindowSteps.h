#pragma once
// The steps of SeasonalGoldenTicketWindow; the edition's source includes this
// and instantiates the template once.
#include <string>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalGoldenTicketWindow.h"
#include "activity/ui/LevelEventPopups.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "engine/GameObject.h"

namespace Corvane {

template <class WindowBase, class Model, class Bi, class View>
std::string SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View>::PriceText() {
  auto row = Model::Instance()->config().activity;
  const int configured = row ? row->goldenTicketShopItem() : 0;
  return leveleventui::GoldenTicketPrice(Model::Instance()->goldenTicket().get(), row ? &configured : nullptr);
}

template <class WindowBase, class Model, class Bi, class View>
void SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View>::OnBuyClick() {
  AudioManager::PlaySound("sfx_button_s");
  Model::Instance()->BuyGoldenTicket();
}

template <class WindowBase, class Model, class Bi, class View>
void SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View>::BindTicket(engine::GameObject* buy,
                                                                         engine::GameObject* owned,
                                                                         engine::Text* price) {
  m_normal = buy;
  m_purchased = owned;
  easter2020ui::SetText(price, PriceText());
}

template <class WindowBase, class Model, class Bi, class View>
void SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View>::OpenTicket() {
  if (!listener_) {
    engine::Ref<SeasonalGoldenTicketWindow> self(this);
    this->AddListener(Model::EVENT_BUY_GOLDEN_TICKET, EventListener([self](BaseEvent&) {
                        if (self) self->Purchased();
                      }));
  }
  ShowTicketState();
  Bi::ClickBuyGoldenTicket();
}

template <class WindowBase, class Model, class Bi, class View>
void SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View>::ListenUntilDestroyed() {
  if (listener_) return;
  engine::Ref<SeasonalGoldenTicketWindow> self(this);
  listener_ = EventDispatcher::Instance()->AddEventListener(Model::EVENT_BUY_GOLDEN_TICKET, [self](BaseEvent&) {
    if (self) self->Purchased();
  });
}

template <class WindowBase, class Model, class Bi, class View>
void SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View>::StopListening() {
  if (listener_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(Model::EVENT_BUY_GOLDEN_TICKET, *listener_);
  listener_.reset();
}

template <class WindowBase, class Model, class Bi, class View>
void SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View>::OnDestroy() {
  StopListening();
  WindowBase::OnDestroy();
}

template <class WindowBase, class Model, class Bi, class View>
void SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View>::ShowTicketState() {
  const bool owned = Model::Instance()->goldenTicketActived();
  easter2020ui::SetActive(m_normal.Get(), !owned);
  easter2020ui::SetActive(m_purchased.Get(), owned);
}

template <class WindowBase, class Model, class Bi, class View>
void SeasonalGoldenTicketWindow<WindowBase, Model, Bi, View>::Purchased() {
  ShowTicketState();
  AfterPurchase();
}

}  // namespace Corvane
