#pragma once
// What both store windows do alike: read what they are opened with (the
// store's open parameters, a value or a pointer, first; the purchase
// analytics record second), hear their refresh events while enabled, and
// point the boost tab out to a player whose first free boost is due.
// A window states its table of events and handlers.
#include <functional>
#include <initializer_list>
#include <utility>

#include "app/EventDispatcher.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Fwd.h"
#include "engine/Routine.h"
#include "ui/UIWindow.h"

namespace Corvane {
struct BIIAPExtra;
}

namespace Corvane::StoreWindows {

// The open parameters in `objs` (defaults, logged under `window`, when the
// first argument is of another type); `extra` takes the analytics record
// when one is passed and keeps its value otherwise.
StoreUIModel::BiParm ReadOpenArgs(const UIWindow::Args& objs, const char* window, BIIAPExtra& extra);

// The rewarded video a closing store may offer: when the close-store
// position may show one, two draws in five invite to it and the rest offer
// the plain ad.
void OfferVideoOnClose();

// The boost tab's guide step, `wait` seconds after the window opened: shown
// when boost 1 is unlocked with its free purchase due, the step is not
// done and the boost tab does not show (`onBoostTab`) by then. It points at
// `target` (asked when it shows); its inside tap runs `tap`.
engine::Routine BoostTabGuide(double wait, std::function<bool()> onBoostTab,
                              std::function<engine::GameObject*()> target, std::function<void()> tap);

// One event the window hears, and its handler.
template <class W>
struct Listener {
  const char* event;
  void (W::*handler)(BaseEvent&);
};

// Starts (`on`) or stops hearing `listeners`, once each way: `listening`
// holds whether the window hears them now.
template <class W>
void Listen(W* window, bool& listening, bool on, std::initializer_list<Listener<W>> listeners) {
  if (listening == on) return;
  listening = on;
  if (!on && !EventDispatcher::HasInstance()) return;
  auto* bus = EventDispatcher::Instance();
  for (const Listener<W>& l : listeners) {
    if (on) bus->AddEventListener(l.event, window, l.handler);
    else bus->RemoveEventListener(l.event, window, l.handler);
  }
}

}  // namespace Corvane::StoreWindows
